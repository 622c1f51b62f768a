// The command line of the statement programs, run as a user would run it:
// outputs, exit statuses and messages.
#include "FixtureDatabase.h"
#include "ProgramRun.h"
#include "Schema.h"
#include "XlsxContent.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Result = ProgramRun;

Result incstmt(const QStringList& arguments) {
    return runProgram(QStringLiteral(INCSTMT_PATH), arguments);
}

// The query text without its line comments, which may name what they like.
QString withoutComments(const QString& sql) {
    QStringList lines = sql.split(u'\n');
    for (QString& line : lines)
        if (const qsizetype at = line.indexOf(QStringLiteral("--")); at >= 0)
            line.truncate(at);
    return lines.join(u'\n');
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureDatabase> m_db;
    QStringList m_database;

private Q_SLOTS:
    void initTestCase() {
        m_db = std::make_unique<FixtureDatabase>(QStringLiteral("sqlite"));
        m_db->addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산"),
                           QStringLiteral("대구지점/대구")});
        m_db->addAccounts({{QStringLiteral("40201001000"), QStringLiteral("상품매출")}});
        m_database = {QStringLiteral("--database"), m_db->url()};
    }

    void usageErrorsExitWithTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--colour"} << "unknown option";
        QTest::newRow("year not four digits")
            << QStringList{"--year", "26", "--format", "csv"} << "four digits";
        QTest::newRow("month 13") << QStringList{"--year", "2026",     "--month",
                                                 "13",     "--format", "csv"}
                                  << "month";
        QTest::newRow("month 0") << QStringList{"--month", "0", "--format", "csv"} << "month";
        QTest::newRow("unknown format") << QStringList{"--format", "doc"} << "format";
        QTest::newRow("branch not in the list")
            << QStringList{"--branch", "3", "--format", "csv"} << "branch 3";
        QTest::newRow("negative branch")
            << QStringList{"--branch", "-1", "--format", "csv"} << "branch";
        QTest::newRow("pdf to standard output") << QStringList{"--format", "pdf"} << "--output";
        QTest::newRow("unknown dialect")
            << QStringList{"--print-sql", "--dialect", "oracle"} << "dialect";
        QTest::newRow("missing value") << QStringList{"--year"} << "needs a value";
        QTest::newRow("malformed URL")
            << QStringList{"--database", "mysql://h/d", "--list-branches"} << "sqlite:";
    }
    void usageErrorsExitWithTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const bool ownDatabase = arguments.contains(QStringLiteral("--database"));
        const Result r = incstmt(ownDatabase ? arguments : m_database + arguments);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
    }

    void databaseFailuresExitWithOne() {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("none.db"));
        Result r = incstmt({QStringLiteral("--database"), QStringLiteral("sqlite:") + missing,
                            QStringLiteral("--list-branches")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("acctdb demo")), qPrintable(r.err));
        QVERIFY2(r.err.contains(missing), qPrintable(r.err));
        QVERIFY(!QFile::exists(missing)); // the programs never create a database

        r = incstmt({QStringLiteral("--database"),
                     QStringLiteral("postgresql://kim:s3cret@127.0.0.1:1/acct"),
                     QStringLiteral("--list-branches")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("postgresql://kim:***@127.0.0.1:1/acct")),
                 qPrintable(r.err));
        QVERIFY(!r.err.contains(QStringLiteral("s3cret")));
        QVERIFY(r.err.contains(QStringLiteral("\"Account\"")));
    }

    void missingTableIsAOneLineDatabaseFailure_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(backend)) << backend;
    }
    void missingTableIsAOneLineDatabaseFailure() {
        QFETCH(QString, backend);
        FixtureDatabase empty(backend, QStringLiteral("empty"));
        Schema::drop(empty.connection());
        const Result r = incstmt({QStringLiteral("--database"), empty.url(),
                                  QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Kubun_Table"), Qt::CaseInsensitive),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
    }

    // What a user may type that must be refused before anything runs, told in
    // one line that shows the input with its control characters escaped.
    void badInputIsRefusedInOneLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("year with a final newline") << QStringList{"--year", "2025\n", "--format", "csv"} << "\"2025\\n\"";
        QTest::newRow("escape in an option")       << QStringList{"--\x1b]0;title\x07"}                  << "\"--\\x1b]0;title\\x07\"";
        QTest::newRow("empty --database")          << QStringList{"--database", "", "--list-branches"}   << "--database needs a URL";
        QTest::newRow("empty --database=")         << QStringList{"--database=", "--format", "csv"}      << "--database needs a URL";
        // clang-format on
    }
    void badInputIsRefusedInOneLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // An alias that would be used if the empty URL fell through.
        ProgramRunOptions options;
        options.environment.insert(QStringLiteral("ACCOUNT_DB"), m_db->url());
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH), arguments, options);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        for (const QChar c : r.err.chopped(1))
            QVERIFY2(c.unicode() >= 0x20, qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // Output that cannot be written is a failure with the system's reason,
    // whatever the program was asked to print.
    void unwritableStandardOutputFails_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("branch list") << QStringList{"--list-branches"};
        QTest::newRow("query text") << QStringList{"--print-sql"};
        QTest::newRow("statement") << QStringList{"--format", "json"};
        QTest::newRow("help") << QStringList{"--help"};
    }
    void unwritableStandardOutputFails() {
        QFETCH(QStringList, arguments);
        ProgramRunOptions options;
        options.standardOutputFile = QStringLiteral("/dev/full");
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH), m_database + arguments, options);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
    }

    void outputToADeviceOrOverTheDatabase() {
        Result r = incstmt(m_database +
                           QStringList{"--format", "csv", "--output", QStringLiteral("/dev/full")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());

        const QString database = m_db->url().mid(7);
        const QString branches = incstmt(m_database + QStringList{"--list-branches"}).out;
        r = incstmt(m_database + QStringList{"--format", "csv", "--output", database});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("names the database")), qPrintable(r.err));
        QCOMPARE(incstmt(m_database + QStringList{"--list-branches"}).out, branches);
    }

    void listsBranches() {
        const Result r = incstmt(m_database + QStringList{QStringLiteral("--list-branches")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("0\t본사/서울\n1\t부산지점/부산\n2\t대구지점/대구\n"));
    }

    void exportsToStandardOutputAndToAFile() {
        Result r = incstmt(m_database + QStringList{"--year", "2026", "--month", "7", "--branch",
                                                    "2", "--format", "json"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(QStringLiteral("\"to\": \"2026-07\"")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("대구지점/대구")));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pl.csv"));
        r = incstmt(m_database + QStringList{"--year", "2026", "--month", "12", "--format", "csv",
                                             "--output", file});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.isEmpty());
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().startsWith("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n"));
    }

    // Without an action the program opens its window, which needs a
    // display; without one it says so instead of aborting.
    void theWindowWithoutADisplayIsAUsageError() {
        ProgramRunOptions options;
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            options.environment.insert(QString::fromLatin1(variable), QString());
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH), m_database, options);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("no display")), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("--format")));
        QCOMPARE(r.err.count(u'\n'), 1);
    }

    void exportsAWorkbook() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pl.xlsx"));
        const Result r =
            incstmt(m_database + QStringList{"--year", "2026", "--month", "12", "--branch", "1",
                                             "--format", "xlsx", "--output", file});
        QCOMPARE(r.exitCode, 0);
        const XlsxContent workbook(file);
        QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
        QCOMPARE(workbook.cell("B1").value, QStringLiteral("손익 계산서"));
        QCOMPARE(workbook.cell("B2").value, QStringLiteral("2026년 12월 현재"));
        QCOMPARE(workbook.cell("B3").value, QStringLiteral("구 분 : 부산지점/부산"));
        QVERIFY(workbook.column("A", 5).contains(QStringLiteral("41600000000")));
    }

    void printsTheQueryInEachDialect() {
        const Result tsql = incstmt({"--print-sql", "--dialect", "tsql"});
        QCOMPARE(tsql.exitCode, 0);
        QVERIFY(tsql.out.contains(QStringLiteral("CROO          = SUM(T.CR00)")));
        QVERIFY(!withoutComments(tsql.out).contains(QStringLiteral("||")));
        const Result pg = incstmt({"--print-sql", "--dialect", "postgresql"});
        QVERIFY(pg.out.contains(QStringLiteral("SUM(T.CR00) AS CROO")));
        QVERIFY(!withoutComments(pg.out).contains(QStringLiteral("ISNULL(")));
        // Without --dialect: the dialect of the database the alias names.
        const Result own = incstmt(m_database + QStringList{"--print-sql"});
        QCOMPARE(own.out, incstmt({"--print-sql", "--dialect", "sqlite"}).out);
    }

    void helpAndVersion() {
        Result r = incstmt({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(QStringLiteral("--list-branches")));
        r = incstmt({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("incstmt ")));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
