// The comparative statement of the three programs on small journals, on
// every engine: this year's lines are the ordinary statement's of this
// year, last year's are the ordinary statement's of the same months a year
// earlier, and a line that only one of the years has shows the other
// year's cells empty. A line of a month after the selected one, in either
// year, is in neither.
#include "BalanceSheet.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "StatementRun.h"

#include <QtTest>

namespace {

// Runs each of three statements for January to June 2026 together with the same months of 2025,
// and compares the merged table with two ordinary runs on the same database. The cases table
// supplies accounts, journal lines and the codes expected in one year or both; the test slot loads
// one case per engine, runs it and then looks at the lines by code. The helper here builds one
// journal line, and its debit goes into cr and its credit into dr, so swapping them would turn
// every balance round.
FixtureEntry posted(const QString& code, int debit, int credit, const char* year,
                    const char* month) {
    FixtureEntry e;
    e.code = code;
    e.cr = debit;
    e.dr = credit;
    e.year = QLatin1String(year);
    e.month = QLatin1String(month);
    return e;
}

struct ComparativeCase {
    const char* name;
    const StatementDescriptor& (*statement)();
    std::vector<FixtureAccount> accounts;
    std::vector<FixtureEntry> entries;
    // The three lists name account lines only, without headings. An account posted only after
    // June, such as 40701002000, is in none of them; the comparison with the ordinary runs covers
    // it.
    QStringList thisYearOnly; // account lines that only 2026 has
    QStringList lastYearOnly; // and only 2025
    QStringList both;
};

// clang-format off
const std::vector<ComparativeCase>& cases() {
    // Built on the first call and kept, so the references and indexes the tests take stay valid.
    // In the first case 40201007000 has 700 in June 2026 alone and is this year's only, while
    // 40201001000 has 500 in 2026 and 300 in 2025 and belongs to both.
    static const std::vector<ComparativeCase> table = {
        {"incstmt", incomeStatement,
         {{"40201001000", "상품매출"}, {"40201007000", "제품매출"}, {"40201013000", "용역매출"},
          {"40701001000", "급여"}, {"40701002000", "상여금"}},
         {posted("40201001000", 0, 500, "2026", "02"), posted("40201001000", 0, 300, "2025", "05"),
          posted("40201007000", 0, 700, "2026", "06"), posted("40201013000", 0, 900, "2025", "01"),
          posted("40701001000", 120, 0, "2025", "06"),
          // After June: in neither year's statement.
          posted("40701002000", 50, 0, "2026", "07"), posted("40701002000", 60, 0, "2025", "12")},
         {"40201007000"}, {"40201013000", "40701001000"}, {"40201001000"}},
        {"balstmt", balanceSheet,
         {{"10101001000", "현금"}, {"10202001000", "토지"}, {"20101001000", "외상매입금"},
          {"10202022000", "건물(공장)"}},
         {posted("10101001000", 1000, 0, "2026", "01"), posted("10101001000", 400, 0, "2025", "03"),
          posted("20101001000", 0, 1000, "2026", "01"), posted("10202001000", 800, 0, "2025", "02"),
          posted("10202022000", 70, 0, "2025", "11")},
         {"20101001000"}, {"10202001000"}, {"10101001000"}},
        {"mfgstmt", manufacturingCostStatement,
         {{"40403001000", "임금"}, {"40404001000", "전력비"}, {"40403002000", "상여금(제)"}},
         {posted("40403001000", 3000, 0, "2026", "04"), posted("40404001000", 250, 0, "2025", "04"),
          posted("40403002000", 80, 0, "2026", "04"), posted("40403002000", 90, 0, "2025", "06")},
         {"40403001000"}, {"40404001000"}, {"40403002000"}},
    };
    return table;
}
// clang-format on

} // namespace

class ComparativeStatementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bothYearsFromOneRun_data() {
        QTest::addColumn<QString>("backend");
        // The row carries a position in cases() rather than the case itself, since a QtTest column
        // needs a type known to Qt's meta-type system.
        QTest::addColumn<int>("index");
        for (const QString& backend : testBackends())
            for (int i = 0; i < int(cases().size()); ++i)
                QTest::addRow("%s %s", qPrintable(backend), cases()[size_t(i)].name)
                    << backend << i;
    }
    void bothYearsFromOneRun() {
        QFETCH(QString, backend);
        QFETCH(int, index);
        const ComparativeCase& c = cases()[size_t(index)];
        FixtureDatabase db(backend);
        db.addBranches({QStringLiteral("본사/서울")});
        for (const FixtureAccount& a : c.accounts)
            db.addAccount(a);
        for (const FixtureEntry& e : c.entries)
            db.addEntry(e);

        StatementRequest request;
        request.period = Period::parse(QStringLiteral("2026"), QStringLiteral("06"));
        request.previousYear = true;
        const StatementTable table = StatementRun::run(db.connection(), c.statement(), request);
        QCOMPARE(table.periodCount(), std::size_t(2));
        // Period 0 is the requested year and period 1 the year before. It ends in the same month,
        // June, so the lines posted in November and December 2025 stay out.
        QCOMPARE(table.periods[1].tbStar(), QStringLiteral("202501"));
        QCOMPARE(table.periods[1].tbEnd(), QStringLiteral("202506"));
        // Each year as the ordinary statement of its months.
        QCOMPARE(table.rows(0),
                 db.runStatement(c.statement(), QStringLiteral("2026"), QStringLiteral("06")));
        QCOMPARE(table.rows(1),
                 db.runStatement(c.statement(), QStringLiteral("2025"), QStringLiteral("06")));

        std::map<QString, StatementLine> byCode;
        for (const StatementLine& line : table.lines)
            byCode[line.code] = line;
        // A code listed twice, once for each year, would collapse in the map and leave it smaller
        // than the table; equal sizes prove that the years share one line per code.
        QCOMPARE(byCode.size(), table.lines.size());
        // A missing period and empty amounts both count as nothing, so a line has to show a
        // non-zero figure in at least one of its two columns.
        const auto some = [](const std::optional<LineAmounts>& a) {
            return a && (a->subtotal.value_or(0) != 0 || a->total.value_or(0) != 0);
        };
        for (const QString& code : c.thisYearOnly) {
            QVERIFY2(byCode.count(code), qPrintable(code));
            const StatementLine& l = byCode.at(code);
            QVERIFY2(l.inPeriod(0) && !l.inPeriod(1), qPrintable(code));
            QVERIFY(some(l.amounts[0]));
        }
        for (const QString& code : c.lastYearOnly) {
            QVERIFY2(byCode.count(code), qPrintable(code));
            const StatementLine& l = byCode.at(code);
            QVERIFY2(!l.inPeriod(0) && l.inPeriod(1), qPrintable(code));
            QVERIFY(some(l.amounts[1]));
        }
        // Presence in both years is enough here, because the loop below compares the amounts of
        // each year.
        for (const QString& code : c.both)
            QVERIFY2(byCode.count(code) && byCode.at(code).inPeriod(0) &&
                         byCode.at(code).inPeriod(1),
                     qPrintable(code));
        // Every line of either year, each with its own year's amounts.
        for (std::size_t p = 0; p < table.periodCount(); ++p)
            for (const StatementRow& row : table.rows(p)) {
                const StatementLine& l = byCode.at(row.code);
                // A line has a slot for both periods even when only one year has it; the size is
                // checked before p is used as an index.
                QCOMPARE(l.amounts.size(), std::size_t(2));
                QCOMPARE(l.amounts[p]->subtotal, row.subtotal);
                QCOMPARE(l.amounts[p]->total, row.total);
            }
    }

    // A year without a year before it cannot be compared; nothing runs.
    void yearWithoutAPreviousOne() {
        FixtureDatabase db(QStringLiteral("sqlite"));
        StatementRequest request;
        // Parsing stands outside the try block, so the year 0001 itself must be accepted. Only the
        // request for the year before it, which would be 0, may raise the error.
        request.period = Period::parse(QStringLiteral("0001"), QStringLiteral("06"));
        request.previousYear = true;
        try {
            StatementRun::run(db.connection(), incomeStatement(), request);
            // QFAIL records the failure and returns from the slot without throwing an Error, so
            // the handler below cannot take it for the expected refusal.
            QFAIL("no error");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Usage);
        }
        // The refusal must not leave a transaction open on the caller's connection.
        QVERIFY(!db.connection().inTransaction());
    }
};

QTEST_GUILESS_MAIN(ComparativeStatementTest)
#include "ComparativeStatementTest.moc"
