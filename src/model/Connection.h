// One open connection to the accounting database behind the alias "Account".
// Every statement passes through here in our written SQL form and is
// rendered for the engine; every failure is an Error (database) of one line
// with the context of the statement and the redacted URL.
#pragma once

#include "DatabaseUrl.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <vector>

class Connection;

// A statement prepared once and executed many times with new values.
// Keeps a reference to its connection, which must outlive it. Numbers come
// back exactly (decimal texts, not doubles): see Amount::fromSql.
class PreparedStatement {
public:
    PreparedStatement(Connection& connection, const QString& written, const QString& context);

    void bind(const QString& name, const QVariant& value);
    void bind(const QVariantMap& values);
    void execute();
    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }
    void finish() { m_query.finish(); }
    QSqlQuery& query() { return m_query; }

private:
    Connection& m_connection;
    QString m_context;
    QSqlQuery m_query;
};

class Connection {
public:
    enum class Mode {
        ExistingDatabase, // the programs: a missing SQLite file is an error
        MayCreate         // acctdb create/demo
    };

    // `source` says where the URL came from ("--database", "ACCOUNT_DB", ...).
    // Opens at once; throws Error (database) naming the alias and the URL
    // without its password.
    Connection(const DatabaseUrl& url, const QString& source, Mode mode = Mode::ExistingDatabase);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    SqlDialect dialect() const { return m_url.dialect(); }
    const DatabaseUrl& url() const { return m_url; }
    QSqlDatabase& database() { return m_db; }

    // "database alias "Account" (sqlite:/path)" for messages.
    QString describe() const;

    // Executes a statement that returns no rows. Throws Error (database)
    // whose message names `context`.
    void execute(const QString& written, const QVariantMap& values = {},
                 const QString& context = {});
    // Executes a query and returns all rows, each as a list of column values.
    std::vector<QVariantList> select(const QString& written, const QVariantMap& values = {},
                                     const QString& context = {});

    // Starts a transaction that keeps other writers off `table` until commit
    // or rollback; readers keep seeing the last committed state. On SQLite
    // the lock is the whole database's write lock.
    void beginLocking(const QString& table);
    // Starts a transaction without a table lock (SQLite still takes its
    // write lock at once, so that a later write cannot deadlock).
    void begin();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    [[noreturn]] void fail(const QString& context, const QString& driverMessage) const;

private:
    DatabaseUrl m_url;
    QString m_source;
    QString m_name;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
};

// Rolls back unless committed: a command that fails part-way leaves nothing.
// Keeps a reference to the connection, which must outlive the guard.
class TransactionGuard {
public:
    // A transaction that first locks `table` against other writers.
    static TransactionGuard lockingTable(Connection& connection, const QString& table);
    // A transaction that takes no table lock.
    static TransactionGuard withoutTableLock(Connection& connection);

    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // Throws Error (database) when the commit fails; the transaction is
    // then rolled back.
    void commit();

private:
    explicit TransactionGuard(Connection& connection) : m_connection(connection) {}
    Connection& m_connection;
    bool m_done = false;
};
