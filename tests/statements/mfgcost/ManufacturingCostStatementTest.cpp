// The statement of cost of goods manufactured on small journals, on every
// engine the tests have: which lines show, with which amounts, and the
// identities between the result lines on random and demo journals.
#include "ManufacturingCostStatement.h"
#include "DemoCompany.h"
#include "ExpectedLines.h"
#include "FixtureDatabase.h"
#include "StatementChecks.h"
#include "StatementQuery.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Real accounts of a small manufacturer. The heading rows (40401002000 and
// the like) come from the preparation run.
const QString RawInventory = u"10102008000"_s;
// Returns and discounts are credit accounts set against the inventory account. A return of 300
// with nothing else posted gives 300 on its own line and -300 as ending inventory.
const QString RawReturns = u"10102009000"_s;
const QString RawDiscounts = u"10102010000"_s;
const QString SubInventory = u"10102017000"_s;
const QString SubReturns = u"10102018000"_s;
const QString SubDiscounts = u"10102019000"_s;
// Posted by kind: kind 0 is the opening balance, kind 7 a transfer out, and postings of every kind
// count towards the ending balance.
const QString WorkInProcess = u"10102024000"_s;
// The first five digits of a cost account tie it to its section line: amounts on 40401001000 are
// totalled on 40401000000. brokenIdentities() relies on the same prefix rule for labour and
// overhead.
const QString RawCost = u"40401001000"_s;
const QString SubCost = u"40402001000"_s;
const QString Wages = u"40403001000"_s;
// Overhead has two accounts, so its group total can differ from either of them: 120 of power and
// 80 of repairs make 200 on 40404000000.
const QString Power = u"40404001000"_s;
const QString Repairs = u"40404002000"_s;

// The default accounts of a case. Only real accounts are listed. An account's presence matters
// even when nothing is posted to it: with RawCost in the chart, an opening inventory of 1000 also
// brings up 40401000000 with a total of 0.
std::vector<FixtureAccount> chart() {
    return {
        {RawInventory, u"원재료"_s},
        {RawReturns, u"원재료매입환출"_s},
        {RawDiscounts, u"원재료매입할인"_s},
        {SubInventory, u"부재료"_s},
        {SubReturns, u"부재료매입환출"_s},
        {SubDiscounts, u"부재료매입할인"_s},
        {WorkInProcess, u"재공품"_s},
        {RawCost, u"원재료비"_s},
        {SubCost, u"부재료비"_s},
        {Wages, u"임금"_s},
        {Power, u"전력비"_s},
        {Repairs, u"수선비"_s},
    };
}

// Takes one account out of the default chart by its exact code. The case that drops RawCost uses
// it to show that the inventory lines still appear while the heading 40401000000 does not.
std::vector<FixtureAccount> chartWithout(const QString& code) {
    std::vector<FixtureAccount> accounts = chart();
    std::erase_if(accounts, [&](const FixtureAccount& a) { return a.code == code; });
    return accounts;
}

using Line = ExpectedLine;

// An expected line with its amount in the first column. The other column is 0, not NULL, and the
// comparison tells the two apart, so a line with a NULL in either place must say so through
// none().
Line subtotal(const QString& code, const OptionalAmount& amount) {
    return {code, amount, 0};
}
// The counterpart of subtotal() for headings and result lines: the amount stands in the second
// column and the first is 0.
Line total(const QString& code, const OptionalAmount& amount) {
    return {code, 0, amount};
}

// The six result lines, 40405000000 to 40410000000, always present.
std::vector<Line> results(OptionalAmount l405, OptionalAmount l406, OptionalAmount l407,
                          OptionalAmount l408, OptionalAmount l409, OptionalAmount l410) {
    // NULL and 0 are different results here. With only an opening work in process of 1000,
    // 40405000000 stays NULL because no cost was posted, while 40410000000 is 0, from 1000 less an
    // ending balance of 1000.
    return {total(u"40405000000"_s, l405), total(u"40406000000"_s, l406),
            total(u"40407000000"_s, l407), total(u"40408000000"_s, l408),
            total(u"40409000000"_s, l409), total(u"40410000000"_s, l410)};
}

// For journals that post neither to a cost account nor to work in process. Inventory movements
// alone leave all six amounts NULL, as the raw and sub-material cases show.
std::vector<Line> noResults() {
    return results(none(), none(), none(), none(), none(), none());
}

// One row of the table. The members with defaults come last, so that most cases give just a name,
// entries and expected lines. A case that sets the month or branch has to spell out the accounts
// before it, since the values are given by position.
struct Case {
    const char* name;
    std::vector<FixtureEntry> entries;
    std::vector<Line> expected; // the whole statement, in code order
    std::vector<FixtureAccount> accounts = chart();
    QString month = u"12"_s;
    // The branch as the selector's index, not as its stored code: index 1 selects the entries
    // posted under 00001.
    int branch = 0;
};

// Takes the debit amount first: cr holds the debit side and dr the credit side, whatever the names
// suggest. Wages posted as (500, 100) therefore show 500. Year and branch keep the defaults of
// FixtureEntry, so an entry that needs others is written out with designated initializers.
FixtureEntry entry(const QString& code, const OptionalAmount& cr, const OptionalAmount& dr,
                   const QString& kind = u"1"_s, const QString& month = u"01"_s) {
    return {.code = code, .cr = sqlValue(cr), .dr = sqlValue(dr), .kind = kind, .month = month};
}

// clang-format off
const std::vector<Case>& cases() {
    // Built once and returned by reference, because statementLines_data() takes the names and
    // statementLines() looks the case up again by position. The raw material cycle shows how an
    // ending inventory is worked out: 1000 opening + 700 purchases - 200 transferred - 900 used -
    // 300 returned - 50 discount = 250. The 900 used has no inventory line of its own; it shows as
    // the section total through RawCost.
    static const std::vector<Case> table{
        {"empty journal", {}, noResults()},

        // Raw materials: each inventory line through its link code.
        {"raw opening balance of kind 0",
         {entry(RawInventory, 1000, 0, u"0"_s)},
         std::vector<Line>{total(u"40401000000"_s, 0), subtotal(u"40401002000"_s, 1000),
                           subtotal(u"40401007000"_s, 1000)} +
             noResults()},
        {"raw purchases of kind 5 show an empty opening line",
         {entry(RawInventory, 700, 0, u"5"_s, u"03"_s)},
         std::vector<Line>{total(u"40401000000"_s, 0), subtotal(u"40401002000"_s, 0),
                           subtotal(u"40401003000"_s, 700), subtotal(u"40401007000"_s, 700)} +
             noResults()},
        {"raw purchases without a debit amount count as 0",
         {entry(RawInventory, 1000, 0, u"0"_s), entry(RawInventory, none(), 0, u"5"_s)},
         std::vector<Line>{total(u"40401000000"_s, 0), subtotal(u"40401002000"_s, 1000),
                           subtotal(u"40401003000"_s, 0), subtotal(u"40401007000"_s, 1000)} +
             noResults()},
        {"raw purchases netted by a transfer leave a zero ending inventory",
         {entry(RawInventory, 1000, 0, u"5"_s), entry(RawInventory, 0, 1000, u"7"_s)},
         std::vector<Line>{total(u"40401000000"_s, 0), subtotal(u"40401006000"_s, 1000),
                           subtotal(u"40401007000"_s, 0)} +
             noResults()},
        {"raw transfers count kind 7 only",
         {entry(RawInventory, 0, 200, u"7"_s), entry(RawInventory, 0, 50)},
         std::vector<Line>{total(u"40401000000"_s, 0), subtotal(u"40401002000"_s, 0),
                           subtotal(u"40401006000"_s, 200), subtotal(u"40401007000"_s, -250)} +
             noResults()},
        {"raw purchase returns lower the ending inventory",
         {entry(RawReturns, 0, 300)},
         std::vector<Line>{subtotal(u"40401004000"_s, 300), subtotal(u"40401007000"_s, -300)} +
             noResults()},
        {"raw purchase discounts lower the ending inventory",
         {entry(RawDiscounts, 20, 70)},
         std::vector<Line>{subtotal(u"40401005000"_s, 50), subtotal(u"40401007000"_s, -50)} +
             noResults()},
        {"raw purchase returns netting to zero show nothing",
         {entry(RawReturns, 300, 0), entry(RawReturns, 0, 300)},
         noResults()},
        {"raw material cycle",
         {entry(RawInventory, 1000, 0, u"0"_s), entry(RawInventory, 700, 0, u"5"_s, u"03"_s),
          entry(RawInventory, 0, 200, u"7"_s, u"04"_s),
          entry(RawInventory, 0, 900, u"1"_s, u"05"_s), entry(RawCost, 900, 0, u"1"_s, u"05"_s),
          entry(RawReturns, 0, 300, u"1"_s, u"06"_s), entry(RawDiscounts, 0, 50, u"1"_s, u"06"_s)},
         std::vector<Line>{total(u"40401000000"_s, 900), subtotal(u"40401002000"_s, 1000),
                           subtotal(u"40401003000"_s, 700), subtotal(u"40401004000"_s, 300),
                           subtotal(u"40401005000"_s, 50), subtotal(u"40401006000"_s, 200),
                           subtotal(u"40401007000"_s, 250)} +
             results(900, none(), 900, none(), none(), 900)},
        {"raw material cost without inventory movement",
         {entry(RawCost, 900, 0)},
         std::vector<Line>{total(u"40401000000"_s, 900)} +
             results(900, none(), 900, none(), none(), 900)},
        {"raw material cost summing to zero hides its section",
         {entry(RawCost, 500, 0), entry(RawCost, -500, 0)},
         results(0, none(), 0, none(), none(), 0)},
        {"raw inventory moving without a raw material cost account",
         {entry(RawInventory, 1000, 0, u"0"_s)},
         std::vector<Line>{subtotal(u"40401002000"_s, 1000), subtotal(u"40401007000"_s, 1000)} +
             noResults(),
         chartWithout(RawCost)},

        // Sub-materials: the same lines, but the ending inventory is tested on
        // the balance of the purchases line.
        {"sub opening balance of kind 0",
         {entry(SubInventory, 1000, 0, u"0"_s)},
         std::vector<Line>{total(u"40402000000"_s, 0), subtotal(u"40402002000"_s, 1000),
                           subtotal(u"40402007000"_s, 1000)} +
             noResults()},
        {"sub purchases of kind 5",
         {entry(SubInventory, 700, 0, u"5"_s, u"03"_s)},
         std::vector<Line>{total(u"40402000000"_s, 0), subtotal(u"40402002000"_s, 0),
                           subtotal(u"40402003000"_s, 700), subtotal(u"40402007000"_s, 700)} +
             noResults()},
        {"sub purchases netted by a transfer hide the ending inventory",
         {entry(SubInventory, 1000, 0, u"5"_s), entry(SubInventory, 0, 1000, u"7"_s)},
         std::vector<Line>{total(u"40402000000"_s, 0), subtotal(u"40402006000"_s, 1000)} +
             noResults()},
        {"sub purchase returns with an inventory netting to zero",
         {entry(SubInventory, 400, 0), entry(SubInventory, 0, 400), entry(SubReturns, 0, 300)},
         std::vector<Line>{total(u"40402000000"_s, 0), subtotal(u"40402004000"_s, 300),
                           subtotal(u"40402007000"_s, -300)} +
             noResults()},
        {"sub purchase discounts",
         {entry(SubDiscounts, 0, 50)},
         std::vector<Line>{subtotal(u"40402005000"_s, 50), subtotal(u"40402007000"_s, -50)} +
             noResults()},
        {"sub material cycle",
         {entry(SubInventory, 1000, 0, u"0"_s), entry(SubInventory, 700, 0, u"5"_s, u"03"_s),
          entry(SubInventory, 0, 200, u"7"_s, u"04"_s),
          entry(SubInventory, 0, 900, u"1"_s, u"05"_s), entry(SubCost, 900, 0, u"1"_s, u"05"_s),
          entry(SubReturns, 0, 300, u"1"_s, u"06"_s), entry(SubDiscounts, 0, 50, u"1"_s, u"06"_s)},
         std::vector<Line>{total(u"40402000000"_s, 900), subtotal(u"40402002000"_s, 1000),
                           subtotal(u"40402003000"_s, 700), subtotal(u"40402004000"_s, 300),
                           subtotal(u"40402005000"_s, 50), subtotal(u"40402006000"_s, 200),
                           subtotal(u"40402007000"_s, 250)} +
             results(900, none(), 900, none(), none(), 900)},

        // Labour and overhead: debit amounts only, each account and its group.
        {"labour and overhead",
         {entry(Wages, 500, 100), entry(Power, 120, 0), entry(Repairs, 80, 0)},
         std::vector<Line>{total(u"40403000000"_s, 500), subtotal(Wages, 500),
                           total(u"40404000000"_s, 200), subtotal(Power, 120),
                           subtotal(Repairs, 80)} +
             results(700, none(), 700, none(), none(), 700)},
        {"labour summing to zero still shows",
         {entry(Wages, 500, 0), entry(Wages, -500, 0)},
         std::vector<Line>{total(u"40403000000"_s, 0), subtotal(Wages, 0)} +
             results(0, none(), 0, none(), none(), 0)},
        {"labour without debit amounts is NULL",
         {entry(Wages, none(), 100)},
         std::vector<Line>{{u"40403000000"_s, 0, none()}, {Wages, none(), 0}} + noResults()},

        // Work in process.
        {"work in process opening balance cancels out",
         {entry(WorkInProcess, 1000, 0, u"0"_s)},
         results(none(), 1000, 1000, 1000, none(), 0)},
        {"work in process transferred out",
         {entry(WorkInProcess, 1000, 0, u"0"_s), entry(WorkInProcess, 0, 200, u"7"_s)},
         results(none(), 1000, 1000, 800, 200, 0)},
        {"work in process debit of another kind makes a negative cost",
         {entry(WorkInProcess, 400, 0)},
         results(none(), none(), none(), 400, none(), -400)},
        {"whole manufacturing cost",
         {entry(RawCost, 900, 0), entry(SubCost, 300, 0), entry(Wages, 500, 0),
          entry(WorkInProcess, 1000, 0, u"0"_s), entry(WorkInProcess, 2700, 0),
          entry(WorkInProcess, 0, 2500), entry(WorkInProcess, 0, 100, u"7"_s)},
         std::vector<Line>{total(u"40401000000"_s, 900), total(u"40402000000"_s, 300),
                           total(u"40403000000"_s, 500), subtotal(Wages, 500)} +
             results(1700, 1000, 2700, 1100, 100, 1500)},

        // Period and branch.
        {"entries of another branch, year or month stay out",
         {{.code = Wages, .cr = 500, .dr = 0, .branch = u"00001"_s},
          {.code = Wages, .cr = 40, .dr = 0, .year = u"2025"_s, .month = u"06"_s},
          {.code = Wages, .cr = 30, .dr = 0, .month = u"07"_s},
          {.code = Wages, .cr = 20, .dr = 0, .month = u"7"_s},
          {.code = RawInventory, .cr = 1000, .dr = 0, .kind = u"0"_s, .year = u"2025"_s},
          {.code = WorkInProcess, .cr = 1000, .dr = 0, .kind = u"0"_s, .year = u"2027"_s},
          entry(Wages, 7, 0, u"1"_s, u"06"_s)},
         std::vector<Line>{total(u"40403000000"_s, 7), subtotal(Wages, 7)} +
             results(7, none(), 7, none(), none(), 7),
         chart(),
         u"06"_s},
        {"the second branch",
         {{.code = Wages, .cr = 500, .dr = 0, .branch = u"00001"_s}, entry(Wages, 40, 0)},
         std::vector<Line>{total(u"40403000000"_s, 500), subtotal(Wages, 500)} +
             results(500, none(), 500, none(), none(), 500),
         chart(),
         u"12"_s,
         1},

        // Codes stored or posted with a trailing blank are the same codes.
        {"codes with a trailing blank",
         {entry(Wages, 500, 0), entry(Wages + u' ', 20, 0), entry(RawCost, 900, 0),
          entry(RawInventory + u' ', 1000, 0, u"0"_s)},
         std::vector<Line>{total(u"40401000000"_s, 900), subtotal(u"40401002000"_s, 1000),
                           subtotal(u"40401007000"_s, 1000), total(u"40403000000"_s, 520),
                           subtotal(Wages, 520)} +
             results(1420, none(), 1420, none(), none(), 1420),
         std::vector<FixtureAccount>{{RawInventory, u"원재료"_s},
                                     {RawCost + u' ', u"원재료비"_s},
                                     {Wages + u' ', u"임금"_s}}},
    };
    return table;
}
// clang-format on

void setUp(FixtureDatabase& db, const std::vector<FixtureAccount>& accounts,
           const std::vector<FixtureEntry>& entries) {
    for (const FixtureAccount& a : accounts)
        db.addAccount(a);
    // Entries may name accounts that were not added. The random journals do so on purpose with
    // 10101001000, which chart() does not hold.
    for (const FixtureEntry& e : entries)
        db.addEntry(e);
}

// Indexes the rows for lookup by code. If a code came twice the later row would replace the
// earlier one, so the number and order of lines are checked on the full list from linesOf(), not
// on this map.
std::map<QString, StatementRow> byCode(const StatementRows& rows) {
    std::map<QString, StatementRow> map;
    for (const StatementRow& r : rows)
        map[r.code] = r;
    return map;
}

// The identities between the result lines that hold for any journal:
// total cost = sections, sum = total cost + opening work in process, cost
// of goods manufactured = sum - ending work in process - transfers out, and
// each labour or overhead group = its accounts. Returns what failed.
QStringList brokenIdentities(const StatementRows& rows) {
    QStringList broken;
    const auto line = byCode(rows);
    // Presence is settled first, and the function returns early if a result line is absent,
    // because totalOf() below uses at(), which throws on an unknown code.
    const QStringList resultCodes{u"40405000000"_s, u"40406000000"_s, u"40407000000"_s,
                                  u"40408000000"_s, u"40409000000"_s, u"40410000000"_s};
    for (const QString& code : resultCodes)
        if (!line.count(code))
            broken << u"result line %1 is missing"_s.arg(code);
    if (!broken.isEmpty())
        return broken;
    const auto totalOf = [&](const QString& code) { return line.at(code).total; };

    // Compared as optional amounts, so NULL has to match NULL. A NULL operand adds nothing: 900
    // and NULL make 900, while two NULLs stay NULL. With both present, 1700 + 1000 = 2700.
    if (totalOf(u"40407000000"_s) != sqlSum({totalOf(u"40405000000"_s), totalOf(u"40406000000"_s)}))
        broken << u"40407000000 is not 40405000000 + 40406000000"_s;
    // Subtraction is written as a sum of negated amounts, so that a NULL ending balance or
    // transfer counts as nothing instead of turning the result NULL. In the whole-cost case this
    // is 2700 - 1100 - 100 = 1500.
    if (totalOf(u"40410000000"_s) !=
        sqlSum({totalOf(u"40407000000"_s), negated(totalOf(u"40408000000"_s)),
                negated(totalOf(u"40409000000"_s))}))
        broken << u"40410000000 is not 40407000000 - 40408000000 - 40409000000"_s;

    // Here NULL and 0 are treated alike, because a section line can be absent while 40405000000 is
    // 0: raw material costs of 500 and -500 hide 40401000000 but leave a result of 0. With
    // sections present, 900 + 300 + 500 = 1700.
    Amount sections;
    for (const QString& code :
         {u"40401000000"_s, u"40402000000"_s, u"40403000000"_s, u"40404000000"_s})
        if (line.count(code))
            sections += orZero(line.at(code).total);
    if (orZero(totalOf(u"40405000000"_s)) != sections)
        broken << u"40405000000 is not the sum of the section lines"_s;

    // Only labour and overhead list their cost accounts one by one, so only these groups can be
    // added up from the lines. The material sections show inventory movements below their heading,
    // which do not add up to the cost.
    for (const QString& group : {u"40403"_s, u"40404"_s}) {
        // Starts as NULL, not 0, so that a group without lines matches the empty groupTotal below,
        // and a group whose accounts are all NULL matches a NULL heading. Labour of 500 and -500
        // gives 0 on both sides.
        OptionalAmount items;
        for (const auto& [code, row] : line)
            if (code.startsWith(group) && !row.isHeading())
                items = sqlSum({items, row.subtotal});
        const QString heading = group + u"000000"_s;
        const OptionalAmount groupTotal =
            line.count(heading) ? line.at(heading).total : OptionalAmount();
        if (groupTotal != items)
            broken << u"%1 is not the sum of its accounts"_s.arg(heading);
    }
    // A line carries its amount in one column. The other may be NULL or 0, so only two non-zero
    // amounts count as a fault.
    for (const StatementRow& r : rows)
        if (r.subtotal && r.total && !r.subtotal->isZero() && !r.total->isZero())
            broken << u"%1 has amounts in both columns"_s.arg(r.code);
    return broken;
}

// A random journal over the chart, some of it outside the period or branch,
// with the six result amounts worked out independently of the database.
struct RandomJournal {
    std::vector<FixtureEntry> entries;
    // The six lines as results() builds them, for the year 2026 up to month 12 and branch 00000.
    // Any run compared with them has to select the same.
    std::vector<Line> expectedResults;
};

// Draws the entries and, in the same loop, adds up the expected amounts in plain C++. The same
// seed and size give the same journal again, so a failing seed can be repeated.
RandomJournal randomJournal(quint32 seed, int size) {
    QRandomGenerator random(seed);
    // The last code is not in chart(). Entries on it reach the journal but none of the sums below,
    // so they must leave the result lines as they are.
    const QStringList codes{RawInventory, RawReturns,    RawDiscounts,    SubInventory, SubReturns,
                            SubDiscounts, WorkInProcess, RawCost,         SubCost,      Wages,
                            Power,        Repairs,       u"10101001000"_s};
    const QStringList kinds{u"0"_s, u"1"_s, u"5"_s, u"7"_s};
    // Repeated values serve as weights: three years in four are 2026, and two branches in three
    // are 00000. With one month in six being the one-digit 7, about 5 entries in 12 count, or some
    // 33 of 80.
    const QStringList years{u"2025"_s, u"2026"_s, u"2026"_s, u"2026"_s};
    const QStringList months{u"01"_s, u"03"_s, u"06"_s, u"09"_s, u"12"_s, u"7"_s};
    const QStringList branches{u"00000"_s, u"00000"_s, u"00001"_s};
    auto pick = [&](const QStringList& list) { return list.at(random.bounded(int(list.size()))); };
    // One amount in twenty is NULL. Of the rest a quarter are plain zeros and the others run from
    // -500 to 2999, as the upper bound of bounded() is excluded. Negative and NULL amounts are
    // wanted, since they are where sums and hidden lines differ most.
    auto amount = [&]() -> OptionalAmount {
        if (random.bounded(20) == 0)
            return none();
        return random.bounded(4) == 0 ? Amount() : Amount(random.bounded(-500, 3000));
    };

    RandomJournal journal;
    // In order: raw material cost, sub-material cost, labour and overhead, opening work in
    // process, ending work in process, transfers out. They begin as NULL and not 0, so a journal
    // without a posting of one sort expects NULL for it.
    OptionalAmount m1, m2, m3, m4, m5, m6;
    for (int i = 0; i < size; ++i) {
        // The two amounts are drawn in separate statements and the other fields in a braced list,
        // which is evaluated left to right. This fixes the order of the draws; as arguments of one
        // function call they could be drawn in a different order by another compiler.
        const OptionalAmount cr = amount();
        const OptionalAmount dr = amount();
        FixtureEntry e{.code = pick(codes),
                       .cr = sqlValue(cr),
                       .dr = sqlValue(dr),
                       .kind = pick(kinds),
                       .year = pick(years),
                       .month = pick(months),
                       .branch = pick(branches)};
        // Stored before the filter below, so that entries outside the selection are in the
        // database too and the statement has to leave them out itself.
        journal.entries.push_back(e);
        // Must agree with the year, month and branch that the test runs. The two-digit months all
        // lie within a period ending in 12, but the one-digit 7 sorts after 12 as text and is
        // expected to stay out.
        if (e.year != u"2026"_s || e.month == u"7"_s || e.branch != u"00000"_s)
            continue;
        // Debit less credit, needed for the ending work in process alone. The cost accounts take
        // just their debit amount, so a credit on wages does not lower the cost.
        const OptionalAmount balance = sqlDifference(cr, dr);
        if (e.code == RawCost)
            m1 = sqlSum({m1, cr});
        else if (e.code == SubCost)
            m2 = sqlSum({m2, cr});
        else if (e.code == Wages || e.code == Power || e.code == Repairs)
            m3 = sqlSum({m3, cr});
        else if (e.code == WorkInProcess) {
            // These tests are not alternatives to the sum below them: an opening or transfer entry
            // counts in its own amount and in the ending balance as well. An opening debit of 1000
            // and a transfer credit of 200 give m4 = 1000, m6 = 200 and m5 = 800.
            if (e.kind == u"0"_s)
                m4 = sqlSum({m4, cr});
            if (e.kind == u"7"_s)
                m6 = sqlSum({m6, dr});
            m5 = sqlSum({m5, balance});
        }
    }
    // Each result is summed from the basic amounts and not from the result before it. For the
    // whole-cost case: 900 + 300 + 500 = 1700, with 1000 opening 2700, and less 1100 ending and
    // 100 transferred out, 1500.
    journal.expectedResults = results(sqlSum({m1, m2, m3}), m4, sqlSum({m1, m2, m3, m4}), m5, m6,
                                      sqlSum({m1, m2, m3, m4, negated(m5), negated(m6)}));
    return journal;
}

// Cuts out the range from 40405000000 to 40410000000 by comparing the codes as text, which matches
// their numeric order because they have the same length. An unexpected line inside the range is
// kept and so fails the comparison with the six expected lines.
std::vector<Line> resultLinesOf(const StatementRows& rows) {
    std::vector<Line> lines;
    for (const Line& l : linesOf(rows))
        if (l.code.compare(u"40405000000"_s) >= 0 && l.code.compare(u"40410000000"_s) <= 0)
            lines.push_back(l);
    return lines;
}

} // namespace

// Qt Test calls each private slot once for every row that the slot of the same name ending in
// _data adds. Each call that needs a database makes its own FixtureDatabase, so no entries carry
// over between rows, and the slots can run alone or in any order.
class ManufacturingCostStatementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statementLines_data() {
        // The names go in table order, because statementLines() uses the row's index as the
        // position in cases().
        QStringList names;
        for (const Case& c : cases())
            names << QString::fromUtf8(c.name);
        addBackendRows(names);
    }

    void statementLines() {
        QFETCH(QString, backend);
        QFETCH(int, index);
        const Case& c = cases()[size_t(index)];
        FixtureDatabase db(backend);
        setUp(db, c.accounts, c.entries);
        // The year is fixed at 2026, so a case puts its outside entries in 2025 or 2027. The whole
        // list is compared, which makes a surplus line or a wrong order fail as well as a wrong
        // amount.
        const std::vector<Line> lines =
            linesOf(db.runStatement(manufacturingCostStatement(), u"2026"_s, c.month, c.branch));
        QVERIFY2(lines == c.expected, qPrintable(describeMismatch(lines, c.expected)));
    }

    void linesShowTheirDisplayNames_data() { addBackendRows(); }

    void linesShowTheirDisplayNames() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        // Chosen so that every line named below appears: the opening inventory brings up
        // 40401002000 and 40401007000, and the three costs bring up their sections. Overhead is
        // not posted, so no name is expected for it.
        setUp(db, chart(),
              {entry(RawInventory, 1000, 0, u"0"_s), entry(RawCost, 900, 0), entry(SubCost, 300, 0),
               entry(Wages, 500, 0)});
        const auto line = byCode(db.runStatement(manufacturingCostStatement(), u"2026"_s, u"12"_s));
        // clang-format off
        const std::map<QString, QString> names{
            {u"40401000000"_s, u"Ⅰ. 원재료비"_s},
            {u"40401002000"_s, u"기초원재료재고액(제)"_s},
            {u"40401007000"_s, u"기말원재료재고액(제)"_s},
            {u"40402000000"_s, u"(1)부재료비"_s},
            {u"40403000000"_s, u"Ⅱ. 노무비"_s},
            {Wages,            u"임금"_s},
            {u"40405000000"_s, u"Ⅳ. 당기총제조비용(제)"_s},
            {u"40406000000"_s, u"Ⅴ. 기초재공품재고액(제)"_s},
            {u"40407000000"_s, u"Ⅵ. 합계(제)"_s},
            {u"40408000000"_s, u"Ⅶ. 기말재공품재고액(제)"_s},
            {u"40409000000"_s, u"Ⅷ. 타계정대체액(제)"_s},
            {u"40410000000"_s, u"Ⅸ. 당기제조원가(제)"_s},
        };
        // clang-format on
        for (const auto& [code, name] : names) {
            // Has to come before at(): on failure QVERIFY2 returns from the slot with the code in
            // its message, where at() would throw.
            QVERIFY2(line.count(code), qPrintable(u"no line "_s + code));
            QCOMPARE(line.at(code).name, name);
        }
    }

    // Without the heading rows and link codes of the preparation run only
    // the labour and overhead accounts, which are real accounts, show.
    void withoutPreparationOnlyRealAccountsShow_data() { addBackendRows(); }

    void withoutPreparationOnlyRealAccountsShow() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        setUp(db, chart(),
              {entry(RawInventory, 1000, 0, u"0"_s), entry(RawCost, 900, 0), entry(Wages, 500, 0),
               entry(Power, 70, 0), entry(WorkInProcess, 1000, 0, u"0"_s)});
        // Runs the bare branch selects on the connection through runInPlace() instead of
        // db.runStatement(), which the other tests use to get the heading and result lines.
        const StatementQuery query(manufacturingCostStatement().branchSelects);
        const std::vector<Line> lines = linesOf(runInPlace(
            db.connection(), query, Period::fromSelectorTexts(u"2026"_s, u"12"_s), branchCode(0)));
        // Raw material cost of 900, its inventory and the work in process are posted too, yet
        // leave no line, and neither do the six result lines. They all depend on rows that the
        // preparation adds.
        const std::vector<Line> expected{subtotal(Wages, 500), subtotal(Power, 70)};
        QVERIFY2(lines == expected, qPrintable(describeMismatch(lines, expected)));
    }

    void linesOutsideTheSelectionChangeNothing_data() { addBackendRows(); }

    void linesOutsideTheSelectionChangeNothing() {
        QFETCH(QString, backend);
        checkLinesOutsideTheSelectionChangeNothing(backend, manufacturingCostStatement(), chart(),
                                                   1);
    }

    void randomJournalsKeepTheIdentities_data() {
        QStringList seeds;
        // The label shows the seed itself, while the test receives an index counted from 0. It
        // adds 1 to get back to the seed, so both places have to change together.
        for (int seed = 1; seed <= 8; ++seed)
            seeds << u"seed %1"_s.arg(seed);
        addBackendRows(seeds);
    }

    void randomJournalsKeepTheIdentities() {
        QFETCH(QString, backend);
        QFETCH(int, index);
        const RandomJournal journal = randomJournal(quint32(index + 1), 80);
        FixtureDatabase db(backend);
        setUp(db, chart(), journal.entries);
        // Year 2026, month 12 and the default branch are the selection that randomJournal()
        // assumed when it worked out the expected amounts.
        const StatementRows rows =
            db.runStatement(manufacturingCostStatement(), u"2026"_s, u"12"_s);
        const QStringList broken = brokenIdentities(rows);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n') + u"\n"_s + describeRows(rows)));
        // The identities only show that the lines agree with each other; an amount wrong in the
        // same way throughout would still satisfy them. Comparing with the separately computed
        // results pins the amounts themselves.
        const std::vector<Line> resultLines = resultLinesOf(rows);
        QVERIFY2(resultLines == journal.expectedResults,
                 qPrintable(describeMismatch(resultLines, journal.expectedResults)));
    }

    // The demo company is a manufacturer: its statement has every section,
    // so the identities are checked on real sums, not on empty lines.
    void demoCompanyKeepsTheIdentities_data() { addBackendRows(); }

    void demoCompanyKeepsTheIdentities() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        // The company's books start in 2024 and end in the middle of 2026, so 2025, the year
        // examined below, is covered in full and has a year before it.
        QVERIFY(DemoCompany(DemoOptions{7, 3000, 2024, QDate(2026, 6, 30)}).write(db.connection()) >
                0);
        // Half a year and a full year, so the identities are tested on a period that ends with
        // later entries still in the journal as well as on a complete one.
        for (const QString& month : {u"06"_s, u"12"_s}) {
            const StatementRows rows =
                db.runStatement(manufacturingCostStatement(), u"2025"_s, month);
            const auto line = byCode(rows);
            // Checked before the identities, which would also hold if a section were empty. Each
            // section must be there with a total other than zero.
            for (const QString& section :
                 {u"40401000000"_s, u"40402000000"_s, u"40403000000"_s, u"40404000000"_s})
                QVERIFY2(line.count(section) && !orZero(line.at(section).total).isZero(),
                         qPrintable(month + u": no amount on "_s + section));
            const QStringList broken = brokenIdentities(rows);
            QVERIFY2(broken.isEmpty(), qPrintable(month + u": "_s + broken.join(u'\n') + u"\n"_s +
                                                  describeRows(rows)));
        }
    }

    // Looks at the query's text alone, so it needs neither a database nor a row per backend.
    void writtenForm() {
        const QStringList faults =
            writtenFormFaults(StatementQuery(manufacturingCostStatement().branchSelects).text());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void renderedText_data() { addGoldenDialectRows(); }

    void renderedText() {
        // The dialect travels through the test data as an int and is cast back to the enum here.
        // GOLDEN_DIR has to be defined as a string literal, since QStringLiteral works on literals
        // at compile time.
        QFETCH(int, dialect);
        checkRenderedStatement(manufacturingCostStatement(), SqlDialect(dialect),
                               QStringLiteral(GOLDEN_DIR));
    }
};

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ManufacturingCostStatementTest)
#include "ManufacturingCostStatementTest.moc"
