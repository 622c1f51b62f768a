// Page 1 of each program's printed statement on the demo company, of the
// income statement beside last year and by months, and of the balance sheet
// with the company header, as a PNG
// for people to look at (the suite never compares pixels): into docs/ when
// JAEMU_SCREENSHOTS=1, else into the build folder.
#include "BalanceSheet.h"
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "ScreenshotFolder.h"
#include "StatementRun.h"
#include "TrialBalance.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

constexpr double dotsPerInch = 150;
constexpr double millimetresPerInch = 25.4;

// A white sheet of `paper` at the screenshot's resolution.
QImage blankSheet(const ReportPaper& paper) {
    // The paper is measured in millimetres, so the sheet needs 150 / 25.4, about 5.9 dots for each
    // of them: a width of 210 mm gives 1240 dots.
    const double dotsPerMillimetre = dotsPerInch / millimetresPerInch;
    QImage image(qRound(paper.width * dotsPerMillimetre), qRound(paper.height * dotsPerMillimetre),
                 QImage::Format_RGB32);
    // Qt takes the image's dpi from its dots per metre, here 5906, which reads back as 150.
    // Without it, text sized in points would not match the size of the sheet.
    image.setDotsPerMeterX(qRound(dotsPerMillimetre * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMillimetre * 1000));
    // A new QImage has undefined pixels, so the sheet has to be filled before anything is drawn on
    // it.
    image.fill(Qt::white);
    return image;
}

} // namespace

class ReportScreenshotTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureDatabase> m_db;

private Q_SLOTS:
    // Qt Test runs this once before the rows, which then share the database; if a check fails
    // here, none of them runs.
    void initTestCase() {
        m_db = std::make_unique<FixtureDatabase>(QStringLiteral("sqlite"));
        DemoOptions options;
        options.entries = 4000;
        // The same day as the print time given to the layout, and within the requested period
        // 2026/12.
        options.today = QDate(2026, 12, 15);
        QVERIFY(DemoCompany(options).write(m_db->connection()) > 0);
    }

    void firstPageOfEachProgram_data() {
        QTest::addColumn<const StatementDescriptor*>("statement");
        QTest::addColumn<bool>("comparative");
        QTest::addColumn<CompanyHeader>("company");
        // A row sets at most one of comparative, company and months, because the file name carries
        // only one of their prefixes.
        QTest::addColumn<bool>("months");
        QTest::newRow("incstmt") << &incomeStatement() << false << CompanyHeader() << false;
        QTest::newRow("balstmt") << &balanceSheet() << false << CompanyHeader() << false;
        QTest::newRow("mfgstmt") << &manufacturingCostStatement() << false << CompanyHeader()
                                 << false;
        QTest::newRow("incstmt beside last year")
            << &incomeStatement() << true << CompanyHeader() << false;
        QTest::newRow("trialbal") << &trialBalance() << false << CompanyHeader() << false;
        QTest::newRow("balstmt with the company header")
            << &balanceSheet() << false
            << CompanyHeader{QStringLiteral("주식회사 재무"), 2022, QStringLiteral("test")}
            << false;
        QTest::newRow("incstmt by months")
            << &incomeStatement() << false << CompanyHeader() << true;
    }
    void firstPageOfEachProgram() {
        QFETCH(const StatementDescriptor*, statement);
        QFETCH(bool, comparative);
        QFETCH(CompanyHeader, company);
        QFETCH(bool, months);
        StatementRequest request;
        request.period = Period::parse(QStringLiteral("2026"), QStringLiteral("12"));
        request.previousYear = comparative;
        request.monthColumns = months;
        StatementTable table = StatementRun::run(m_db->connection(), *statement, request);
        table.company = company;
        // Checked before the layout, so that a statement without lines is not saved as a picture.
        QVERIFY(!table.rows().empty());
        const LaidOutReport report =
            ReportLayout::layOut(table, QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));

        QImage page = blankSheet(report.paper);
        QPainter painter(&page);
        ReportPainter(painter).drawPage(report.pages.front());
        // The painter has to let go of the image before the image is saved.
        QVERIFY(painter.end());

        QVERIFY(QDir().mkpath(screenshotFolder()));
        // The prefix keeps the rows of one program from overwriting each other's file. Comparative
        // is asked first, then months, then the company header; a plain row has no prefix.
        const QString file =
            screenshotFolder() + QStringLiteral("/report-%1%2.png")
                                     .arg(comparative         ? QStringLiteral("compare-")
                                          : months            ? QStringLiteral("months-")
                                          : company.isEmpty() ? QString()
                                                              : QStringLiteral("company-"),
                                          statement->program);
        QVERIFY2(page.save(file), qPrintable(file));
        // Reading the file back shows that it decodes to a picture of the sheet's size.
        QCOMPARE(QImage(file).size(), page.size());
        qInfo("%s", qPrintable(file));
    }
};

// Drawing text needs the fonts of a GUI application, so the guiless main would not do here.
QTEST_MAIN(ReportScreenshotTest)
#include "ReportScreenshotTest.moc"
