// One open connection to the accounting database behind the alias "Account".
// Every statement passes through here in our written SQL form and is
// rendered for the engine's dialect (over ODBC: the server's that the driver
// reports); every failure is an Error (database) of one line with the
// context of the statement and the redacted URL, and with a Cause where the
// caller can act on it (a login, a wait for another client, a lost server).
#pragma once

#include "DatabaseUrl.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <vector>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

class Connection;

// A user and password given at run time, by the window's login dialog say:
// they go to the driver and nowhere else, and no message shows them.
struct Credentials {
    QString user;
    QString password;
};

// A statement prepared once and executed many times with new values.
// Keeps a reference to its connection, which must outlive it. Numbers come
// back exactly (decimal texts, not doubles): see Amount::fromSql.
class PreparedStatement {
public:
    PreparedStatement(Connection& connection, const QString& written, const QString& context);

    void bind(const QString& name, const QVariant& value);
    void bind(const QVariantMap& values);
    void execute();
    // The next row; false at the end. Throws Error (database) when the rows
    // stop on an error instead (a server lost or a cancel mid-way, which a
    // driver that hands rows over one at a time reports only here).
    bool next();
    QVariant value(int column) const { return m_query.value(column); }
    void finish() { m_query.finish(); }
    // Binds the placeholder at `position` (0 for the first) of a text with
    // positional placeholders.
    void bind(int position, const QVariant& value) { m_query.bindValue(position, value); }
    // The columns of the rows it returns.
    int columnCount() const;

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

    struct Options {
        Mode mode = Mode::ExistingDatabase;
        // Replace the URL's user and password (the login dialog's answer).
        std::optional<Credentials> credentials;
        // How long a statement waits for a lock that another client holds
        // before it fails with Cause::LockTimeout; 0 for
        // configuredLockTimeout().
        int lockTimeoutSeconds = 0;
        // SQLite: open the file for reading only, as a file without write
        // permission is opened; the programs write nothing to it.
        bool readOnly = false;
        // Called with the written form of every statement before it runs,
        // so that what runs can be compared with what --print-sql lists.
        std::function<void(const QString& written)> observer;
    };

    static constexpr int defaultLockTimeoutSeconds = 30;
    static constexpr const char* lockTimeoutVariable = "ACCOUNT_DB_LOCK_TIMEOUT";
    // $ACCOUNT_DB_LOCK_TIMEOUT (whole seconds, 1 to 3600) or the default.
    // Throws Error (usage) for any other value.
    static int configuredLockTimeout();

    // `source` says where the URL came from ("--database", "ACCOUNT_DB", ...).
    // Opens at once; throws Error (database) naming the alias and the URL
    // without its password; Cause::Authentication when the server refused
    // the user or wants a password.
    Connection(const DatabaseUrl& url, const QString& source, Mode mode = Mode::ExistingDatabase);
    Connection(const DatabaseUrl& url, const QString& source, const Options& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The dialect of the server: the URL's scheme says it for SQLite and
    // PostgreSQL; over ODBC the driver reports the server it reached.
    SqlDialect dialect() const { return m_dialect; }
    int lockTimeoutSeconds() const { return m_lockTimeoutSeconds; }
    const DatabaseUrl& url() const { return m_url; }
    // The driver's own handle (PGconn* for PostgreSQL), for a bulk copy
    // that the driver does not offer; invalid when the driver has none.
    QVariant nativeHandle() const;
    // Ends the session, as a lost connection or a server gone would.
    void close();
    // A setting of this session only (an SQLite PRAGMA), not a statement of
    // any listing: runs as it is; returns whether the engine took it.
    bool applySessionSetting(const QString& text);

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
    // the lock is the whole database's write lock. A connection that was
    // lost is opened again first, so that the next command after the
    // server is back works.
    // With `oneSnapshot` every statement of the transaction reads the books
    // as they were at its first read, where the engine would otherwise let
    // each statement see what others committed meanwhile (see
    // snapshotStatement): a command of several reads (two years, a
    // statement and its journal lines) then reads one state of the books.
    void beginLocking(const QString& table, bool oneSnapshot = false);
    // Starts a transaction without a table lock (SQLite still takes its
    // write lock at once, so that a later write cannot deadlock).
    void begin();
    // Starts a transaction that writes nothing to the shared tables (only
    // temporary tables of this session) and reads one snapshot of them,
    // waiting for no other reader or writer: SQLite's deferred BEGIN (the
    // first read fixes what the transaction sees; a read-only file takes
    // it), PostgreSQL's REPEATABLE READ (snapshotStatement); on SQL Server
    // each statement reads the committed state of its start.
    void beginReading();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    // Every query of this connection is made here, forward-only on every
    // engine: over ODBC a query that may scroll asks the driver for a
    // static cursor, which SQL Server opens as a server cursor
    // (sp_cursoropen) at the cost of round trips, and which it refuses
    // outright for a SET or a DDL statement.
    QSqlQuery newQuery() const;

    [[noreturn]] void fail(const QString& context, const QString& driverMessage) const;
    // Fails with the driver's error, classified: a lock wait that ran out,
    // a lost server, a refused login.
    [[noreturn]] void fail(const QString& context, const QSqlError& error) const;

    // The statements each connection runs once it is open, for `dialect`
    // (so that they can be printed and checked like every other text).
    static QStringList sessionSetup(SqlDialect dialect, int lockTimeoutSeconds);
    // The statement that takes the lock of beginLocking.
    static QString lockStatement(SqlDialect dialect, const QString& table);
    // The statement that gives a transaction one snapshot, run first in it:
    // PostgreSQL's REPEATABLE READ. SQLite needs none (the write lock of
    // BEGIN IMMEDIATE keeps every other writer out), and on SQL Server the
    // isolation level that would do it (SNAPSHOT) must first be allowed in
    // the database, so there each statement reads the committed state of
    // its own start: empty for both. On PostgreSQL the transaction is also
    // declared read-write, for the temporary tables of a login whose
    // transactions are read-only by default.
    static QString snapshotStatement(SqlDialect dialect);

    // Asks the server to stop the statement this connection is running;
    // safe from any thread (the window's cancel while its worker runs a
    // command). The statement fails, and so does every later one until
    // clearCancel(), so that a command of many statements stops between them
    // too; rollback still works. PostgreSQL gets libpq's cancel request, an
    // ODBC driver SQLCancel (a statement with values, which runs prepared;
    // one run directly ends before the next is refused), SQLite
    // sqlite3_interrupt and its lock wait gives up.
    void cancel();
    bool cancelRequested() const;
    void clearCancel();

private:
    void open();
    void observe(const QString& written) const;
    // The cancel hook's handles: taken once the connection is open, dropped
    // before it closes. And the statement that runs, for SQLCancel.
    void armCancel();
    void disarmCancel();
    void throwIfCancelled(const QString& context) const;
    struct CancelHook;
    std::unique_ptr<CancelHook> m_cancel;
    // What to do after a refused login, for this URL's engine.
    QString loginAdvice() const;
    // A server that could not be reached when opening: where it was looked
    // for and what to check, in place of the driver's text, which names
    // neither (FreeTDS repeats "Unable to connect" three times).
    QString unreachableServer() const;
    // libpq's "could not translate host name": the host named, and where
    // the name came from.
    QString unknownHost(const QString& driverText) const;
    // Where the URL came from when it is not the command line's: a wrong
    // path or host is mended there.
    QString urlSourceNote() const;
    // Why a SQLite read failed for want of a writable folder, or empty.
    QString readOnlyFolderAdvice(const QString& driverText) const;
    // What a PostgreSQL login lacks when its session may not make the
    // temporary tables of a command, or empty.
    QString temporaryTableAdvice(const QString& driverText) const;
    // The clients that hold the account tables against a reader, as a
    // clause for the message of a lock wait that ran out; empty when none
    // is found (it may have ended meanwhile).
    QString tableHolders();

    DatabaseUrl m_url;
    QString m_source;
    Options m_options;
    QString m_name;
    QSqlDatabase m_db;
    SqlDialect m_dialect = SqlDialect::SQLite;
    int m_lockTimeoutSeconds = defaultLockTimeoutSeconds;
    bool m_inTransaction = false;
    mutable bool m_lost = false;

    friend class PreparedStatement;
};

// Rolls back unless committed: a command that fails part-way leaves nothing.
// Keeps a reference to the connection, which must outlive the guard.
class TransactionGuard {
public:
    // A transaction that first locks `table` against other writers.
    static TransactionGuard lockingTable(Connection& connection, const QString& table,
                                         bool oneSnapshot = false);
    // A transaction that takes no table lock.
    static TransactionGuard withoutTableLock(Connection& connection);
    // A transaction of one snapshot that writes only temporary tables.
    static TransactionGuard reading(Connection& connection);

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
