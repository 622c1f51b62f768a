// The trial balance of trialbal on small journals worked out by hand: every
// line with its four amounts on every test backend; its closing line
// balancing on consistent books and on the demo company in every month and
// branch; and its text in the written form and rendered per engine.
#include "TrialBalance.h"
#include "BranchList.h"
#include "ConsistentBooks.h"
#include "DemoCompany.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "StatementChecks.h"
#include "StatementQuery.h"
#include "StatementRun.h"

#include <QtTest>

namespace {

namespace acc {
const QString cash = QStringLiteral("10101001000");
const QString receivable = QStringLiteral("10101040000");
const QString allowance = QStringLiteral("10101041000");
const QString building = QStringLiteral("10202001000");
const QString payable = QStringLiteral("20101001000");
const QString stock = QStringLiteral("30101001000");
const QString sales = QStringLiteral("40201001000");
const QString salary = QStringLiteral("40701001000");
} // namespace acc

// A line as the trial balance shows it: debit balance, debit total, credit
// total, credit balance.
struct TrialLine {
    QString code;
    OptionalAmount debitBalance;
    OptionalAmount debitTotal;
    OptionalAmount creditTotal;
    OptionalAmount creditBalance;
    bool operator==(const TrialLine&) const = default;
};

std::vector<TrialLine> trialLinesOf(const StatementRows& rows) {
    std::vector<TrialLine> lines;
    for (const StatementRow& r : rows)
        lines.push_back({r.code, r.further.size() > 0 ? r.further[0] : std::nullopt, r.subtotal,
                         r.total, r.further.size() > 1 ? r.further[1] : std::nullopt});
    return lines;
}

QString describe(const std::vector<TrialLine>& lines) {
    QString out;
    const auto shown = [](const OptionalAmount& a) {
        return a ? a->plainText() : QStringLiteral("NULL");
    };
    for (const TrialLine& l : lines)
        out += QStringLiteral("  %1 %2 %3 | %4 %5\n")
                   .arg(l.code, shown(l.debitBalance), shown(l.debitTotal), shown(l.creditTotal),
                        shown(l.creditBalance));
    return out;
}

FixtureEntry entry(const QString& code, const QVariant& debit, const QVariant& credit,
                   const char* kind = "1", const char* month = "01") {
    FixtureEntry e;
    e.code = code;
    e.cr = debit; // CR_AMT is the debit side
    e.dr = credit;
    e.kind = QString::fromLatin1(kind);
    e.month = QString::fromLatin1(month);
    return e;
}

struct TrialCase {
    const char* name;
    std::vector<QString> accounts;
    std::vector<FixtureEntry> entries;
    std::vector<TrialLine> lines; // the whole statement, closing line included
};

const QString closing = closingLineCode();

// clang-format off
const std::vector<TrialCase>& trialCases() {
    static const std::vector<TrialCase> cases = {
        {"no journal line leaves the closing line alone, empty",
         {acc::cash},
         {},
         {{closing, {}, {}, {}, {}}}},
        // Opening 1,000 of cash against capital; 500 sold on credit, 300
        // of it collected, 200 of salary paid in cash.
        {"opening lines count in the totals and each balance stands on its side",
         {acc::cash, acc::receivable, acc::stock, acc::sales, acc::salary},
         {entry(acc::cash, 1000, 0, "0"), entry(acc::stock, 0, 1000, "0"),
          entry(acc::receivable, 500, 0), entry(acc::sales, 0, 500),
          entry(acc::cash, 300, 0, "1", "02"), entry(acc::receivable, 0, 300, "1", "02"),
          entry(acc::salary, 200, 0, "1", "03"), entry(acc::cash, 0, 200, "1", "03")},
         {{QStringLiteral("10000000000"), 1300, 1800, 500, 0},
          {QStringLiteral("10100000000"), 1300, 1800, 500, 0},
          {QStringLiteral("10101000000"), 1300, 1800, 500, 0},
          {acc::cash, 1100, 1300, 200, 0},
          {acc::receivable, 200, 500, 300, 0},
          {QStringLiteral("30000000000"), 0, 0, 1000, 1000},
          {QStringLiteral("30100000000"), 0, 0, 1000, 1000},
          {QStringLiteral("30101000000"), 0, 0, 1000, 1000},
          {acc::stock, 0, 0, 1000, 1000},
          {QStringLiteral("40000000000"), 200, 200, 500, 500},
          {QStringLiteral("40200000000"), 0, 0, 500, 500},
          {QStringLiteral("40201000000"), 0, 0, 500, 500},
          {acc::sales, 0, 0, 500, 500},
          {QStringLiteral("40700000000"), 200, 200, 0, 0},
          {QStringLiteral("40701000000"), 200, 200, 0, 0},
          {acc::salary, 200, 200, 0, 0},
          {closing, 1500, 2000, 2000, 1500}}},
        // A heading adds its accounts' balances one by one: the receivable's
        // debit balance and its allowance's credit balance both stand on
        // the group's line, and an overdrawn cash account stands on the
        // credit side whatever its kind.
        {"a heading shows the debit and credit balances of its accounts side by side",
         {acc::cash, acc::receivable, acc::allowance, acc::payable, acc::sales, acc::salary},
         {entry(acc::receivable, 100, 0), entry(acc::sales, 0, 100),
          entry(acc::salary, 30, 0), entry(acc::allowance, 0, 30),
          entry(acc::payable, 400, 0), entry(acc::cash, 0, 400)},
         {{QStringLiteral("10000000000"), 100, 100, 430, 430},
          {QStringLiteral("10100000000"), 100, 100, 430, 430},
          {QStringLiteral("10101000000"), 100, 100, 430, 430},
          {acc::cash, 0, 0, 400, 400},
          {acc::receivable, 100, 100, 0, 0},
          {acc::allowance, 0, 0, 30, 30},
          {QStringLiteral("20000000000"), 400, 400, 0, 0},
          {QStringLiteral("20100000000"), 400, 400, 0, 0},
          {QStringLiteral("20101000000"), 400, 400, 0, 0},
          {acc::payable, 400, 400, 0, 0},
          {QStringLiteral("40000000000"), 30, 30, 100, 100},
          {QStringLiteral("40200000000"), 0, 0, 100, 100},
          {QStringLiteral("40201000000"), 0, 0, 100, 100},
          {acc::sales, 0, 0, 100, 100},
          {QStringLiteral("40700000000"), 30, 30, 0, 0},
          {QStringLiteral("40701000000"), 30, 30, 0, 0},
          {acc::salary, 30, 30, 0, 0},
          {closing, 530, 530, 530, 530}}},
        // An account whose lines net to nothing keeps its totals and has
        // no balance on either side; a NULL amount counts as nothing on its
        // side, the other side of its line still counts; an account the
        // master does not hold is no line, as in every statement.
        {"a settled account, a NULL amount and an unknown account",
         {acc::cash, acc::building, acc::stock},
         {entry(acc::cash, 700, 0), entry(acc::cash, 0, 700),
          entry(acc::building, 250, QVariant(QMetaType(QMetaType::Int))),
          entry(acc::stock, QVariant(QMetaType(QMetaType::Int)), 250),
          entry(QStringLiteral("10101099000"), 5, 0)},
         {{QStringLiteral("10000000000"), 250, 950, 700, 0},
          {QStringLiteral("10100000000"), 0, 700, 700, 0},
          {QStringLiteral("10101000000"), 0, 700, 700, 0},
          {acc::cash, 0, 700, 700, 0},
          {QStringLiteral("10200000000"), 250, 250, 0, 0},
          {QStringLiteral("10202000000"), 250, 250, 0, 0},
          {acc::building, 250, 250, 0, 0},
          {QStringLiteral("30000000000"), 0, 0, 250, 250},
          {QStringLiteral("30100000000"), 0, 0, 250, 250},
          {QStringLiteral("30101000000"), 0, 0, 250, 250},
          {acc::stock, 0, 0, 250, 250},
          {closing, 250, 950, 950, 250}}},
    };
    return cases;
}
// clang-format on

// The closing line's debit and credit columns, which balanced books make
// equal, compared as text so that a failure shows both.
void checkClosingBalances(const StatementRows& rows, const QString& where) {
    QVERIFY2(!rows.empty() && rows.back().code == closingLineCode(), qPrintable(where));
    const StatementRow& last = rows.back();
    QVERIFY2(last.further.size() == 2, qPrintable(where));
    const auto text = [](const OptionalAmount& a) {
        return a ? a->plainText() : QStringLiteral("NULL");
    };
    QVERIFY2(text(last.subtotal) == text(last.total),
             qPrintable(where + QStringLiteral(": totals %1 against %2")
                                    .arg(text(last.subtotal), text(last.total))));
    QVERIFY2(text(last.further[0]) == text(last.further[1]),
             qPrintable(where + QStringLiteral(": balances %1 against %2")
                                    .arg(text(last.further[0]), text(last.further[1]))));
}

} // namespace

class TrialBalanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handDerived_data();
    void handDerived();
    void linesOutsideTheSelectionChangeNothing_data() { addBackendRows(); }
    void linesOutsideTheSelectionChangeNothing();
    void consistentBooksBalance_data() { addBackendRows(); }
    void consistentBooksBalance();
    void demoCompanyBalancesInEveryMonthAndBranch_data() { addBackendRows(); }
    void demoCompanyBalancesInEveryMonthAndBranch();
    void writtenForm();
    void byMonthsIsRefused();
    void renderedText_data() { addGoldenDialectRows(); }
    void renderedText();
};

void TrialBalanceTest::handDerived_data() {
    QStringList names;
    for (const TrialCase& c : trialCases())
        names << QString::fromUtf8(c.name);
    addBackendRows(names);
}

void TrialBalanceTest::handDerived() {
    QFETCH(QString, backend);
    QFETCH(int, index);
    const TrialCase& c = trialCases().at(size_t(index));
    FixtureDatabase db(backend);
    for (const QString& code : c.accounts)
        db.addAccount(FixtureAccount{code});
    for (const FixtureEntry& e : c.entries)
        db.addEntry(e);
    const std::vector<TrialLine> actual =
        trialLinesOf(db.runStatement(trialBalance(), QStringLiteral("2026"), QStringLiteral("12")));
    QVERIFY2(
        actual == c.lines,
        qPrintable(QStringLiteral("got\n%1expected\n%2").arg(describe(actual), describe(c.lines))));
}

void TrialBalanceTest::linesOutsideTheSelectionChangeNothing() {
    QFETCH(QString, backend);
    checkLinesOutsideTheSelectionChangeNothing(
        backend, trialBalance(),
        {FixtureAccount{acc::cash}, FixtureAccount{acc::receivable}, FixtureAccount{acc::stock},
         FixtureAccount{acc::sales}, FixtureAccount{acc::salary}},
        1);
}

void TrialBalanceTest::consistentBooksBalance() {
    QFETCH(QString, backend);
    FixtureDatabase db(backend);
    writeConsistentBooks(db, Fault::None);
    for (int branch : {0, 1}) {
        const StatementRows rows =
            db.runStatement(trialBalance(), QStringLiteral("2026"), QStringLiteral("01"), branch);
        checkClosingBalances(rows, QStringLiteral("branch %1").arg(branch));
        // The books move money, so a closing line of zeros would prove nothing.
        QVERIFY(rows.back().subtotal && !rows.back().subtotal->isZero());
    }
}

void TrialBalanceTest::demoCompanyBalancesInEveryMonthAndBranch() {
    QFETCH(QString, backend);
    FixtureDatabase db(backend);
    DemoOptions options;
    options.seed = 7;
    options.entries = 3000;
    options.fromYear = 2025;
    options.today = QDate(2026, 12, 15);
    QVERIFY(DemoCompany(options).write(db.connection()) > 0);
    const qsizetype branches = BranchList::load(db.connection()).size();
    QVERIFY(branches > 1);
    for (int month = 1; month <= 12; ++month)
        for (int branch = 0; branch < int(branches); ++branch) {
            const QString m = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            const StatementRows rows =
                db.runStatement(trialBalance(), QStringLiteral("2026"), m, branch);
            checkClosingBalances(rows, QStringLiteral("2026-%1 branch %2").arg(m).arg(branch));
            QVERIFY(rows.back().subtotal && !rows.back().subtotal->isZero());
        }
}

void TrialBalanceTest::writtenForm() {
    const StatementQuery query(trialBalance().branchSelects, trialBalance().amountFields());
    const QStringList faults = writtenFormFaults(query.text());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The one pass serves it: its journal reads are plain sums.
    QVERIFY2(query.onePassProblems().isEmpty(), qPrintable(query.onePassProblems().join(u'\n')));
}

// Four amounts a line have no month-by-month form: a run that asks for one
// is refused before it reads anything, rather than shown in two columns
// that are not the trial balance's.
void TrialBalanceTest::byMonthsIsRefused() {
    FixtureDatabase db(QStringLiteral("sqlite"));
    writeConsistentBooks(db, Fault::None);
    StatementRequest request;
    request.period = Period::fromSelectorTexts(QStringLiteral("2026"), QStringLiteral("03"));
    request.monthColumns = true;
    try {
        StatementRun::run(db.connection(), trialBalance(), request);
        QFAIL("the trial balance was run by months");
    } catch (const Error& e) {
        QCOMPARE(e.kind(), Error::Kind::Usage);
        QVERIFY2(
            e.message().contains(QStringLiteral("합계 잔액 시산표 has no statement by months")),
            qPrintable(e.message()));
    }
    request.monthColumns = false;
    QVERIFY(!StatementRun::run(db.connection(), trialBalance(), request).lines.empty());
}

void TrialBalanceTest::renderedText() {
    QFETCH(int, dialect);
    checkRenderedStatement(trialBalance(), SqlDialect(dialect), QStringLiteral(GOLDEN_DIR));
}

QTEST_GUILESS_MAIN(TrialBalanceTest)
#include "TrialBalanceTest.moc"
