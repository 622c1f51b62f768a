// The statement by months in the outputs: its columns in order (January
// first, the year to date last), each named by its period; one figure per
// month where every line carries one, both columns where a line carries
// two; json's periods; the terminal's one row of titles; and the report,
// whose months go on as many pages across as they need.
#include "BalanceSheet.h"
#include "IncomeStatement.h"
#include "ReportBands.h"
#include "ReportLayout.h"
#include "SheetWriter.h"
#include "StatementSheet.h"
#include "TextSheetWriters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const SheetWriters& textWriters() {
    static const SheetWriters registry = [] {
        SheetWriters w;
        addTextWriters(w);
        return w;
    }();
    return registry;
}

StatementRow row(const char* code, const char* name, OptionalAmount subtotal,
                 OptionalAmount total) {
    return {QLatin1String(code), QString::fromUtf8(name), subtotal, total};
}

// The year to date first, then each month, as the run gives them; `months`
// is the rows of each month in turn, `yearToDate` those of the period.
StatementTable byMonths(const StatementDescriptor& statement, int last,
                        const StatementRows& yearToDate, const std::vector<StatementRows>& months) {
    StatementTable table;
    table.statement = &statement;
    table.branchText = u"본사/서울"_s;
    const Period period = Period::parse(u"2026"_s, QString::number(last));
    table.addPeriod(period, yearToDate);
    for (int m = 1; m <= last; ++m) {
        const Period month = Period::parse(u"2026"_s, QString::number(m));
        table.addPeriod(statement.report.atADay ? month : month.monthAlone(),
                        size_t(m - 1) < months.size() ? months[size_t(m - 1)] : StatementRows());
    }
    table.monthColumns = true;
    return table;
}

// Sales in January and March (none in February), a section total, and a
// line only February has.
StatementTable incomeByMonths() {
    return byMonths(incomeStatement(), 3,
                    {row("40200000000", "Ⅰ. 매출액", Amount(0), Amount(800)),
                     row("40201001000", "상품매출", Amount(800), Amount(0)),
                     row("40601000000", "Ⅲ. 매출총이익", std::nullopt, Amount(800))},
                    {{row("40200000000", "Ⅰ. 매출액", Amount(0), Amount(500)),
                      row("40201001000", "상품매출", Amount(500), Amount(0)),
                      row("40601000000", "Ⅲ. 매출총이익", std::nullopt, Amount(500))},
                     {row("40201002000", "이월만", Amount(7), Amount(0)),
                      row("40601000000", "Ⅲ. 매출총이익", std::nullopt, std::nullopt)},
                     {row("40200000000", "Ⅰ. 매출액", Amount(0), Amount(300)),
                      row("40201001000", "상품매출", Amount(300), Amount(0)),
                      row("40601000000", "Ⅲ. 매출총이익", std::nullopt, Amount(300))}});
}

} // namespace

class MonthColumnsOutputsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One column a month, named by its period, January first and the year
    // to date last; each line's one figure, empty where the month has no
    // such line or a NULL.
    void csvHasOneColumnAMonth() {
        const QString csv =
            QString::fromUtf8(textWriters().write(OutputFormat::Csv, incomeByMonths()));
        QCOMPARE(csv, u"AC_CODE,AC_NAME_GITA,202601,202602,202603,202601-202603\r\n"
                      "40200000000,Ⅰ. 매출액,500,,300,800\r\n"
                      "40201001000,상품매출,500,,300,800\r\n"
                      "40201002000,이월만,,7,,\r\n"
                      "40601000000,Ⅲ. 매출총이익,500,,300,800\r\n"_s);
    }

    // A line with an amount in both columns keeps both in every month (the
    // balance sheet's allowance: the account and the net receivable), and
    // so does any statement whose month holds such a line.
    void bothColumnsWhereALineCarriesTwo() {
        const StatementRows allowance{row("10101041000", "대손충당금", Amount(20), Amount(980))};
        const StatementTable balance =
            byMonths(balanceSheet(), 2, allowance, {allowance, allowance});
        QCOMPARE(QString::fromUtf8(textWriters().write(OutputFormat::Csv, balance)),
                 u"AC_CODE,AC_NAME_GITA,CROO_202601,CR01_202601,CROO_202602,CR01_202602,"
                 "CROO_202601-202602,CR01_202601-202602\r\n"
                 "10101041000,대손충당금,20,980,20,980,20,980\r\n"_s);
        const StatementTable carried =
            byMonths(incomeStatement(), 1, {row("40201001000", "상품매출", Amount(5), Amount(6))},
                     {{row("40201001000", "상품매출", Amount(5), Amount(6))}});
        QCOMPARE(
            QString::fromUtf8(textWriters().write(OutputFormat::Csv, carried)).section(u'\r', 0, 0),
            u"AC_CODE,AC_NAME_GITA,CROO_202601,CR01_202601,CROO_202601-202601,"
            "CR01_202601-202601"_s);
    }

    // json: the periods of the columns in order, and each row's periods in
    // that order, null where the month has no such line.
    void jsonListsThePeriods() {
        QJsonParseError error;
        const QJsonObject doc =
            QJsonDocument::fromJson(textWriters().write(OutputFormat::Json, incomeByMonths()),
                                    &error)
                .object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QStringList periods;
        for (const QJsonValue& p : doc.value("periods").toArray())
            periods << p["from"].toString() + u".."_s + p["to"].toString();
        QCOMPARE(periods, (QStringList{"2026-01..2026-01", "2026-02..2026-02", "2026-03..2026-03",
                                       "2026-01..2026-03"}));
        QCOMPARE(doc["period"]["from"].toString(), u"2026-01"_s);
        const QJsonArray rows = doc.value("rows").toArray();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0]["code"].toString(), u"40200000000"_s);
        QVERIFY(rows[0]["heading"].toBool());
        const QJsonArray sales = rows[0]["periods"].toArray();
        QCOMPARE(sales.size(), 4);
        QCOMPARE(sales[0]["amount"].toInteger(), 500);
        QVERIFY(sales[1].isNull());
        QCOMPARE(sales[3]["amount"].toInteger(), 800);
        QVERIFY(rows[0].toObject().value("previous").isUndefined());
    }

    // The terminal's table heads each month's one column with the month,
    // on the one row of titles.
    void textHasOneRowOfTitles() {
        const QStringList lines =
            QString::fromUtf8(textWriters().write(OutputFormat::Txt, incomeByMonths()))
                .split(u'\n');
        QVERIFY(lines[1].startsWith(u'='));
        const QString titles = lines[2];
        QVERIFY2(lines[3].startsWith(u'-'), qPrintable(lines.mid(0, 5).join(u'\n')));
        const qsizetype jan = titles.indexOf(u"2026년 01월"_s),
                        mar = titles.indexOf(u"2026년 03월"_s),
                        total = titles.indexOf(u"01월~03월 누계"_s);
        QVERIFY2(jan > 0 && mar > jan && total > mar, qPrintable(titles));
    }

    // The report: landscape; the months that do not fit go on further pages
    // across, each page with the names, every column on one of them, all
    // within the page, and the pages numbered on.
    void reportGoesOnAcrossPages_data() {
        QTest::addColumn<bool>("balance");
        QTest::addColumn<int>("columns"); // amount columns in all
        QTest::newRow("one figure a month") << false << 13;
        QTest::newRow("both columns of each month") << true << 26;
    }
    void reportGoesOnAcrossPages() {
        QFETCH(bool, balance);
        QFETCH(int, columns);
        StatementRows lines;
        for (int i = 0; i < 130; ++i)
            lines.push_back({u"402010%1000"_s.arg(i, 2, 10, QLatin1Char('0')), u"상품매출"_s,
                             Amount(1000 + i), balance ? Amount(i) : Amount(0)});
        const StatementTable table = byMonths(balance ? balanceSheet() : incomeStatement(), 12,
                                              lines, std::vector<StatementRows>(12, lines));
        const StatementSheet sheet = statementSheet(table);
        const LaidOutReport report =
            ReportLayout::layOut(table, QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
        QVERIFY(report.paper.width > report.paper.height);
        const int room = ReportBands::amountColumnsPerPage(sheet);
        QVERIFY2(room >= 6 && room < columns, qPrintable(QString::number(room)));
        const int perMonth = columns / 13;
        const int parts = (13 + room / perMonth - 1) / (room / perMonth);
        int linesPrinted = 0, titlesPrinted = 0;
        QStringList headings;
        for (size_t p = 0; p < report.pages.size(); ++p) {
            const ReportPage& page = report.pages[p];
            QCOMPARE(page.number, int(p) + 1);
            int names = 0, titles = 0;
            for (const ReportBand& band : page.bands)
                for (const ReportText& text : band.texts) {
                    QVERIFY2(band.rect.left + text.rect.left + text.rect.width <=
                                 report.paper.width - report.paper.marginRight + 1e-6,
                             qPrintable(text.name + u' ' + text.text));
                    if (band.name == u"QRBand2" && text.name == u"QRDBText1")
                        ++names;
                    if (band.name == u"ChildBand1" && text.name.startsWith(u"QRLabel") &&
                        text.name != u"QRLabel1")
                        ++titles;
                    if (band.name == u"ChildBand1" && text.name.startsWith(u"qrl"))
                        headings << text.text;
                }
            QVERIFY(names > 0);
            QVERIFY2(titles <= room, qPrintable(QString::number(titles)));
            linesPrinted += names;
            titlesPrinted += titles;
        }
        // Every line once on each part, and each part's pages with its
        // titles: over all pages, every column as often as a part has pages.
        QCOMPARE(linesPrinted, parts * int(lines.size()));
        QCOMPARE(int(report.pages.size()) % parts, 0);
        const int pagesPerPart = int(report.pages.size()) / parts;
        QCOMPARE(titlesPrinted, columns * pagesPerPart);
        if (balance) {
            // The months' headings over their pairs.
            QCOMPARE(headings.size(), 13 * pagesPerPart);
            QVERIFY(headings.contains(u"2026년 12월"_s));
            QVERIFY(headings.contains(u"01월~12월 누계"_s));
        } else {
            QVERIFY(headings.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(MonthColumnsOutputsTest)
#include "MonthColumnsOutputsTest.moc"
