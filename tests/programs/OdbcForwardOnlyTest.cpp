// Every query the programs and acctdb send through ODBC is forward-only.
// A query that may scroll makes Qt's ODBC driver ask for a static cursor,
// which FreeTDS opens on SQL Server as a server cursor (sp_cursoropen):
// refused outright for SET and DDL by some T-SQL servers, and round trips
// and a cursor on the server for every other query. No SQL Server is
// needed to see it: unixODBC's trace shows what Qt asks of any driver, so
// the commands run here over psqlODBC with the trace on.
#include "FixtureDatabase.h"
#include "OdbcTrace.h"
#include "ProgramRun.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Calls as unixODBC 2.3 writes them, one per case.
QString traceCall(const char* file, std::initializer_list<const char*> fields) {
    QString text = QStringLiteral("[ODBC][4242][1797555254.761472][%1][196]\n\t\tEntry:\n")
                       .arg(QLatin1String(file));
    for (const char* f : fields)
        text += QStringLiteral("\t\t\t") + QLatin1String(f) + u'\n';
    return text +
           QStringLiteral("[ODBC][4242][1797555254.761494][%1][377]\n\t\tExit:[SQL_SUCCESS]\n")
               .arg(QLatin1String(file));
}

} // namespace

class OdbcForwardOnlyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reader of the trace finds each kind of scrolling, and only those,
    // so that the test below cannot pass for want of seeing them.
    void traceReaderFindsScrolling_data() {
        QTest::addColumn<QString>("trace");
        QTest::addColumn<int>("scrolling");
        const char* stmt = "Statement = 0x55b909ecc700";
        QTest::newRow("forward-only")
            << traceCall("SQLSetStmtAttr.c",
                         {stmt, "Attribute = SQL_ATTR_CURSOR_TYPE", "Value = (nil)", "StrLen = -5"})
            << 0;
        QTest::newRow("static cursor")
            << traceCall("SQLSetStmtAttr.c",
                         {stmt, "Attribute = SQL_ATTR_CURSOR_TYPE", "Value = 0x3", "StrLen = -5"})
            << 1;
        QTest::newRow("static cursor, wide call")
            << traceCall("SQLSetStmtAttrW.c",
                         {stmt, "Attribute = SQL_ATTR_CURSOR_TYPE", "Value = 0x3", "StrLen = -5"})
            << 1;
        QTest::newRow("ODBC 2 option")
            << traceCall("SQLSetStmtOption.c", {stmt, "Option = SQL_CURSOR_TYPE", "Value = 1"})
            << 1;
        QTest::newRow("scrollable")
            << traceCall("SQLSetStmtAttr.c", {stmt, "Attribute = SQL_ATTR_CURSOR_SCROLLABLE",
                                              "Value = 0x1", "StrLen = -5"})
            << 1;
        QTest::newRow("another attribute")
            << traceCall("SQLSetStmtAttr.c",
                         {stmt, "Attribute = SQL_ATTR_QUERY_TIMEOUT", "Value = 0x3", "StrLen = -5"})
            << 0;
        QTest::newRow("fetch next")
            << traceCall("SQLFetchScroll.c", {stmt, "Fetch Orentation = 1", "Fetch Offset = 0"})
            << 0;
        QTest::newRow("fetch first")
            << traceCall("SQLFetchScroll.c", {stmt, "Fetch Orentation = 2", "Fetch Offset = 0"})
            << 1;
        QTest::newRow("extended fetch last")
            << traceCall("SQLExtendedFetch.c", {stmt, "Fetch Type = 4", "Row = 0"}) << 1;
        QTest::newRow("set position")
            << traceCall("SQLSetPos.c", {stmt, "Irow = 1", "Foption = 0", "Flock = 0"}) << 1;
        QTest::newRow("plain fetch") << traceCall("SQLFetch.c", {stmt}) << 0;
    }
    void traceReaderFindsScrolling() {
        QFETCH(QString, trace);
        QFETCH(int, scrolling);
        const QString prepared = traceCall(
            "SQLPrepareW.c", {"Statement = 0x55b909ecc700", "SQL = [SET NOCOUNT ON][length = 14]"});
        const OdbcTraceSummary summary = readOdbcTrace(trace + prepared);
        QCOMPARE(summary.scrolling.size(), scrolling);
        if (scrolling > 0)
            QVERIFY2(summary.scrolling.first().endsWith(QLatin1String("for SET NOCOUNT ON")),
                     qPrintable(summary.scrolling.first()));
    }

    // The commands a user runs, each as its own process, over psqlODBC with
    // unixODBC's trace on: none may ask for more than a forward-only cursor.
    void everyOdbcQueryIsForwardOnly() {
        if (!testBackends().contains(QStringLiteral("odbc-postgresql"))) {
            if (!qEnvironmentVariableIsEmpty("JAEMU_TEST_ODBC_DRIVER"))
                QFAIL("JAEMU_TEST_ODBC_DRIVER names a driver, but there is no PostgreSQL test "
                      "server (JAEMU_TEST_POSTGRESQL) to reach through it");
            QSKIP("no PostgreSQL test server with psqlODBC");
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString url = testUrl(QStringLiteral("odbc-postgresql"), QStringLiteral("trace"));
        const QString traceFile = dir.filePath(QStringLiteral("odbc-trace.log"));
        const QString traceProblem = traceOdbcCalls(traceFile);
        QVERIFY2(traceProblem.isEmpty(), qPrintable(traceProblem));

        const QString year = QString::number(QDate::currentDate().year());
        const QStringList period{QStringLiteral("--year"), year, QStringLiteral("--month"),
                                 QStringLiteral("12")};
        const QStringList csv{QStringLiteral("--format"), QStringLiteral("csv")};
        struct Command {
            const char* program;
            QStringList arguments;
        };
        const QList<Command> commands = {
            {ACCTDB_PATH, {"demo", "--seed", "7", "--entries", "1000"}},
            {ACCTDB_PATH, {"check"}},
            {ACCTDB_PATH, {"reset"}},
            {INCSTMT_PATH, {"--list-branches"}},
            {INCSTMT_PATH, period + csv},
            {BALSTMT_PATH, period + QStringList{"--format", "txt", "--branch", "1"}},
            {MFGSTMT_PATH, period + csv},
            {INCSTMT_PATH, period + csv + QStringList{"--branch", "all"}},
            {INCSTMT_PATH, period + csv + QStringList{"--compare", "previous-year"}},
            {INCSTMT_PATH, period + QStringList{"--format", "txt", "--company", "(주)시험"}},
            {INCSTMT_PATH, period + csv + QStringList{"--detail", "40701000000"}},
            {BALSTMT_PATH, period + QStringList{"--format", "txt", "--reconcile"}},
            {INCSTMT_PATH, {"--print-sql", "--all-statements"}},
        };
        for (const Command& command : commands) {
            const QStringList arguments =
                QStringList{QStringLiteral("--database"), url} + command.arguments;
            const ProgramRun run = runProgram(QLatin1String(command.program), arguments);
            QVERIFY2(run.exitCode == 0,
                     qPrintable(QFileInfo(QLatin1String(command.program)).fileName() + u' ' +
                                command.arguments.join(u' ') + QStringLiteral(": ") + run.err));
        }
        QVERIFY(traceOdbcCalls(QString()).isEmpty());

        QFile file(traceFile);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(traceFile));
        const OdbcTraceSummary summary = readOdbcTrace(QString::fromUtf8(file.readAll()));
        qInfo("%d statements run, %d cursor types set", summary.statementsRun,
              summary.cursorTypesSet);
        // The trace saw the commands' statements, and Qt choosing their
        // cursor type.
        QVERIFY2(summary.statementsRun > 100, qPrintable(QString::number(summary.statementsRun)));
        // Every text given to the driver, prepared or run directly, had its
        // cursor type chosen first (a prepared text may then run many times,
        // as acctdb demo's inserts do).
        QVERIFY2(summary.cursorTypesSet >= summary.textsGiven,
                 qPrintable(QStringLiteral("%1 cursor types set for %2 texts")
                                .arg(summary.cursorTypesSet)
                                .arg(summary.textsGiven)));
        QVERIFY2(summary.scrolling.isEmpty(),
                 qPrintable(QStringLiteral("%1 calls ask for more than a forward-only cursor; "
                                           "the first:\n")
                                .arg(summary.scrolling.size()) +
                            summary.scrolling.mid(0, 10).join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(OdbcForwardOnlyTest)
#include "OdbcForwardOnlyTest.moc"
