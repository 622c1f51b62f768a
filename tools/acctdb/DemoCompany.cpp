/*
 * Writes the demo company into a database: branches and chart of accounts through prepared
 * inserts, then the journal, streamed from DemoJournal into a JournalLoader. Both public writers
 * go through fill(), which opens no transaction itself and relies on its caller to hold one.
 * write() expects the tables to exist, while replace() drops and recreates them around the same
 * fill. The SQL constants serve both execution and statementTexts(), so the listed texts are the
 * ones that run.
 */
#include "DemoCompany.h"

#include "Connection.h"
#include "DemoChart.h"
#include "DemoJournal.h"
#include "JournalLoader.h"
#include "PreparationTables.h"
#include "Schema.h"

namespace {

const QString insertBranch =
    QStringLiteral("INSERT INTO Kubun_Table (Kubun_Code, Kubun_Name, Kubun_JangSo) "
                   "VALUES (:code, :name, :place)");

// Named placeholders repeat here: one bound name fills all three name columns, and one filler
// fills the four link columns.
const QString insertAccount = QStringLiteral(
    "INSERT INTO TEST_AC_CODE (AC_CODE, A_KUBUN, B_KUBUN, C_KUBUN, D_KUBUN, E_KUBUN, "
    "AC_NAME, AC_NAME_SISAN, AC_NAME_GITA, JAN_CHECK, CODE_KUBUN, SERIAL_NO, THE_CODE, "
    "CODE_MOVECODE, CODE_TWOMOVE, CODE_THREEMOVE) VALUES (:code, :a, :b, :c, :d, :e, "
    ":name, :name, :name, '99', :kubun, :serial, :filler, :filler, :filler, :filler)");

void writeBranches(Connection& connection) {
    PreparedStatement insert(connection, insertBranch, QStringLiteral("writing the demo branches"));
    int code = 1;
    for (const QString& branch : DemoChart::branches()) {
        // Codes are two digits padded with zeros, numbered from 1 in list order, so the head
        // office gets 01 and the fourth branch 04.
        insert.bind(QStringLiteral("code"),
                    QStringLiteral("%1").arg(code++, 2, 10, QLatin1Char('0')));
        insert.bind(QStringLiteral("name"), branch.section(u'/', 0, 0));
        // Takes everything after the first slash, so a place that itself contains a slash stays
        // whole.
        insert.bind(QStringLiteral("place"), branch.section(u'/', 1));
        insert.execute();
    }
}

void writeChart(Connection& connection) {
    PreparedStatement insert(connection, insertAccount,
                             QStringLiteral("writing the demo chart of accounts"));
    int serial = 1;
    for (const DemoAccount& account : DemoChart::accounts()) {
        const QString& c = account.code;
        insert.bind(QStringLiteral("code"), c);
        // The class columns are slices of 1, 2, 2, 3 and 3 digits that together use up the
        // 11-digit code: 10101001000 gives 1, 01, 01, 001 and 000.
        insert.bind(QStringLiteral("a"), c.mid(0, 1));
        insert.bind(QStringLiteral("b"), c.mid(1, 2));
        insert.bind(QStringLiteral("c"), c.mid(3, 2));
        insert.bind(QStringLiteral("d"), c.mid(5, 3));
        insert.bind(QStringLiteral("e"), c.mid(8, 3));
        insert.bind(QStringLiteral("name"), account.name);
        // The classification code is the kind of account; what matters to
        // the preparation run is only that every account has one.
        insert.bind(QStringLiteral("kubun"), c.left(1));
        // Serials run from 1 without gaps in chart order, so inserting an account into the chart
        // shifts the serial of those after it.
        insert.bind(QStringLiteral("serial"), serial++);
        insert.bind(QStringLiteral("filler"), linkFiller());
        insert.execute();
    }
}

// The indexes of millions of lines sort in memory instead of in temporary
// files; for the loading transaction only.
const QString indexMemory = QStringLiteral("SET LOCAL maintenance_work_mem = '256MB'");

} // namespace

QList<SqlText> DemoCompany::statementTexts(SqlDialect dialect) {
    QList<SqlText> texts{{QStringLiteral("demo: branches"), insertBranch},
                         {QStringLiteral("demo: chart of accounts"), insertAccount}};
    // PostgreSQL lists six texts, other dialects four.
    if (dialect == SqlDialect::PostgreSQL) {
        texts.append({{QStringLiteral("demo: memory for the index builds"), indexMemory},
                      {QStringLiteral("demo: journal lines, copied through libpq"),
                       JournalLoader::copyStatement()}});
    }
    // Elsewhere, and on PostgreSQL when the driver gives no libpq handle.
    texts.append({{QStringLiteral("demo: journal lines, a full batch"),
                   JournalLoader::insertStatement(JournalLoader::defaultRowsPerStatement)},
                  {QStringLiteral("demo: journal lines, the last batch (here of one line)"),
                   JournalLoader::insertStatement(1)}});
    return texts;
}

DemoCompany::DemoCompany(const DemoOptions& options) : m_options(options) {}

qint64 DemoCompany::fill(Connection& connection) {
    writeBranches(connection);
    writeChart(connection);
    JournalLoader loader(connection);
    const qint64 lines = DemoJournal(m_options).generate(loader);
    // Must follow generate(), which has by then handed over its last line, and precede the index
    // builds, statistics and commit in the callers.
    loader.finish();
    return lines;
}

qint64 DemoCompany::write(Connection& connection) {
    auto transaction = TransactionGuard::withoutTableLock(connection);
    const qint64 lines = fill(connection);
    Schema::updateStatistics(connection);
    transaction.commit();
    return lines;
}

qint64 DemoCompany::replace(Connection& connection) {
    Schema::chooseJournalMode(connection);
    if (connection.dialect() == SqlDialect::SQLite) {
        // The file is being written from scratch: a crash part-way loses
        // nothing that a second run would not make again.
        connection.applySessionSetting(QStringLiteral("PRAGMA synchronous=OFF"));
        // A negative cache_size counts KiB, so this is 64 MiB. SQLite refuses to change
        // synchronous inside a transaction, hence these settings come before the guard.
        connection.applySessionSetting(QStringLiteral("PRAGMA cache_size=-65536"));
    }
    // SET LOCAL lasts only until the transaction ends, so the index memory has to be set after
    // this point.
    auto transaction = TransactionGuard::withoutTableLock(connection);
    if (connection.dialect() == SqlDialect::PostgreSQL)
        connection.execute(
            indexMemory, {},
            QStringLiteral(QT_TRANSLATE_NOOP("Connection", "setting the memory for the indexes")));
    Schema::drop(connection);
    Schema::createTables(connection);
    const qint64 lines = fill(connection);
    // Building each index once over the finished rows is cheaper than updating it with every
    // insert; statistics come last, when rows and indexes are both in place.
    Schema::createIndexes(connection);
    Schema::updateStatistics(connection);
    transaction.commit();
    return lines;
}
