// The income statement query of incstmt against small journals: each case
// posts a few lines and compares the whole statement that comes back, line
// by line and with NULL kept apart from zero, on every test backend.
#include "IncomeStatement.h"
#include "DemoCompany.h"
#include "Error.h"
#include "ExpectedLines.h"
#include "FixtureDatabase.h"
#include "StatementChecks.h"
#include "StatementQuery.h"

#include <QtTest>
#include <algorithm>
#include <map>
#include <random>

namespace {

using Line = ExpectedLine;

// CR_AMT holds the debit side of a journal line and DR_AMT the credit side.
FixtureEntry debit(const QString& code, const Amount& amount,
                   const QString& kind = QStringLiteral("1")) {
    // Both sides are filled in, the unused one with zero, because a NULL side gives different
    // results from a zero one; cases that want NULL ask for it through withNullSide.
    FixtureEntry e;
    e.code = code;
    e.cr = sqlValue(amount);
    e.dr = sqlValue(0);
    e.kind = kind;
    return e;
}

// Built on debit with an amount of zero, so a credit line carries 0 in CR_AMT rather than NULL,
// and then gets its amount in DR_AMT.
FixtureEntry credit(const QString& code, const Amount& amount,
                    const QString& kind = QStringLiteral("1")) {
    FixtureEntry e = debit(code, 0, kind);
    e.dr = sqlValue(amount);
    return e;
}

// Takes the entry by value and returns the changed copy, so calls can be nested around debit or
// credit without touching a shared entry. The month is stored as given, which lets a case post "7"
// as well as "07".
FixtureEntry inPeriod(FixtureEntry e, const QString& year, const QString& month) {
    e.year = year;
    e.month = month;
    return e;
}

FixtureEntry inBranch(FixtureEntry e, const QString& branch) {
    e.branch = branch;
    return e;
}

FixtureAccount account(const QString& code, const QString& name) {
    FixtureAccount a;
    a.code = code;
    a.name = name;
    return a;
}

// The accounts most cases post to; all classified, so that the preparation
// gives them their balance types.
std::vector<FixtureAccount> chart() {
    // addRandomJournal picks accounts by their position in this list, so adding, removing or
    // reordering an account changes the journal that each seed produces. The codes and names here
    // are also what displayNames compares against.
    return {
        account(QStringLiteral("10102001000"), QStringLiteral("상품")),
        account(QStringLiteral("10102002000"), QStringLiteral("상품매입환출및에누리")),
        account(QStringLiteral("10102003000"), QStringLiteral("상품매입할인")),
        account(QStringLiteral("10102004000"), QStringLiteral("상품관세환급금")),
        account(QStringLiteral("10102005000"), QStringLiteral("제품")),
        account(QStringLiteral("10102006000"), QStringLiteral("제품관세환급금")),
        account(QStringLiteral("40201001000"), QStringLiteral("상품매출")),
        account(QStringLiteral("40201002000"), QStringLiteral("매출환입및에누리")),
        account(QStringLiteral("40201004000"), QStringLiteral("제품매출")),
        account(QStringLiteral("40301001000"), QStringLiteral("상품매출원가")),
        account(QStringLiteral("40304001000"), QStringLiteral("제품매출원가")),
        account(QStringLiteral("40701001000"), QStringLiteral("급여")),
        account(QStringLiteral("40702001000"), QStringLiteral("잡비")),
        account(QStringLiteral("40901001000"), QStringLiteral("이자수익")),
        account(QStringLiteral("41001001000"), QStringLiteral("이자비용")),
        account(QStringLiteral("41201001000"), QStringLiteral("자산수증이익")),
        account(QStringLiteral("41301001000"), QStringLiteral("재해손실")),
        account(QStringLiteral("41501001000"), QStringLiteral("법인세비용")),
    };
}

// What a period without any journal line shows: the lines that are always
// there, with NULL where every contribution selected nothing.
std::vector<Line> quietStatement() {
    // clang-format off
    return {
        {QStringLiteral("40300000000"), 0, none()}, {QStringLiteral("40301003000"), 0, 0},
        {QStringLiteral("40601000000"), 0, none()}, {QStringLiteral("40701000000"), 0, 0},
        {QStringLiteral("40800000000"), 0, none()}, {QStringLiteral("40901000000"), 0, 0},
        {QStringLiteral("41001000000"), 0, 0},      {QStringLiteral("41100000000"), 0, none()},
        {QStringLiteral("41201000000"), 0, 0},      {QStringLiteral("41301000000"), 0, 0},
        {QStringLiteral("41400000000"), 0, none()}, {QStringLiteral("41501000000"), 0, 0},
        {QStringLiteral("41600000000"), 0, none()},
    };
    // clang-format on
}

// Gross profit and the four result lines below it.
std::vector<Line> results(OptionalAmount gross, OptionalAmount operating, OptionalAmount ordinary,
                          OptionalAmount beforeTax, OptionalAmount net) {
    // The amount sits in the last column and the item column is zero, as on the other heading
    // lines. An empty amount means that the line is there with a NULL total, which is a different
    // expectation from a total of 0.
    return {{QStringLiteral("40601000000"), 0, gross},
            {QStringLiteral("40800000000"), 0, operating},
            {QStringLiteral("41100000000"), 0, ordinary},
            {QStringLiteral("41400000000"), 0, beforeTax},
            {QStringLiteral("41600000000"), 0, net}};
}

// For cases that touch gross profit only: with nothing posted to the sections below it, the same
// figure is carried down through the other four lines.
std::vector<Line> allResults(OptionalAmount value) {
    return results(value, value, value, value, value);
}

// One row of the statement test. It runs for 2026 from January up to the month given, and the
// trailing members have defaults so that most cases can stop after their expected lines.
struct Case {
    QString name;
    std::vector<FixtureEntry> entries;
    // Lines that differ from, or add to, the quiet statement.
    std::vector<Line> lines;
    // Added after the chart, for accounts that need a special code or a missing classification.
    std::vector<FixtureAccount> extraAccounts = {};
    QString month = QStringLiteral("12");
    // An index, which branchCode turns into the stored text. Entries that a case wants in branch 1
    // carry "00001".
    int branch = 0;
    // When this is false and there are no extra accounts, the statement test expects an Error and
    // does not look at the expected lines.
    bool withChart = true;
};

// In a class-4 code the two digits after the 4 are the section and the next two the group:
// 40701001000 is section 07, group 01. The oracle takes codes apart in the same way.
const QString sales = QStringLiteral("40201001000");
const QString productSales = QStringLiteral("40201004000");
const QString salesReturns = QStringLiteral("40201002000");
const QString merchandise = QStringLiteral("10102001000");
const QString merchandiseReturns = QStringLiteral("10102002000");
const QString merchandiseDiscounts = QStringLiteral("10102003000");
const QString merchandiseRefund = QStringLiteral("10102004000");
const QString products = QStringLiteral("10102005000");
const QString productRefund = QStringLiteral("10102006000");
const QString costOfMerchandise = QStringLiteral("40301001000");
const QString costOfProducts = QStringLiteral("40304001000");
const QString salaries = QStringLiteral("40701001000");
// Section 07 but group 02, so it lies outside the expenses that the statement reads.
const QString otherGroupExpense = QStringLiteral("40702001000");
const QString interestIncome = QStringLiteral("40901001000");
const QString interestExpense = QStringLiteral("41001001000");
const QString extraordinaryGain = QStringLiteral("41201001000");
const QString extraordinaryLoss = QStringLiteral("41301001000");
const QString corporateTax = QStringLiteral("41501001000");

// Replaces one side with an SQL NULL: true clears CR_AMT, the debit side, and false clears DR_AMT.
// The other side keeps the value it had.
FixtureEntry withNullSide(FixtureEntry e, bool debitSide) {
    (debitSide ? e.cr : e.dr) = QVariant();
    return e;
}

// clang-format off
std::vector<Case> cases() {
    // statement_data and statement each build this list anew and are linked only by a position in
    // it, so it must come out in the same order on each call.
    std::vector<Case> list;
    // With no account to report on, the run is expected to be refused, so the empty list of lines
    // here is never compared.
    list.push_back({QStringLiteral("empty tables"), {}, {}, {}, QStringLiteral("12"), 0, false});
    // Accounts alone add nothing: the result must equal the quiet statement exactly, including its
    // NULL totals.
    list.push_back({QStringLiteral("accounts without entries"), {}, {}});

    // Sales: items and the section line pass a non-zero filter, gross
    // profit and the result lines do not.
    list.push_back({QStringLiteral("sales items and section"),
                    {credit(sales, 1000), inPeriod(credit(sales, 200), "2026", "03"),
                     credit(productSales, 500)},
                    std::vector<Line>{{QStringLiteral("40200000000"), 0, 1700},
                                      {sales, 1200, 0},
                                      {productSales, 500, 0}} +
                        allResults(1700)});
    // Returns are listed with their own positive amount but are subtracted in the section: 1000 -
    // 500 = 500, which is also the gross profit.
    list.push_back({QStringLiteral("returns and allowances"),
                    {credit(sales, 1000), debit(salesReturns, 500)},
                    std::vector<Line>{{QStringLiteral("40200000000"), 0, 500},
                                      {sales, 1000, 0},
                                      {salesReturns, 500, 0}} +
                        allResults(500)});
    // The section's filter is on being non-zero, not on being positive, so a section of -500 is
    // still shown.
    list.push_back(
        {QStringLiteral("returns without sales"),
         {debit(salesReturns, 500)},
         std::vector<Line>{{QStringLiteral("40200000000"), 0, -500}, {salesReturns, 500, 0}} +
             allResults(-500)});
    // The sales credits give 1000 - 1000 = 0, and the debit of 300 on product sales does not
    // count, as sales read the credit side. Items and section are therefore filtered out, yet the
    // result lines become 0 instead of NULL because entries were selected.
    list.push_back({QStringLiteral("sales summing to zero"),
                    {credit(sales, 1000), credit(sales, -1000), debit(productSales, 300)},
                    allResults(0)});
    // The account exists but its classification is NULL, so its 800 must not reach the items, the
    // section or gross profit.
    list.push_back(
        {QStringLiteral("unclassified sales account"),
         {credit(QStringLiteral("40201005000"), 800)},
         {},
         {FixtureAccount{QStringLiteral("40201005000"), QStringLiteral("기타매출"), QVariant()}}});

    // Cost of merchandise sold.
    list.push_back({QStringLiteral("merchandise"),
                    {debit(merchandise, 100, "0"), debit(merchandise, 400, "5"),
                     credit(merchandise, 50, "7"), credit(merchandise, 300),
                     credit(merchandiseReturns, 30), credit(merchandiseDiscounts, 20),
                     credit(merchandiseRefund, 10), debit(costOfMerchandise, 300)},
                    std::vector<Line>{{QStringLiteral("40300000000"), 0, 290},
                                      {QStringLiteral("40301000000"), 0, 290},
                                      {QStringLiteral("40301002000"), 100, 0},
                                      {QStringLiteral("40301003000"), 400, 0},
                                      {QStringLiteral("40301004000"), 30, 0},
                                      {QStringLiteral("40301005000"), 20, 0},
                                      {QStringLiteral("40301006000"), 50, 0},
                                      {QStringLiteral("40301007000"), 10, 0},
                                      {QStringLiteral("40301008000"), 100, 0}} +
                        allResults(-290)});
    list.push_back({QStringLiteral("purchases with a nil balance"),
                    {debit(merchandise, 400, "5"), credit(merchandise, 400)},
                    {{QStringLiteral("40301000000"), 0, 0},
                     {QStringLiteral("40301002000"), 0, 0},
                     {QStringLiteral("40301008000"), 0, 0}}});
    list.push_back({QStringLiteral("purchase returns and discounts"),
                    {credit(merchandiseReturns, 300), credit(merchandiseDiscounts, 20)},
                    {{QStringLiteral("40301004000"), 300, 0},
                     {QStringLiteral("40301005000"), 20, 0},
                     {QStringLiteral("40301008000"), -320, 0}}});
    // A refund lowers the cost of sales, so 10 is shown as a positive item, as -10 in the cost
    // lines and as +10 in the results.
    list.push_back({QStringLiteral("customs duty refund on merchandise"),
                    {credit(merchandiseRefund, 10)},
                    std::vector<Line>{{QStringLiteral("40300000000"), 0, -10},
                                      {QStringLiteral("40301000000"), 0, -10},
                                      {QStringLiteral("40301007000"), 10, 0}} +
                        allResults(10)});
    // Cost of sales comes from the debits of the transfer account, not from the inventory balance:
    // 300 is charged here although no merchandise was posted.
    list.push_back({QStringLiteral("transfer to cost of merchandise only"),
                    {debit(costOfMerchandise, 300)},
                    std::vector<Line>{{QStringLiteral("40300000000"), 0, 300},
                                      {QStringLiteral("40301000000"), 0, 300}} +
                        allResults(-300)});
    // The two debits give 300 - 300 = 0. A merchandise transfer of zero is dropped from the cost
    // of sales, which stays NULL, but it is kept in the result lines, which become 0.
    // ResultLineOracle::costOfSales mirrors this difference.
    list.push_back({QStringLiteral("transfer to cost of merchandise summing to zero"),
                    {debit(costOfMerchandise, 300), debit(costOfMerchandise, -300)},
                    allResults(0)});
    list.push_back({QStringLiteral("refund account with debits only"),
                    {debit(merchandiseRefund, 10)},
                    std::vector<Line>{{QStringLiteral("40300000000"), 0, 0},
                                      {QStringLiteral("40301007000"), 0, 0}} +
                        allResults(0)});
    // The credit side is NULL and not zero, and the debit of 100 then shows up in no inventory
    // line: the quiet statement is expected unchanged.
    list.push_back({QStringLiteral("inventory line with a NULL side"),
                    {withNullSide(debit(merchandise, 100, "0"), false)},
                    {}});

    // Cost of products sold.
    list.push_back(
        {QStringLiteral("products"),
         {debit(products, 200, "0"), debit(products, 600, "5"), credit(products, 40, "7"),
          credit(products, 500), credit(productRefund, 5), debit(costOfProducts, 500)},
         std::vector<Line>{{QStringLiteral("40300000000"), 0, 495},
                           {QStringLiteral("40304000000"), 0, 495},
                           {QStringLiteral("40304002000"), 200, 0},
                           {QStringLiteral("40304003000"), 600, 0},
                           {QStringLiteral("40304004000"), 40, 0},
                           {QStringLiteral("40304005000"), 5, 0},
                           {QStringLiteral("40304006000"), 260, 0}} +
             allResults(-495)});
    list.push_back({QStringLiteral("production with a nil balance"),
                    {debit(products, 600, "5"), credit(products, 600)},
                    {{QStringLiteral("40304000000"), 0, 0},
                     {QStringLiteral("40304002000"), 0, 0},
                     {QStringLiteral("40304006000"), 0, 0}}});
    // Works as for merchandise, with the refund reducing cost and raising profit: cost -5, results
    // +5.
    list.push_back({QStringLiteral("customs duty refund on products"),
                    {credit(productRefund, 5)},
                    std::vector<Line>{{QStringLiteral("40300000000"), 0, -5},
                                      {QStringLiteral("40304000000"), 0, -5},
                                      {QStringLiteral("40304005000"), 5, 0}} +
                        allResults(5)});

    // Expenses count debits only and income credits only; items are listed
    // whenever they have entries.
    list.push_back(
        {QStringLiteral("reversed expense"),
         {debit(salaries, 1000), credit(salaries, 1000)},
         std::vector<Line>{{QStringLiteral("40701000000"), 0, 1000}, {salaries, 1000, 0}} +
             results(none(), -1000, -1000, -1000, -1000)});
    // The entry is selected but its debit is zero, so the item is listed with 0 and the lines from
    // operating profit down change from NULL to 0. Gross profit does not read expenses and stays
    // NULL.
    list.push_back({QStringLiteral("expense without debits"),
                    {credit(salaries, 500)},
                    std::vector<Line>{{salaries, 0, 0}} + results(none(), 0, 0, 0, 0)});
    // A sum over nothing but NULL is NULL, so the item is listed without an amount. The section
    // keeps the 0 of the quiet statement and the result lines stay NULL.
    list.push_back({QStringLiteral("expense with a NULL debit"),
                    {withNullSide(credit(salaries, 500), true)},
                    {{salaries, none(), 0}}});
    // Old data has lines without a kind (NULL): a select with no condition
    // on the kind counts them, as every other line.
    list.push_back(
        {QStringLiteral("expense with a NULL kind"),
         {debit(salaries, 100, QString())},
         std::vector<Line>{{QStringLiteral("40701000000"), 0, 100}, {salaries, 100, 0}} +
             results(none(), -100, -100, -100, -100)});
    // Income counts its credits and expense its debits, so 999 and 888 are ignored: 300 - 100 =
    // 200. The effect starts at ordinary profit, which leaves gross and operating profit NULL.
    list.push_back({QStringLiteral("non-operating items"),
                    {credit(interestIncome, 300), debit(interestIncome, 999),
                     debit(interestExpense, 100), credit(interestExpense, 888)},
                    std::vector<Line>{{QStringLiteral("40901000000"), 0, 300},
                                      {interestIncome, 300, 0},
                                      {QStringLiteral("41001000000"), 0, 100},
                                      {interestExpense, 100, 0}} +
                        results(none(), none(), 200, 200, 200)});
    // Extraordinary items enter below ordinary profit, so only the last two result lines change.
    list.push_back(
        {QStringLiteral("extraordinary gain"),
         {credit(extraordinaryGain, 200)},
         std::vector<Line>{{QStringLiteral("41201000000"), 0, 200}, {extraordinaryGain, 200, 0}} +
             results(none(), none(), none(), 200, 200)});
    list.push_back(
        {QStringLiteral("extraordinary loss"),
         {debit(extraordinaryLoss, 50)},
         std::vector<Line>{{QStringLiteral("41301000000"), 0, 50}, {extraordinaryLoss, 50, 0}} +
             results(none(), none(), none(), -50, -50)});
    // Taxes are subtracted in the last step alone: the profit before tax stays NULL while the net
    // line shows -70.
    list.push_back(
        {QStringLiteral("corporate taxes"),
         {debit(corporateTax, 70)},
         std::vector<Line>{{QStringLiteral("41501000000"), 0, 70}, {corporateTax, 70, 0}} +
             results(none(), none(), none(), none(), -70)});
    // Group 02 is neither listed nor subtracted, so the 500 leaves no trace in the section or in
    // the results.
    list.push_back({QStringLiteral("expense outside group 01"),
                    {debit(otherGroupExpense, 500), credit(otherGroupExpense, 70)},
                    {}});

    // Period, branch and code filters.
    list.push_back({QStringLiteral("entries of another branch"),
                    {inBranch(credit(sales, 1000), "00001")},
                    {}});
    // The same account has entries in two branches, and the 7 of the default branch must not be
    // mixed into the 1000 of branch 1.
    list.push_back({QStringLiteral("the second branch"),
                    {inBranch(credit(sales, 1000), "00001"), credit(sales, 7)},
                    std::vector<Line>{{QStringLiteral("40200000000"), 0, 1000}, {sales, 1000, 0}} +
                        allResults(1000),
                    {},
                    QStringLiteral("12"),
                    1});
    // Each amount is a different power of ten, so the total tells which entries were counted: 10 +
    // 1 = 11 means January and June. Year and month are compared as joined text, where "20267"
    // sorts after "202606", so the month written as "7" falls outside as well.
    list.push_back(
        {QStringLiteral("period bounds"),
         {inPeriod(credit(sales, 100000), "2025", "12"), inPeriod(credit(sales, 10), "2026", "01"),
          inPeriod(credit(sales, 1), "2026", "06"), inPeriod(credit(sales, 1000), "2026", "07"),
          inPeriod(credit(sales, 10000), "2026", "7")},
         std::vector<Line>{{QStringLiteral("40200000000"), 0, 11}, {sales, 11, 0}} + allResults(11),
         {},
         QStringLiteral("06")});
    // The account is stored with a blank at the end and the entries come with and without it. Both
    // must meet under the trimmed code as one item: 100 + 20 = 120.
    list.push_back(
        {QStringLiteral("code stored with a trailing blank"),
         {credit(QStringLiteral("40201006000"), 100), credit(QStringLiteral("40201006000 "), 20)},
         std::vector<Line>{{QStringLiteral("40200000000"), 0, 120},
                           {QStringLiteral("40201006000"), 120, 0}} +
             allResults(120),
         {account(QStringLiteral("40201006000 "), QStringLiteral("용역매출"))}});
    return list;
}
// clang-format on

// The quiet statement with the case's lines laid over it, in code order.
std::vector<Line> expectedStatement(const Case& c) {
    return overlay(quietStatement(), c.lines);
}

// Every test case starts from its own FixtureDatabase, so nothing is cleared here; calling this
// twice on one database would add the accounts and entries again.
void prepare(FixtureDatabase& db, const Case& c) {
    if (c.withChart)
        for (const FixtureAccount& a : chart())
            db.addAccount(a);
    for (const FixtureAccount& a : c.extraAccounts)
        db.addAccount(a);
    for (const FixtureEntry& e : c.entries)
        db.addEntry(e);
}

// The sales returns and allowances accounts, and the refund accounts that
// the two customs duty refund lines read.
const QStringList returnsAccounts{QStringLiteral("40201002000"), QStringLiteral("40201003000"),
                                  QStringLiteral("40201008000"), QStringLiteral("40201009000"),
                                  QStringLiteral("40201014000"), QStringLiteral("40201019000"),
                                  QStringLiteral("40201034000")};

// An independent reading of the result lines: sums over the raw journal
// and account rows, computed here in C++ from the definitions of the
// contributions rather than by the statement query.
class ResultLineOracle {
public:
    // Reads both tables once and keeps the result, so the journal must be complete before an
    // oracle is built. KUBUN, the kind of a line, is deliberately not read: the sums checked here
    // count lines of every kind.
    ResultLineOracle(FixtureDatabase& db, const QString& year, const QString& month,
                     const QString& branch) {
        for (const QVariantList& r :
             db.select(QStringLiteral("SELECT AC_CODE, CODE_KUBUN FROM TEST_AC_CODE"))) {
            // Codes are trimmed here and in the journal below, so that an account and its entries
            // match even if only one of them is stored with trailing blanks.
            const QString code = r.at(0).toString().trimmed();
            // Must be tested before the prefix: the returns accounts also start with 40201 and
            // would otherwise be added as sales. Sales accounts count only when they are
            // classified; returns accounts count either way.
            if (returnsAccounts.contains(code))
                m_returns << code;
            else if (code.startsWith(QLatin1String("40201")) && !r.at(1).isNull())
                m_sales << code;
            m_accounts << code;
        }
        // The bounds are text such as "202601" and "202612", compared character by character. A
        // month stored as "7" gives "20267", which sorts after "202612" and so is left out even
        // for the full year.
        const QString first = year + QStringLiteral("01");
        const QString last = year + month;
        for (const QVariantList& r :
             db.select(QStringLiteral("SELECT AC_JENCODE, CR_AMT, DR_AMT, YEAR_CHAR, MONTH_CHAR, "
                                      "KUBUN_BON FROM ACCOUNT_JEN_AA"))) {
            const QString period = r.at(3).toString().trimmed() + r.at(4).toString().trimmed();
            if (period < first || period > last || r.at(5).toString().trimmed() != branch)
                continue;
            // The amounts are kept as optional values, so a NULL side stays distinct from a zero
            // one through the sums.
            m_entries.push_back(
                {r.at(0).toString().trimmed(), Amount::fromSql(r.at(1)), Amount::fromSql(r.at(2))});
        }
    }

    // Gross profit parts: sales, returns, transfers into cost of sales and
    // the customs duty refunds (read on the refund accounts themselves).
    OptionalAmount grossProfit() const {
        // Parts without entries are NULL and do not spoil the sum: with sales of 1000, returns of
        // 500 and nothing else, the result is 500. Only if every part is NULL is the gross profit
        // NULL too.
        return sqlSum({credits(m_sales), negated(debits(m_returns)),
                       negated(debits({costOfMerchandise})), credits({merchandiseRefund}),
                       negated(debits({costOfProducts})), credits({productRefund})});
    }

    // Gross profit less the debits of the expense sections plus the credits of the income
    // sections. With only interest income of 300 and interest expense of 100 posted, sections 09
    // and 10 give NULL - 100 + 300 = 200.
    OptionalAmount resultLine(const QStringList& expenseSections,
                              const QStringList& incomeSections) const {
        return sqlSum({grossProfit(), negated(debits(groupAccounts(expenseSections))),
                       credits(groupAccounts(incomeSections))});
    }

    OptionalAmount costOfSales() const {
        // Only the merchandise transfer is dropped when it sums to zero; a product transfer of
        // zero still counts and makes the total 0 instead of NULL. The test for a value comes
        // first, because an empty amount must not be dereferenced.
        const OptionalAmount transfer = debits({costOfMerchandise});
        return sqlSum({transfer && !transfer->isZero() ? transfer : none(),
                       negated(credits({merchandiseRefund})), debits({costOfProducts}),
                       negated(credits({productRefund}))});
    }

private:
    // One journal line that already passed the period and branch filter, with its code trimmed.
    struct Entry {
        QString code;
        // The debit side, as the column CR_AMT is used in this schema; dr below is the credit
        // side.
        OptionalAmount cr;
        OptionalAmount dr;
    };

    // The accounts of group 01 of the given class-4 sections.
    QStringList groupAccounts(const QStringList& sections) const {
        // For 40701001000 the section is "07" and the group "01", so it is taken for section 07,
        // while 40702001000 is not. A code may be listed twice if it is stored with and without a
        // trailing blank; that does no harm, because sum asks only whether an entry's code is in
        // the list.
        QStringList codes;
        for (const QString& code : m_accounts)
            if (code.startsWith(u'4') && sections.contains(code.mid(1, 2)) &&
                code.mid(3, 2) == u"01")
                codes << code;
        return codes;
    }

    // Starts out empty, so the result is NULL if no entry matches or if every matching side is
    // NULL, and 0 if a matching entry holds a zero. The member pointer chooses the side, which
    // keeps this rule in one place for debits and credits.
    OptionalAmount sum(const QStringList& codes, OptionalAmount Entry::*side) const {
        OptionalAmount total;
        for (const Entry& e : m_entries)
            if (codes.contains(e.code))
                total = sqlSum({total, e.*side});
        return total;
    }
    // Reads cr on purpose: the debit amounts are in CR_AMT. Swapping these two accessors would
    // reverse the sign rules of everything built on them.
    OptionalAmount debits(const QStringList& codes) const { return sum(codes, &Entry::cr); }
    OptionalAmount credits(const QStringList& codes) const { return sum(codes, &Entry::dr); }

    // Holds unclassified accounts as well, since the expense and income sections do not ask for a
    // classification.
    QStringList m_accounts;
    QStringList m_sales;
    QStringList m_returns;
    std::vector<Entry> m_entries;
};

// Describes how a result line is derived from gross profit. The sections are the two digits that
// follow the 4 in an account code.
struct ResultLine {
    QString code;
    QStringList expenses;
    QStringList income;
};

// clang-format off
const std::vector<ResultLine>& resultLines() {
    using namespace Qt::StringLiterals;
    // Each row repeats the sections of the row above and adds its own, so a line can be computed
    // without the previous one. A section added to one row therefore has to be added to all rows
    // below it.
    static const std::vector<ResultLine> lines{
        // line            expense sections (subtracted)             income sections (added)
        {u"40601000000"_s, {},                                       {}},
        {u"40800000000"_s, {u"07"_s},                                {}},
        {u"41100000000"_s, {u"07"_s, u"10"_s},                       {u"09"_s}},
        {u"41400000000"_s, {u"07"_s, u"10"_s, u"13"_s},              {u"09"_s, u"12"_s}},
        {u"41600000000"_s, {u"07"_s, u"10"_s, u"13"_s, u"15"_s},     {u"09"_s, u"12"_s}},
    };
    return lines;
}
// clang-format on

OptionalAmount totalOf(const StatementRows& rows, const QString& code, bool* found) {
    // A line that is missing and a line whose total is NULL both return an empty amount; found is
    // what tells them apart, so callers must look at it first.
    for (const StatementRow& r : rows)
        if (r.code == code) {
            *found = true;
            return r.total;
        }
    *found = false;
    return none();
}

// Runs the statement for the period and branch and compares the result
// lines and the cost of sales with the oracle's reading of the journal.
void checkResultLines(FixtureDatabase& db, const QString& year, const QString& month, int branch) {
    // The statement and the oracle read the same tables, but the oracle never uses the statement's
    // SQL, so an error in the query is not repeated on both sides. A failed QVERIFY leaves only
    // this function, which is why callers ask QTest::currentTestFailed afterwards.
    const StatementRows rows = db.runStatement(incomeStatement(), year, month, branch);
    const ResultLineOracle oracle(db, year, month, branchCode(branch));
    const QString where = QStringLiteral(" (%1-%2, branch %3)\n").arg(year, month).arg(branch);
    for (const ResultLine& line : resultLines()) {
        bool found = false;
        const OptionalAmount total = totalOf(rows, line.code, &found);
        // Checked before the amounts, because a missing line would otherwise pass as equal
        // wherever the oracle expects NULL.
        QVERIFY2(found, qPrintable(line.code + where + describeRows(rows)));
        const OptionalAmount expected = oracle.resultLine(line.expenses, line.income);
        QVERIFY2(total == expected, qPrintable(line.code +
                                               QStringLiteral(": got %1, expected %2")
                                                   .arg(amountText(total), amountText(expected)) +
                                               where));
    }
    bool found = false;
    // Checked apart from the table, as the cost of sales has its own rule for a merchandise
    // transfer of zero.
    const OptionalAmount cost = totalOf(rows, QStringLiteral("40300000000"), &found);
    QVERIFY(found);
    QVERIFY2(cost == oracle.costOfSales(),
             qPrintable(QStringLiteral("40300000000: got %1, expected %2")
                            .arg(amountText(cost), amountText(oracle.costOfSales())) +
                        where));
}

// A seeded journal over the chart: every kind, two years, both branches,
// months with and without their leading zero, some NULL sides.
void addRandomJournal(FixtureDatabase& db, unsigned seed, int count) {
    // The generator's sequence is fixed by the C++ standard, and the values are reduced with a
    // plain remainder rather than a standard distribution, whose results may differ between
    // libraries. A seed thus gives the same journal on each platform.
    std::mt19937 random(seed);
    const std::vector<FixtureAccount> accounts = chart();
    const QStringList kinds{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"),
                            QStringLiteral("7")};
    // "7" is the month without its leading zero. Joined to the year it falls outside the periods
    // of 2026 that are tested, so these entries check that both readings leave them out.
    const QStringList months{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                             QStringLiteral("06"), QStringLiteral("11"), QStringLiteral("12"),
                             QStringLiteral("7")};
    // Returns 0 to n - 1; n must be positive, as the remainder by zero is undefined.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto side = [&]() -> QVariant {
        // Of 20 equally likely rolls, 0 gives NULL, 1 to 7 give zero and the other 12 give an
        // amount. NULL and zero are frequent enough to reach the places where the two must be kept
        // apart.
        const int roll = pick(20);
        if (roll == 0)
            return QVariant();
        if (roll < 8)
            return sqlValue(0);
        // Amounts run from -200 to 1799, so some are negative and sums may cancel or change sign.
        return sqlValue(pick(2000) - 200);
    };
    for (int i = 0; i < count; ++i) {
        // The draws below all come from one sequence, so changing their order or adding one
        // changes every later entry of the seed.
        FixtureEntry e;
        e.code = accounts.at(pick(int(accounts.size()))).code;
        e.cr = side();
        e.dr = side();
        e.kind = kinds.at(pick(int(kinds.size())));
        e.year = pick(4) == 0 ? QStringLiteral("2025") : QStringLiteral("2026");
        e.month = months.at(pick(int(months.size())));
        e.branch = pick(3) == 0 ? QStringLiteral("00001") : QStringLiteral("00000");
        db.addEntry(e);
    }
}

} // namespace

// Qt Test finds the slots by name and calls the slot ending in _data first, to set up the rows
// that the test of the same name then fetches. Most tests get a row for each backend; writtenForm
// has no data and runs once.
class IncomeStatementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statement_data();
    void statement();
    void displayNames_data() { addBackendRows(); }
    void displayNames();
    void withoutHeadingAccounts_data() { addBackendRows(); }
    void withoutHeadingAccounts();
    void linesOutsideTheSelectionChangeNothing_data() { addBackendRows(); }
    void linesOutsideTheSelectionChangeNothing();
    void resultLinesFollowTheirDefinition_data();
    void resultLinesFollowTheirDefinition();
    void demoCompany_data() { addBackendRows(); }
    void demoCompany();
    void writtenForm();
    void renderedText_data() { addGoldenDialectRows(); }
    void renderedText();
};

// The names are passed in the order of cases(), since the test receives only the position of its
// case.
void IncomeStatementTest::statement_data() {
    QStringList names;
    for (const Case& c : cases())
        names << c.name;
    addBackendRows(names);
}

void IncomeStatementTest::statement() {
    QFETCH(QString, backend);
    QFETCH(int, index);
    // The list is built again and the case copied out of it, so the row's index must refer to the
    // same order as in statement_data.
    const Case c = cases().at(size_t(index));
    FixtureDatabase db(backend);
    prepare(db, c);
    // The return after the expected exception matters: without it the statement would be run a
    // second time and the test would end in an error.
    if (!c.withChart && c.extraAccounts.empty()) {
        // No account at all: refused, rather than a statement of headings.
        QVERIFY_THROWS_EXCEPTION(
            Error, db.runStatement(incomeStatement(), QStringLiteral("2026"), c.month, c.branch));
        return;
    }
    const StatementRows rows =
        db.runStatement(incomeStatement(), QStringLiteral("2026"), c.month, c.branch);
    const std::vector<Line> actual = linesOf(rows);
    const std::vector<Line> expected = expectedStatement(c);
    QVERIFY2(actual == expected, qPrintable(describeMismatch(actual, expected)));
    // The preparation is undone: no heading row is left behind.
    QCOMPARE(db.count(QStringLiteral("SERIAL_NO IS NULL")), 0);
}

void IncomeStatementTest::displayNames() {
    QFETCH(QString, backend);
    FixtureDatabase db(backend);
    for (const FixtureAccount& a : chart())
        db.addAccount(a);
    // One sale is enough to bring up the sales section and its item, which are listed only when
    // they are not zero. The other names looked up belong to lines that appear even in a quiet
    // period.
    db.addEntry(credit(sales, 100));
    const StatementRows rows =
        db.runStatement(incomeStatement(), QStringLiteral("2026"), QStringLiteral("12"));
    // clang-format off
    const std::map<QString, QString> names{
        {QStringLiteral("40200000000"), QStringLiteral("Ⅰ. 매출액")},
        {sales,                         QStringLiteral("상품매출")},
        {QStringLiteral("40300000000"), QStringLiteral("Ⅱ. 매출원가")},
        {QStringLiteral("40301003000"), QStringLiteral("당기상품매입액")},
        {QStringLiteral("40601000000"), QStringLiteral("Ⅲ. 매출총이익")},
        {QStringLiteral("40701000000"), QStringLiteral("Ⅳ. 일반관리비")},
        {QStringLiteral("41501000000"), QStringLiteral("ⅩⅡ. 법인세등")},
        {QStringLiteral("41600000000"), QStringLiteral("ⅩⅢ. 당기순이익")},
    };
    // clang-format on
    for (const auto& [code, name] : names) {
        // A structured binding named in an init-capture, not captured
        // itself: older compilers (Clang before 16) refuse the latter.
        const auto row =
            std::find_if(rows.begin(), rows.end(),
                         [&wanted = code](const StatementRow& r) { return r.code == wanted; });
        // Has to come before the name is compared, since the iterator cannot be dereferenced if
        // the line is missing.
        QVERIFY2(row != rows.end(),
                 qPrintable(code + QStringLiteral(" missing\n") + describeRows(rows)));
        QCOMPARE(row->name, name);
    }
}

void IncomeStatementTest::withoutHeadingAccounts() {
    // Without a preparation run only the lines of real accounts remain; the
    // sales account gets its balance type by hand here.
    QFETCH(QString, backend);
    FixtureDatabase db(backend);
    for (const FixtureAccount& a : chart())
        db.addAccount(a);
    db.connection().execute(
        QStringLiteral("UPDATE TEST_AC_CODE SET JAN_CHECK = '50' WHERE AC_CODE = '40201001000'"));
    // The transfer of 300 and the purchase of 100 feed heading lines only, so neither may appear
    // in the result. Salaries are listed without a balance type set by hand, unlike sales.
    db.addEntries({credit(sales, 1000), debit(salaries, 500), debit(costOfMerchandise, 300),
                   debit(merchandise, 100, "5")});
    // Runs the selects directly on the tables instead of through runStatement, which would do the
    // preparation that this test leaves out.
    const StatementRows rows = runInPlace(
        db.connection(), StatementQuery(incomeStatement().branchSelects),
        Period::fromSelectorTexts(QStringLiteral("2026"), QStringLiteral("12")), branchCode(0));
    const std::vector<Line> actual = linesOf(rows);
    const std::vector<Line> expected{{sales, 1000, 0}, {salaries, 500, 0}};
    QVERIFY2(actual == expected, qPrintable(describeMismatch(actual, expected)));
}

void IncomeStatementTest::linesOutsideTheSelectionChangeNothing() {
    QFETCH(QString, backend);
    checkLinesOutsideTheSelectionChangeNothing(backend, incomeStatement(), chart(), 1);
}

void IncomeStatementTest::resultLinesFollowTheirDefinition_data() {
    // The position of a name becomes the seed less one, so "seed 1" is index 0.
    addBackendRows({QStringLiteral("seed 1"), QStringLiteral("seed 2"), QStringLiteral("seed 3")});
}

void IncomeStatementTest::resultLinesFollowTheirDefinition() {
    QFETCH(QString, backend);
    QFETCH(int, index);
    FixtureDatabase db(backend);
    for (const FixtureAccount& a : chart())
        db.addAccount(a);
    addRandomJournal(db, unsigned(index + 1), 150);
    // One journal serves four runs, two periods by two branches. Each run must leave the tables as
    // it found them, or the next would be compared against a changed journal.
    for (const QString& month : {QStringLiteral("03"), QStringLiteral("12")})
        for (int branch : {0, 1}) {
            checkResultLines(db, QStringLiteral("2026"), month, branch);
            if (QTest::currentTestFailed())
                return;
        }
}

void IncomeStatementTest::demoCompany() {
    QFETCH(QString, backend);
    FixtureDatabase db(backend);
    DemoOptions options;
    // Seed and date are fixed, so the demo data does not depend on the day the test is run.
    options.seed = 7;
    options.entries = 3000;
    options.fromYear = 2025;
    options.today = QDate(2026, 9, 30);
    QVERIFY(DemoCompany(options).write(db.connection()) > 0);
    // One full year and one that stops at June, although the demo's date is in September, so that
    // the end of the period is tested with this data too.
    for (const auto& [year, month] : {std::pair{QStringLiteral("2025"), QStringLiteral("12")},
                                      std::pair{QStringLiteral("2026"), QStringLiteral("06")}})
        for (int branch : {0, 1}) {
            checkResultLines(db, year, month, branch);
            if (QTest::currentTestFailed())
                return;
        }
    // The demo books sales, cost of sales and expenses: the statement has
    // items under each, not only its fixed lines.
    const StatementRows rows =
        db.runStatement(incomeStatement(), QStringLiteral("2025"), QStringLiteral("12"));
    for (const QString& prefix : {QStringLiteral("40201"), QStringLiteral("40701")}) {
        const bool hasItem = std::any_of(rows.begin(), rows.end(), [&](const StatementRow& r) {
            // Headings are excluded because a section can be listed without any item: 40701000000
            // is there even in a quiet period and starts with the same prefix.
            return r.code.startsWith(prefix) && !r.isHeading();
        });
        QVERIFY2(hasItem,
                 qPrintable(prefix + QStringLiteral(" items missing\n") + describeRows(rows)));
    }
}

void IncomeStatementTest::writtenForm() {
    // Looks at the text of the query only; no database is opened. An empty list means that no
    // fault was found, and otherwise the test prints them one to a line.
    const QStringList faults =
        writtenFormFaults(StatementQuery(incomeStatement().branchSelects).text());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void IncomeStatementTest::renderedText() {
    QFETCH(int, dialect);
    // The dialect travels through the data table as an int and is turned back into the enum here.
    // GOLDEN_DIR must be defined by the build as a string literal, or QStringLiteral will not
    // compile.
    checkRenderedStatement(incomeStatement(), SqlDialect(dialect), QStringLiteral(GOLDEN_DIR));
}

// Provides main with a core application and no GUI, so the test needs no display. The moc include
// after it is required because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(IncomeStatementTest)
#include "IncomeStatementTest.moc"
