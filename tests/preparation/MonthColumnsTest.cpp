// The statement by months on every engine: each month's column is the
// statement of that month computed alone (income and manufacturing cost
// statements: the text with that month as its first and last period) or of
// the year to that month's end (the balance sheet), as a run of its own
// gives it and as the text over the journal gives it directly; the year to
// date is the ordinary statement; and all of them come from one pass of
// the journal in one run.
#include "AccountAttributeHolder.h"
#include "BalanceSheet.h"
#include "DemoChart.h"
#include "Error.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "SplitMix64.h"
#include "StatementQuery.h"
#include "StatementRun.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const std::vector<const StatementDescriptor*>& statements() {
    static const std::vector<const StatementDescriptor*> list{&incomeStatement(), &balanceSheet(),
                                                              &manufacturingCostStatement()};
    return list;
}

// A journal drawn at random over a part of the demo chart: amounts from a
// small set so that sums cancel now and then (the presence tests and
// non-zero filters decide per month), NULL on either side, every kind
// (opening lines of kind "0" in any month too), two years, every month,
// two branches, codes with and without a trailing blank, and now and then
// a month text of old data.
void writeRandomJournal(FixtureDatabase& db, quint64 seed, int lines) {
    SplitMix64 random(seed);
    const auto pick = [&](int n) { return int(random.next() % quint64(n)); };
    std::vector<QString> used;
    for (const DemoAccount& account : DemoChart::accounts()) {
        db.addAccount({account.code, account.name});
        if (pick(5) == 0)
            used.push_back(account.code);
    }
    const QVariant amounts[] = {QVariant(), 0, 100, -100, 250, 100, 300, 7};
    const QString oddMonths[] = {u"00"_s, u"13"_s, u"7"_s, u"3 "_s, u" 3"_s};
    for (int i = 0; i < lines; ++i) {
        FixtureEntry e;
        e.code = used[size_t(pick(int(used.size())))];
        if (pick(5) == 0)
            e.code += u' ';
        e.cr = amounts[pick(8)];
        e.dr = amounts[pick(8)];
        const QString kinds[] = {u"0"_s, u"1"_s, u"5"_s, u"7"_s};
        e.kind = kinds[pick(4)];
        e.year = pick(5) == 0 ? u"2025"_s : u"2026"_s;
        e.month = QStringLiteral("%1").arg(1 + pick(12), 2, 10, QLatin1Char('0'));
        if (pick(12) == 0)
            e.month = oddMonths[pick(5)];
        e.branch = pick(3) == 0 ? u"00001"_s : u"00000"_s;
        e.transaction = i;
        db.addEntry(e);
    }
}

// What a month's column must equal: that month alone for a statement of a
// period's flows, the year to the month's end for one that stands at a day.
Period monthPeriod(const StatementDescriptor& statement, const QString& year, int month) {
    const Period end = Period::parse(year, QString::number(month));
    return statement.report.atADay ? end : end.monthAlone();
}

StatementRequest requestOf(const Period& period, int branch) {
    StatementRequest request;
    request.period = period;
    request.wholeCompany = branch < 0;
    request.branchIndex = branch < 0 ? 0 : branch;
    return request;
}

// The text run directly over the journal and the shared master, prepared in
// place for the one read and rolled back.
StatementRows directly(Connection& connection, const StatementDescriptor& statement,
                       const Period& period, int branch) {
    auto transaction = TransactionGuard::lockingTable(connection, u"TEST_AC_CODE"_s);
    AccountAttributeHolder(connection).pRun_CodeUpdate();
    return runInPlace(connection, StatementQuery(statement.branchSelects), period,
                      branch < 0 ? std::nullopt : std::optional<QString>(branchCode(branch)));
}

bool hasAmounts(const StatementRows& rows) {
    for (const StatementRow& row : rows)
        if (!row.subtotal.value_or(Amount()).isZero() || !row.total.value_or(Amount()).isZero())
            return true;
    return false;
}

FixtureEntry posted(const char* code, int debit, int credit, const char* kind, const char* month) {
    FixtureEntry e;
    e.code = QLatin1String(code);
    e.cr = debit;
    e.dr = credit;
    e.kind = QLatin1String(kind);
    e.month = QLatin1String(month);
    return e;
}

} // namespace

class MonthColumnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachMonthIsItsStatementComputedAlone_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<quint64>("seed");
        for (const QString& backend : testBackends())
            for (const quint64 seed : {21u})
                QTest::addRow("%s, seed %d", qPrintable(backend), int(seed)) << backend << seed;
    }
    void eachMonthIsItsStatementComputedAlone() {
        QFETCH(QString, backend);
        QFETCH(quint64, seed);
        FixtureDatabase db(backend);
        db.addBranches({u"본사/서울"_s, u"부산지점/부산"_s});
        writeRandomJournal(db, seed, 700);
        int monthsWithAmounts = 0;
        for (const StatementDescriptor* statement : statements())
            for (const int last : {4, 12})
                for (const int branch : {0, -1}) {
                    const Period period = Period::parse(u"2026"_s, QString::number(last));
                    StatementRequest request = requestOf(period, branch);
                    request.monthColumns = true;
                    const StatementTable table =
                        StatementRun::run(db.connection(), *statement, request);
                    const QString where =
                        u"%1, 2026-%2, branch %3"_s.arg(statement->program).arg(last).arg(branch);
                    QVERIFY(table.monthColumns);
                    QCOMPARE(table.periodCount(), std::size_t(last + 1));
                    QVERIFY2(table.rows(0) == StatementRun::run(db.connection(), *statement,
                                                                requestOf(period, branch))
                                                  .rows(),
                             qPrintable(where + u", the year to date"_s));
                    for (int month = 1; month <= last; ++month) {
                        const Period alone = monthPeriod(*statement, u"2026"_s, month);
                        QCOMPARE(table.periods[size_t(month)], alone);
                        const StatementRows separate =
                            StatementRun::run(db.connection(), *statement, requestOf(alone, branch))
                                .rows();
                        const StatementRows column = table.rows(size_t(month));
                        QVERIFY2(column == separate,
                                 qPrintable(u"%1, month %2\nby months:\n%3alone:\n%4"_s.arg(
                                     where, QString::number(month), describeRows(column),
                                     describeRows(separate))));
                        const StatementRows direct =
                            directly(db.connection(), *statement, alone, branch);
                        QVERIFY2(column == direct,
                                 qPrintable(u"%1, month %2\nby months:\n%3directly:\n%4"_s.arg(
                                     where, QString::number(month), describeRows(column),
                                     describeRows(direct))));
                        monthsWithAmounts += hasAmounts(column) ? 1 : 0;
                    }
                }
        // Columns of nothing but empty lines would prove little.
        QVERIFY2(monthsWithAmounts > 60, qPrintable(QString::number(monthsWithAmounts)));
    }

    // The journal is read once for every column, and the text runs once per
    // column over what that one read made, on every dialect.
    void onePassForEveryColumn() {
        for (const StatementDescriptor* statement : statements()) {
            const StatementQuery query(statement->branchSelects);
            for (const SqlDialect d :
                 {SqlDialect::SQLite, SqlDialect::PostgreSQL, SqlDialect::TransactSQL})
                for (const auto scope :
                     {StatementQuery::Scope::OneBranch, StatementQuery::Scope::WholeCompany}) {
                    const auto steps = query.stepsOverPeriods(d, scope, 13);
                    QCOMPARE(std::count_if(steps.begin(), steps.end(),
                                           [](const StatementStep& step) {
                                               return step.written.contains(
                                                   u"FROM    ACCOUNT_JEN_AA"_s);
                                           }),
                             1);
                    QCOMPARE(
                        std::count_if(steps.begin(), steps.end(),
                                      [](const StatementStep& step) { return step.returnsRows; }),
                        13);
                }
        }
    }

    // What a month alone means for the lines that carry a balance: the
    // opening work in process (kind "0") counts in the month that holds it,
    // the ending work in process is the month's own movement of the account
    // (in January with the opening), and so the month's cost of goods
    // manufactured is that month's; the balance sheet shows each month's
    // end.
    void linesThatCarryBalances_data() { backendRows(); }
    void linesThatCarryBalances() {
        QFETCH(QString, backend);
        FixtureDatabase db(backend);
        db.addBranches({u"본사/서울"_s});
        for (const DemoAccount& account : DemoChart::accounts())
            db.addAccount({account.code, account.name});
        // Work in process: 1000 brought forward, 300 more in February, 200
        // transferred out in March; labour of 500 in February.
        db.addEntries(
            {posted("10102024000", 1000, 0, "0", "01"), posted("10102024000", 300, 0, "1", "02"),
             posted("10102024000", 0, 200, "7", "03"), posted("40403001000", 500, 0, "1", "02"),
             posted("10101001000", 1000, 0, "1", "01"), posted("10101001000", 500, 0, "1", "03")});
        StatementRequest request = requestOf(Period::parse(u"2026"_s, u"3"_s), 0);
        request.monthColumns = true;
        const auto figures = [](const StatementTable& table, const char* code) {
            QStringList out;
            const StatementLine* line = table.findLine(QLatin1String(code));
            for (std::size_t p = 1; p <= table.periodCount(); ++p) {
                const std::size_t shown = p % table.periodCount(); // the year to date last
                out << (line && line->inPeriod(shown)
                            ? displayText(line->amounts[shown]->total.value_or(Amount()))
                            : u"-"_s);
            }
            return out.join(u" | "_s);
        };
        const StatementTable mfg =
            StatementRun::run(db.connection(), manufacturingCostStatement(), request);
        QCOMPARE(figures(mfg, "40406000000"), u"1,000 |  |  | 1,000"_s);
        QCOMPARE(figures(mfg, "40408000000"), u"1,000 | 300 | -200 | 1,100"_s);
        QCOMPARE(figures(mfg, "40409000000"), u" |  | 200 | 200"_s);
        QCOMPARE(figures(mfg, "40410000000"), u" | 200 |  | 200"_s);
        const StatementTable balance = StatementRun::run(db.connection(), balanceSheet(), request);
        const StatementLine* cash = balance.findLine(u"10101001000"_s);
        QVERIFY(cash);
        QStringList ends;
        for (const std::size_t p : {1, 2, 3, 0})
            ends << displayText(cash->amounts[p]->total);
        QVERIFY2(ends.join(u" | "_s) == u"1,000 | 1,000 | 1,500 | 1,500"_s,
                 qPrintable(describeRows(balance.rows(1)) + describeRows(balance.rows(0))));
    }

    // By months with the previous year beside it is no statement; refused
    // before anything runs.
    void notWithThePreviousYear() {
        FixtureDatabase db(u"sqlite"_s);
        StatementRequest request = requestOf(Period::parse(u"2026"_s, u"6"_s), 0);
        request.monthColumns = true;
        request.previousYear = true;
        try {
            StatementRun::run(db.connection(), incomeStatement(), request);
            QFAIL("no error");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Usage);
        }
    }
};

QTEST_GUILESS_MAIN(MonthColumnsTest)
#include "MonthColumnsTest.moc"
