// What users see, kept as files: every output of the four programs on a
// small seeded demo company (txt, csv, json, the workbook's sheet, the
// report's text), and of the comparative view, the whole company, the
// journal lists and the company header, on every engine, compared with
// golden copies, so that any change to them is reviewed as a diff.
#include "FixtureDatabase.h"
#include "GoldenFile.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "XlsxContent.h"

#include <QtTest>

namespace {

struct Program {
    const char* name;
    const char* path;
};

const Program programs[] = {
    {"incstmt", INCSTMT_PATH},
    {"balstmt", BALSTMT_PATH},
    {"mfgstmt", MFGSTMT_PATH},
    {"trialbal", TRIALBAL_PATH},
};

} // namespace

class GoldenOutputsTest : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<FixtureDatabase>> m_companies;

private Q_SLOTS:
    void initTestCase() { m_companies = goldenDemoCompanies(QStringLiteral("golden")); }

    void outputsMatchTheirGoldenCopies_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("view");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("golden");
        const QStringList allFormats{"txt", "csv", "json", "xlsx", "pdf"};
        struct View {
            const Program* program;
            const char* name; // in the golden file's name, empty for the plain statement
            QStringList arguments;
            QStringList formats;
        };
        std::vector<View> views;
        for (const Program& p : programs)
            views.push_back({&p, "", {}, allFormats});
        // One branch office besides the head office.
        views.push_back({&programs[0], "branch2", {"--branch", "2"}, {"csv"}});
        views.push_back({&programs[0], "compare", {"--compare", "previous-year"}, allFormats});
        views.push_back({&programs[0], "all", {"--branch", "all"}, {"txt", "csv", "json"}});
        // The company header, where a person reads it: over the year's
        // statement, the statement at a day and the comparative statement.
        const QStringList company{"--company", "주식회사 재무", "--first-fiscal-year", "2022"};
        views.push_back({&programs[0], "company", company, {"txt", "xlsx", "pdf"}});
        views.push_back({&programs[1], "company", company, {"txt", "xlsx", "pdf"}});
        views.push_back({&programs[0],
                         "compare-company",
                         QStringList{"--compare", "previous-year"} + company,
                         {"txt", "xlsx", "pdf"}});
        // The journal list of an account line (급여) and of a heading line.
        views.push_back({&programs[0],
                         "detail-40701001000",
                         {"--detail", "40701001000"},
                         {"txt", "csv", "json", "xlsx"}});
        views.push_back({&programs[0],
                         "detail-40701000000",
                         {"--detail", "40701000000"},
                         {"txt", "csv", "json", "xlsx"}});
        // An asset's ledger: its opening, months and balance (현금).
        views.push_back({&programs[1],
                         "detail-10101001000",
                         {"--detail", "10101001000"},
                         {"txt", "csv", "json", "xlsx"}});
        // The trial balance's journal lines behind an account, named by
        // its debit and credit totals.
        views.push_back({&programs[3],
                         "detail-10101001000",
                         {"--detail", "10101001000"},
                         {"txt", "csv", "json"}});
        for (const QString& backend : testBackends())
            for (const View& v : views)
                for (const QString& format : v.formats) {
                    const QString name = QString::fromLatin1(v.name);
                    const QString golden =
                        QStringLiteral("%1%2.%3%4")
                            .arg(QString::fromLatin1(v.program->name),
                                 name.isEmpty() ? QString() : u'.' + name, format,
                                 format == u"xlsx"  ? QStringLiteral(".xml")
                                 : format == u"pdf" ? QStringLiteral(".txt")
                                                    : QString());
                    QTest::addRow("%s %s", qPrintable(backend), qPrintable(golden))
                        << backend << QString::fromLatin1(v.program->path) << v.arguments << format
                        << golden;
                }
    }
    void outputsMatchTheirGoldenCopies() {
        QFETCH(QString, backend);
        QFETCH(QString, path);
        QFETCH(QStringList, view);
        QFETCH(QString, format);
        QFETCH(QString, golden);
        QStringList arguments{QStringLiteral("--database"), m_companies.at(backend)->url(),
                              QStringLiteral("--year"),     QStringLiteral("2026"),
                              QStringLiteral("--month"),    QStringLiteral("12"),
                              QStringLiteral("--format"),   format};
        arguments += view;
        // Workbooks and reports are files; what is kept of them is what a
        // reader sees: the sheet's XML, the report's text.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString file = scratch.filePath(QStringLiteral("out.") + format);
        const bool toFile = format == u"xlsx" || format == u"pdf";
        if (toFile)
            arguments << QStringLiteral("--output") << file;
        const ProgramRun r = runProgram(path, arguments);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QByteArray actual = r.out.toUtf8();
        if (format == u"xlsx") {
            const XlsxContent workbook(file);
            QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
            actual = workbook.normalisedSheet().toUtf8();
        } else if (format == u"pdf") {
            const QStringList pages = pdfPageTexts(file);
            QVERIFY(!pages.isEmpty());
            // The footer's print date and time is the one thing that
            // changes from run to run.
            static const QRegularExpression printedAt(
                QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
            QString text = pages.join(QStringLiteral("\f\n"));
            text.replace(printedAt, QStringLiteral("YYYY-MM-DD hh:mm:ss"));
            actual = text.toUtf8();
        }
        compareWithGolden(QStringLiteral(GOLDEN_DIR "/") + golden, actual);
    }
};

QTEST_GUILESS_MAIN(GoldenOutputsTest)
#include "GoldenOutputsTest.moc"
