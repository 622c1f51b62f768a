// The printed statement as the command line writes it: `--format pdf`
// gives a PDF in which every page carries the header, the column titles and
// the footer with its page number, and the rows read as the statement's
// rows; an output that cannot be written leaves no file behind.
#include "Amount.h"
#include "FixtureDatabase.h"
#include "GoldenFile.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "TextTableWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

ProgramRun balstmt(const QStringList& arguments) {
    return runProgram(QStringLiteral(BALSTMT_PATH), arguments);
}

// More current assets than one page holds, with amounts of every size.
void fillWithCurrentAssets(FixtureDatabase& db) {
    db.addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산")});
    for (int i = 0; i < 45; ++i) {
        const QString code = QStringLiteral("10101%1000").arg(100 + i);
        db.addAccount({code, QStringLiteral("예금 %1").arg(i + 1)});
        db.addEntry({code, qint64(i + 1) * 12345 * (i % 4 == 0 ? 1000 : 1), 0, QStringLiteral("1"),
                     QStringLiteral("2026"), QStringLiteral("03")});
    }
}

QString displayed(const QJsonValue& amount) {
    return amount.isNull() ? QString() : Amount(amount.toDouble()).displayText();
}

// Each row as one printed line reads without blanks: name, subtotal, total.
QStringList printedLines(const QByteArray& json) {
    QStringList lines;
    for (const QJsonValue row : QJsonDocument::fromJson(json).object()[u"rows"].toArray()) {
        const QJsonObject r = row.toObject();
        lines << withoutBlanks(r[u"name"].toString() + displayed(r[u"subtotal"]) +
                               displayed(r[u"total"]));
    }
    return lines;
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void everyPageCarriesHeaderTitlesAndFooter() {
        FixtureDatabase db(QStringLiteral("sqlite"));
        fillWithCurrentAssets(db);
        const QStringList statement{"--database", db.url(), "--year",   "2026",
                                    "--month",    "12",     "--branch", "0"};
        const QString file = m_dir.filePath(QStringLiteral("bs.pdf"));
        const ProgramRun pdf =
            balstmt(statement + QStringList{"--format", "pdf", "--output", file});
        QVERIFY2(pdf.exitCode == 0, qPrintable(pdf.err));
        QVERIFY(pdf.out.isEmpty());
        const ProgramRun json = balstmt(statement + QStringList{"--format", "json"});
        QCOMPARE(json.exitCode, 0);
        const QStringList rows = printedLines(json.out.toUtf8());
        QVERIFY2(rows.size() > 43, "the statement should need more than one page");

        const QStringList pages = pdfPageTexts(file);
        QCOMPARE(pages.size(), (rows.size() + 42) / 43);
        QStringList printed; // every line of every page
        qsizetype next = 0;  // the rows, in order, each on a line of its own
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QString page = withoutBlanks(pages.at(p));
            for (const QStringView expected : {u"대차대조표", u"2026년12월현재", u"구분:본사/서울",
                                               u"(단위:원)", u"계정과목", u"소계금액", u"누계금액"})
                QVERIFY2(
                    page.contains(expected),
                    qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(expected.toString())));
            QCOMPARE(footerPageNumber(pages.at(p)), int(p) + 1);
            for (const QString& line : pages.at(p).split(u'\n')) {
                printed << withoutBlanks(line);
                if (next < rows.size() && printed.last() == rows.at(next))
                    ++next;
            }
        }
        QVERIFY2(
            next == rows.size(),
            qPrintable(QStringLiteral("row %1 not printed: %2").arg(next).arg(rows.value(next))));
        QVERIFY(printed.contains(u"예금112,345,000")); // 12345000 in "#,###"
    }

    // Names from the books keep to their fields: a name of 42 Hangul stays
    // within the name column instead of running past the page's left edge
    // and over the amounts, a longer one ends in an ellipsis, and a long
    // branch stays clear of "(단위 : 원)". txt cuts a name at its field's
    // width, a Hangul syllable two columns.
    // The report's text and the txt output are kept as golden files.
    void longNamesStayInTheirFields() {
        FixtureDatabase db(QStringLiteral("sqlite"));
        db.addBranches({QStringLiteral("본사 영업 본부 제일 긴 이름의 지점 사무소 분실 출장소 "
                                       "연락 사무소 임시 사무소/서울특별시 중구 세종대로")});
        const QString hangul42 = QString(42, u'긺');
        const QString long120 = QStringLiteral("예금 ") + QString(117, u'x');
        db.addAccount({QStringLiteral("10101101000"), hangul42});
        db.addAccount({QStringLiteral("10101102000"), long120});
        db.addEntry({QStringLiteral("10101101000"), 123456789, 0, QStringLiteral("1"),
                     QStringLiteral("2026"), QStringLiteral("03")});
        db.addEntry({QStringLiteral("10101102000"), 987654321, 0, QStringLiteral("1"),
                     QStringLiteral("2026"), QStringLiteral("03")});
        const QStringList statement{"--database", db.url(), "--year",   "2026",
                                    "--month",    "12",     "--branch", "0"};
        const QString file = m_dir.filePath(QStringLiteral("long.pdf"));
        const ProgramRun pdf =
            balstmt(statement + QStringList{"--format", "pdf", "--output", file});
        QVERIFY2(pdf.exitCode == 0, qPrintable(pdf.err));
        const QStringList pages = pdfPageTexts(file);
        QVERIFY(!pages.isEmpty());
        const QString first = withoutBlanks(pages.front());
        QVERIFY(first.contains(u"(단위:원)"));
        // Both amounts print whole, each after its name on its own line.
        QVERIFY(first.contains(u"123,456,789"));
        QVERIFY(first.contains(u"987,654,321"));
        QVERIFY(!first.contains(withoutBlanks(long120)));
        static const QRegularExpression printedAt(
            QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
        QString text = pages.join(QStringLiteral("\f\n"));
        text.replace(printedAt, QStringLiteral("YYYY-MM-DD hh:mm:ss"));
        compareWithGolden(QStringLiteral(GOLDEN_DIR "/long-names.pdf.txt"), text.toUtf8());

        const ProgramRun txt = balstmt(statement + QStringList{"--format", "txt"});
        QVERIFY2(txt.exitCode == 0, qPrintable(txt.err));
        // At the balance sheet's name field of 45 columns, less the indent of
        // a line that is no heading: the lines as wide as without the names.
        QVERIFY(!txt.out.contains(hangul42));
        QVERIFY(txt.out.contains(u' ' + hangul42.left(21) + u'…' + u' '));
        QVERIFY(!txt.out.contains(long120));
        QVERIFY(txt.out.contains(u' ' + long120.left(40) + u'…' + u' '));
        for (const QString& line : txt.out.split(u'\n').mid(1))
            QVERIFY2(TextTableWriter::displayWidth(line) <= 2 + 45 + 2 * (2 + 18),
                     qPrintable(line));
        compareWithGolden(QStringLiteral(GOLDEN_DIR "/long-names.txt"), txt.out.toUtf8());
    }

    // The report is written whole or not at all: into a folder that does
    // not exist, or past the size a file may grow to, nothing is left and
    // an earlier report stays as it was.
    void unwritableOutputLeavesNoHalfFile_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("fileSizeLimit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "sqlite" << false << "No such file or directory";
        // The limit would stop an SQLite database's own writes before the
        // report's: the statement is read from a server instead.
        QTest::newRow("file too large") << "postgresql" << true << "File too large";
    }
    void unwritableOutputLeavesNoHalfFile() {
        QFETCH(QString, backend);
        QFETCH(bool, fileSizeLimit);
        QFETCH(QString, reason);
        if (!testBackends().contains(backend))
            QSKIP("no PostgreSQL test server ($JAEMU_TEST_POSTGRESQL)");
#ifndef Q_OS_UNIX
        if (fileSizeLimit)
            QSKIP("file size limits are POSIX");
#endif
        FixtureDatabase db(backend, QStringLiteral("unwritable"));
        fillWithCurrentAssets(db);
        QTemporaryDir dir;
        const QString earlier = dir.filePath(QStringLiteral("bs.pdf"));
        {
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the earlier report");
        }
        const QString target = fileSizeLimit ? earlier : dir.filePath(QStringLiteral("no/bs.pdf"));
        const QStringList arguments{QStringLiteral("--database"),
                                    db.url(),
                                    "--year",
                                    "2026",
                                    "--format",
                                    "pdf",
                                    "--output",
                                    target};
        ProgramRun r;
#ifdef Q_OS_UNIX
        if (fileSizeLimit) {
            // The program inherits the limit, and ignores the signal so that
            // the write fails instead of killing it.
            rlimit old{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
            rlimit small = old;
            small.rlim_cur = 8192;
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            r = balstmt(arguments);
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, previousHandler);
        } else
#endif
            r = balstmt(arguments);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the earlier report"));
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("bs.pdf")});
    }
};

QTEST_GUILESS_MAIN(ReportPdfTest)
#include "ReportPdfTest.moc"
