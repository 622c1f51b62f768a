// A small accounting database written by a test: a few branches, account
// rows and journal lines, on SQLite and, when ./check started a server, on
// PostgreSQL. Each fixture starts from empty tables.
#pragma once

#include "Connection.h"
#include "Period.h"
#include "StatementDescriptor.h"
#include "StatementQuery.h"
#include "StatementRow.h"
#include "StatementTable.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

struct FixtureAccount {
    QString code; // 11 digits, may carry trailing blanks
    QString name = QStringLiteral("계정");
    QVariant codeKubun = QStringLiteral("1"); // null: an unclassified account
    QVariant serialNo = {}; // invalid: next serial number; null QVariant(QMetaType(...)) for none
};

// A null text (QString()) in a text column is written as NULL.
struct FixtureEntry {
    QString code;
    QVariant cr; // CR_AMT, the debit side; invalid or null gives NULL
    QVariant dr; // DR_AMT, the credit side
    QString kind = QStringLiteral("1");
    QString year = QStringLiteral("2026");
    QString month = QStringLiteral("01");
    QString branch = QStringLiteral("00000");
    int transaction = 0;
};

// The database engines the tests run on: "sqlite" always, "postgresql"
// when $JAEMU_TEST_POSTGRESQL names a server (postgresql://user@host:port/db),
// and then "odbc-postgresql", the same server through QODBC and psqlODBC,
// when that driver is installed ($JAEMU_TEST_ODBC_DRIVER names it).
QStringList testBackends();
// Those of testBackends() that are servers (every one but "sqlite").
QStringList serverBackends();
// A database URL of `backend` for this test program: one database (one file
// for SQLite) per `separate` name, made on first use.
QString testUrl(const QString& backend, const QString& separate = {});
// The ODBC driver of the tests (psqlODBC's Unicode driver), made quiet for
// this process and the programs it starts; empty when it is not installed.
QString odbcDriver();
// The database of a postgresql:// test URL through ODBC (psqlODBC).
QString odbcUrlOf(const QString& postgresUrl);
// Turns unixODBC's trace of every call on, into `traceFile`, for this
// process and the programs it starts from now on (the trace is the driver
// manager's, so it shows what Qt's driver asks of any ODBC driver); an
// empty `traceFile` turns it off. Returns why it could not, or empty.
QString traceOdbcCalls(const QString& traceFile);
// The statement of one branch (its index in the branch list) for `period`,
// as a request of the command line or the window runs it.
StatementTable runOneBranch(Connection& connection, const StatementDescriptor& statement,
                            const Period& period, int branchIndex);
// The statement text of `query` alone over ACCOUNT_JEN_AA and the shared
// TEST_AC_CODE as it stands (prepared in place by the caller, as clients of
// the old kind do): what the one pass over the private copy must give
// back. Without a branch code, the whole company's text.
StatementRows runInPlace(Connection& connection, const StatementQuery& query, const Period& period,
                         const std::optional<QString>& branchCode);
// The data table of a test that runs once per engine: a column "backend"
// and a row named after each engine, so a failure says which one failed.
void backendRows();

class FixtureDatabase {
public:
    // Fresh, empty tables on `backend`. A test program has one database per
    // `separate` name; fixtures that must live side by side use different names.
    explicit FixtureDatabase(const QString& backend, const QString& separate = {});
    ~FixtureDatabase();

    Connection& connection() { return *m_connection; }
    const QString& url() const { return m_url; }

    void addBranches(const QStringList& nameSlashLocation); // "본사/서울", codes 01, 02, ...
    void addAccounts(std::initializer_list<FixtureAccount> accounts);
    void addAccount(const FixtureAccount& account);
    // The journal as a user's schema may have it: AC_JENCODE nullable too.
    // Call before adding entries.
    void allowNullJournalCodes();
    void addEntries(std::initializer_list<FixtureEntry> entries);
    void addEntry(const FixtureEntry& entry);

    // Runs the one statement run (preparation, query, reset) for the
    // selectors' texts, unchecked as the window sends them.
    StatementRows runStatement(const StatementDescriptor& statement, const QString& year,
                               const QString& month, int branchIndex = 0);

    // Every row of the account master as text ("code|serial|type|links..|name"),
    // in code order: tells the rest form apart from anything a run left.
    QStringList accountMaster();

    // SELECT helpers for assertions.
    int count(const QString& whereClause = {});
    std::vector<QVariantList> select(const QString& sql);

private:
    QString m_url;
    std::unique_ptr<Connection> m_connection;
    int m_nextSerial = 1;
};

// The demo company of the golden outputs (seed 7, 3000 entries from 2025,
// made as on 2026-12-15: the same on every machine and day), one per
// engine of testBackends(), in databases named `separate`.
std::map<QString, std::unique_ptr<FixtureDatabase>> goldenDemoCompanies(const QString& separate);

// Rows for a failure message: "code name subtotal total" a line.
QString describeRows(const StatementRows& rows);
// A nullable amount for expected rows.
inline OptionalAmount none() {
    return std::nullopt;
}
