// What users see, kept as files: the txt and csv outputs of the three
// programs on a small seeded demo company, on every engine, compared with
// golden copies, so that any change to them is reviewed as a diff.
#include "FixtureDatabase.h"
#include "GoldenFile.h"
#include "ProgramRun.h"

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
};

} // namespace

class GoldenOutputsTest : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<FixtureDatabase>> m_companies;

private Q_SLOTS:
    void initTestCase() { m_companies = goldenDemoCompanies(QStringLiteral("golden")); }

    void outputsMatchTheirGoldenCopies_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("branch");
        for (const QString& backend : testBackends())
            for (const Program& p : programs)
                for (const char* format : {"txt", "csv"})
                    QTest::addRow("%s %s %s", qPrintable(backend), p.name, format)
                        << backend << QString::fromLatin1(p.name) << QString::fromLatin1(p.path)
                        << QString::fromLatin1(format) << QStringLiteral("0");
        // One branch office besides the head office.
        for (const QString& backend : testBackends())
            QTest::addRow("%s incstmt csv branch 2", qPrintable(backend))
                << backend << QStringLiteral("incstmt") << QStringLiteral(INCSTMT_PATH)
                << QStringLiteral("csv") << QStringLiteral("2");
    }
    void outputsMatchTheirGoldenCopies() {
        QFETCH(QString, backend);
        QFETCH(QString, program);
        QFETCH(QString, path);
        QFETCH(QString, format);
        QFETCH(QString, branch);
        const ProgramRun r = runProgram(
            path,
            {QStringLiteral("--database"), m_companies.at(backend)->url(), QStringLiteral("--year"),
             QStringLiteral("2026"), QStringLiteral("--month"), QStringLiteral("12"),
             QStringLiteral("--branch"), branch, QStringLiteral("--format"), format});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QString name = branch == QLatin1String("0")
                                 ? QStringLiteral("%1.%2").arg(program, format)
                                 : QStringLiteral("%1.branch%2.%3").arg(program, branch, format);
        compareWithGolden(QStringLiteral(GOLDEN_DIR "/") + name, r.out.toUtf8());
    }
};

QTEST_GUILESS_MAIN(GoldenOutputsTest)
#include "GoldenOutputsTest.moc"
