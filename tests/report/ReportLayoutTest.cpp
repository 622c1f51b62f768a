// The printed statement's layout, without a device: how the rows fill the
// pages, what repeats on every page, where each element stands and in which
// font it prints.
#include "ReportLayout.h"
#include "BalanceSheet.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "ReportBands.h"
#include "StatementSheet.h"

#include <QtTest>

namespace {

const QDateTime printedAt(QDate(2002, 12, 31), QTime(17, 5, 9));
const QString reportFace = QStringLiteral("NanumBarunGothic");

// The balance sheet of December 2002 with `rows`.
StatementTable tableWith(const StatementRows& rows) {
    StatementTable table;
    table.statement = &balanceSheet();
    table.branchText = QStringLiteral("본사/서울");
    table.addPeriod(Period::parse(QStringLiteral("2002"), QStringLiteral("12")), rows);
    return table;
}

// A heading line every tenth row, the others ordinary accounts.
StatementTable tableOf(int rowCount) {
    StatementRows rows;
    for (int i = 0; i < rowCount; ++i)
        rows.push_back({i % 10 == 0 ? QStringLiteral("1%1000000").arg(i, 4, 10, QChar(u'0'))
                                    : QStringLiteral("1%1001").arg(i, 7, 10, QChar(u'0')),
                        QStringLiteral("계정 %1").arg(i), Amount(i * 1000), std::nullopt});
    return tableWith(rows);
}

// The detail band of one line of the balance sheet.
ReportBand detailBand(const StatementRow& row) {
    const StatementSheet sheet = statementSheet(tableWith({row}));
    return ReportBands::detail(sheet, sheet.rows.front());
}

// The detail band of a line of both years in the comparative statement:
// `row` this year, `previous` the year before.
ReportBand comparativeDetailBand(const StatementRow& row, const StatementRow& previous) {
    StatementTable table = tableWith({row});
    table.addPeriod(table.period().previousYear(), {previous});
    const StatementSheet sheet = statementSheet(table);
    return ReportBands::detail(sheet, sheet.rows.front());
}

QStringList bandNames(const ReportPage& page) {
    QStringList names;
    for (const ReportBand& band : page.bands)
        names << band.name;
    return names;
}

// The first band named `name` on `page`, or nullptr.
const ReportBand* bandNamed(const ReportPage& page, const QString& name) {
    for (const ReportBand& band : page.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

QRectF qtRect(const MillimetreRect& r) {
    return {r.left, r.top, r.width, r.height};
}

// Millimetres are given to a tenth; anything closer than a hundredth is the same place.
bool samePlace(const QRectF& a, const QRectF& b) {
    return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01 &&
           qAbs(a.width() - b.width()) < 0.01 && qAbs(a.height() - b.height()) < 0.01;
}

QString describe(const QRectF& r) {
    return QStringLiteral("%1, %2, %3, %4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height());
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A page holds 43 detail lines: 297 mm less 30 of margins, 26.5 of
    // header, 5.3 of column titles and 5.3 of footer leave 229.9 mm, 43.4
    // lines of 5.3. Every page carries header, column titles and footer,
    // the last and an empty statement's one page included.
    void pagesHoldWholeDetailLines_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("linesPerPage");
        QTest::newRow("no rows") << 0 << QList<int>{0};
        QTest::newRow("one row") << 1 << QList<int>{1};
        QTest::newRow("a full page") << 43 << QList<int>{43};
        QTest::newRow("one more") << 44 << QList<int>{43, 1};
        QTest::newRow("three pages") << 100 << QList<int>{43, 43, 14};
    }
    void pagesHoldWholeDetailLines() {
        QFETCH(int, rows);
        QFETCH(QList<int>, linesPerPage);
        const StatementTable table = tableOf(rows);
        const LaidOutReport report = ReportLayout::layOut(table, printedAt);
        QCOMPARE(int(report.pages.size()), int(linesPerPage.size()));

        const ReportBand& firstHeader = report.pages.front().bands.front();
        QStringList printedNames;
        for (std::size_t p = 0; p < report.pages.size(); ++p) {
            const ReportPage& page = report.pages[p];
            QCOMPARE(page.number, int(p) + 1);
            QStringList expected{QStringLiteral("QRBand1"), QStringLiteral("ChildBand1")};
            for (int i = 0; i < linesPerPage.at(p); ++i)
                expected << QStringLiteral("QRBand2");
            expected << QStringLiteral("QRBand3");
            QCOMPARE(bandNames(page), expected);

            const ReportBand& header = page.bands.front();
            for (const ReportText& text : firstHeader.texts)
                QCOMPARE(header.text(text.name)->text, text.text);
            const ReportBand& footer = page.bands.back();
            QCOMPARE(footer.text(QStringLiteral("QRSysData2"))->text, QString::number(p + 1));
            QVERIFY(footer.text(QStringLiteral("QRSysData1"))->text.startsWith(u"출력일자 :"));

            // The detail lines follow one another under the column titles,
            // and the last one ends above the footer.
            double top = 46.8;
            for (const ReportBand& band : page.bands) {
                if (band.name != QLatin1String("QRBand2"))
                    continue;
                QVERIFY2(qAbs(band.rect.top - top) < 0.01, qPrintable(QString::number(top)));
                top += band.rect.height;
                printedNames << band.text(QStringLiteral("QRDBText1"))->text;
            }
            QVERIFY(top <= footer.rect.top + 0.01);
        }
        QStringList names;
        for (const StatementRow& row : table.rows())
            names << row.name;
        QCOMPARE(printedNames, names);
    }

    // Bands on the paper (element empty), elements within their band, in
    // millimetres; -1 for a width that follows the text.
    void elementsStandWhereDesigned_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QRectF>("rect");
        // clang-format off
        QTest::newRow("QRBand1")    << "QRBand1"    << "" << QRectF(10, 15, 190, 26.5);
        QTest::newRow("ChildBand1") << "ChildBand1" << "" << QRectF(10, 41.5, 190, 5.3);
        QTest::newRow("QRBand2")    << "QRBand2"    << "" << QRectF(10, 46.8, 190, 5.3);
        QTest::newRow("QRBand3")    << "QRBand3"    << "" << QRectF(10, 276.7, 190, 5.3);
        QTest::newRow("QRLabel3")   << "QRBand1"    << "QRLabel3"   << QRectF(74.9, 0.8, 40.2, 8.7);
        QTest::newRow("qrlYear")    << "QRBand1"    << "qrlYear"    << QRectF(74.6, 12.7, 40.7, 4.5);
        QTest::newRow("QRLabel5")   << "QRBand1"    << "QRLabel5"   << QRectF(172.2, 22.0, 16.4, 3.7);
        QTest::newRow("qrlKubun")   << "QRBand1"    << "qrlKubun"   << QRectF(1.3, 22.0, 101.9, 3.7);
        QTest::newRow("QRLabel1")   << "ChildBand1" << "QRLabel1"   << QRectF(2.1, 0.8, 98.7, 3.7);
        QTest::newRow("QRLabel2")   << "ChildBand1" << "QRLabel2"   << QRectF(105.8, 0.8, 38.9, 3.7);
        QTest::newRow("QRLabel4")   << "ChildBand1" << "QRLabel4"   << QRectF(149.2, 0.8, 38.9, 3.7);
        QTest::newRow("QRDBText1")  << "QRBand2"    << "QRDBText1"  << QRectF(2.1, 0.8, 98.7, 3.7);
        QTest::newRow("QRDBText2")  << "QRBand2"    << "QRDBText2"  << QRectF(105.8, 0.8, 38.9, 3.7);
        QTest::newRow("QRDBText3")  << "QRBand2"    << "QRDBText3"  << QRectF(149.2, 0.8, 38.9, 3.7);
        QTest::newRow("QRSysData1") << "QRBand3"    << "QRSysData1" << QRectF(1.3, 0.8, -1, 3.7);
        QTest::newRow("QRSysData2") << "QRBand3"    << "QRSysData2" << QRectF(88.1, 0.8, -1, 3.7);
        // clang-format on
    }
    void elementsStandWhereDesigned() {
        QFETCH(QString, band);
        QFETCH(QString, element);
        QFETCH(QRectF, rect);
        const LaidOutReport report = ReportLayout::layOut(tableOf(1), printedAt);
        const ReportBand* found = bandNamed(report.pages.front(), band);
        QVERIFY(found);
        const ReportBand& b = *found;
        QRectF actual = qtRect(b.rect);
        if (!element.isEmpty()) {
            const ReportText* text = b.text(element);
            QVERIFY(text);
            actual = qtRect(text->rect);
        }
        if (rect.width() < 0) {
            // Grows with the text: the box reaches at least to the band's edge.
            QVERIFY(actual.right() >= 190 - 0.01);
            rect.setWidth(actual.width());
        }
        QVERIFY2(samePlace(actual, rect), qPrintable(describe(actual)));
    }

    void rulesAreDashDotAcrossTheBand_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QList<double>>("tops");
        QTest::newRow("column titles") << "ChildBand1" << QList<double>{0, 5.3};
        QTest::newRow("footer") << "QRBand3" << QList<double>{0};
        QTest::newRow("header") << "QRBand1" << QList<double>{};
        QTest::newRow("detail") << "QRBand2" << QList<double>{};
    }
    void rulesAreDashDotAcrossTheBand() {
        QFETCH(QString, band);
        QFETCH(QList<double>, tops);
        const LaidOutReport report = ReportLayout::layOut(tableOf(1), printedAt);
        const ReportBand* found = bandNamed(report.pages.front(), band);
        QVERIFY(found);
        const ReportBand& b = *found;
        QCOMPARE(int(b.lines.size()), int(tops.size()));
        for (std::size_t i = 0; i < b.lines.size(); ++i) {
            const ReportLine& line = b.lines[i];
            QCOMPARE(line.style, LineStyle::DashDot);
            QCOMPARE(line.top, tops.at(i));
            QCOMPARE(line.left, 0.0);
            QCOMPARE(line.width, 190.0);
        }
    }

    // The branch line and the unit stand over the column titles' upper
    // rule as far from it as the titles stand under it: their lines keep
    // to the bottoms of their boxes (a line is taller than the box, and one
    // kept to the top ran down onto the rule), the boxes' bottoms as far
    // above the rule as the titles' tops are under it.
    void linesOverTheRuleLeaveTheTitlesGap() {
        const LaidOutReport report = ReportLayout::layOut(tableOf(1), printedAt);
        const ReportBand* header = bandNamed(report.pages.front(), QStringLiteral("QRBand1"));
        const ReportBand* titles = bandNamed(report.pages.front(), QStringLiteral("ChildBand1"));
        QVERIFY(header && titles);
        const ReportText* name = titles->text(QStringLiteral("QRLabel1"));
        QVERIFY(name);
        QCOMPARE(name->edge, TextEdge::Top);
        const double titlesGap = name->rect.top - titles->lines.front().top;
        for (const char* over : {"qrlKubun", "QRLabel5"}) {
            const ReportText* text = header->text(QString::fromLatin1(over));
            QVERIFY(text);
            QCOMPARE(text->edge, TextEdge::Bottom);
            const double ruleTop = titles->rect.top - header->rect.top;
            QVERIFY(qAbs(ruleTop - (text->rect.top + text->rect.height) - titlesGap) < 0.01);
        }
    }

    void textsAndFonts_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<TextAlignment>("alignment");
        const auto left = TextAlignment::Left, centre = TextAlignment::Centre,
                   right = TextAlignment::Right;
        // clang-format off
        QTest::newRow("QRLabel3")   << "QRLabel3"   << "대차 대조표"       << 20.0 << true  << true  << centre;
        QTest::newRow("qrlYear")    << "qrlYear"    << "2002년 12월 현재"  << 12.0 << true  << false << centre;
        QTest::newRow("QRLabel5")   << "QRLabel5"   << "(단위 : 원)"       << 10.0 << false << false << left;
        QTest::newRow("qrlKubun")   << "qrlKubun"   << "구 분 : 본사/서울" << 10.0 << false << false << left;
        QTest::newRow("QRLabel1")   << "QRLabel1"   << "계                          정                            과                          목"
                                                                           << 10.0 << false << false << centre;
        QTest::newRow("QRLabel2")   << "QRLabel2"   << "소     계        금     액" << 10.0 << false << false << right;
        QTest::newRow("QRLabel4")   << "QRLabel4"   << "누     계        금     액" << 10.0 << false << false << right;
        QTest::newRow("QRSysData1") << "QRSysData1" << "출력일자 :2002-12-31 17:05:09" << 10.0 << false << false << left;
        QTest::newRow("QRSysData2") << "QRSysData2" << "1"                 << 10.0 << false << false << left;
        // clang-format on
    }
    void textsAndFonts() {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(TextAlignment, alignment);
        const LaidOutReport report = ReportLayout::layOut(tableOf(0), printedAt);
        const ReportText* found = nullptr;
        for (const ReportBand& band : report.pages.front().bands)
            if (const ReportText* t = band.text(element))
                found = t;
        QVERIFY(found);
        QCOMPARE(found->text, text);
        QCOMPARE(found->font, (ReportFont{reportFace, points, bold, underline}));
        QCOMPARE(found->alignment, alignment);
    }

    // Each program's title stands in its own box, whose middle is the
    // middle of the page.
    void titleOfEachProgram_data() {
        QTest::addColumn<const StatementDescriptor*>("statement");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("incstmt") << &incomeStatement() << "손익 계산서"
                                 << QRectF(74.9, 0.8, 40.2, 8.7);
        QTest::newRow("balstmt") << &balanceSheet() << "대차 대조표"
                                 << QRectF(74.9, 0.8, 40.2, 8.7);
        QTest::newRow("mfgstmt") << &manufacturingCostStatement() << "제조 원가 명세서"
                                 << QRectF(66.1, 0.8, 57.7, 8.7);
    }
    void titleOfEachProgram() {
        QFETCH(const StatementDescriptor*, statement);
        QFETCH(QString, title);
        QFETCH(QRectF, rect);
        StatementTable table = tableOf(0);
        table.statement = statement;
        const LaidOutReport report = ReportLayout::layOut(table, printedAt);
        QCOMPARE(report.title, title);
        const ReportText* label =
            report.pages.front().bands.front().text(QStringLiteral("QRLabel3"));
        QCOMPARE(label->text, title);
        QVERIFY2(samePlace(qtRect(label->rect), rect), qPrintable(describe(qtRect(label->rect))));
        QVERIFY(qAbs(rect.center().x() - 95) < 0.1);
    }

    // A heading line (characters 6 to 11 of the code "000000") prints its
    // name at 12 points bold and its amounts at 10 points bold; any other
    // line at 10 points regular, also in a band that last printed a heading.
    void headingLinesPrintBold_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("namePoints");
        QTest::addColumn<bool>("bold");
        QTest::newRow("heading") << "40200000000" << 12.0 << true;
        QTest::newRow("group heading") << "40201000000" << 12.0 << true;
        QTest::newRow("account") << "40201001000" << 10.0 << false;
        QTest::newRow("zeros elsewhere") << "40000000001" << 10.0 << false;
        QTest::newRow("code too short") << "4020000000" << 10.0 << false;
    }
    void headingLinesPrintBold() {
        QFETCH(QString, code);
        QFETCH(double, namePoints);
        QFETCH(bool, bold);
        const StatementRow row{code, QStringLiteral("매출액"), Amount(1), Amount(2)};
        ReportBand afterHeading = detailBand(
            {QStringLiteral("40000000000"), QStringLiteral("자산"), Amount(1), Amount(2)});
        ReportBands::QRBand2BeforePrint(afterHeading, row.isHeading());
        for (const ReportBand& band : {detailBand(row), afterHeading}) {
            QCOMPARE(band.text(QStringLiteral("QRDBText1"))->font,
                     (ReportFont{reportFace, namePoints, bold, false}));
            for (const QString& amount : {QStringLiteral("QRDBText2"), QStringLiteral("QRDBText3")})
                QCOMPARE(band.text(amount)->font, (ReportFont{reportFace, 10, bold, false}));
        }
    }

    // The name is centred under its title, the amounts right-aligned in
    // "#,###", zero and NULL as nothing.
    void detailLinesShowDisplayTexts_data() {
        QTest::addColumn<OptionalAmount>("subtotal");
        QTest::addColumn<OptionalAmount>("total");
        QTest::addColumn<QString>("subtotalText");
        QTest::addColumn<QString>("totalText");
        QTest::newRow("thousands")
            << OptionalAmount(Amount(1234567)) << OptionalAmount(Amount(999)) << "1,234,567"
            << "999";
        QTest::newRow("negative and zero")
            << OptionalAmount(Amount(-300)) << OptionalAmount(Amount(0)) << "-300"
            << "";
        QTest::newRow("null and fraction")
            << OptionalAmount() << Amount::parse(QStringLiteral("1234.5")) << ""
            << "1,235";
    }
    void detailLinesShowDisplayTexts() {
        QFETCH(OptionalAmount, subtotal);
        QFETCH(OptionalAmount, total);
        QFETCH(QString, subtotalText);
        QFETCH(QString, totalText);
        const ReportBand band = detailBand(
            {QStringLiteral("40201001000"), QStringLiteral("상품매출"), subtotal, total});
        const ReportText* name = band.text(QStringLiteral("QRDBText1"));
        QCOMPARE(name->text, QStringLiteral("상품매출"));
        QCOMPARE(name->alignment, TextAlignment::Centre);
        QCOMPARE(band.text(QStringLiteral("QRDBText2"))->text, subtotalText);
        QCOMPARE(band.text(QStringLiteral("QRDBText3"))->text, totalText);
        QCOMPARE(band.text(QStringLiteral("QRDBText2"))->alignment, TextAlignment::Right);
        QCOMPARE(band.text(QStringLiteral("QRDBText3"))->alignment, TextAlignment::Right);
    }

    // The comparative statement on A4 landscape: the ordinary bands with
    // their fonts and places kept, the title and period still in the middle
    // of the page, last year's amounts in their own columns at the width of
    // this year's, and a line of one year only printing nothing for the other.
    void comparativeReportOnLandscape() {
        StatementTable table = tableOf(60);
        StatementRows lastYear{table.rows()[0], table.rows()[1]};
        lastYear[1].subtotal = Amount(77);
        lastYear.push_back(
            {QStringLiteral("10000001500"), QStringLiteral("지난해만"), Amount(5), std::nullopt});
        table.addPeriod(table.period().previousYear(), lastYear);
        const LaidOutReport report = ReportLayout::layOut(table, printedAt);
        const ReportPaper& paper = report.paper;
        QCOMPARE(paper.width, 297.0);
        QCOMPARE(paper.height, 210.0);
        // 210 mm less 30 of margins, 26.5 of header, 10.6 of column titles
        // and 5.3 of footer: 137.6 mm, 25 lines of 5.3.
        QCOMPARE(report.pages.size(), std::size_t(3));
        QCOMPARE(bandNames(report.pages[0]).count(QStringLiteral("QRBand2")), 25);

        const LaidOutReport ordinary = ReportLayout::layOut(tableOf(60), printedAt);
        const ReportPage& page = report.pages[0];
        const ReportBand* header = bandNamed(page, QStringLiteral("QRBand1"));
        const ReportBand* plainHeader = bandNamed(ordinary.pages[0], QStringLiteral("QRBand1"));
        for (const ReportBand& band : page.bands)
            QVERIFY2(qAbs(band.rect.width - (paper.width - paper.marginLeft - paper.marginRight)) <
                         0.01,
                     qPrintable(band.name));
        for (const char* name : {"QRLabel3", "qrlYear"}) {
            const ReportText* text = header->text(QLatin1String(name));
            const ReportText* plain = plainHeader->text(QLatin1String(name));
            QCOMPARE(text->font, plain->font);
            QCOMPARE(text->text, plain->text);
            const double middle = paper.marginLeft + text->rect.left + text->rect.width / 2;
            QVERIFY2(qAbs(middle - paper.width / 2) < 0.5, name);
        }

        const ReportBand* titles = bandNamed(page, QStringLiteral("ChildBand1"));
        QCOMPARE(titles->text(QStringLiteral("qrlCurrentYear"))->text,
                 QStringLiteral("당기 2002년 12월"));
        QCOMPARE(titles->text(QStringLiteral("qrlPreviousYear"))->text,
                 QStringLiteral("전기 2001년 12월"));
        QCOMPARE(titles->lines.size(), std::size_t(2));
        QCOMPARE(titles->lines.back().top, titles->rect.height);

        // The first lines: a heading of both years, an item of both, and
        // last year's own line after it.
        std::vector<const ReportBand*> details;
        for (const ReportBand& band : page.bands)
            if (band.name == QLatin1String("QRBand2"))
                details.push_back(&band);
        const auto texts = [](const ReportBand* band) {
            QStringList out;
            for (const char* name :
                 {"QRDBText1", "QRDBText2", "QRDBText3", "QRDBText4", "QRDBText5"})
                out << band->text(QLatin1String(name))->text;
            return out;
        };
        QCOMPARE(texts(details[0]), (QStringList{"계정 0", "", "", "", ""}));
        QCOMPARE(texts(details[1]), (QStringList{"계정 1", "1,000", "", "77", ""}));
        QCOMPARE(texts(details[2]), (QStringList{"지난해만", "", "", "5", ""}));
        QCOMPARE(texts(details[3]), (QStringList{"계정 2", "2,000", "", "", ""}));
        for (const ReportBand* band : {details[0], details[1]}) {
            const ReportText* subtotal = band->text(QStringLiteral("QRDBText2"));
            const ReportText* previous = band->text(QStringLiteral("QRDBText4"));
            QCOMPARE(previous->font, subtotal->font);
            QCOMPARE(previous->rect.width, subtotal->rect.width);
            QVERIFY(previous->rect.left + previous->rect.width <= band->rect.width);
        }
        // Every text in the font the ordinary report gives it, heading or not.
        for (const QString& code : {QStringLiteral("10100000000"), QStringLiteral("10101001000")}) {
            const ReportBand plain =
                detailBand({code, QStringLiteral("계정"), Amount(1), Amount(2)});
            const ReportBand both =
                comparativeDetailBand({code, QStringLiteral("계정"), Amount(1), Amount(2)},
                                      {code, QStringLiteral("계정"), Amount(3), Amount(4)});
            for (const char* name : {"QRDBText1", "QRDBText2", "QRDBText3"})
                QCOMPARE(both.text(QLatin1String(name))->font,
                         plain.text(QLatin1String(name))->font);
            QCOMPARE(both.text(QStringLiteral("QRDBText5"))->font,
                     plain.text(QStringLiteral("QRDBText3"))->font);
            QCOMPARE(both.text(QStringLiteral("QRDBText5"))->text, QStringLiteral("4"));
        }
        QCOMPARE(ReportLayout::paperFor(tableOf(1)).width, 210.0);
    }
};

QTEST_GUILESS_MAIN(ReportLayoutTest)
#include "ReportLayoutTest.moc"
