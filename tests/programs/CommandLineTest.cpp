// The command line of the statement programs, run as a user would run it:
// outputs, exit statuses and messages.
#include "AccountAttributeHolder.h"
#include "DemoCompany.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "ProgramRun.h"
#include "Schema.h"
#include "XlsxContent.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using Result = ProgramRun;

Result incstmt(const QStringList& arguments) {
    return runProgram(QStringLiteral(INCSTMT_PATH), arguments);
}

ProgramRunOptions withEnvironment(std::initializer_list<std::pair<const char*, QString>> values) {
    ProgramRunOptions options;
    for (const auto& [name, value] : values)
        options.environment.insert(QLatin1String(name), value);
    return options;
}

// The cells of an RFC 4180 text, line by line.
QList<QStringList> csvCells(const QString& csv) {
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < csv.size() && csv.at(i + 1) == u'"')
                cell += csv.at(++i);
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < csv.size() && csv.at(i + 1) == u'\n') {
            cells << cell;
            lines << cells;
            cells.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return lines;
}

// Names as the books may hold them: each must reach every output as text.
// Sales accounts show each as its own line of the income statement.
const QStringList awkwardNames = {
    QStringLiteral("=HYPERLINK(\"http://example.invalid\",\"클릭\")"),
    QStringLiteral("+1+1"),
    QStringLiteral("-2"),
    QStringLiteral("@SUM(A1:A9)"),
    QStringLiteral("O'Brien \"인용\", 쉼표"),
    QStringLiteral("'; DROP TABLE TEST_AC_CODE; --"),
    QStringLiteral("줄\n바꿈\r끝"),
    QStringLiteral("\x1b[2J\x1b]0;제목\x07탭\t이름 \\N"),
    QString(90, QChar(0xAC00)),
};

QString awkwardCode(qsizetype i) {
    return QStringLiteral("402010") + QString::number(50 + i) + QStringLiteral("000");
}

void addAwkwardAccounts(FixtureDatabase& db) {
    for (qsizetype i = 0; i < awkwardNames.size(); ++i) {
        db.addAccount({awkwardCode(i), awkwardNames.at(i)});
        db.addEntry({awkwardCode(i), 0, 100 + i, QStringLiteral("1"), QStringLiteral("2026"),
                     QStringLiteral("03")});
    }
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
        // The branch list's codes are 01, 02, ...: such a number is not an index.
        QTest::newRow("branch with a leading zero")
            << QStringList{"--branch", "01", "--format", "csv"} << "leading zero";
        QTest::newRow("branch 00")
            << QStringList{"--branch", "00", "--format", "csv"} << "--list-branches";
        QTest::newRow("branch name not in the list")
            << QStringList{"--branch", "광주지점", "--format", "csv"}
            << "branch \"광주지점\" is not an index, nor the name of a branch";
        QTest::newRow("branch name for the window")
            << QStringList{"--branch", "부산지점"} << "the window's --branch";
        QTest::newRow("output twice")
            << QStringList{"--format", "csv", "--output", "a.csv", "--output=b.csv"}
            << "--output is given twice";
        QTest::newRow("output twice, short and long")
            << QStringList{"--format", "csv", "-o", "a.csv", "--output", "b.csv"}
            << "--output is given twice";
        QTest::newRow("year twice")
            << QStringList{"--year", "2026", "--year", "2025", "--format", "csv"}
            << "--year is given twice";
        QTest::newRow("empty output")
            << QStringList{"--format", "csv", "--output", ""} << "--output needs a file name";
        QTest::newRow("csv into an xlsx name")
            << QStringList{"--format", "csv", "--output", "x.xlsx"} << "does not match";
        QTest::newRow("txt into a pdf name")
            << QStringList{"--format=txt", "--output=x.PDF"} << "does not match";
        QTest::newRow("two commands")
            << QStringList{"--format", "csv", "--list-branches"} << "commands of their own";
        QTest::newRow("flag with a value")
            << QStringList{"--list-branches=yes"} << "--list-branches takes no value";
        QTest::newRow("an argument that is no option")
            << QStringList{"--format", "csv", "2026"} << "unknown option \"2026\"";
        // -h as the value of an option is that value, not a request for help.
        QTest::newRow("a value that looks like -h")
            << QStringList{"--database", "-h", "--list-branches"} << "sqlite:";
        QTest::newRow("malformed URL")
            << QStringList{"--database", "mysql://h/d", "--list-branches"} << "sqlite:";
        // The company header's options.
        QTest::newRow("first fiscal year after the statement's")
            << QStringList{"--year", "2026", "--first-fiscal-year", "2027", "--format", "txt"}
            << "--first-fiscal-year: the first fiscal year 2027 is after the statement's year 2026";
        QTest::newRow("first fiscal year not a number")
            << QStringList{"--first-fiscal-year", "이천", "--format", "txt"}
            << "--first-fiscal-year \"이천\" is not a year of four digits";
        QTest::newRow("first fiscal year of two digits")
            << QStringList{"--first-fiscal-year", "22", "--format", "txt"}
            << "is not a year of four digits";
        QTest::newRow("--bom with txt")
            << QStringList{"--bom", "--format", "txt"} << "--bom goes with --format csv";
        QTest::newRow("--bom with the window")
            << QStringList{"--bom"} << "--bom goes with --format csv";
        QTest::newRow("empty company name")
            << QStringList{"--company", "", "--format", "txt"} << "the company name is empty";
        QTest::newRow("company name with a line break")
            << QStringList{"--company", "재무\n2", "--format", "txt"}
            << "--company \"재무\\n2\": the company name holds a control character";
        // Year 0000 is no year, wherever a year is given.
        QTest::newRow("year 0000")
            << QStringList{"--year", "0000", "--format", "csv"}
            << "year \"0000\" is not a year of four digits from 0001 to 9999";
        QTest::newRow("first fiscal year 0000")
            << QStringList{"--first-fiscal-year", "0000", "--format", "txt"}
            << "--first-fiscal-year \"0000\" is not a year of four digits from 0001 to 9999";
        // Characters that turn the header's text around or hide in it, each
        // echoed as an escape so that the message reads as it is.
        QTest::newRow("company name turned right to left")
            << QStringList{"--company", QStringLiteral("재무\u202Etxt.exe"), "--format", "txt"}
            << "--company \"재무\\u202etxt.exe\": the company name holds an invisible or "
               "direction-changing character (U+202E)";
        QTest::newRow("company name with a zero-width space")
            << QStringList{"--company", QStringLiteral("재\u200B무"), "--format", "txt"}
            << "invisible or direction-changing character (U+200B)";
        QTest::newRow("company name with a direction isolate")
            << QStringList{"--company", QStringLiteral("재\u2067무"), "--format", "txt"}
            << "invisible or direction-changing character (U+2067)";
        // A long input is shown by its ends and its length.
        QTest::newRow("company name of 10 kB")
            << QStringList{"--company", QString(10240, u'x'), "--format", "txt"}
            << "--company \"" + QString(60, u'x') + QChar(0x2026) + QString(19, u'x') +
                   "\" (10240 characters): the company name is longer than 100 characters";
        QTest::newRow("branch of 10 kB")
            << QStringList{"--branch", QString(10240, u'부'), "--format", "csv"}
            << "branch \"" + QString(60, u'부') + QChar(0x2026) + QString(19, u'부') +
                   "\" (10240 characters) is not an index";
        QTest::newRow("company name too long")
            << QStringList{"--company", QString(101, u'x'), "--format", "txt"}
            << "longer than 100 characters";
        QTest::newRow("company header in csv")
            << QStringList{"--company", "재무", "--format", "csv"} << "no company header";
        QTest::newRow("company header in json")
            << QStringList{"--first-fiscal-year", "2020", "--format", "json"}
            << "no company header";
        QTest::newRow("company header of a journal list")
            << QStringList{"--company", "재무", "--detail", "40201001000"} << "no company header";
        QTest::newRow("company header with the branch list")
            << QStringList{"--company", "재무", "--list-branches"} << "no company header";
    }
    void usageErrorsExitWithTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const bool ownDatabase = arguments.contains(QStringLiteral("--database"));
        const Result r = incstmt(ownDatabase ? arguments : m_database + arguments);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY2(r.err.size() < 400, qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
    }

    // --branch takes the index --list-branches shows, or the branch's name
    // (alone or with its location); --opt=value is --opt value; without
    // --format the output's extension says the format.
    void branchByNameAndFormatByExtension_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file"); // where the output goes; empty: standard output
        QTest::addColumn<QString>("expected");
        QTest::newRow("index") << QStringList{"--branch", "1", "--format", "json"} << QString()
                               << "\"index\": 1";
        QTest::newRow("name") << QStringList{"--branch", "부산지점", "--format", "json"}
                              << QString() << "\"index\": 1";
        QTest::newRow("name and location") << QStringList{"--branch=대구지점/대구", "--format=json"}
                                           << QString() << "\"index\": 2";
        QTest::newRow("csv by extension") << QStringList{} << "statement.csv"
                                          << "AC_CODE,AC_NAME_GITA,CROO,CR01";
        QTest::newRow("json by extension, upper case")
            << QStringList{"--branch", "본사"} << "statement.JSON"
            << "\"index\": 0";
        QTest::newRow("format and extension agree")
            << QStringList{"--format", "txt"} << "statement.txt"
            << "손익 계산서";
        QTest::newRow("an extension of no format")
            << QStringList{"--format", "csv"} << "statement.dat"
            << "AC_CODE,AC_NAME_GITA,CROO,CR01";
    }
    void branchByNameAndFormatByExtension() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QStringList all = m_database + QStringList{"--year", "2026", "--month", "12"} + arguments;
        if (!file.isEmpty())
            all << "--output" << dir.filePath(file);
        const Result r = incstmt(all);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QString written = r.out;
        if (!file.isEmpty()) {
            QFile output(dir.filePath(file));
            QVERIFY(output.open(QIODevice::ReadOnly));
            written = QString::fromUtf8(output.readAll());
            QVERIFY(r.out.isEmpty());
        }
        QVERIFY2(written.contains(expected), qPrintable(written.left(400)));
    }

    // SQLite deletes a -wal or -shm file it does not expect; other readers
    // of the database then fail.
    void outputOverTheDatabasesOwnFilesIsRefused_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("database") << "";
        QTest::newRow("wal") << "-wal";
        QTest::newRow("shm") << "-shm";
        QTest::newRow("journal") << "-journal";
    }
    void outputOverTheDatabasesOwnFilesIsRefused() {
        QFETCH(QString, suffix);
        const QString database = m_db->url().mid(int(qstrlen("sqlite:")));
        const QString target = database + suffix;
        const bool existed = QFile::exists(target);
        const QByteArray before = [&] {
            QFile f(target);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const Result r = incstmt(m_database + QStringList{"--format", "csv", "--output", target});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("names the")), qPrintable(r.err));
        QCOMPARE(QFile::exists(target), existed);
        if (existed && suffix.isEmpty()) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
    }

    // A name that is not UTF-8 would be written under U+FFFD characters.
    void outputNameThatIsNotTextIsRefused() {
        QTemporaryDir dir;
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" --database \"$1\" --format csv --output "
                                    "\"$(printf 'a\\377.csv')\""),
                     QStringLiteral(INCSTMT_PATH), m_db->url()});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 2);
        QVERIFY(
            QString::fromUtf8(shell.readAllStandardError()).contains(QStringLiteral("not text")));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // On a terminal csv's control characters are written as escapes, so a
    // name in the books cannot retitle or clear it; a file or pipe gets
    // every byte as it is.
    void csvOnATerminalShowsControlsEscaped() {
        FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("terminal"));
        db.addBranches({QStringLiteral("본사/서울")});
        const QString name = QStringLiteral("\x1b]0;제목\x07이름");
        db.addAccount({QStringLiteral("40201001000"), name});
        db.addEntry({QStringLiteral("40201001000"), 0, 100, QStringLiteral("1"),
                     QStringLiteral("2026"), QStringLiteral("03")});
        const QStringList arguments{"--database", db.url(), "--year",   "2026",
                                    "--month",    "12",     "--format", "csv"};
        // script(1) runs the program on a pseudo-terminal.
        QStringList quoted;
        for (const QString& argument : QStringList{QStringLiteral(INCSTMT_PATH)} + arguments)
            quoted << u'\'' + argument + u'\'';
        QProcess terminal;
        terminal.start(QStringLiteral("script"),
                       {QStringLiteral("-qec"), quoted.join(u' '), QStringLiteral("/dev/null")});
        QVERIFY(terminal.waitForFinished(60000));
        const QString shown = QString::fromUtf8(terminal.readAllStandardOutput());
        QCOMPARE(terminal.exitCode(), 0);
        QVERIFY2(shown.contains(QStringLiteral("\\x1b]0;제목\\x07이름")), qPrintable(shown));
        QVERIFY(!shown.contains(QChar(0x1b)));
        const Result piped = incstmt(arguments);
        QCOMPARE(piped.exitCode, 0);
        QVERIFY(piped.out.contains(name));
    }

    // A database in write-ahead-log mode needs its -shm file even to be
    // read: in a folder the user cannot write, reading fails, and the one
    // line says why and what to do. Root writes anywhere, so as root the
    // program runs as nobody.
    void walDatabaseInAFolderTheUserCannotWrite() {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("books"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/account.db");
        {
            FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("wal"));
            db.addBranches({QStringLiteral("본사/서울")});
            QFile::remove(path);
            db.connection().execute(QStringLiteral("VACUUM INTO '%1'").arg(path));
        }
        {
            Connection connection(DatabaseUrl::parse(QStringLiteral("sqlite:") + path),
                                  QStringLiteral("test"));
            Schema::chooseJournalMode(connection);
        }
        QFile::remove(path + QStringLiteral("-shm"));
        QFile::remove(path + QStringLiteral("-wal"));
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther | QFileDevice::ExeOwner |
                              QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(dir.path(), readable | QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(folder, readable));
        QStringList command{QStringLiteral(INCSTMT_PATH), QStringLiteral("--database"),
                            QStringLiteral("sqlite:") + path, QStringLiteral("--list-branches")};
        const bool root = qEnvironmentVariable("USER") == QLatin1String("root") ||
                          QFileInfo(QStringLiteral("/root")).isWritable();
        if (root) {
            if (QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty())
                QSKIP("running as root without runuser");
            command =
                QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} +
                command;
        }
        QProcess program;
        program.start(root ? QStringLiteral("runuser") : command.takeFirst(), command);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY(QFile::setPermissions(folder, readable | QFileDevice::WriteOwner));
        if (err.contains(QLatin1String("Permission denied")) && root)
            QSKIP("nobody may not run the test build's programs here");
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY2(err.contains(QStringLiteral("write-ahead-log mode")), qPrintable(err));
        QVERIFY2(err.contains(folder), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("journal_mode=DELETE")), qPrintable(err));
#else
        QSKIP("the folder's permissions are a Unix test");
#endif
    }

    // The same file on a read-only medium: no one can write beside it, so
    // the advice is to copy it, not to ask for access.
    void walDatabaseOnAReadOnlyMedium() {
#ifdef Q_OS_LINUX
        if (::geteuid() != 0)
            QSKIP("a read-only mount is made by root only");
        QTemporaryDir dir;
        const QString mount = dir.filePath(QStringLiteral("medium"));
        QVERIFY(QDir().mkpath(mount));
        QProcess mounting;
        mounting.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=4m", "tmpfs", mount});
        if (!mounting.waitForFinished(30000) || mounting.exitCode() != 0)
            QSKIP("no tmpfs may be mounted here");
        const auto unmount =
            qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mount}); });
        const QString path = mount + QStringLiteral("/account.db");
        {
            FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("wal-ro"));
            db.addBranches({QStringLiteral("본사/서울")});
            db.connection().execute(QStringLiteral("VACUUM INTO '%1'").arg(path));
        }
        {
            Connection connection(DatabaseUrl::parse(QStringLiteral("sqlite:") + path),
                                  QStringLiteral("test"));
            Schema::chooseJournalMode(connection);
        }
        QFile::remove(path + QStringLiteral("-shm"));
        QFile::remove(path + QStringLiteral("-wal"));
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", mount}), 0);
        const Result r = incstmt({QStringLiteral("--database"), QStringLiteral("sqlite:") + path,
                                  QStringLiteral("--list-branches")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY2(r.err.contains(QStringLiteral("its folder %1 is on a read-only medium: copy the "
                                               "file to a writable folder")
                                    .arg(mount)),
                 qPrintable(r.err));
        QVERIFY2(!r.err.contains(QStringLiteral("write access")), qPrintable(r.err));
#else
        QSKIP("a read-only mount is a Linux test");
#endif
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
        // Nothing answers on port 1: nothing was lost, the program could not connect.
        QVERIFY2(r.err.contains(QStringLiteral("could not connect")), qPrintable(r.err));
        QVERIFY2(!r.err.contains(QStringLiteral("was lost")), qPrintable(r.err));
    }

    void missingTableIsAOneLineDatabaseFailure_data() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(backend)) << backend;
    }
    void missingTableIsAOneLineDatabaseFailure() {
        static const char* const tableNames[] = {"TEST_AC_CODE", "ACCOUNT_JEN_AA", "Kubun_Table"};
        QFETCH(QString, backend);
        FixtureDatabase empty(backend, QStringLiteral("empty"));
        Schema::drop(empty.connection());
        const Result r = incstmt({QStringLiteral("--database"), empty.url(),
                                  QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(r.exitCode, 1);
        // The first table the command reads (it locks TEST_AC_CODE first).
        const bool namesATable =
            std::any_of(std::begin(tableNames), std::end(tableNames), [&](const char* table) {
                return r.err.contains(QLatin1String(table), Qt::CaseInsensitive);
            });
        QVERIFY2(namesATable, qPrintable(r.err));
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
        // A full disk is played by Linux's /dev/full; other systems have none.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        ProgramRunOptions options;
        options.standardOutputFile = QStringLiteral("/dev/full");
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH), m_database + arguments, options);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
    }

    void outputToADeviceOrOverTheDatabase() {
        Result r;
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) { // Linux's full disk
            r = incstmt(m_database +
                        QStringList{"--format", "csv", "--output", QStringLiteral("/dev/full")});
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
            QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
        }

        const QString database = m_db->url().mid(7);
        const QString branches = incstmt(m_database + QStringList{"--list-branches"}).out;
        r = incstmt(m_database + QStringList{"--format", "csv", "--output", database});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("names the database")), qPrintable(r.err));
        QCOMPARE(incstmt(m_database + QStringList{"--list-branches"}).out, branches);
    }

    // An output named through a symbolic link goes to the name given: the
    // link itself is replaced by the new file and its target is never
    // written, so a link planted in a shared folder cannot point a
    // statement over another file. A link that another user put in a
    // sticky folder is refused outright, as the kernel refuses to follow it.
    void outputThroughASymbolicLinkNeverWritesItsTarget_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("sharedFolder"); // sticky and writable by all, as /tmp
        QTest::addColumn<bool>("otherOwner");   // the link belongs to another user
        QTest::addColumn<bool>("dangling");     // the link names no file
        QTest::addColumn<bool>("refused");
        for (const QString& format : {QStringLiteral("csv"), QStringLiteral("pdf")}) {
            const QByteArray f = format.toUtf8();
            QTest::addRow("%s, another user's link in a shared folder", f.constData())
                << format << true << true << false << true;
            QTest::addRow("%s, another user's link in the user's own folder", f.constData())
                << format << false << true << false << false;
            QTest::addRow("%s, the user's own link in a shared folder", f.constData())
                << format << true << false << false << false;
            QTest::addRow("%s, another user's link to no file, own folder", f.constData())
                << format << false << true << true << false;
        }
    }
    void outputThroughASymbolicLinkNeverWritesItsTarget() {
        QFETCH(QString, format);
        QFETCH(bool, sharedFolder);
        QFETCH(bool, otherOwner);
        QFETCH(bool, dangling);
        QFETCH(bool, refused);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("a link of another user is made by root only");
        QTemporaryDir root;
        const QString protectedFile = root.filePath(QStringLiteral("protected/file"));
        QVERIFY(QDir().mkpath(QFileInfo(protectedFile).absolutePath()));
        const QByteArray protectedBytes = "protected\n";
        if (!dangling) {
            QFile file(protectedFile);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(protectedBytes) > 0);
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        }
        const QString folder = root.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        if (sharedFolder)
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01777) == 0);
        const QString link = folder + QStringLiteral("/report.") + format;
        QVERIFY(QFile::link(protectedFile, link));
        if (otherOwner)
            QVERIFY(::lchown(QFile::encodeName(link).constData(), 54321, 54321) == 0);
        const QStringList period = {"--year", "2026", "--month", "12", "--format", format};

        const Result r = incstmt(m_database + period + QStringList{"--output", link});
        if (refused) {
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(r.err, QStringLiteral("incstmt: cannot write %1: it is a symbolic link of "
                                           "another user (uid 54321) in the shared folder %2; "
                                           "give another name, or have the link removed\n")
                                .arg(link, folder));
            QCOMPARE(QFileInfo(link).symLinkTarget(), protectedFile);
        } else {
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            const QFileInfo written(link);
            QVERIFY(!written.isSymLink());
            QVERIFY(written.isFile());
            QFile out(link);
            QVERIFY(out.open(QIODevice::ReadOnly));
            const QByteArray head = out.read(64);
            QVERIFY2(head.startsWith(format == u"csv" ? "AC_CODE,AC_NAME_GITA" : "%PDF-"),
                     head.constData());
            // The permissions any new file of the user gets, not those of
            // the temporary file it was written as.
            const QString plain = folder + QStringLiteral("/plain.") + format;
            QCOMPARE(incstmt(m_database + period + QStringList{"--output", plain}).exitCode, 0);
            QCOMPARE(written.permissions(), QFileInfo(plain).permissions());
            QCOMPARE(written.ownerId(), ::geteuid());
        }
        if (dangling) {
            QVERIFY(!QFileInfo::exists(protectedFile));
        } else {
            QFile file(protectedFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), protectedBytes);
        }
        // Nothing left beside it.
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
        left.removeAll(QStringLiteral("plain.") + format);
        QCOMPARE(left, QStringList{QStringLiteral("report.") + format});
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

    // csv begins with UTF-8's byte order mark with --bom only, whether of
    // the statement, of a line's journal lines or of the reconciliation,
    // on standard output and in a file alike.
    void csvByteOrderMarkOnlyWhenAsked_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("statement")
            << QStringList{} << QByteArray("AC_CODE,AC_NAME_GITA,CROO,CR01\r\n");
        QTest::newRow("journal lines")
            << QStringList{"--detail", "41600000000"} << QByteArray("AC_CODE,");
        QTest::newRow("reconciliation") << QStringList{"--reconcile"} << QByteArray("LINK,");
    }
    void csvByteOrderMarkOnlyWhenAsked() {
        QFETCH(QStringList, command);
        QFETCH(QByteArray, header);
        QTemporaryDir dir;
        for (const bool bom : {false, true})
            for (const bool toFile : {false, true}) {
                const QString file = dir.filePath(QStringLiteral("out.csv"));
                QStringList arguments =
                    m_database + command +
                    QStringList{"--year", "2026", "--month", "12", "--format", "csv"};
                if (bom)
                    arguments << QStringLiteral("--bom");
                // Standard output into a file too, so that its bytes are read as written.
                ProgramRunOptions options;
                options.standardOutputFile = dir.filePath(QStringLiteral("standard-output"));
                if (toFile)
                    arguments << QStringLiteral("--output") << file;
                const Result r = runProgram(QStringLiteral(INCSTMT_PATH), arguments, options);
                QVERIFY2(r.exitCode == 0 || (r.exitCode == 3 && command.contains("--reconcile")),
                         qPrintable(r.err));
                QFile written(toFile ? file : options.standardOutputFile);
                QVERIFY(written.open(QIODevice::ReadOnly));
                const QByteArray bytes = written.readAll();
                const QByteArray expected =
                    (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + header;
                QVERIFY2(bytes.startsWith(expected), bytes.left(40).toHex().constData());
                QCOMPARE(bytes.count("\xEF\xBB\xBF"), bom ? 1 : 0);
            }
    }

    // A workbook under a name without .xlsx is written as asked, with a
    // warning that a double click will not open it; with .xlsx, silently.
    void workbookNameWithoutItsExtensionWarns_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("warns");
        QTest::newRow("pl") << "pl" << QStringList{} << true;
        QTest::newRow("pl.XLSX") << "pl.XLSX" << QStringList{} << false;
        QTest::newRow("journal lines in pl")
            << "pl" << QStringList{"--detail", "41600000000"} << true;
    }
    void workbookNameWithoutItsExtensionWarns() {
        QFETCH(QString, name);
        QFETCH(QStringList, command);
        QFETCH(bool, warns);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        QStringList arguments = m_database + command;
        arguments << QStringLiteral("--format") << QStringLiteral("xlsx")
                  << QStringLiteral("--output") << file;
        const Result r = incstmt(arguments);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const XlsxContent workbook(file);
        QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        // (The books hold no amount, which is said on a line of its own.)
        const QStringList said = r.err.split(u'\n').filter(file);
        QCOMPARE(said.size(), warns ? 1 : 0);
        if (warns)
            QVERIFY2(said.front().contains(QStringLiteral("warning")) &&
                         said.front().contains(file + QStringLiteral(".xlsx")),
                     qPrintable(r.err));
    }

    // Without an action the program opens its window, which needs a
    // display; without one it writes the statement as txt, as --format txt
    // would, and says on one line why and how to choose a format.
    void theWindowWithoutADisplayWritesText() {
        ProgramRunOptions options;
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            options.environment.insert(QString::fromLatin1(variable), QString());
        const QStringList period{"--year", "2026", "--month", "7"};
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH), m_database + period, options);
        QCOMPARE(r.exitCode, 0);
        const qsizetype firstLine = r.err.indexOf(u'\n') + 1;
        const QString said = r.err.left(firstLine);
        QVERIFY2(said.startsWith(QStringLiteral("incstmt: warning: there is no display")),
                 qPrintable(r.err));
        QVERIFY(said.contains(QStringLiteral("--format")));
        // Then the same as --format txt, its warning of a period without
        // amounts included.
        const Result text = incstmt(m_database + period + QStringList{"--format", "txt"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY(!text.out.isEmpty());
        QCOMPARE(r.out, text.out);
        QCOMPARE(r.err.mid(firstLine), text.err);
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

    // The workbook is made in a folder of its own under the temporary
    // folder, locked while in use. The next xlsx command removes the folders
    // that killed runs left (unlocked and a minute old), and nothing else:
    // not a folder another run holds, not a young one, not another name,
    // not a link, not another user's.
    void workbookCommandsRemoveFoldersThatKilledRunsLeft() {
#ifdef Q_OS_LINUX
        QTemporaryDir temporary;
        const QString elsewhere = temporary.filePath(QStringLiteral("elsewhere"));
        const QString tmp = temporary.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(tmp));
        const auto folder = [&](const QString& name, bool old) {
            const QString path = tmp + u'/' + name;
            QDir().mkpath(path);
            QFile part(path + QStringLiteral("/statement.xlsx"));
            part.open(QIODevice::WriteOnly);
            part.write("part of a workbook");
            part.close();
            if (old) {
                const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0},
                                                   { ::time(nullptr) - 3600,
                                                     0 }};
                ::utimes(QFile::encodeName(path).constData(), hourAgo);
            }
            return path;
        };
        const QString stale = folder(QStringLiteral("jaemu-workbook-kill9a"), true);
        const QString held = folder(QStringLiteral("jaemu-workbook-runnin"), true);
        const QString young = folder(QStringLiteral("jaemu-workbook-young1"), false);
        const QString otherName = folder(QStringLiteral("incstmt-a1b2c3"), true);
        const int lock = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0);
        const auto unlock = qScopeGuard([lock] { ::close(lock); });
        QVERIFY(QFile::link(elsewhere, tmp + QStringLiteral("/jaemu-workbook-linked")));
        QStringList kept = {
            QStringLiteral("incstmt-a1b2c3"), QStringLiteral("jaemu-workbook-linked"),
            QStringLiteral("jaemu-workbook-runnin"), QStringLiteral("jaemu-workbook-young1")};
        if (::geteuid() == 0) {
            const QString others = folder(QStringLiteral("jaemu-workbook-others"), false);
            QVERIFY(::chown(QFile::encodeName(others).constData(), 54321, 54321) == 0);
            const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0},
                                               { ::time(nullptr) - 3600,
                                                 0 }};
            ::utimes(QFile::encodeName(others).constData(), hourAgo);
            kept << QStringLiteral("jaemu-workbook-others");
        }
        kept.sort();
        const QString book = temporary.filePath(QStringLiteral("pl.xlsx"));
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH),
                                    m_database + QStringList{"--year", "2026", "--month", "12",
                                                             "--format", "xlsx", "--output", book},
                                    withEnvironment(
                                        {{ "TMPDIR",
                                           tmp }}));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo(book).size() > 0);
        QVERIFY(!QFileInfo::exists(stale));
        QStringList left = QDir(tmp).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                               QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, kept); // the command's own folder gone too
        for (const QString& path : {held, young, otherName})
            QVERIFY(QFileInfo::exists(path + QStringLiteral("/statement.xlsx")));
        QVERIFY(QDir(elsewhere).exists());
#else
        QSKIP("folder locks are a Linux test here");
#endif
    }

    // A temporary folder without room: one line that says so and names it,
    // and no file at the target.
    void workbookInAFullTemporaryFolder_data() {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("statement") << QStringList{"--format", "xlsx"};
        QTest::newRow("journal list") << QStringList{"--detail", "40201001000", "--format", "xlsx"};
    }
    void workbookInAFullTemporaryFolder() {
        QFETCH(QStringList, command);
#ifdef Q_OS_LINUX
        if (::geteuid() != 0)
            QSKIP("a small file system is mounted by root only");
        QTemporaryDir dir;
        const QString mount = dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(mount));
        if (QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mount}) != 0)
            QSKIP("no tmpfs may be mounted here");
        const auto unmount =
            qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mount}); });
        // Filled to the last byte.
        QFile filler(mount + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("full-tmp"));
        db.addBranches({QStringLiteral("본사/서울")});
        db.addAccounts({{ QStringLiteral("40201001000"), QStringLiteral("상품매출") }});
        db.addEntry({QStringLiteral("40201001000"), 0, 1500, QStringLiteral("1"),
                     QStringLiteral("2026"), QStringLiteral("03")});
        const QString book = dir.filePath(QStringLiteral("pl.xlsx"));
        // SQLite's own temporary files go elsewhere (it reads SQLITE_TMPDIR
        // first), so that the workbook is what meets the full folder.
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH),
                                    QStringList{"--database", db.url(), "--year", "2026", "--month",
                                                "12", "--output", book} +
                                        command,
                                    withEnvironment({{"TMPDIR", mount},
                                                     { "SQLITE_TMPDIR",
                                                       dir.path() }}));
        QVERIFY2(r.exitCode == 1, qPrintable(r.err));
        QCOMPARE(r.err, QStringLiteral("incstmt: cannot make the Excel workbook: no space left in "
                                       "the temporary folder %1; make room there, or set TMPDIR "
                                       "to a folder with room\n")
                            .arg(mount));
        QVERIFY(!QFileInfo::exists(book));
#else
        QSKIP("a tmpfs is a Linux test");
#endif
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

    void branchListOfZeroRows_data() {
        backendRows();
    }
    void branchListOfZeroRows() {
        QFETCH(QString, backend);
        FixtureDatabase empty(backend, QStringLiteral("cli"));
        // An account, so that the branch list is what the statement refuses.
        empty.addAccounts({{QStringLiteral("40201001000"), QStringLiteral("상품매출")}});
        Result r =
            incstmt({QStringLiteral("--database"), empty.url(), QStringLiteral("--list-branches")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QString());
        r = incstmt({QStringLiteral("--database"), empty.url(), QStringLiteral("--format"),
                     QStringLiteral("csv")});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("which is empty")), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
    }

    // Names with quotes, SQL text, line breaks, escapes, formula starts and
    // the full column width are data: csv keeps them (a formula start behind
    // an apostrophe), json keeps them exactly, txt and the branch list show
    // control characters as escapes.
    void awkwardNamesAreShownAsText_data() {
        backendRows();
    }
    void awkwardNamesAreShownAsText() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("cli"));
        db.addBranches({QStringLiteral("본사 \"HQ\"\x1b[2J/서울\n2층"),
                        QStringLiteral("'; DROP TABLE Kubun_Table; --/=부산")});
        addAwkwardAccounts(db);
        const QStringList database{QStringLiteral("--database"), db.url()};
        const QStringList period{"--year", "2026", "--month", "3", "--format"};

        const Result csv = incstmt(database + period + QStringList{"csv"});
        QCOMPARE(csv.exitCode, 0);
        QMap<QString, QStringList> byCode;
        for (const QStringList& cells : csvCells(csv.out)) {
            QCOMPARE(cells.size(), 4);
            byCode.insert(cells.at(0), cells);
        }
        for (qsizetype i = 0; i < awkwardNames.size(); ++i) {
            const QString name = awkwardNames.at(i);
            const bool formula = QStringLiteral("=+-@").contains(name.front());
            QVERIFY2(byCode.contains(awkwardCode(i)), qPrintable(csv.out));
            QCOMPARE(byCode.value(awkwardCode(i)).at(1), formula ? u'\'' + name : name);
            QCOMPARE(byCode.value(awkwardCode(i)).at(2), QString::number(100 + i));
        }

        const Result json = incstmt(database + period + QStringList{"json"});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject doc = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(doc.value("branch").toObject().value("text").toString(),
                 QStringLiteral("본사 \"HQ\"\x1b[2J/서울\n2층"));
        QMap<QString, QString> names;
        for (const QJsonValue& row : doc.value("rows").toArray())
            names.insert(row.toObject().value("code").toString(),
                         row.toObject().value("name").toString());
        for (qsizetype i = 0; i < awkwardNames.size(); ++i)
            QCOMPARE(names.value(awkwardCode(i)), awkwardNames.at(i));

        const Result txt = incstmt(database + period + QStringList{"txt"});
        QCOMPARE(txt.exitCode, 0);
        // One line per statement row and five of frame, nothing that moves
        // the cursor or sets the terminal's title.
        QCOMPARE(txt.out.count(u'\n'), qsizetype(byCode.size()) - 1 + 5);
        for (const QChar c : txt.out)
            QVERIFY2(c == u'\n' || c.unicode() >= 0x20, qPrintable(txt.out));
        QVERIFY(txt.out.contains(QStringLiteral("\\x1b]0;제목\\x07탭\\t이름")));
        // The name of 90 syllables cut at the name field's 40 columns, less
        // the indent of a line that is no heading.
        QVERIFY2(txt.out.contains(u' ' + QString(18, QChar(0xAC00)) + u'…' + u' '),
                 qPrintable(txt.out));

        // A workbook's cell holds the name as it is: a spreadsheet is no
        // terminal, and it shows a tab or a line break as such.
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("names.xlsx"));
        const Result xlsx = incstmt(database + period + QStringList{"xlsx", "--output", book});
        QVERIFY2(xlsx.exitCode == 0, qPrintable(xlsx.err));
        const XlsxContent workbook(book);
        QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
        const QStringList shownNames = workbook.column(QStringLiteral("B"), 5);
        for (const QString& name : awkwardNames)
            QVERIFY2(shownNames.contains(name), qPrintable(escapedControls(name)));

        const Result branches = incstmt(database + QStringList{"--list-branches"});
        QCOMPARE(branches.exitCode, 0);
        QCOMPARE(branches.out, QStringLiteral("0\t본사 \"HQ\"\\x1b[2J/서울\\n2층\n"
                                              "1\t'; DROP TABLE Kubun_Table; --/=부산\n"));
    }

    // The same statement through psqlODBC and through libpq: the same bytes.
    void odbcAndNativeDriverGiveTheSameBytes() {
        if (!testBackends().contains(QStringLiteral("odbc-postgresql")))
            QSKIP("no PostgreSQL test server with psqlODBC");
        FixtureDatabase db(QStringLiteral("postgresql"), QStringLiteral("same"));
        DemoOptions demo;
        demo.seed = 11;
        demo.entries = 3000;
        demo.fromYear = 2025;
        demo.today = QDate(2026, 6, 30);
        DemoCompany(demo).write(db.connection());
        addAwkwardAccounts(db);
        const QString native = db.url(), odbc = odbcUrlOf(db.url());
        // Without --dialect the text is the one the server behind the
        // driver speaks, found by connecting.
        QCOMPARE(incstmt({QStringLiteral("--database"), odbc, QStringLiteral("--print-sql")}).out,
                 incstmt({"--print-sql", "--dialect", "postgresql"}).out);
        struct Run {
            const char* program;
            QStringList arguments;
        };
        const QList<Run> runs = {
            {INCSTMT_PATH, {"--list-branches"}},
            {INCSTMT_PATH, {"--year", "2026", "--month", "3", "--format", "csv"}},
            {INCSTMT_PATH, {"--year", "2025", "--month", "12", "--branch", "1", "--format", "csv"}},
            {INCSTMT_PATH, {"--year", "2026", "--month", "6", "--format", "json"}},
            {INCSTMT_PATH, {"--year", "2026", "--month", "6", "--format", "txt"}},
            {BALSTMT_PATH, {"--year", "2026", "--month", "3", "--format", "csv"}},
            {BALSTMT_PATH, {"--year", "2025", "--month", "12", "--branch", "1", "--format", "csv"}},
            {MFGSTMT_PATH, {"--year", "2026", "--month", "3", "--format", "csv"}},
            {MFGSTMT_PATH, {"--year", "2025", "--month", "12", "--branch", "1", "--format", "csv"}},
        };
        for (const Run& run : runs) {
            const Result viaLibpq = runProgram(QLatin1String(run.program),
                                               QStringList{"--database", native} + run.arguments);
            const Result viaOdbc = runProgram(QLatin1String(run.program),
                                              QStringList{"--database", odbc} + run.arguments);
            const QString what =
                QFileInfo(QLatin1String(run.program)).fileName() + u' ' + run.arguments.join(u' ');
            QVERIFY2(viaLibpq.exitCode == 0 && viaOdbc.exitCode == 0,
                     qPrintable(what + u'\n' + viaLibpq.err + viaOdbc.err));
            QVERIFY2(viaLibpq.out.count(u'\n') > 5 || run.arguments.contains("--list-branches"),
                     qPrintable(what));
            QVERIFY2(viaLibpq.out.toUtf8() == viaOdbc.out.toUtf8(), qPrintable(what));
        }
    }

    // An alias file that exists is used as written or refused, naming the
    // file; the embedded demo database is never made or used instead.
    void aliasFileIsUsedAsWrittenOrRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("SQL Server URL with ; and ,")
            << QByteArray("[Account]\nurl = odbc:DRIVER={No Such Driver 17};SERVER=db1,1433;"
                          "DATABASE=acct;UID=sa;PWD={s3;cret}\n")
            << 1 << "SERVER=db1,1433;DATABASE=acct;UID=sa;PWD=***)";
        QTest::newRow("no url") << QByteArray("[Account]\nuser=kim\n") << 1
                                << "has no url in section [Account]";
        QTest::newRow("not an alias file")
            << QByteArray("url: sqlite:/a.db\n") << 1 << "line 1: expected";
        QTest::newRow("bad URL") << QByteArray("[Account]\nurl=mysql://h/d\n") << 1
                                 << "database URL must begin with";
    }
    void aliasFileIsUsedAsWrittenOrRefused() {
        QFETCH(QByteArray, content);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("config/jaemu/aliases.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        QVERIFY(out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const ProgramRunOptions options =
            withEnvironment({{"XDG_CONFIG_HOME", home.filePath(QStringLiteral("config"))},
                             {"XDG_DATA_HOME", home.filePath(QStringLiteral("data"))}});
        const Result r =
            runProgram(QStringLiteral(INCSTMT_PATH), {QStringLiteral("--list-branches")}, options);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY2(r.err.contains(file) || r.err.contains(QStringLiteral("odbc:")),
                 qPrintable(r.err));
        QVERIFY2(!r.err.contains(QStringLiteral("s3;cret")), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data/jaemu/account.db"))));
    }

    // The alias file's [Company] gives the header; the options win over it;
    // a first fiscal year of the file after the statement's year is refused
    // naming the file and line, as is a [Company] written wrongly.
    void companyHeaderFromTheAliasFile_data() {
        QTest::addColumn<QByteArray>("company");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // the output's first lines, or the message
        QTest::newRow("name and year")
            << QByteArray("[Company]\nname = 주식회사 재무\nfirst_fiscal_year = 2022\n")
            << QStringList{} << 0
            << "회사명 : 주식회사 재무\n손익 계산서  제 5 기 2026년 1월 1일부터 2026년 12월 "
               "31일까지  본사/서울\n";
        QTest::newRow("no first fiscal year: no number")
            << QByteArray("[Company]\nname = 주식회사 재무\n") << QStringList{} << 0
            << "회사명 : 주식회사 재무\n손익 계산서  2026년 1월 1일부터 2026년 12월 31일까지  "
               "본사/서울\n";
        QTest::newRow("the options over the file")
            << QByteArray("[Company]\nname = 주식회사 재무\nfirst_fiscal_year = 2022\n")
            << QStringList{"--company", "재무 2", "--first-fiscal-year", "2026"} << 0
            << "회사명 : 재무 2\n손익 계산서  제 1 기 2026년 1월 1일부터 2026년 12월 31일까지  "
               "본사/서울\n";
        QTest::newRow("the option's year over the file's late one")
            << QByteArray("[Company]\nfirst_fiscal_year = 2030\n")
            << QStringList{"--first-fiscal-year", "2020"} << 0
            << "손익 계산서  제 7 기 2026년 1월 1일부터 2026년 12월 31일까지  본사/서울\n";
        QTest::newRow("csv has no header, and no check")
            << QByteArray("[Company]\nname = 재무\nfirst_fiscal_year = 2030\n")
            << QStringList{"--format", "csv"} << 0 << "AC_CODE,AC_NAME_GITA,CROO,CR01\r\n";
        // With --database the books may be another company's: the file's
        // [Company] is not theirs, and the header is as it always was.
        QTest::newRow("--database passes the file's company by")
            << QByteArray("[Company]\nname = 주식회사 재무\nfirst_fiscal_year = 2030\n")
            << QStringList{"--database", "FIXTURE"} << 0
            << "손익 계산서  2026년 12월 현재  본사/서울\n";
        QTest::newRow("file's year after the statement's")
            << QByteArray("[Company]\nname = 재무\nfirst_fiscal_year = 2030\n") << QStringList{}
            << 2
            << "alias file %1, line 6: the first fiscal year 2030 is after the statement's "
               "year 2026";
        QTest::newRow("file's year not a number")
            << QByteArray("[Company]\nfirst_fiscal_year = 2O22\n") << QStringList{} << 1
            << "alias file %1, line 5: first_fiscal_year \"2O22\" is not a year of four digits "
               "from 0001 to 9999";
        QTest::newRow("section twice, even with --company")
            << QByteArray("[Company]\nname = 재무\n[Company]\n") << QStringList{"--company", "재무"}
            << 1 << "alias file %1, line 6: a second [Company] section; give it once";
    }
    void companyHeaderFromTheAliasFile() {
        QFETCH(QByteArray, company);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("jaemu/aliases.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[Account]\nurl = " + m_db->url().toUtf8() + "\n\n" + company);
        out.close();
        const ProgramRunOptions options = withEnvironment({{"XDG_CONFIG_HOME", home.path()}});
        if (!arguments.contains(QStringLiteral("--format")))
            arguments << QStringLiteral("--format") << QStringLiteral("txt");
        arguments.replaceInStrings(QStringLiteral("FIXTURE"), m_db->url());
        const Result r =
            runProgram(QStringLiteral(INCSTMT_PATH),
                       QStringList{"--year", "2026", "--month", "12"} + arguments, options);
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode == 0) {
            QVERIFY2(r.out.startsWith(said), qPrintable(r.out));
        } else {
            QCOMPARE(r.err, QStringLiteral("incstmt: ") + said.arg(file) + u'\n');
            QVERIFY(r.out.isEmpty());
        }
    }

    // A password in an alias file that others can read gets a warning.
    void readableAliasFileWithAPasswordWarns() {
        if (!testBackends().contains(QStringLiteral("postgresql")))
            QSKIP("no PostgreSQL test server (JAEMU_TEST_POSTGRESQL)");
        FixtureDatabase db(QStringLiteral("postgresql"), QStringLiteral("cli"));
        db.addBranches({QStringLiteral("본사/서울")});
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("jaemu/aliases.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QString url = db.url();
        url.replace(QStringLiteral("://postgres@"), QStringLiteral("://postgres:s3cret@"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[Account]\nurl=" + url.toUtf8() + '\n');
        out.close();
        const ProgramRunOptions options = withEnvironment({{"XDG_CONFIG_HOME", home.path()}});
        for (const bool readable : {true, false}) {
            QVERIFY(out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       (readable ? QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                 : QFileDevice::Permissions())));
            const Result r = runProgram(QStringLiteral(INCSTMT_PATH),
                                        {QStringLiteral("--list-branches")}, options);
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.out, QStringLiteral("0\t본사/서울\n"));
            if (readable) {
                QVERIFY2(r.err.startsWith(QStringLiteral("incstmt: warning: alias file ") + file),
                         qPrintable(r.err));
                QCOMPARE(r.err.count(u'\n'), 1);
                QVERIFY(!r.err.contains(QStringLiteral("s3cret")));
            } else {
                QCOMPARE(r.err, QString());
            }
        }
    }

    // Reading the branch list or checking the data changes nothing in a
    // SQLite file: not its journal mode, not a byte.
    void readOnlyActionsLeaveTheFileAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("books.db"));
        {
            Connection connection(DatabaseUrl::parse(QStringLiteral("sqlite:") + path),
                                  QStringLiteral("test"), Connection::Mode::MayCreate);
            Schema::createTables(connection);
            connection.execute(QStringLiteral("INSERT INTO Kubun_Table VALUES ('01', '본사', "
                                              "'서울')"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QCOMPARE(before.at(18), char(1)); // the rollback journal, not WAL (2)
        const QStringList database{QStringLiteral("--database"), QStringLiteral("sqlite:") + path};
        QCOMPARE(incstmt(database + QStringList{"--list-branches"}).out,
                 QStringLiteral("0\t본사/서울\n"));
        QCOMPARE(runProgram(QStringLiteral(ACCTDB_PATH), database + QStringList{"check"}).exitCode,
                 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
    }

    // A writer of the old kind holds its lock (the account master locked
    // and prepared in an open transaction): the program waits for nothing
    // and prints the statement of the committed books. A client that holds
    // the tables exclusively and hangs (a rewrite of the tables, as acctdb
    // demo does) is waited for as long as ACCOUNT_DB_LOCK_TIMEOUT says,
    // then said so in one line.
    void locksOfOtherClients_data() {
        backendRows();
    }
    void locksOfOtherClients() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend, QStringLiteral("cli"));
        db.addBranches({QStringLiteral("본사/서울")});
        db.addAccounts({{QStringLiteral("40201001000"), QStringLiteral("상품매출")}});
        const QStringList arguments{QStringLiteral("--database"), db.url(),
                                    QStringLiteral("--format"), QStringLiteral("csv")};
        const Result alone = runProgram(QStringLiteral(INCSTMT_PATH), arguments);
        QCOMPARE(alone.exitCode, 0);
        const auto quick = withEnvironment({{"ACCOUNT_DB_LOCK_TIMEOUT", "1"}});
        {
            auto held =
                TransactionGuard::lockingTable(db.connection(), QStringLiteral("TEST_AC_CODE"));
            AccountAttributeHolder(db.connection()).pRun_CodeUpdate();
            const Result r = runProgram(QStringLiteral(INCSTMT_PATH), arguments, quick);
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            QCOMPARE(r.out, alone.out);
        }
        {
            // SQLite: a writer keeps readers out only in the rollback
            // journal mode, and only with its exclusive lock.
            const bool sqlite = backend == QLatin1String("sqlite");
            if (sqlite) {
                // Run as they are: BEGIN EXCLUSIVE is no statement of ours.
                QVERIFY(db.connection().applySessionSetting(
                    QStringLiteral("PRAGMA journal_mode=DELETE")));
                QVERIFY(db.connection().applySessionSetting(QStringLiteral("BEGIN EXCLUSIVE")));
            } else {
                db.connection().begin();
                db.connection().execute(
                    QStringLiteral("LOCK TABLE TEST_AC_CODE IN ACCESS EXCLUSIVE MODE"));
            }
            const Result r = runProgram(QStringLiteral(INCSTMT_PATH), arguments, quick);
            if (sqlite)
                db.connection().applySessionSetting(QStringLiteral("ROLLBACK"));
            else
                db.connection().rollback();
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(QStringLiteral("another client holds the account tables")),
                     qPrintable(r.err));
            // The server says who: this test's own session.
            if (!sqlite)
                QVERIFY2(r.err.contains(QStringLiteral("held by process")), qPrintable(r.err));
            QCOMPARE(r.err.count(u'\n'), 1);
            QVERIFY(r.out.isEmpty());
        }
        QCOMPARE(runProgram(QStringLiteral(INCSTMT_PATH), arguments).out, alone.out);
        const Result bad = runProgram(QStringLiteral(INCSTMT_PATH), arguments,
                                      withEnvironment({{"ACCOUNT_DB_LOCK_TIMEOUT", "soon"}}));
        QCOMPARE(bad.exitCode, 2);
        QVERIFY2(bad.err.contains(QStringLiteral("ACCOUNT_DB_LOCK_TIMEOUT is \"soon\"")),
                 qPrintable(bad.err));
    }

    // The command line speaks the locale's language, as the window does;
    // the C locale (the golden files') keeps English.
    void messagesFollowTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("message");
        QTest::newRow("Korean") << "ko_KR.UTF-8"
                                << "incstmt: 월 \"13\"이(가) 1부터 12 사이가 아닙니다\n";
        QTest::newRow("C") << "C.UTF-8"
                           << "incstmt: month \"13\" is not between 1 and 12\n";
    }
    void messagesFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, message);
        const Result r = runProgram(QStringLiteral(INCSTMT_PATH),
                                    m_database + QStringList{"--month", "13", "--format", "csv"},
                                    withEnvironment({{"LC_ALL", locale}}));
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err, message);
    }

    // A server that does not answer, or a host that is not known, is one
    // line naming where the program looked and what to check, not the
    // driver's text (FreeTDS says "Unable to connect" three times).
    void serverNotReachedIsOneLine_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        const QString check = QStringLiteral("nothing answered; check the host name and port");
        QTest::newRow("postgresql, closed port")
            << "postgresql://kim@127.0.0.1:1/acct"
            << "could not connect to the database server at 127.0.0.1, port 1: " + check;
        QTest::newRow("postgresql, unknown host")
            << "postgresql://kim@no-such-host.invalid/acct"
            << "the host name \"no-such-host.invalid\" is not known to the network's name "
               "service; check its spelling";
        if (!odbcDriver().isEmpty()) {
            QTest::newRow("psqlODBC, closed port")
                << odbcUrlOf(QStringLiteral("postgresql://kim@127.0.0.1:1/acct"))
                << "could not connect to the database server at 127.0.0.1, port 1: " + check;
            QTest::newRow("psqlODBC, unknown host")
                << odbcUrlOf(QStringLiteral("postgresql://kim@no-such-host.invalid/acct"))
                << "the host name \"no-such-host.invalid\" is not known";
        }
    }
    void serverNotReachedIsOneLine() {
        QFETCH(QString, url);
        QFETCH(QString, message);
        const Result r = incstmt(
            {QStringLiteral("--database"), url, QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        for (const char* raw : {"Unable to connect", "QPSQL", "QODBC", "Name or service"})
            QVERIFY2(!r.err.contains(QLatin1String(raw)), qPrintable(r.err));
    }

    // A wrong path in the alias file is mended there: the message says so.
    void wrongPathFromTheAliasFileSaysWhereItCameFrom() {
        QTemporaryDir config;
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("jaemu"))));
        const QString file = config.filePath(QStringLiteral("jaemu/aliases.ini"));
        const QString missing = config.filePath(QStringLiteral("books.db"));
        QFile alias(file);
        QVERIFY(alias.open(QIODevice::WriteOnly));
        alias.write("[Account]\nurl = sqlite:" + missing.toUtf8() + '\n');
        alias.close();
        const Result r =
            runProgram(QStringLiteral(INCSTMT_PATH), {QStringLiteral("--list-branches")},
                       withEnvironment({{"XDG_CONFIG_HOME", config.path()}}));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY2(r.err.contains(missing), qPrintable(r.err));
        QVERIFY2(r.err.contains(
                     QStringLiteral("the URL comes from url in [Account] of the alias file %1")
                         .arg(file)),
                 qPrintable(r.err));
    }

    void helpAndVersion() {
        QTemporaryDir config;
        Result r = runProgram(QStringLiteral(INCSTMT_PATH), {QStringLiteral("--help")},
                              withEnvironment({{"XDG_CONFIG_HOME", config.path()}}));
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains(QStringLiteral("--list-branches")));
        // Where the alias is kept, and that there is more to read.
        QVERIFY2(r.out.contains(config.filePath(QStringLiteral("jaemu/aliases.ini"))),
                 qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("/etc/jaemu/aliases.ini")));
        QVERIFY(r.out.contains(QStringLiteral("man incstmt")));
        for (const QString& line : r.out.split(u'\n'))
            QVERIFY2(line.size() <= 80 || line.contains(config.path()), qPrintable(line));
        r = incstmt({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("incstmt ")));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
