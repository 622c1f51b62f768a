// The acctdb command line as an administrator runs it: exit statuses, the
// printed schema, and demo followed by check on a fresh database file.
#include "Connection.h"
#include "ProgramRun.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Result = ProgramRun;

// Runs the program as a process of its own, so a test judges the exit status and the two output
// streams apart. ACCTDB_PATH has to be a string literal set by the build, because QStringLiteral
// pastes its prefix onto it.
Result acctdb(const QStringList& arguments) {
    return runProgram(QStringLiteral(ACCTDB_PATH), arguments);
}

} // namespace

// The tests share one temporary directory, which goes when the test object does. Each test uses
// file names of its own in it, so none depends on what another left behind; a new test needs a new
// name too.
class AcctdbCommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Each row is a wrong command line with a piece of the message it must cause. Both ways to
    // write an option, "--seed x" and "--seed=x", have rows, since each has to reach the same
    // checks.
    void usageErrorsExitWithTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << "no command";
        QTest::newRow("unknown command") << QStringList{"dump"} << "unknown command \"dump\"";
        QTest::newRow("--database without URL")
            << QStringList{"check", "--database"} << "--database needs a URL";
        QTest::newRow("seed not a number") << QStringList{"demo", "--seed", "x"} << "--seed";
        QTest::newRow("entries too few") << QStringList{"demo", "--entries", "10"} << "--entries";
        QTest::newRow("entries without value")
            << QStringList{"demo", "--entries"} << "--entries needs a value";
        // The year is far enough ahead that the row does not become valid as the calendar moves
        // on.
        QTest::newRow("year after this year")
            << QStringList{"demo", "--from-year", "9999"} << "--from-year";
        // The text has the shape of a date but month 13, so a check of digits and dashes alone
        // would let it through.
        QTest::newRow("as-of not a date") << QStringList{"demo", "--as-of", "2025-13-01"}
                                          << "--as-of \"2025-13-01\" is not a date";
        QTest::newRow("unknown option of demo")
            << QStringList{"demo", "--colour"} << "unknown option \"--colour\"";
        QTest::newRow("extra argument of check")
            << QStringList{"check", "now"} << "unexpected argument";
        QTest::newRow("unknown dialect")
            << QStringList{"create", "--print-sql", "--dialect", "oracle"}
            << "dialect \"oracle\" is unknown";
        QTest::newRow("unknown dialect, = form")
            << QStringList{"print-sql", "--dialect=oracle"} << "dialect \"oracle\" is unknown";
        QTest::newRow("flag with a value")
            << QStringList{"demo", "--replace=yes"} << "--replace takes no value";
        QTest::newRow("seed not a number, = form") << QStringList{"demo", "--seed=x"} << "--seed";
        // One value is given in each form, so the test fails if the two forms are counted as
        // different options.
        QTest::newRow("option twice")
            << QStringList{"demo", "--seed", "1", "--seed=2"} << "--seed is given twice";
        // The create and print-sql commands take --dialect, check does not: an option is judged by
        // the command it follows, not by whether some command knows it.
        QTest::newRow("option of another command")
            << QStringList{"check", "--dialect", "tsql"} << "unexpected argument \"--dialect\"";
    }
    void usageErrorsExitWithTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result r = acctdb(arguments);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Exactly one line end: the message stands alone, with no usage text after it.
        QCOMPARE(r.err.count(u'\n'), 1);
        // Standard output stays empty on a wrong call, so a script that reads it does not take an
        // error for a result.
        QVERIFY(r.out.isEmpty());
    }

    // The texts to be absent end in " [" or a blank to match another command's synopsis line; the
    // bare word "create" could rightly occur in the prose of demo's help.
    void helpOfEachCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::newRow("all") << QStringList{"--help"} << QStringList{"create", "demo", "print-sql"}
                             << QStringList{};
        QTest::newRow("demo") << QStringList{"demo", "--help"}
                              << QStringList{"demo [--seed N]", "--seed=7"}
                              << QStringList{"create [", "reset "};
        QTest::newRow("check, -h")
            << QStringList{"check", "-h"} << QStringList{"check "} << QStringList{"demo ["};
    }
    // Help that was asked for is a success: status 0, the text on standard output and nothing on
    // standard error. For the row "all" the notShown list is empty, so the second loop checks
    // nothing.
    void helpOfEachCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        const Result r = acctdb(arguments);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        for (const QString& text : shown)
            QVERIFY2(r.out.contains(text), qPrintable(r.out));
        for (const QString& text : notShown)
            QVERIFY2(!r.out.contains(text), qPrintable(r.out));
    }

    // Every statement acctdb runs, per dialect, each closed by its line.
    void printsEveryStatement() {
        const Result tsql = acctdb({QStringLiteral("print-sql"), QStringLiteral("--dialect=tsql")});
        QCOMPARE(tsql.exitCode, 0);
        // The parts are samples from different kinds of statement: session setting, schema,
        // statistics, loading, locking, checking and the statement run. The first one also pins
        // the separator, a GO on a line of its own after the statement.
        for (const char* part :
             {"SET LOCK_TIMEOUT 30000\nGO\n", "CREATE TABLE TEST_AC_CODE", "EXEC sp_updatestats",
              "INSERT INTO ACCOUNT_JEN_AA", "WITH (TABLOCKX, HOLDLOCK)", "LEN(AC_JENCODE)",
              "Set    Jan_Check        =  :tbJan_Check"})
            QVERIFY2(tsql.out.contains(QLatin1String(part)), part);
        // typeof() is a SQLite function; finding it here would mean that the listing mixes the
        // dialects.
        QVERIFY(!tsql.out.contains(QLatin1String("typeof(")));
        const Result sqlite = acctdb(
            {QStringLiteral("print-sql"), QStringLiteral("--dialect"), QStringLiteral("sqlite")});
        QVERIFY(sqlite.out.contains(QLatin1String("typeof(CR_AMT) = 'text'")));
        // The SQLite listing closes a statement with a semicolon on a line of its own, where the
        // Transact-SQL one has GO.
        QVERIFY(sqlite.out.contains(QLatin1String("PRAGMA journal_mode=WAL\n;\n")));
    }

    // No database is named: --print-sql turns create into a listing. The last check compares the
    // last CREATE TABLE with the first CREATE INDEX, so that one comparison covers the order of
    // them all.
    void printsTheTransactSqlSchema() {
        const Result r = acctdb({QStringLiteral("create"), QStringLiteral("--print-sql"),
                                 QStringLiteral("--dialect"), QStringLiteral("tsql")});
        QCOMPARE(r.exitCode, 0);
        for (const char* part : {"CREATE TABLE Kubun_Table", "CREATE TABLE TEST_AC_CODE",
                                 "CREATE TABLE ACCOUNT_JEN_AA", "CHAR(12)", "\nGO\n",
                                 "CREATE INDEX IX_JEN_ACCOUNT_PERIOD ON ACCOUNT_JEN_AA "
                                 "(AC_JENCODE, KUBUN_BON, YEAR_CHAR, MONTH_CHAR)",
                                 "CREATE INDEX IX_JEN_BRANCH_PERIOD ON ACCOUNT_JEN_AA "
                                 "(KUBUN_BON, YEAR_CHAR, MONTH_CHAR, AC_JENCODE)"})
            QVERIFY2(r.out.contains(QLatin1String(part)), part);
        // This is how SQLite joins texts; in this output it would show that an expression of the
        // other dialect had slipped in.
        QVERIFY(!r.out.contains(QLatin1String("||")));
        // No computed column, which a T-SQL server may refuse to make from
        // a concatenation of texts.
        QVERIFY(!r.out.contains(QLatin1String("PERIOD_CHAR")));
        // Transact-SQL declares a computed column as "name AS (expression)", so this finds one
        // under another name as well.
        QVERIFY(!r.out.contains(QLatin1String(" AS (")));
        // Tables come before the indexes that need them.
        QVERIFY(r.out.lastIndexOf(QLatin1String("CREATE TABLE")) <
                r.out.indexOf(QLatin1String("CREATE INDEX")));
    }

    // A missing database is a failure at run time, status 1, not a usage error, status 2. The
    // message has to name the command that makes a database.
    void checkOfAMissingFileFails() {
        const Result r = acctdb({QStringLiteral("--database"),
                                 QStringLiteral("sqlite:") + m_dir.filePath("none.db"),
                                 QStringLiteral("check")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QLatin1String("acctdb demo")), qPrintable(r.err));
        // SQLite creates a missing file when it is simply opened for writing. Without this rule a
        // mistyped path would leave an empty database behind, and the next check would complain
        // about tables instead of the path.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("none.db")));
    }

    // One database file goes through the whole sequence: made, checked, reset, refused, replaced,
    // broken, refused by create and broken again. Each step relies on the state the one before
    // left, so the steps cannot be reordered or taken out singly.
    void demoThenCheck() {
        const QString url = QStringLiteral("sqlite:") + m_dir.filePath("demo.db");
        const QStringList database{QStringLiteral("--database"), url};
        const Result demo = acctdb(
            database + QStringList{"demo", "--entries=3000", "--from-year=2025", "--seed=3"});
        QCOMPARE(demo.exitCode, 0);
        // What demo has to say goes to standard error; standard output stays free for results,
        // here and in check and reset.
        QVERIFY(demo.out.isEmpty());
        QVERIFY2(demo.err.contains(QLatin1String("demo company")), qPrintable(demo.err));
        // All well: one line saying what was read.
        const Result clean = acctdb(database + QStringList{"check"});
        QCOMPARE(clean.exitCode, 0);
        QCOMPARE(clean.out, QString());
        {
            // The block closes the test's own connection before the next acctdb process opens the
            // same file. The other blocks below do the same.
            Connection connection(DatabaseUrl::parse(url), QStringLiteral("test"));
            // Three subqueries give one row with three columns: accounts, branches and journal
            // lines, in the order in which the message names them.
            const auto counts = connection.select(QStringLiteral(
                "SELECT (SELECT COUNT(*) FROM TEST_AC_CODE), (SELECT COUNT(*) FROM Kubun_Table), "
                "(SELECT COUNT(*) FROM ACCOUNT_JEN_AA)"));
            // One line (Windows ends it with CR LF) naming the database and
            // what it holds.
            QCOMPARE(clean.err.count(u'\n'), 1);
            const QString said = clean.err.trimmed();
            QVERIFY2(said.startsWith(QStringLiteral("acctdb: checked sqlite:")) &&
                         said.contains(QStringLiteral("demo.db")),
                     qPrintable(said));
            // The expected numbers are counted in the database rather than written here, so the
            // test still holds when the demo company grows.
            QVERIFY2(said.endsWith(QStringLiteral(": %1 accounts, %2 branches and %3 journal "
                                                  "lines; nothing breaks the rules the statements "
                                                  "rely on")
                                       .arg(counts[0][0].toString(), counts[0][1].toString(),
                                            counts[0][2].toString())),
                     qPrintable(said));
        }
        // The table is already at rest here; a reset must succeed all the same and report itself
        // in one line.
        const Result reset = acctdb(database + QStringList{"reset"});
        QCOMPARE(reset.exitCode, 0);
        QCOMPARE(reset.out, QString());
        QVERIFY2(reset.err.startsWith(QStringLiteral("acctdb: reset TEST_AC_CODE in sqlite:")) &&
                     reset.err.contains(QStringLiteral("demo.db to its rest form")),
                 qPrintable(reset.err));
        QCOMPARE(reset.err.count(u'\n'), 1);

        // A second demo refuses to drop the tables unasked, and with
        // --replace replaces the first rather than adding to it.
        const Result refused = acctdb(database + QStringList{"demo", "--seed", "4"});
        // Demo refuses existing tables with the usage status 2, because an option is lacking,
        // while create over existing tables below ends with 1.
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains(QLatin1String("--replace")), qPrintable(refused.err));
        // A check that still passes shows that the refusal came before anything was dropped.
        QCOMPARE(acctdb(database + QStringList{"check"}).exitCode, 0);
        QCOMPARE(acctdb(database + QStringList{"demo", "--entries", "3000", "--from-year", "2025",
                                               "--seed", "3", "--replace"})
                     .exitCode,
                 0);
        {
            Connection connection(DatabaseUrl::parse(url), QStringLiteral("test"));
            const auto counts = connection.select(
                QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT AC_CODE) FROM TEST_AC_CODE"));
            // Had the second demo added to the first, codes would occur twice and the row count
            // would exceed the count of distinct codes.
            QCOMPARE(counts[0][0].toInt(), counts[0][1].toInt());
            // A month "7" instead of "07" breaks the rule of two characters, and a known JEN_NO
            // lets the test look for that line by name.
            connection.execute(
                QStringLiteral("UPDATE ACCOUNT_JEN_AA SET MONTH_CHAR = '7' WHERE JEN_NO = 5"));
        }
        const Result broken = acctdb(database + QStringList{"check"});
        QCOMPARE(broken.exitCode, 1);
        // Violations go to standard output, unlike the summary of a clean check. JEN_NO 5 must
        // open the output, as nothing else is broken at this point.
        QVERIFY2(broken.out.startsWith(QLatin1String("ACCOUNT_JEN_AA JEN_NO 5")),
                 qPrintable(broken.out));
        QVERIFY2(broken.out.contains(QLatin1String("MONTH_CHAR is \"7\"")), qPrintable(broken.out));

        // create over tables that are there says so, and what to do.
        const Result again = acctdb(database + QStringList{"create"});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains(QLatin1String("already has the tables ACCOUNT_JEN_AA, "
                                                  "TEST_AC_CODE, Kubun_Table")),
                 qPrintable(again.err));
        QVERIFY2(again.err.contains(QLatin1String("--replace")), qPrintable(again.err));
        QCOMPARE(again.err.count(u'\n'), 1);

        // The data's control characters reach the terminal escaped.
        {
            Connection connection(DatabaseUrl::parse(url), QStringLiteral("test"));
            // The value is an escape sequence that sets a terminal's title: ESC, "]0;x", BEL.
            // Printed raw, it would act on the administrator's screen instead of being shown.
            connection.execute(QStringLiteral(
                "UPDATE ACCOUNT_JEN_AA SET MONTH_CHAR = char(27) || ']0;x' || char(7) "
                "WHERE JEN_NO = 6"));
        }
        const Result controls = acctdb(database + QStringList{"check"});
        QCOMPARE(controls.exitCode, 1);
        // The escapes are visible text, a backslash followed by x1b and x07. The line for JEN_NO 5
        // is still in the output too, so this looks for the text anywhere.
        QVERIFY2(controls.out.contains(QLatin1String("MONTH_CHAR is \"\\x1b]0;x\\x07\"")),
                 qPrintable(controls.out));
        QVERIFY(!controls.out.contains(QChar(27)));
    }

    // A demo as of a date is the same company whenever it is made, and its
    // journal ends with that date's month.
    void demoAsOfADate() {
        // Both runs get the same arguments and no --seed, so they agree only if the default seed
        // is fixed and nothing else, such as today's date, enters the data.
        QStringList journals;
        for (const char* file : {"asof1.db", "asof2.db"}) {
            const QString url = QStringLiteral("sqlite:") + m_dir.filePath(QLatin1String(file));
            const Result demo =
                acctdb({"--database", url, "demo", "--entries", "3000", "--as-of", "2024-02-10"});
            QCOMPARE(demo.exitCode, 0);
            // No --from-year is given: as of February 2024 the journal starts in 2021, three years
            // earlier.
            QVERIFY2(demo.err.contains(QLatin1String("2021 to 2024-02")), qPrintable(demo.err));
            Connection connection(DatabaseUrl::parse(url), QStringLiteral("test"));
            // One row serves as a fingerprint of the journal: last period, line count, both sums
            // and the account codes joined together. Year and month have fixed widths, so the
            // greatest text, "2024" with "02" giving "202402", is also the latest period.
            const auto rows = connection.select(QStringLiteral(
                "SELECT MAX(YEAR_CHAR || MONTH_CHAR), COUNT(*), SUM(CR_AMT), SUM(DR_AMT), "
                "GROUP_CONCAT(AC_JENCODE, ',') FROM ACCOUNT_JEN_AA"));
            QCOMPARE(rows[0][0].toString(), QStringLiteral("202402"));
            QStringList values;
            for (const QVariant& value : rows[0])
                values << value.toString();
            journals << values.join(u'|');
        }
        QCOMPARE(journals[0], journals[1]);
    }

    void versionAndHelpAlike() {
        const Result version = acctdb({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // Just the name is compared, so a new version number does not break the test.
        QVERIFY2(version.out.startsWith(QLatin1String("acctdb ")), qPrintable(version.out));
        // --help wins over a wrong argument, as in the three programs.
        const Result help =
            acctdb({QStringLiteral("demo"), QStringLiteral("--colour"), QStringLiteral("--help")});
        // The usage test above shows that --colour alone ends with 2; with --help after it the
        // status is 0.
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(QLatin1String("demo [--seed N]")));
    }
};

// This main makes a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(AcctdbCommandLineTest)
#include "AcctdbCommandLineTest.moc"
