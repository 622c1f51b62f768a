// The balance sheet of balstmt on small journals: every line it returns,
// with NULL kept apart from 0, on every test backend; and, over random
// journals, the group, section and grand totals against a plain
// recomputation from the journal.
#include "BalanceSheet.h"
#include "DemoCompany.h"
#include "ExpectedLines.h"
#include "FixtureDatabase.h"
#include "StatementChecks.h"
#include "StatementQuery.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <map>

namespace {

// Accounts of the chart that the preparation run gives a balance type, by
// class or by its lists.
namespace acc {
// The number after each code is the balance type, the same one that randomChart() lists for the
// oracle. The type decides whether and where the sheet reads an account, so a code changed here
// needs its type there checked as well.
const QString cash = QStringLiteral("10101001000");              // 10
const QString receivable = QStringLiteral("10101040000");        // 30
const QString allowance = QStringLiteral("10101041000");         // 70, of the receivable
const QString goods = QStringLiteral("10102001000");             // 10, merchandise
const QString goodsReturns = QStringLiteral("10102002000");      // 17, names goods
const QString goodsDiscounts = QStringLiteral("10102003000");    // 17, names goods
const QString dutyRefund = QStringLiteral("10102004000");        // 15
const QString investment = QStringLiteral("10201025000");        // 20
const QString discount = QStringLiteral("10201026000");          // 23, of the investment
const QString badDebt = QStringLiteral("10201027000");           // 25, of the investment
const QString pension = QStringLiteral("10201044000");           // 27
const QString building = QStringLiteral("10202001000");          // 10
const QString deferredAsset = QStringLiteral("10204001000");     // 10
const QString payable = QStringLiteral("20101001000");           // 50
const QString bond = QStringLiteral("20201001000");              // 60
const QString bondDiscount = QStringLiteral("20201002000");      // 65, of the bond
const QString retirement = QStringLiteral("20201014000");        // 80
const QString deferredLiability = QStringLiteral("20301001000"); // 50
const QString stock = QStringLiteral("30101001000");             // 50
const QString surplus = QStringLiteral("30201001000");           // 50
const QString priorLoss = QStringLiteral("30301033000");         // capital 10
const QString carried = QStringLiteral("30301042000");           // capital 70
const QString adjustment = QStringLiteral("30401001000");        // 50
const QString sales = QStringLiteral("40201001000");             // income, never read here
const QString unclassified = QStringLiteral("10101002000");      // no Code_Kubun, stays 99
} // namespace acc

// The line that pension rows move to when the retirement allowance has a balance. No chart in this
// test has an account with this code: the statement makes the line itself, under the long-term
// liabilities.
const QString conversionLine = QStringLiteral("20201015000");

using Line = ExpectedLine;

// Sets the code only; the name and the classification stay at the fixture's defaults.
FixtureAccount account(const QString& code) {
    return FixtureAccount{code};
}

// An invalid QVariant is stored as NULL, which leaves the account without a class of its own.
FixtureAccount unclassifiedAccount(const QString& code) {
    FixtureAccount a{code};
    a.codeKubun = QVariant();
    return a;
}

// Takes the columns in the order CR_AMT, DR_AMT, which means the debit side first. Passing none()
// keeps a column NULL, where debit() and credit() put 0 on the side they do not use. The two
// differ: one NULL makes the whole difference of the row NULL.
FixtureEntry amounts(const QString& code, const OptionalAmount& cr, const OptionalAmount& dr) {
    FixtureEntry e;
    e.code = code;
    e.cr = sqlValue(cr);
    e.dr = sqlValue(dr);
    return e;
}

// CR_AMT holds the debit side and DR_AMT the credit side of an entry.
FixtureEntry debit(const QString& code, const Amount& amount) {
    return amounts(code, amount, 0);
}
FixtureEntry credit(const QString& code, const Amount& amount) {
    return amounts(code, 0, amount);
}

// Works on a copy, so it can wrap debit(), credit() or amounts() within a case. Entries that are
// not wrapped keep the fixture's own period and branch, which the cases count on being read for
// December 2026 and the first branch.
FixtureEntry in(FixtureEntry e, const QString& year, const QString& month,
                const QString& branch = QStringLiteral("00000")) {
    e.year = year;
    e.month = month;
    e.branch = branch;
    return e;
}

// What a period without journal rows shows when the chart has no
// carried-forward retained earnings account.
std::vector<Line> emptySheet() {
    // clang-format off
    return {
        {QStringLiteral("10000000000"), 0, 0},      {QStringLiteral("10101000000"), 0, 0},
        {QStringLiteral("10102000000"), 0, 0},      {QStringLiteral("10201000000"), 0, 0},
        {QStringLiteral("10202000000"), 0, 0},      {QStringLiteral("10203000000"), 0, 0},
        {QStringLiteral("10909000000"), 0, none()}, {QStringLiteral("20000000000"), 0, 0},
        {QStringLiteral("20100000000"), 0, 0},      {QStringLiteral("20200000000"), 0, 0},
        {QStringLiteral("20909000000"), 0, none()}, {QStringLiteral("30000000000"), 0, 0},
        {QStringLiteral("30100000000"), 0, 0},      {QStringLiteral("30200000000"), 0, 0},
        {QStringLiteral("30300000000"), 0, 0},      {QStringLiteral("30400000000"), 0, 0},
        {QStringLiteral("30509000000"), 0, none()}, {QStringLiteral("30609000000"), 0, none()},
    };
    // clang-format on
}

// One row of sheet(). The last two members have defaults, so a case names a month or a branch only
// when it is about one. The branch is an index: 1 selects the rows posted with 00001.
struct SheetCase {
    const char* name;
    std::vector<FixtureAccount> accounts;
    std::vector<FixtureEntry> entries;
    std::vector<Line> lines; // added to the empty sheet, or replacing its line of that code
    QStringList absent;      // lines of the empty sheet that must be missing
    QString month = QStringLiteral("12");
    int branch = 0;
};

// The asset total and the totals of the other side, for a sheet whose
// asset side sums to `assets` and whose other side has no rows.
std::vector<Line> balancedBy(const Amount& assets) {
    // With nothing on the other side the whole asset sum becomes the balancing figure, so the
    // capital total and the grand total both equal it. The liability total is not listed and stays
    // as the empty sheet has it.
    return {{QStringLiteral("10909000000"), 0, assets},
            {QStringLiteral("30509000000"), 0, assets},
            {QStringLiteral("30609000000"), 0, assets}};
}

// A group line has the first five digits of its accounts and a section line the first three,
// filled up with zeros: 10101040000 counts in 10101000000 and in 10100000000.
const QString currentAssets = QStringLiteral("10100000000");
const QString quickAssets = QStringLiteral("10101000000");
const QString inventories = QStringLiteral("10102000000");
const QString fixedAssets = QStringLiteral("10200000000");
const QString investments = QStringLiteral("10201000000");
const QString deferredAssets = QStringLiteral("10204000000");
const QString longTermLiabilities = QStringLiteral("20200000000");
const QString deferredLiabilities = QStringLiteral("20300000000");
const QString currentLiabilities = QStringLiteral("20100000000");
const QString capitalStock = QStringLiteral("30100000000");
const QString retainedEarnings = QStringLiteral("30300000000");
// The totals have codes of their own that no account's leading digits lead to, so the oracle fills
// them separately.
const QString assetTotal = QStringLiteral("10909000000");
const QString liabilityTotal = QStringLiteral("20909000000");
const QString capitalTotal = QStringLiteral("30509000000");
const QString grandTotal = QStringLiteral("30609000000");

// clang-format off
const std::vector<SheetCase>& sheetCases() {
    // A case lists only what differs from the empty sheet. The type std::vector<Line> is spelled
    // out before a plus because a braced list cannot be an operand. In a line the first amount is
    // the subtotal and the second the total: a receivable of 600000 with an allowance of 6000
    // shows 600000 as its subtotal, and the allowance line carries 600000 - 6000 = 594000 as its
    // total. sheet_data() passes on a case's position, so cases can be added anywhere.
    static const std::vector<SheetCase> cases = {
        // An account the sheet does not read: a master without any
        // account is refused before the sheet runs.
        {"empty journal shows the heading lines only",
         {{QStringLiteral("40201001000"), QStringLiteral("상품매출")}}, {}, {}, {}},
        {"empty journal with a carried-forward account shows it and zero capital totals",
         {account(acc::carried)},
         {},
         {{acc::carried, 0, 0}, {capitalTotal, 0, 0}, {grandTotal, 0, 0}},
         {}},
        {"ordinary asset shows its debit balance in the total column",
         {account(acc::cash)},
         {debit(acc::cash, 100), credit(acc::cash, 30)},
         std::vector<Line>{{acc::cash, 0, 70}, {quickAssets, 0, 70}, {currentAssets, 0, 70}} + balancedBy(70),
         {}},
        {"asset whose rows net to zero has no line but its group shows 0",
         {account(acc::cash)},
         {debit(acc::cash, 100), credit(acc::cash, 100)},
         std::vector<Line>{{quickAssets, 0, 0}, {currentAssets, 0, 0}} + balancedBy(0),
         {}},
        {"allowance with a balance moves its asset to the subtotal column",
         {account(acc::receivable), account(acc::allowance)},
         {debit(acc::receivable, 600000), credit(acc::allowance, 6000)},
         std::vector<Line>{{acc::receivable, 600000, 0},
               {acc::allowance, 6000, 594000},
               {quickAssets, 0, 594000},
               {currentAssets, 0, 594000}} +
              balancedBy(594000),
         {}},
        {"allowance netting to zero in the period counts as no balance",
         {account(acc::receivable), account(acc::allowance)},
         {debit(acc::receivable, 600000), credit(acc::allowance, 6000), debit(acc::allowance, 6000),
          in(credit(acc::allowance, 500), "2026", "03", "00001"),
          in(credit(acc::allowance, 700), "2025", "12")},
         std::vector<Line>{{acc::receivable, 0, 600000}, {quickAssets, 0, 600000}, {currentAssets, 0, 600000}} +
              balancedBy(600000),
         {}},
        {"allowance with a balance while its asset has no rows",
         {account(acc::receivable), account(acc::allowance)},
         {credit(acc::allowance, 6000)},
         std::vector<Line>{{acc::allowance, 6000, -6000}, {quickAssets, 0, -6000}, {currentAssets, 0, -6000}} +
              balancedBy(-6000),
         {}},
        {"returns and discounts reduce the inventory line they name",
         {account(acc::goods), account(acc::goodsReturns), account(acc::goodsDiscounts)},
         {debit(acc::goods, 500000), credit(acc::goodsReturns, 20000),
          credit(acc::goodsDiscounts, 5000)},
         std::vector<Line>{{acc::goods, 0, 475000}, {inventories, 0, 475000}, {currentAssets, 0, 475000}} +
              balancedBy(475000),
         {}},
        {"returns alone give the inventory line a negative total",
         {account(acc::goods), account(acc::goodsReturns)},
         {credit(acc::goodsReturns, 20000)},
         std::vector<Line>{{acc::goods, 0, -20000}, {inventories, 0, -20000}, {currentAssets, 0, -20000}} +
              balancedBy(-20000),
         {}},
        {"returns naming an inventory account missing from the chart stay in the totals only",
         {account(acc::goodsReturns)},
         {credit(acc::goodsReturns, 20000)},
         std::vector<Line>{{inventories, 0, -20000}, {currentAssets, 0, -20000}} + balancedBy(-20000),
         {}},
        {"customs duty refunds are left out of the whole sheet",
         {account(acc::cash), account(acc::dutyRefund)},
         {debit(acc::dutyRefund, 3000), debit(acc::cash, 100)},
         std::vector<Line>{{acc::cash, 0, 100}, {quickAssets, 0, 100}, {currentAssets, 0, 100}} +
              balancedBy(100),
         {}},
        {"investment with discount and allowance nets on the allowance line",
         {account(acc::investment), account(acc::discount), account(acc::badDebt)},
         {debit(acc::investment, 100000), credit(acc::discount, 8000), credit(acc::badDebt, 2000)},
         std::vector<Line>{{acc::investment, 100000, 0},
               {acc::discount, 8000, 0},
               {acc::badDebt, 2000, 90000},
               {investments, 0, 90000},
               {fixedAssets, 0, 90000}} +
              balancedBy(90000),
         {}},
        {"investment with a discount only nets on the discount line",
         {account(acc::investment), account(acc::discount), account(acc::badDebt)},
         {debit(acc::investment, 100000), credit(acc::discount, 8000)},
         std::vector<Line>{{acc::investment, 100000, 0},
               {acc::discount, 8000, 92000},
               {investments, 0, 92000},
               {fixedAssets, 0, 92000}} +
              balancedBy(92000),
         {}},
        {"investment with an allowance only nets on the allowance line",
         {account(acc::investment), account(acc::discount), account(acc::badDebt)},
         {debit(acc::investment, 100000), credit(acc::badDebt, 2000)},
         std::vector<Line>{{acc::investment, 100000, 0},
               {acc::badDebt, 2000, 98000},
               {investments, 0, 98000},
               {fixedAssets, 0, 98000}} +
              balancedBy(98000),
         {}},
        {"discount and allowance cancelling each other leave the investment in the total column",
         {account(acc::investment), account(acc::discount), account(acc::badDebt)},
         {debit(acc::investment, 100000), credit(acc::discount, 5000), debit(acc::badDebt, 5000)},
         std::vector<Line>{{acc::investment, 0, 100000},
               {acc::discount, 5000, 0},
               {acc::badDebt, -5000, 100000},
               {investments, 0, 100000},
               {fixedAssets, 0, 100000}} +
              balancedBy(100000),
         {}},
        {"discount with a balance while its investment has no rows",
         {account(acc::investment), account(acc::discount), account(acc::badDebt)},
         {credit(acc::discount, 8000)},
         std::vector<Line>{{acc::discount, 8000, -8000}, {investments, 0, -8000}, {fixedAssets, 0, -8000}} +
              balancedBy(-8000),
         {}},
        {"retirement allowance and pension conversion both with a balance",
         {account(acc::bond), account(acc::bondDiscount), account(acc::retirement),
          account(acc::pension), account(acc::priorLoss), account(acc::carried)},
         {credit(acc::bond, 1000000), debit(acc::bondDiscount, 50000),
          credit(acc::retirement, 300000), debit(acc::pension, 20000),
          debit(acc::priorLoss, 10000)},
         {{acc::bond, 1000000, 0},
          {acc::bondDiscount, 50000, 950000},
          {acc::retirement, 300000, 0},
          {conversionLine, 20000, 280000},
          {longTermLiabilities, 0, 1230000},
          {liabilityTotal, 0, 1230000},
          {acc::priorLoss, 0, 10000},
          {acc::carried, 0, -1220000},
          {retainedEarnings, 0, -1230000},
          {capitalTotal, 0, -1230000},
          {grandTotal, 0, 0}},
         {}},
        {"retirement allowance with a balance while the conversion has no rows",
         {account(acc::cash), account(acc::retirement), account(acc::pension),
          account(acc::carried)},
         {credit(acc::retirement, 300000), debit(acc::cash, 300000)},
         {{acc::cash, 0, 300000},
          {quickAssets, 0, 300000},
          {currentAssets, 0, 300000},
          {assetTotal, 0, 300000},
          {acc::retirement, 0, 300000},
          {longTermLiabilities, 0, 300000},
          {liabilityTotal, 0, 300000},
          {acc::carried, 0, 0},
          {capitalTotal, 0, 0},
          {grandTotal, 0, 300000}},
         {}},
        {"conversion stands among the assets while the retirement allowance nets to zero",
         {account(acc::retirement), account(acc::pension), account(acc::carried)},
         {debit(acc::pension, 20000), credit(acc::retirement, 500), debit(acc::retirement, 500)},
         {{acc::pension, 0, 20000},
          {investments, 0, 20000},
          {fixedAssets, 0, 20000},
          {assetTotal, 0, 20000},
          {liabilityTotal, 0, 0},
          {acc::carried, 0, 20000},
          {retainedEarnings, 0, 20000},
          {capitalTotal, 0, 20000},
          {grandTotal, 0, 20000}},
         {}},
        {"conversion stands among the assets while the retirement allowance has no period rows",
         {account(acc::retirement), account(acc::pension), account(acc::carried)},
         {debit(acc::pension, 20000), in(credit(acc::retirement, 300000), "2025", "12")},
         {{acc::pension, 0, 20000},
          {investments, 0, 20000},
          {fixedAssets, 0, 20000},
          {assetTotal, 0, 20000},
          {acc::carried, 0, 20000},
          {retainedEarnings, 0, 20000},
          {capitalTotal, 0, 20000},
          {grandTotal, 0, 20000}},
         {}},
        {"conversion and retirement allowance both netting to zero",
         {account(acc::retirement), account(acc::pension)},
         {debit(acc::pension, 100), credit(acc::pension, 100), credit(acc::retirement, 5),
          debit(acc::retirement, 5)},
         {{fixedAssets, 0, 0},
          {assetTotal, 0, 0},
          {liabilityTotal, 0, 0},
          {capitalTotal, 0, 0},
          {grandTotal, 0, 0}},
         {}},
        {"an empty amount counts as zero in the retirement allowance test only",
         {account(acc::retirement), account(acc::pension)},
         {amounts(acc::retirement, none(), 300000), debit(acc::pension, 20000)},
         {{conversionLine, 20000, -20000},
          {longTermLiabilities, 0, -20000},
          {liabilityTotal, 0, -20000},
          {capitalTotal, 0, 20000},
          {grandTotal, 0, 0}},
         {}},
        {"rows with an empty amount give a section line an empty total",
         {account(acc::cash)},
         {amounts(acc::cash, 100, none())},
         {{currentAssets, 0, none()}},
         {}},
        {"contra account netting to zero leaves the liability in the total column",
         {account(acc::bond), account(acc::bondDiscount)},
         {credit(acc::bond, 1000000), debit(acc::bondDiscount, 500),
          credit(acc::bondDiscount, 500)},
         {{acc::bond, 0, 1000000},
          {longTermLiabilities, 0, 1000000},
          {liabilityTotal, 0, 1000000},
          {capitalTotal, 0, -1000000},
          {grandTotal, 0, 0}},
         {}},
        {"contra account with a balance while its liability has no rows",
         {account(acc::bond), account(acc::bondDiscount)},
         {debit(acc::bondDiscount, 50000)},
         {{acc::bondDiscount, 50000, -50000},
          {longTermLiabilities, 0, -50000},
          {liabilityTotal, 0, -50000},
          {capitalTotal, 0, 50000},
          {grandTotal, 0, 0}},
         {}},
        {"balancing figure on the carried-forward line, its own rows never read",
         {account(acc::cash), account(acc::payable), account(acc::stock), account(acc::priorLoss),
          account(acc::carried)},
         {debit(acc::cash, 2000000), credit(acc::payable, 1200000), credit(acc::stock, 500000),
          debit(acc::priorLoss, 10000), credit(acc::carried, 99999), debit(acc::carried, 1)},
         {{acc::cash, 0, 2000000},
          {quickAssets, 0, 2000000},
          {currentAssets, 0, 2000000},
          {assetTotal, 0, 2000000},
          {acc::payable, 0, 1200000},
          {currentLiabilities, 0, 1200000},
          {liabilityTotal, 0, 1200000},
          {acc::stock, 0, 500000},
          {capitalStock, 0, 500000},
          {acc::priorLoss, 0, 10000},
          {acc::carried, 0, 310000},
          {retainedEarnings, 0, 300000},
          {capitalTotal, 0, 800000},
          {grandTotal, 0, 2000000}},
         {}},
        {"deferred assets and deferred liabilities appear only with rows",
         {account(acc::deferredAsset), account(acc::deferredLiability)},
         {credit(acc::deferredLiability, 700), debit(acc::deferredAsset, 300)},
         {{acc::deferredAsset, 0, 300},
          {deferredAssets, 0, 300},
          {fixedAssets, 0, 300},
          {assetTotal, 0, 300},
          {acc::deferredLiability, 0, 700},
          {deferredLiabilities, 0, 700},
          {liabilityTotal, 0, 700},
          {capitalTotal, 0, -400},
          {grandTotal, 0, 300}},
         {}},
        {"the period runs from January to the selected month of the selected year",
         {account(acc::cash)},
         {in(debit(acc::cash, 100), "2026", "01"), in(debit(acc::cash, 10), "2026", "06"),
          in(debit(acc::cash, 1000), "2026", "07"), in(debit(acc::cash, 5000), "2026", "7"),
          in(debit(acc::cash, 20000), "2025", "12"), in(debit(acc::cash, 300000), "2025", "06")},
         std::vector<Line>{{acc::cash, 0, 110}, {quickAssets, 0, 110}, {currentAssets, 0, 110}} +
              balancedBy(110),
         {},
         QStringLiteral("06")},
        {"month 01 reads January alone",
         {account(acc::cash)},
         {in(debit(acc::cash, 100), "2026", "01"), in(debit(acc::cash, 7), "2026", "02")},
         std::vector<Line>{{acc::cash, 0, 100}, {quickAssets, 0, 100}, {currentAssets, 0, 100}} +
              balancedBy(100),
         {},
         QStringLiteral("01")},
        {"the second branch reads its own rows only",
         {account(acc::cash)},
         {in(debit(acc::cash, 100), "2026", "03", "00000"),
          in(debit(acc::cash, 7), "2026", "03", "00001")},
         std::vector<Line>{{acc::cash, 0, 7}, {quickAssets, 0, 7}, {currentAssets, 0, 7}} + balancedBy(7),
         {},
         QStringLiteral("12"),
         1},
        {"codes stored or posted with a trailing blank make one line",
         {account(acc::cash + u' '), account(acc::receivable + u' '), account(acc::allowance)},
         {debit(acc::cash, 100), debit(acc::receivable, 600000),
          credit(acc::allowance + u' ', 6000)},
         std::vector<Line>{{acc::cash, 0, 100},
               {acc::receivable, 600000, 0},
               {acc::allowance, 6000, 594000},
               {quickAssets, 0, 594100},
               {currentAssets, 0, 594100}} +
              balancedBy(594100),
         {}},
        {"unclassified accounts take part only when listed",
         {unclassifiedAccount(acc::cash), unclassifiedAccount(acc::receivable)},
         {debit(acc::cash, 100), debit(acc::receivable, 50)},
         std::vector<Line>{{acc::receivable, 0, 50}, {quickAssets, 0, 50}, {currentAssets, 0, 50}} +
              balancedBy(50),
         {}},
    };
    return cases;
}
// clang-format on

std::vector<Line> expectedLines(const SheetCase& c) {
    return overlay(emptySheet(), c.lines, c.absent);
}

// ---------------------------------------------------------------------------
// Random journals and a recomputation of the totals from them.

struct ChartAccount {
    QString code;
    QString balanceType; // what the preparation run gives it
    // When false, the account goes into the database with a NULL Code_Kubun.
    bool classified = true;
};

// clang-format off
const std::vector<ChartAccount>& randomChart() {
    // Every type that the oracle's selections name occurs here at least once. The duty refund
    // (15), the sales account and the unclassified one (99) are there to be left out: no selection
    // takes them, so postings to them must not move any total. The oracle trusts these types, so
    // one that disagrees with the statement shows up as a wrong total.
    static const std::vector<ChartAccount> chart = {
        {acc::cash, "10"},
        {acc::receivable, "30"},
        {acc::allowance, "70"},
        {acc::goods, "10"},
        {acc::goodsReturns, "17"},
        {acc::dutyRefund, "15"},
        {acc::investment, "20"},
        {acc::discount, "23"},
        {acc::badDebt, "25"},
        {acc::pension, "27"},
        {acc::building, "10"},
        {acc::deferredAsset, "10"},
        {acc::payable, "50"},
        {acc::bond, "60"},
        {acc::bondDiscount, "65"},
        {acc::retirement, "80"},
        {acc::deferredLiability, "50"},
        {acc::stock, "50"},
        {acc::surplus, "50"},
        {acc::priorLoss, "10"},
        {acc::carried, "70"},
        {acc::adjustment, "50"},
        {acc::sales, "50"},
        {acc::unclassified, "99", false},
    };
    return chart;
}
// clang-format on

struct JournalRow {
    // Points into the static list of randomChart(), so it stays valid for the whole run.
    const ChartAccount* account;
    // The debit side, as in the fixture entries; dr below is the credit side.
    OptionalAmount cr;
    OptionalAmount dr;
    QString year;
    QString month;
    QString branch;
};

// A line as the statement folds it: present once any branch yields a row
// for it; its total is NULL while every such row carries NULL.
struct Figure {
    bool present = false;
    OptionalAmount total;
    // Adding NULL makes the line present but leaves its total as it was: NULL alone gives a line
    // with a NULL total, NULL and then 0 gives 0, and 5 and then NULL stays 5.
    void add(const OptionalAmount& value) {
        present = true;
        total = sqlSum({total, value});
    }
};

// Works out the summary lines straight from the journal, without SQL. The constructor keeps the
// rows of the period and the first branch, then compute() adds to each line what every branch of
// the statement would yield for it. figures() is complete as soon as the object exists. A code
// that is missing there must be missing from the sheet as well.
class TotalsOracle {
public:
    TotalsOracle(const std::vector<JournalRow>& journal, const QString& month, bool withCarried) {
        const QString from = QStringLiteral("202601");
        const QString to = QStringLiteral("2026") + month;
        for (const JournalRow& r : journal) {
            // Periods are compared as text, which matters for months without a leading zero. 20267
            // sorts after 202612 and is never read. 20261 sorts after 202601 but before 202610, so
            // it counts when the selected month is 10, 11 or 12, and not for an earlier one.
            const QString period = r.year + r.month;
            if (period >= from && period <= to && r.branch == QLatin1String("00000"))
                m_rows.push_back(&r);
        }
        // Has to follow the loop, since compute() reads only the rows kept in it.
        compute(withCarried);
    }

    const std::map<QString, Figure>& figures() const { return m_figures; }

private:
    // The balance seen from the debit side, CR_AMT less DR_AMT; credit() is the same with the sign
    // turned. Both are NULL when either amount is NULL, so such a row adds nothing to a sum.
    static OptionalAmount debit(const JournalRow& r) { return sqlDifference(r.cr, r.dr); }
    static OptionalAmount credit(const JournalRow& r) { return sqlDifference(r.dr, r.cr); }
    // The first digit of the code: 1 for assets, 2 for liabilities, 3 for capital; the sales
    // account starts with 4 and matches none of the selections.
    static QChar kind(const JournalRow& r) { return r.account->code.at(0); }
    static bool typeIn(const JournalRow& r, std::initializer_list<const char*> types) {
        for (const char* t : types)
            if (r.account->balanceType == QLatin1String(t))
                return true;
        return false;
    }

    using Select = std::function<bool(const JournalRow&)>;
    using Value = std::function<OptionalAmount(const JournalRow&)>;

    // A grouped branch: one row per line code with at least one row read.
    void grouped(int prefix, const QString& zeros, const Select& select, const Value& value) {
        // The rows are summed per line first, so a code gets one value from each call, as from a
        // GROUP BY. The prefix and the zeros have to add up to 11 characters: 5 + 6 for a group, 3
        // + 8 for a section.
        std::map<QString, Figure> groups;
        for (const JournalRow* r : m_rows)
            if (select(*r))
                groups[r->account->code.left(prefix) + zeros].add(value(*r));
        // A group whose rows are all NULL is added too, which makes its line present with a NULL
        // total. That is how a cash row with 100 and an empty amount gives 10100000000 a NULL
        // total.
        for (const auto& [code, figure] : groups)
            m_figures[code].add(figure.total);
    }

    // A branch without grouping: always one row.
    OptionalAmount fixed(const Select& select, const Value& value) const {
        // Without matching rows the result is NULL, like a SUM over nothing. A caller that adds it
        // still makes the line present, so the three totals exist even for an empty journal.
        Figure sum;
        for (const JournalRow* r : m_rows)
            if (select(*r))
                sum.add(value(*r));
        return sum.total;
    }

    // Each line collects its parts through add(), which skips NULL, so the order of the parts does
    // not matter. What matters is that every branch is added, even one without rows, because that
    // decides whether a line is present.
    void compute(bool withCarried) {
        // Type 27 is missing here because it can change sides and has its own selection; type 15
        // is missing because duty refunds stay out of the sheet.
        const auto asset = [](const JournalRow& r) {
            return kind(r) == u'1' && typeIn(r, {"10", "17", "20", "23", "25", "30", "70"});
        };
        const auto conversion = [](const JournalRow& r) {
            return kind(r) == u'1' && typeIn(r, {"27"});
        };
        // Liabilities and capital together, for the grand total and the balancing figure. Type 70
        // is not in the list, so rows posted to the carried-forward account are not read.
        const auto otherSide = [](const JournalRow& r) {
            return (kind(r) == u'2' || kind(r) == u'3') && typeIn(r, {"50", "60", "65", "80"});
        };
        const auto liability = [](const JournalRow& r) {
            return kind(r) == u'2' && typeIn(r, {"50", "60", "65", "80"});
        };
        const auto capital50 = [](const JournalRow& r) {
            return kind(r) == u'3' && typeIn(r, {"50"});
        };
        // Capital accounts with a debit balance, such as the prior loss. They are measured as
        // debits and taken off the capital.
        const auto capital10 = [](const JournalRow& r) {
            return kind(r) == u'3' && typeIn(r, {"10"});
        };

        // The credit balance of the retirement allowance with empty amounts
        // read as 0; no rows read as 0 too.
        Amount retirementCredit;
        for (const JournalRow* r : m_rows)
            if (r->account->code == acc::retirement)
                retirementCredit += orZero(r->dr) - orZero(r->cr);
        // Decides the side for all pension rows at once. A retirement allowance of 300000 moves
        // them to the liabilities; 500 credited and 500 debited make 0 and leave them among the
        // assets. A row with a NULL debit and a credit of 300000 counts as 300000 here, although
        // credit() makes it NULL in the totals.
        const bool conversionAmongAssets = retirementCredit.isZero();
        // Stands for the side that the conversion is not on. With it grouped() yields no line and
        // fixed() yields NULL, so the calls below need no case of their own.
        const auto never = [](const JournalRow&) { return false; };
        // The two lambdas have different types, so both are wrapped in Select to give the
        // conditional one type. Exactly one of the two selections takes the pension rows.
        const Select assetConversion = conversionAmongAssets ? Select(conversion) : Select(never);
        const Select liabilityConversion =
            conversionAmongAssets ? Select(never) : Select(conversion);

        // These lines appear with 0 even without rows. The group 10204 and the sections 101, 102
        // and 203 are not in the two lists, because the sheet shows them only when an account
        // below them has rows.
        for (const char* g : {"10101", "10102", "10201", "10202", "10203"})
            m_figures[QLatin1String(g) + QStringLiteral("000000")].add(Amount());
        for (const char* s : {"201", "202", "301", "302", "303", "304"})
            m_figures[QLatin1String(s) + QStringLiteral("00000000")].add(Amount());

        // The groups include returns and discounts, which come in as negative debits: goods of
        // 500000 less 20000 and 5000 give 475000.
        grouped(5, QStringLiteral("000000"), asset, debit);
        grouped(5, QStringLiteral("000000"), assetConversion, debit);
        // The asset sections have no zero row to start from. When all their rows are NULL they
        // show NULL, while a group such as 10101000000 shows 0.
        grouped(3, QStringLiteral("00000000"), asset, debit);
        grouped(3, QStringLiteral("00000000"), assetConversion, debit);
        // Both parts are added whether or not there are rows, so the asset total is on every
        // sheet; it is NULL only if both parts are.
        m_figures[assetTotal].add(fixed(asset, debit));
        m_figures[assetTotal].add(fixed(assetConversion, debit));

        // The conversion counts in full, whichever side it is on: 20000 more among the assets or
        // 20000 less among the liabilities leaves the same gap to be balanced.
        const OptionalAmount assetTerm =
            fixed([&](const JournalRow& r) { return asset(r) || conversion(r); }, debit);
        const OptionalAmount otherTerm = negated(fixed(otherSide, credit));
        const OptionalAmount capital10Term = fixed(capital10, debit);
        // What the capital needs for both sides to agree: assets less the other side, plus the
        // capital deductions, which the capital total takes off again. With cash of 2000000, a
        // payable of 1200000, stock of 500000 and a prior loss of 10000 it is 2000000 - 1700000 +
        // 10000 = 310000.
        Figure balancing;
        // The carried-forward account brings a row of 0. With an empty journal this makes the
        // capital and grand totals 0; without the account they are NULL.
        if (withCarried)
            balancing.add(Amount());
        balancing.add(assetTerm);
        balancing.add(otherTerm);
        balancing.add(capital10Term);

        // Covers the sections on both 2 and 3, while the deductions of capital accounts follow
        // with their sign turned: the prior loss of 10000 lowers 30300000000 by as much.
        grouped(3, QStringLiteral("00000000"), otherSide, credit);
        grouped(3, QStringLiteral("00000000"), capital10,
                [](const JournalRow& r) { return negated(debit(r)); });
        {
            // credit() of a pension debit is negative, so adding it lowers the section: a bond of
            // 950000 net and an allowance of 300000 less 20000 give 1230000.
            Figure deduction;
            for (const JournalRow* r : m_rows)
                if (liabilityConversion(*r))
                    deduction.add(credit(*r));
            if (deduction.present)
                m_figures[longTermLiabilities].add(deduction.total);
        }
        // The balancing figure belongs to the carried-forward account's line, so without that
        // account the section stays as it is. The capital total and the grand total below take the
        // figure in both cases.
        if (withCarried)
            m_figures[retainedEarnings].add(balancing.total);

        // The same amount that was taken off the section above. It has to come off the liability
        // total and the grand total too, or they would not agree with their sections.
        const OptionalAmount conversionDeduction = fixed(liabilityConversion, credit);
        m_figures[liabilityTotal].add(fixed(liability, credit));
        m_figures[liabilityTotal].add(conversionDeduction);

        // Stock, surplus and adjustment, less the deductions, plus the balancing figure. In the
        // example above this is 500000 - 10000 + 310000 = 800000.
        m_figures[capitalTotal].add(fixed(capital50, credit));
        m_figures[capitalTotal].add(negated(fixed(capital10, debit)));
        m_figures[capitalTotal].add(balancing.total);

        // Put together from its own parts and not from the two totals above it. The other side and
        // the deductions cancel against the balancing figure, which leaves the asset total:
        // 1700000 - 10000 + 310000 = 2000000.
        m_figures[grandTotal].add(fixed(otherSide, credit));
        m_figures[grandTotal].add(negated(fixed(capital10, debit)));
        m_figures[grandTotal].add(conversionDeduction);
        m_figures[grandTotal].add(balancing.total);
    }

    // Pointers into the caller's journal, followed only while the constructor runs.
    std::vector<const JournalRow*> m_rows;
    // Keyed by line code and filled by compute() alone.
    std::map<QString, Figure> m_figures;
};

// Every group, section and grand-total line of the sheet.
const QStringList& totalLineCodes() {
    // The headings 10000000000, 20000000000 and 30000000000 are not listed, since nothing is
    // summed into them. Lines that may be missing are listed as well, so that the test can also
    // tell when one appears without reason.
    static const QStringList codes = {
        QStringLiteral("10100000000"),
        QStringLiteral("10101000000"),
        QStringLiteral("10102000000"),
        QStringLiteral("10200000000"),
        QStringLiteral("10201000000"),
        QStringLiteral("10202000000"),
        QStringLiteral("10203000000"),
        QStringLiteral("10204000000"),
        assetTotal,
        QStringLiteral("20100000000"),
        QStringLiteral("20200000000"),
        QStringLiteral("20300000000"),
        liabilityTotal,
        QStringLiteral("30100000000"),
        QStringLiteral("30200000000"),
        QStringLiteral("30300000000"),
        QStringLiteral("30400000000"),
        capitalTotal,
        grandTotal,
    };
    return codes;
}

OptionalAmount randomAmount(QRandomGenerator& random) {
    // Out of 100 rolls 8 give NULL, 32 give 0 and 60 give 1 to 99999. Empty and zero amounts are
    // this frequent so that NULL totals and balances of zero turn up even in short journals.
    const int roll = random.bounded(100);
    if (roll < 8)
        return std::nullopt;
    if (roll < 40)
        return Amount();
    return random.bounded(1, 100000);
}

std::vector<JournalRow> randomJournal(QRandomGenerator& random, bool withCarried) {
    std::vector<const ChartAccount*> chart;
    // Leaves out the carried-forward account when the test leaves it out of the database, so that
    // no entry is posted to an account the chart does not have.
    for (const ChartAccount& a : randomChart())
        if (withCarried || a.code != acc::carried)
            chart.push_back(&a);
    std::vector<JournalRow> journal;
    // The upper bound is not included: 5 to 39 rows.
    const int size = random.bounded(5, 40);
    for (int i = 0; i < size; ++i) {
        // One draw after the other, in this order: the seeds name journals.
        const ChartAccount* account = chart.at(random.bounded(int(chart.size())));
        const OptionalAmount cr = randomAmount(random);
        const OptionalAmount dr = randomAmount(random);
        // About one row in five falls in the year before, which the oracle must leave out.
        const QString year =
            random.bounded(10) < 8 ? QStringLiteral("2026") : QStringLiteral("2025");
        const int month = random.bounded(1, 13);
        // About one month in twenty is written without its leading zero, as 7 instead of 07, to
        // try the text comparison of periods. From 10 on both forms are the same.
        const QString monthText = random.bounded(20) == 0
                                      ? QString::number(month)
                                      : QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        // About one row in five goes to the second branch, which is not selected.
        const QString branch =
            random.bounded(10) < 8 ? QStringLiteral("00000") : QStringLiteral("00001");
        journal.push_back({account, cr, dr, year, monthText, branch});
    }
    return journal;
}

} // namespace

// The object has no fields, so the tests share nothing through it; those that need data fill a
// database of their own. Most run once on each backend, and sheet() and totalsOfRandomJournals()
// also once for each case or seed. writtenForm() and renderedText() look only at the SQL text.
class BalanceSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sheet_data();
    void sheet();
    void emptySheetNamesItsLines_data() { addBackendRows(); }
    void emptySheetNamesItsLines();
    void linesOutsideTheSelectionChangeNothing_data() { addBackendRows(); }
    void linesOutsideTheSelectionChangeNothing();
    void totalsOfRandomJournals_data();
    void totalsOfRandomJournals();
    void demoCompanyBalances_data() { addBackendRows(); }
    void demoCompanyBalances();
    void writtenForm();
    void renderedText_data() { addGoldenDialectRows(); }
    void renderedText();
};

// The names go in the order of sheetCases(), because sheet() gets back only a position in that
// list and looks the case up with it.
void BalanceSheetTest::sheet_data() {
    QStringList names;
    for (const SheetCase& c : sheetCases())
        names << QString::fromUtf8(c.name);
    addBackendRows(names);
}

// The year is fixed at 2026, so a case varies only the month and the branch. The lines are
// compared as a whole and in order, so an extra line is as wrong as a missing one. Names are left
// to emptySheetNamesItsLines().
void BalanceSheetTest::sheet() {
    QFETCH(QString, backend);
    QFETCH(int, index);
    const SheetCase& c = sheetCases().at(size_t(index));
    FixtureDatabase db(backend);
    for (const FixtureAccount& a : c.accounts)
        db.addAccount(a);
    for (const FixtureEntry& e : c.entries)
        db.addEntry(e);
    const StatementRows rows =
        db.runStatement(balanceSheet(), QStringLiteral("2026"), c.month, c.branch);
    const std::vector<Line> expected = expectedLines(c);
    const std::vector<Line> actual = linesOf(rows);
    // Shows the differing lines of both sheets, which a bare comparison of two vectors would not.
    QVERIFY2(actual == expected, qPrintable(describeMismatch(actual, expected)));
}

void BalanceSheetTest::emptySheetNamesItsLines() {
    QFETCH(QString, backend);
    FixtureDatabase db(backend);
    // Gives the sheet its one account line, 30301042000. account() sets no name, so the line shows
    // the fixture's 계정; the journal stays empty, and the other 18 lines get their names without
    // any account.
    db.addAccounts({account(acc::carried)});
    const StatementRows rows =
        db.runStatement(balanceSheet(), QStringLiteral("2026"), QStringLiteral("12"));
    QStringList names;
    for (const StatementRow& r : rows)
        names << r.code + u' ' + r.name;
    // clang-format off
    const QStringList expected = {
        QStringLiteral("10000000000 자산"),
        QStringLiteral("10101000000 (1) 당좌자산"),
        QStringLiteral("10102000000 (2) 재고자산"),
        QStringLiteral("10201000000 (1) 투자자산"),
        QStringLiteral("10202000000 (2) 유형자산"),
        QStringLiteral("10203000000 (3) 무형자산"),
        QStringLiteral("10909000000 자산합계"),
        QStringLiteral("20000000000 부채"),
        QStringLiteral("20100000000 Ⅰ. 유동부채"),
        QStringLiteral("20200000000 Ⅱ. 고정부채"),
        QStringLiteral("20909000000 부채합계"),
        QStringLiteral("30000000000 자본"),
        QStringLiteral("30100000000 Ⅰ. 자본금"),
        QStringLiteral("30200000000 Ⅱ. 자본잉여금"),
        QStringLiteral("30300000000 Ⅲ. 이익잉여금"),
        QStringLiteral("30301042000 계정"),
        QStringLiteral("30400000000 Ⅳ. 자본조정"),
        QStringLiteral("30509000000 자본합계"),
        QStringLiteral("30609000000 부채와자본합계"),
    };
    // clang-format on
    QCOMPARE(names, expected);
}

void BalanceSheetTest::linesOutsideTheSelectionChangeNothing() {
    QFETCH(QString, backend);
    std::vector<FixtureAccount> chart;
    // The unclassified account has to stay without a class here too, or it would take part in the
    // sheet.
    for (const ChartAccount& a : randomChart())
        chart.push_back(a.classified ? account(a.code) : unclassifiedAccount(a.code));
    checkLinesOutsideTheSelectionChangeNothing(backend, balanceSheet(), chart, 1);
}

// The index counts from 0 and the seeds from 1; totalsOfRandomJournals() adds the 1 again, so that
// the name of a row is the seed it runs with.
void BalanceSheetTest::totalsOfRandomJournals_data() {
    QStringList seeds;
    for (int seed = 1; seed <= 16; ++seed)
        seeds << QStringLiteral("seed %1").arg(seed);
    addBackendRows(seeds);
}

// The journal goes two ways: through the database and the statement, and through TotalsOracle. The
// summary lines of both must agree in being there, in the subtotal and in the total. As everything
// is drawn from the seed, a row that fails can be run again with the same data.
void BalanceSheetTest::totalsOfRandomJournals() {
    QFETCH(QString, backend);
    QFETCH(int, index);
    const quint32 seed = quint32(index + 1);
    QRandomGenerator random(seed);
    // Seeds 4, 8, 12 and 16 run without the carried-forward account, where the balancing figure
    // has no line of its own and can be NULL.
    const bool withCarried = seed % 4 != 0;
    // Drawn from the generator before the journal: moving this line would give every seed another
    // journal.
    const QString month = QStringLiteral("%1").arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'));
    const std::vector<JournalRow> journal = randomJournal(random, withCarried);

    FixtureDatabase db(backend);
    // The whole chart is added, whether or not the journal uses an account. The carried-forward
    // account is skipped under the same condition as in randomJournal().
    for (const ChartAccount& a : randomChart()) {
        if (!withCarried && a.code == acc::carried)
            continue;
        db.addAccount(a.classified ? account(a.code) : unclassifiedAccount(a.code));
    }
    for (const JournalRow& r : journal)
        db.addEntry(in(amounts(r.account->code, r.cr, r.dr), r.year, r.month, r.branch));
    const StatementRows rows = db.runStatement(balanceSheet(), QStringLiteral("2026"), month);

    // Holds pointers into rows, which must stay unchanged while the map is in use.
    std::map<QString, const StatementRow*> byCode;
    for (const StatementRow& r : rows)
        byCode[r.code] = &r;
    const TotalsOracle oracle(journal, month, withCarried);
    const QString context =
        QStringLiteral("\nmonth %1, result:\n%2").arg(month, describeRows(rows));
    for (const QString& code : totalLineCodes()) {
        const auto wanted = oracle.figures().find(code);
        // A missing code and a present line with a NULL total are different results, and the
        // checks below keep them apart.
        const bool present = wanted != oracle.figures().end() && wanted->second.present;
        const auto got = byCode.find(code);
        QVERIFY2((got != byCode.end()) == present,
                 qPrintable(code +
                            (present ? QStringLiteral(" missing") : QStringLiteral(" unexpected")) +
                            context));
        if (!present)
            continue;
        // Summary lines fill the total column only; their subtotal is 0 and not NULL.
        QVERIFY2(got->second->subtotal == Amount(),
                 qPrintable(code + QStringLiteral(" subtotal") + context));
        // Compares the optionals themselves, so a NULL total does not pass for 0.
        QVERIFY2(got->second->total == wanted->second.total,
                 qPrintable(QStringLiteral("%1 total: expected %2")
                                .arg(code, amountText(wanted->second.total)) +
                            context));
    }
    // at() finds both lines, since the loop has already required them. NULL is read as 0 here
    // because the sides can differ in that alone: with an empty journal and a carried-forward
    // account the asset total is NULL and the grand total 0.
    QCOMPARE(orZero(byCode.at(assetTotal)->total).plainText(),
             orZero(byCode.at(grandTotal)->total).plainText());
}

// Checks the balance on a larger company, without the oracle. The year 2025 lies between the first
// demo year, 2024, and the demo's today in June 2026, so its months 01, 06 and 12 are all in the
// past.
void BalanceSheetTest::demoCompanyBalances() {
    QFETCH(QString, backend);
    FixtureDatabase db(backend);
    DemoOptions options;
    options.seed = 7;
    options.entries = 3000;
    options.fromYear = 2024;
    options.today = QDate(2026, 6, 15);
    QVERIFY(DemoCompany(options).write(db.connection()) > 0);
    for (const QString& month :
         {QStringLiteral("01"), QStringLiteral("06"), QStringLiteral("12")}) {
        const StatementRows rows = db.runStatement(balanceSheet(), QStringLiteral("2025"), month);
        std::map<QString, OptionalAmount> totals;
        for (const StatementRow& r : rows)
            totals[r.code] = r.total;
        // Asked before the totals are read, since operator[] would add a missing code and make it
        // look like NULL.
        QVERIFY2(totals.count(assetTotal) && totals.count(grandTotal),
                 qPrintable(describeRows(rows)));
        // Two sides of 0 would agree without showing anything, so the assets must have a balance.
        QVERIFY2(!orZero(totals[assetTotal]).isZero(), qPrintable(describeRows(rows)));
        QCOMPARE(orZero(totals[assetTotal]).plainText(), orZero(totals[grandTotal]).plainText());
    }
}

// Needs no database: the query text is built from the sheet's branches and examined as text. Each
// finding gets its own line in the message.
void BalanceSheetTest::writtenForm() {
    const QStringList faults =
        writtenFormFaults(StatementQuery(balanceSheet().branchSelects).text());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Runs once for each dialect and not for each backend, as nothing is executed. The dialect arrives
// as a number in the test row and is turned back into the enum; GOLDEN_DIR has to be defined by
// the build.
void BalanceSheetTest::renderedText() {
    QFETCH(int, dialect);
    checkRenderedStatement(balanceSheet(), SqlDialect(dialect), QStringLiteral(GOLDEN_DIR));
}

// Databases and text need no GUI application, so the test can run without a display.
QTEST_GUILESS_MAIN(BalanceSheetTest)
#include "BalanceSheetTest.moc"
