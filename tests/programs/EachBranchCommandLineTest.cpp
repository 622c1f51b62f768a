// --branch each on the command line as a user runs it, on every engine:
// each branch's file the single run's output byte for byte (txt, csv,
// json), the workbook's sheets and the reports the single runs' own; and
// what a user meets when the folder is not there, is a file, holds a file of
// the same name, or a file cannot be written half-way.
#include "FixtureDatabase.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "XlsxContent.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString programPath(const QString& program) {
    if (program == u"balstmt"_s)
        return QStringLiteral(BALSTMT_PATH);
    if (program == u"mfgstmt"_s)
        return QStringLiteral(MFGSTMT_PATH);
    if (program == u"trialbal"_s)
        return QStringLiteral(TRIALBAL_PATH);
    return QStringLiteral(INCSTMT_PATH);
}

const QStringList june{u"--year"_s, u"2026"_s, u"--month"_s, u"6"_s};

// Three branches, one named with what no file name may hold; sales,
// salaries, cash and a raw material on the first two, the third with
// lines of another year only, so that its statements hold no amount.
void addCompany(FixtureDatabase& db) {
    db.addBranches({u"본사/서울"_s, u"부산:지점*/부산?"_s, u"대구지점/대구"_s});
    db.addAccounts({{u"10101001000"_s, u"현금"_s},
                    {u"10103001000"_s, u"원재료"_s},
                    {u"40201001000"_s, u"상품매출"_s},
                    {u"40701001000"_s, u"급여"_s},
                    {u"40401001000"_s, u"원재료비"_s}});
    struct Line {
        const char* code;
        int debit, credit;
        const char *month, *branch, *year;
    };
    // clang-format off
    const Line lines[] = {
        {"40201001000", 0, 1500, "02", "00000", "2026"}, {"10101001000", 1500, 0, "02", "00000", "2026"},
        {"40201001000", 0,  700, "03", "00001", "2026"}, {"10101001000",  700, 0, "03", "00001", "2026"},
        {"40701001000", 400,  0, "01", "00000", "2026"}, {"10101001000", 0,  400, "01", "00000", "2026"},
        {"40701001000", 90,   0, "06", "00001", "2026"}, {"10101001000", 0,   90, "06", "00001", "2026"},
        {"10103001000", 300,  0, "04", "00000", "2026"}, {"40401001000", 120,  0, "05", "00001", "2026"},
        {"40201001000", 0,  900, "04", "00002", "2025"},
    };
    // clang-format on
    int number = 1;
    for (const Line& l : lines)
        db.addEntry({QLatin1String(l.code), l.debit, l.credit, u"1"_s, QLatin1String(l.year),
                     QLatin1String(l.month), QLatin1String(l.branch), number++});
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

// A sheet's XML without which sheet is the workbook's selected one, which
// is the first of a workbook of several.
QString sheetContent(const XlsxContent& content) {
    return QString(content.normalisedSheet()).remove(u" tabSelected=\"1\""_s);
}

// A page's text without the print time of its foot, which two runs a
// minute apart print differently.
QString withoutPrintTime(QString page) {
    static const QRegularExpression time(
        u"\\d{4}[-./]\\d{2}[-./]\\d{2}\\.?\\s+\\d{2}:\\d{2}(:\\d{2})?"_s);
    return page.remove(time);
}

QString fileName(const QString& program, int branch, const QString& suffix) {
    return u"%1-2026-06-%2.%3"_s.arg(program, u"%1"_s.arg(branch, 5, 10, QLatin1Char('0')), suffix);
}

} // namespace

class EachBranchCommandLineTest : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<FixtureDatabase>> m_companies;
    QTemporaryDir m_dir;

    QStringList database(const QString& backend) const {
        return {u"--database"_s, m_companies.at(backend)->url()};
    }

    // A new folder under the test's own.
    QString folder(const QString& name) {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const QString& backend : testBackends()) {
            auto db = std::make_unique<FixtureDatabase>(backend, u"each_branch"_s);
            addCompany(*db);
            m_companies.emplace(backend, std::move(db));
        }
    }

    // One run writes a file per branch, each the bytes that the run of
    // that branch alone writes.
    void eachFileIsTheSingleRunsOutput_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("extra");
        for (const QString& backend : testBackends())
            for (const QString& program :
                 {u"incstmt"_s, u"balstmt"_s, u"mfgstmt"_s, u"trialbal"_s}) {
                const auto row = [&](const QString& format, const QStringList& extra) {
                    QTest::newRow(qPrintable(u"%1, %2, %3"_s.arg(backend, program, format)))
                        << backend << program << format << extra;
                };
                row(u"txt"_s, {u"--company"_s, u"주식회사 재무"_s});
                row(u"csv"_s, {u"--bom"_s});
                row(u"json"_s, {});
            }
    }
    void eachFileIsTheSingleRunsOutput() {
        QFETCH(QString, backend);
        QFETCH(QString, program);
        QFETCH(QString, format);
        QFETCH(QStringList, extra);
        const QString dir = folder(u"%1-%2-%3"_s.arg(backend, program, format));
        const QStringList common =
            database(backend) + june + extra + QStringList{u"--format"_s, format};
        const ProgramRun each =
            runProgram(programPath(program),
                       common + QStringList{u"--branch"_s, u"each"_s, u"--output"_s, dir + u'/'});
        QVERIFY2(each.exitCode == 0, qPrintable(each.err));
        QStringList expected;
        for (int branch = 0; branch < 3; ++branch)
            expected << fileName(program, branch, format);
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        QString warnings;
        for (int branch = 0; branch < 3; ++branch) {
            const QString single = QDir(dir).filePath(u"../%1-alone"_s.arg(expected.at(branch)));
            const ProgramRun alone = runProgram(
                programPath(program), common + QStringList{u"--branch"_s, QString::number(branch),
                                                           u"--output"_s, single});
            QVERIFY2(alone.exitCode == 0, qPrintable(alone.err));
            const QByteArray bytes = contentOf(single);
            QVERIFY(bytes.size() > 40);
            QCOMPARE(contentOf(QDir(dir).filePath(expected.at(branch))), bytes);
            warnings += alone.err;
        }
        // The third branch has no line of the year: said as its own run says it.
        QVERIFY2(warnings.contains(u"대구지점/대구 holds no amount"_s), qPrintable(warnings));
        QCOMPARE(each.err, warnings);
    }

    // One workbook with a sheet per branch, named by its code and text;
    // or a workbook per branch in a folder; and a report per branch. Each
    // sheet and page is the single run's.
    void workbooksAndReportsAreTheSingleRuns_data() { backendRows(); }
    void workbooksAndReportsAreTheSingleRuns() {
        QFETCH(QString, backend);
        const QString dir = folder(u"%1-books"_s.arg(backend));
        const QString book = QDir(dir).filePath(u"all.xlsx"_s);
        const QString books = folder(u"%1-books/xlsx"_s.arg(backend));
        const QString reports = folder(u"%1-books/pdf"_s.arg(backend));
        const QStringList common = database(backend) + june;
        const auto each = [&](const QString& format, const QString& output) {
            const ProgramRun run =
                runProgram(programPath(u"incstmt"_s),
                           common + QStringList{u"--branch"_s, u"each"_s, u"--format"_s, format,
                                                u"--output"_s, output});
            QVERIFY2(run.exitCode == 0, qPrintable(run.err));
            QVERIFY2(!run.err.contains(u"double click"_s), qPrintable(run.err));
        };
        each(u"xlsx"_s, book);
        each(u"xlsx"_s, books + u'/');
        each(u"pdf"_s, reports + u'/');
        QString error;
        const QStringList sheetNames = XlsxContent::texts(
            XlsxContent::part(book, u"xl/workbook.xml"_s, error), u"sheet"_s, u"name"_s);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (int branch = 0; branch < 3; ++branch) {
            const QString alone = QDir(dir).filePath(u"alone-%1.xlsx"_s.arg(branch));
            const QString aloneReport = QDir(dir).filePath(u"alone-%1.pdf"_s.arg(branch));
            for (const QString& output : {alone, aloneReport}) {
                const ProgramRun run =
                    runProgram(programPath(u"incstmt"_s),
                               common + QStringList{u"--branch"_s, QString::number(branch),
                                                    u"--output"_s, output});
                QVERIFY2(run.exitCode == 0, qPrintable(run.err));
            }
            const XlsxContent single(alone);
            QVERIFY2(single.error().isEmpty(), qPrintable(single.error()));
            QVERIFY(!single.normalisedSheet().isEmpty());
            const XlsxContent sheet(book, branch + 1);
            QVERIFY2(sheet.error().isEmpty(), qPrintable(sheet.error()));
            QCOMPARE(sheetContent(sheet), sheetContent(single));
            const XlsxContent file(QDir(books).filePath(fileName(u"incstmt"_s, branch, u"xlsx"_s)));
            QVERIFY2(file.error().isEmpty(), qPrintable(file.error()));
            QCOMPARE(sheetContent(file), sheetContent(single));

            const QStringList pages =
                pdfPageTexts(QDir(reports).filePath(fileName(u"incstmt"_s, branch, u"pdf"_s)));
            const QStringList alonePages = pdfPageTexts(aloneReport);
            QVERIFY(!alonePages.isEmpty());
            QCOMPARE(pages.size(), alonePages.size());
            for (qsizetype i = 0; i < pages.size(); ++i)
                QCOMPARE(withoutPrintTime(pages.at(i)), withoutPrintTime(alonePages.at(i)));
        }
        // texts() gives each sheet's name before "=" and its (empty) text.
        QCOMPARE(sheetNames, QStringList({u"00000 본사-서울="_s, u"00001 부산-지점--부산-="_s,
                                          u"00002 대구지점-대구="_s}));
    }

    // What the user got wrong, said in one line before the database is read.
    void wrongOutputsAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString file = u"FILE"_s, missing = u"MISSING"_s;
        // clang-format off
        QTest::newRow("standard output")   << QStringList{"--format", "csv"} << 2 << "give a folder";
        QTest::newRow("a file's name")     << QStringList{"--format", "csv", "--output", "x.csv"} << 2 << "names none";
        QTest::newRow("the window")        << QStringList{} << 2 << "goes with --format";
        QTest::newRow("print-sql")         << QStringList{"--print-sql"} << 2 << "--branch";
        QTest::newRow("detail")            << QStringList{"--detail", "40201001000", "--format", "csv", "--output", "d/"} << 2 << "--detail";
        QTest::newRow("compare")           << QStringList{"--compare", "previous-year", "--format", "csv", "--output", "d/"} << 2 << "--compare";
        QTest::newRow("months")            << QStringList{"--columns", "month", "--format", "csv", "--output", "d/"} << 2 << "--columns month";
        QTest::newRow("folder not there")  << QStringList{"--format", "csv", "--output", missing} << 1 << "does not exist";
        QTest::newRow("a file as folder")  << QStringList{"--format", "csv", "--output", file} << 1 << "is a file";
        // clang-format on
    }
    void wrongOutputsAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString plain = m_dir.filePath(u"plain.txt"_s);
        QFile(plain).open(QIODevice::WriteOnly);
        arguments.replaceInStrings(u"MISSING"_s, m_dir.filePath(u"not-there/"_s));
        arguments.replaceInStrings(u"FILE"_s, plain + u'/');
        const ProgramRun run = runProgram(programPath(u"incstmt"_s),
                                          database(u"sqlite"_s) + june +
                                              QStringList{u"--branch"_s, u"each"_s} + arguments);
        QCOMPARE(run.exitCode, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY(!QFileInfo::exists(m_dir.filePath(u"not-there"_s)));
    }

    // A file of the same name is replaced, as a single run replaces it; a
    // file that cannot be written half-way puts none in place and leaves
    // every file there as it was, with nothing of the run left beside them.
    void filesArePutInPlaceAllOrNone() {
        const QString dir = folder(u"replace"_s);
        const QString old = QDir(dir).filePath(fileName(u"incstmt"_s, 0, u"csv"_s));
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\n");
        }
        const QStringList common =
            database(u"sqlite"_s) + june + QStringList{u"--format"_s, u"csv"_s};
        const ProgramRun replaced =
            runProgram(programPath(u"incstmt"_s),
                       common + QStringList{u"--branch"_s, u"each"_s, u"--output"_s, dir});
        QVERIFY2(replaced.exitCode == 0, qPrintable(replaced.err));
        const ProgramRun first =
            runProgram(programPath(u"incstmt"_s), common + QStringList{u"--branch"_s, u"0"_s});
        QCOMPARE(contentOf(old), first.out.toUtf8());

        // The second branch's name is taken by a folder, which no file
        // replaces; the third's by an old file.
        const QString stuck = folder(u"stuck"_s);
        QVERIFY(QDir(stuck).mkdir(fileName(u"incstmt"_s, 1, u"csv"_s)));
        const QString third = QDir(stuck).filePath(fileName(u"incstmt"_s, 2, u"csv"_s));
        {
            QFile file(third);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\n");
        }
        const ProgramRun failed =
            runProgram(programPath(u"incstmt"_s),
                       common + QStringList{u"--branch"_s, u"each"_s, u"--output"_s, stuck + u'/'});
        QCOMPARE(failed.exitCode, 1);
        QCOMPARE(failed.err.count(u'\n'), 1);
        QVERIFY2(failed.err.contains(u"none of the 3 files"_s), qPrintable(failed.err));
        QVERIFY2(failed.err.contains(fileName(u"incstmt"_s, 1, u"csv"_s)), qPrintable(failed.err));
        QCOMPARE(QDir(stuck).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                       QDir::Name),
                 QStringList(
                     {fileName(u"incstmt"_s, 1, u"csv"_s), fileName(u"incstmt"_s, 2, u"csv"_s)}));
        QCOMPARE(contentOf(third), QByteArray("old\n"));
    }

    // A folder the user may not write in is said before anything is read.
    void aFolderWithoutTheRightToWrite() {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            QSKIP("root may write in any folder");
#endif
        const QString dir = folder(u"read-only"_s);
        QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const ProgramRun run = runProgram(programPath(u"incstmt"_s),
                                          database(u"sqlite"_s) + june +
                                              QStringList{u"--branch"_s, u"each"_s, u"--format"_s,
                                                          u"csv"_s, u"--output"_s, dir + u'/'});
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(u"may not write"_s), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(EachBranchCommandLineTest)
#include "EachBranchCommandLineTest.moc"
