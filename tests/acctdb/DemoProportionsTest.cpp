// The demo company looks like a Korean small manufacturer and trader to a
// bookkeeper reading its statements: cost of sales for every kind of sale,
// assets of about a year's sales with no idle pile of cash, depreciation
// that follows useful lives, stock that neither runs dry nor piles up, and
// figures that differ from line to line. Checked on the statements as the
// programs compute them, for several seeds, the head office and the whole
// company, at the end of each year.
#include "DemoChart.h"
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "StatementReconciliation.h"

#include <QtTest>
#include <set>

namespace {

struct Figures {
    StatementRows income, balance, mfg;

    static double of(const StatementRows& rows, const char* code, bool subtotal = false) {
        for (const StatementRow& row : rows)
            if (row.code == QLatin1String(code))
                return (subtotal ? row.subtotal : row.total)
                    .value_or(Amount())
                    .plainText()
                    .toDouble();
        return 0;
    }
    double income_(const char* code, bool subtotal = false) const {
        return of(income, code, subtotal);
    }
    double balance_(const char* code, bool subtotal = false) const {
        return of(balance, code, subtotal);
    }
    double mfg_(const char* code, bool subtotal = false) const { return of(mfg, code, subtotal); }
};

Figures compute(FixtureDatabase& db, int year, int month, int branch) {
    StatementRequest request;
    request.period = Period::parse(QString::number(year), QString::number(month));
    request.branchIndex = std::max(branch, 0);
    request.wholeCompany = branch < 0;
    const StatementsReconciled list = StatementReconciliation::run(db.connection(), request);
    return {list.income.rows(), list.balance.rows(), list.manufacturing.rows()};
}

// The cost of the depreciable tangible assets: the subtotal of each asset
// line that its accumulated depreciation follows in the chart.
double depreciableCost(const StatementRows& balance) {
    const auto& chart = DemoChart::accounts();
    double cost = 0;
    for (const StatementRow& row : balance) {
        const int at = DemoChart::indexOf(row.code.trimmed());
        if (at >= 0 && at + 1 < int(chart.size()) && row.code.startsWith(QLatin1String("10202")) &&
            chart[size_t(at + 1)].name == QStringLiteral("감가상각누계액"))
            cost += row.subtotal.value_or(Amount()).plainText().toDouble();
    }
    return cost;
}

struct Range {
    const char* what;
    double value;
    double low;
    double high;
};

} // namespace

class DemoProportionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void proportionsOfASmallManufacturer_data() {
        QTest::addColumn<quint64>("seed");
        for (const quint64 seed : {7, 19, 101})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void proportionsOfASmallManufacturer() {
        QFETCH(quint64, seed);
        DemoOptions options;
        options.seed = seed;
        options.entries = 30'000;
        options.fromYear = 2025;
        options.today = QDate(2026, 12, 15);
        FixtureDatabase db(QStringLiteral("sqlite"), QStringLiteral("proportions"));
        DemoCompany(options).write(db.connection());

        QStringList faults;
        for (const int year : {2025, 2026})
            for (const int branch : {-1, 0}) {
                const Figures f = compute(db, year, 12, branch);
                const Figures january = compute(db, year, 1, branch);
                const double sales = f.income_("40200000000");
                const double merchandiseSales = f.income_("40201001000", true) -
                                                f.income_("40201002000", true) -
                                                f.income_("40201003000", true);
                const double madeSales = sales - merchandiseSales;
                const double assets = f.balance_("10909000000");
                const double depreciation =
                    f.income_("40701010000", true) + f.mfg_("40404003000", true);
                const double productCost = f.income_("40304000000");
                const Range ranges[] = {
                    {"cost of sales / sales", f.income_("40300000000") / sales, 0.70, 0.85},
                    {"cost of merchandise sold / merchandise sales",
                     f.income_("40301000000") / merchandiseSales, 0.74, 0.88},
                    // Products, exports, services and construction work are
                    // costed together through production.
                    {"cost of products sold / the other sales", productCost / madeSales, 0.65,
                     0.85},
                    {"operating income / sales", f.income_("40800000000") / sales, 0.01, 0.12},
                    {"net income / sales", f.income_("41600000000") / sales, 0.0, 0.09},
                    {"assets / sales", assets / sales, 0.7, 1.4},
                    {"보통예금 / assets", f.balance_("10101003000") / assets, 0.02, 0.15},
                    {"tangible assets / assets", f.balance_("10202000000") / assets, 0.15, 0.5},
                    {"depreciation / depreciable cost", depreciation / depreciableCost(f.balance),
                     0.06, 0.16},
                    {"외상매출금 / a month's sales", f.balance_("10101040000", true) / (sales / 12),
                     0.8, 2.5},
                    {"제품 / a month's cost of products sold",
                     f.balance_("10102005000") / (productCost / 12), 0.4, 2.5},
                    {"제품 at December / 제품 at January",
                     f.balance_("10102005000") / january.balance_("10102005000"), 0.5, 2.0},
                    {"상품 at December / 상품 at January",
                     f.balance_("10102001000") / january.balance_("10102001000"), 0.5, 2.0},
                };
                const QString where = QStringLiteral("%1 %2").arg(year).arg(
                    branch < 0 ? QStringLiteral("company") : QStringLiteral("head office"));
                for (const Range& r : ranges)
                    if (!(r.value >= r.low && r.value <= r.high))
                        faults << QStringLiteral("%1: %2 is %3, not within %4 to %5")
                                      .arg(where, QString::fromUtf8(r.what))
                                      .arg(r.value, 0, 'f', 3)
                                      .arg(r.low)
                                      .arg(r.high);
                // Every kind of sale is made in the year.
                for (const char* code :
                     {"40201001000", "40201007000", "40201013000", "40201018000", "40201033000"})
                    if (!(f.income_(code, true) > 0))
                        faults << QStringLiteral("%1: no sales on %2").arg(where, code);
                // Figures differ from line to line: of the balance sheet's
                // amounts, hardly any repeats another.
                std::set<QString> distinct;
                int amounts = 0;
                for (const StatementRow& row : f.balance)
                    for (const auto& amount : {row.subtotal, row.total})
                        if (amount && *amount != Amount()) {
                            ++amounts;
                            distinct.insert(amount->plainText());
                        }
                if (distinct.size() * 10 < size_t(amounts) * 9)
                    faults << QStringLiteral("%1: %2 distinct of %3 balance sheet amounts")
                                  .arg(where)
                                  .arg(distinct.size())
                                  .arg(amounts);
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(DemoProportionsTest)
#include "DemoProportionsTest.moc"
