// The company header as the statement's title lines and the printed page
// header show it: the period written as dates (the year up to the last
// day of its month, or the balance sheet's day), the fiscal period's
// number, and where each line stands; without a header, the page header
// is the one that has always printed.
#include "BalanceSheet.h"
#include "IncomeStatement.h"
#include "ReportBands.h"
#include "StatementSheet.h"

#include <QtTest>

namespace {

// Builds the smallest table these tests need: one period with one line. The table holds the
// address of the descriptor, not a copy, so the statement passed in must outlive the table and
// everything built from it.
StatementTable tableOf(const StatementDescriptor& statement, const QString& year,
                       const QString& month) {
    StatementTable table;
    table.statement = &statement;
    table.branchText = QStringLiteral("본사/서울");
    // The amounts 1 and 2 are fillers; no check here reads them.
    table.addPeriod(Period::parse(year, month), {{QStringLiteral("10101000000"),
                                                  QStringLiteral("자산"), Amount(1), Amount(2)}});
    return table;
}

// Passing {} as the name gives a null string, which is how the rows below ask for a header with a
// fiscal year but no name.
CompanyHeader company(const QString& name, std::optional<int> firstFiscalYear) {
    return {name, firstFiscalYear, QStringLiteral("--first-fiscal-year")};
}

} // namespace

// Tests the header at three levels: the text of one period line, the title lines gathered in a
// StatementSheet, and the boxes of the printed band. Qt Test runs each slot once for every row of
// the slot with the same name plus _data, so a new case is normally just a new row.
class CompanyHeaderLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void periodLines_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("atADay");
        QTest::addColumn<int>("number"); // 0: none
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("line");
        // The month is given here as "2" and further down as "02"; both spellings must parse to
        // the same month, and the line writes it without a leading zero.
        QTest::newRow("year to February") << "2026"
                                          << "2" << false << 0 << ""
                                          << "2026년 1월 1일부터 2026년 2월 28일까지";
        QTest::newRow("year to December, fifth period")
            << "2026"
            << "12" << false << 5 << ""
            << "제 5 기 2026년 1월 1일부터 2026년 12월 31일까지";
        QTest::newRow("year to January") << "2026"
                                         << "01" << false << 1 << ""
                                         << "제 1 기 2026년 1월 1일부터 2026년 1월 31일까지";
        // 2024 is divisible by 4 and is no century year, so the period ends on the 29th, against
        // the 28th for 2026 above.
        QTest::newRow("leap February") << "2024"
                                       << "2" << false << 0 << ""
                                       << "2024년 1월 1일부터 2024년 2월 29일까지";
        QTest::newRow("at the end of February") << "2026"
                                                << "02" << true << 0 << ""
                                                << "2026년 2월 28일 현재";
        QTest::newRow("at the end of a leap February") << "2024"
                                                       << "02" << true << 3 << ""
                                                       << "제 3 기 2024년 2월 29일 현재";
        QTest::newRow("at the end of December") << "2026"
                                                << "12" << true << 5 << ""
                                                << "제 5 기 2026년 12월 31일 현재";
        // 2100 is divisible by 100 but not by 400, so February has 28 days; a plain divide-by-four
        // rule would give 29 and fail this row.
        QTest::newRow("at the end of a century's February") << "2100"
                                                            << "2" << true << 0 << ""
                                                            << "2100년 2월 28일 현재";
        // With both a number and a word, the word goes in brackets straight after the number: 5
        // and 당 give 제 5(당)기.
        QTest::newRow("this year beside the last")
            << "2026"
            << "12" << false << 5 << "당"
            << "제 5(당)기 2026년 1월 1일부터 2026년 12월 31일까지";
        QTest::newRow("the last year beside this one")
            << "2025"
            << "12" << false << 4 << "전"
            << "제 4(전)기 2025년 1월 1일부터 2025년 12월 31일까지";
        // With a word but no number, the brackets and 제 drop out and the word joins 기 directly,
        // giving 전기.
        QTest::newRow("the last year, before the first fiscal year") << "2025"
                                                                     << "06" << true << 0 << "전"
                                                                     << "전기 2025년 6월 30일 현재";
    }
    void periodLines() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(bool, atADay);
        QFETCH(int, number);
        QFETCH(QString, which);
        QFETCH(QString, line);
        // The number column is a plain int, so its 0 has to become an empty optional here; passed
        // on as it is, it would ask for a fiscal period numbered 0.
        QCOMPARE(companyPeriodLine(Period::parse(year, month), atADay,
                                   number ? std::optional<int>(number) : std::nullopt, which),
                 line);
    }

    // A window's selector text that is no date keeps the line it always had.
    void selectorTextsThatAreNoDateKeepTheOldLine() {
        // The year has three digits, so no last day can be worked out. The number 3 is passed on
        // purpose: it must not appear in the line.
        QCOMPARE(
            companyPeriodLine(
                Period::fromSelectorTexts(QStringLiteral("202"), QStringLiteral("12")), false, 3),
            QStringLiteral("202년 12월 현재"));
        // Month 13 fails in the same way. This call has atADay true and the one above has it
        // false, yet both end in 현재, so the flag makes no difference to such texts.
        QCOMPARE(companyPeriodLine(
                     Period::fromSelectorTexts(QStringLiteral("2026"), QStringLiteral("13")), true,
                     std::nullopt),
                 QStringLiteral("2026년 13월 현재"));
    }

    // The sheet's title lines: which statement writes which period, and
    // what is left out without a name or a first fiscal year.
    void sheetTitleLines_data() {
        QTest::addColumn<const StatementDescriptor*>("statement");
        QTest::addColumn<bool>("comparative");
        QTest::addColumn<CompanyHeader>("company");
        QTest::addColumn<QStringList>("lines"); // period, previous period, company
        // Without a company header even the income statement, which otherwise writes a span of
        // dates, keeps the year and two-digit month followed by 현재.
        QTest::newRow("none") << &incomeStatement() << false << CompanyHeader()
                              << QStringList{"2026년 02월 현재", "", ""};
        // The table does hold a second period in this row, but the previous period's line must
        // still stay empty.
        QTest::newRow("none, comparative") << &balanceSheet() << true << CompanyHeader()
                                           << QStringList{"2026년 02월 현재", "", ""};
        // The number counts the first fiscal year as 1: 2026 - 2022 + 1 = 5.
        QTest::newRow("income, name and year")
            << &incomeStatement() << false << company("주식회사 재무", 2022)
            << QStringList{"제 5 기 2026년 1월 1일부터 2026년 2월 28일까지", "",
                           "회사명 : 주식회사 재무"};
        QTest::newRow("balance, name only")
            << &balanceSheet() << false << company("주식회사 재무", std::nullopt)
            << QStringList{"2026년 2월 28일 현재", "", "회사명 : 주식회사 재무"};
        QTest::newRow("balance, year only") << &balanceSheet() << false << company({}, 2026)
                                            << QStringList{"제 1 기 2026년 2월 28일 현재", "", ""};
        // Each period is numbered from its own year: 2026 - 2020 + 1 = 7 and 2025 - 2020 + 1 = 6.
        QTest::newRow("comparative, both years numbered")
            << &balanceSheet() << true << company("재무", 2020)
            << QStringList{"제 7(당)기 2026년 2월 28일 현재", "제 6(전)기 2025년 2월 28일 현재",
                           "회사명 : 재무"};
        // This year is number 1, so last year would come out as 2025 - 2026 + 1 = 0. A number
        // below 1 is not written, and only 전기 is left.
        QTest::newRow("comparative in the first fiscal year")
            << &incomeStatement() << true << company("재무", 2026)
            << QStringList{"제 1(당)기 2026년 1월 1일부터 2026년 2월 28일까지",
                           "전기 2025년 1월 1일부터 2025년 2월 28일까지", "회사명 : 재무"};
        QTest::newRow("comparative, no year")
            << &incomeStatement() << true << company("재무", std::nullopt)
            << QStringList{"당기 2026년 1월 1일부터 2026년 2월 28일까지",
                           "전기 2025년 1월 1일부터 2025년 2월 28일까지", "회사명 : 재무"};
    }
    void sheetTitleLines() {
        QFETCH(const StatementDescriptor*, statement);
        QFETCH(bool, comparative);
        // From here on this local hides the helper function company(), so the helper can't be
        // called in this slot.
        QFETCH(CompanyHeader, company);
        QFETCH(QStringList, lines);
        StatementTable table = tableOf(*statement, QStringLiteral("2026"), QStringLiteral("2"));
        // The previous year goes in second, so the table's own period stays 2026-02 and the added
        // one is 2025-02.
        if (comparative)
            table.addPeriod(table.period().previousYear(), table.rows());
        // The header must be set before statementSheet() runs, because the title lines are worked
        // out from the table at that point.
        table.company = company;
        const StatementSheet sheet = statementSheet(table);
        QCOMPARE(sheet.companyHeader, !company.isEmpty());
        QCOMPARE((QStringList{sheet.periodLine, sheet.previousPeriodLine, sheet.companyLine}),
                 lines);
        // The title and the branch line must come out the same in every row, whatever the company
        // header holds.
        QCOMPARE(sheet.title, statement->report.title);
        QCOMPARE(sheet.branchLine, QStringLiteral("구 분 : 본사/서울"));
    }

    // The page header: without a company header exactly the elements and
    // places it always had; with one, the lines one under another, none
    // over another, and the band as tall as what it holds.
    void pageHeaderPlacesEachLine_data() {
        QTest::addColumn<bool>("comparative");
        QTest::addColumn<CompanyHeader>("company");
        QTest::addColumn<QStringList>("names"); // top to bottom
        QTest::addColumn<double>("height");
        QTest::newRow("none") << false << CompanyHeader()
                              << QStringList{"QRLabel3", "qrlYear", "QRLabel5", "qrlKubun"} << 26.5;
        QTest::newRow("none, comparative")
            << true << CompanyHeader() << QStringList{"QRLabel3", "qrlYear", "QRLabel5", "qrlKubun"}
            << 26.5;
        // A fiscal year alone changes the text of the period line but adds no line, so the names
        // and the height match the rows without a header.
        QTest::newRow("year only")
            << false << company({}, 2022)
            << QStringList{"QRLabel3", "qrlYear", "QRLabel5", "qrlKubun"} << 26.5;
        // The company line adds 5 to the height: 26.5 + 5 = 31.5. The previous year's line in the
        // next row adds another 5, giving 36.5.
        QTest::newRow("name and year")
            << false << company("주식회사 재무", 2022)
            << QStringList{"QRLabel3", "qrlYear", "qrlCompany", "QRLabel5", "qrlKubun"} << 31.5;
        QTest::newRow("comparative, name and year")
            << true << company("주식회사 재무", 2022)
            << QStringList{"QRLabel3",   "qrlYear",  "qrlPreviousYear",
                           "qrlCompany", "QRLabel5", "qrlKubun"}
            << 36.5;
    }
    void pageHeaderPlacesEachLine() {
        QFETCH(bool, comparative);
        QFETCH(CompanyHeader, company);
        QFETCH(QStringList, names);
        QFETCH(double, height);
        // December gives the longest period line, with two-digit month and day at its end.
        StatementTable table =
            tableOf(incomeStatement(), QStringLiteral("2026"), QStringLiteral("12"));
        // The second period needs no lines of its own; its presence alone makes the statement
        // comparative.
        if (comparative)
            table.addPeriod(table.period().previousYear(), {});
        table.company = company;
        const StatementSheet sheet = statementSheet(table);
        const ReportBand header = ReportBands::pageHeader(sheet);
        QCOMPARE(header.rect.height, height);
        QStringList shown;
        for (const ReportText& text : header.texts)
            shown << text.name;
        // This check comes before the loop and the lookups below for a reason: it fixes the
        // top-to-bottom order that the running bottom relies on, and it proves that qrlYear and
        // qrlKubun exist before their pointers are used. A failed QCOMPARE leaves the slot.
        QCOMPARE(shown, names);
        // Each line starts below the end of the one above it (the unit and
        // the branch share theirs), and all end inside the band.
        double bottom = 0;
        for (const ReportText& text : header.texts) {
            // The branch stands beside QRLabel5, so its top lies above the bottom just recorded.
            // It is left out of the stacking check but not of the check against the band's height.
            if (text.name != u"qrlKubun") {
                // The small tolerance absorbs floating-point rounding where one line begins
                // exactly at the end of the one above.
                QVERIFY2(text.rect.top >= bottom - 1e-9, qPrintable(text.name));
                bottom = text.rect.top + text.rect.height;
            }
            QVERIFY2(text.rect.top + text.rect.height <= header.rect.height, qPrintable(text.name));
        }
        const double middle = ReportBands::width(sheet) / 2;
        const ReportText* period = header.text(QStringLiteral("qrlYear"));
        QCOMPARE(period->text, sheet.periodLine);
        // (The old box stands 0.05 mm left of the middle, as it was designed.)
        QVERIFY(qAbs(period->rect.left + period->rect.width / 2 - middle) < 0.1);
        // The old box is narrow and its text may run past the edges, while the dated line must
        // shrink to stay inside its box.
        if (company.isEmpty()) {
            // The box the period line always had.
            QCOMPARE(period->rect.width, 40.7);
            QCOMPARE(period->fit, TextFit::Overflow);
            QCOMPARE(header.text(QStringLiteral("qrlKubun"))->rect.top, 22.0);
        } else {
            QCOMPARE(period->fit, TextFit::ShrinkWithinBox);
        }
    }
};

QTEST_GUILESS_MAIN(CompanyHeaderLayoutTest)
#include "CompanyHeaderLayoutTest.moc"
