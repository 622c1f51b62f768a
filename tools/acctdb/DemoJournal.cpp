#include "DemoJournal.h"

#include "DemoChart.h"
#include "SplitMix64.h"

#include <QString>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

constexpr qint64 defaultLines = 150'000;
// Below this many ordinary transactions per branch and month a year would
// not see every kind of business on every branch.
constexpr int minimumPerMonth = 6;
// Lines a month-end and an ordinary transaction write, on average; used only
// to size the journal.
constexpr int monthEndLines = 40;
constexpr int openingLinesPerBranch = 150;
constexpr double linesPerTransaction = 2.33;

int account(const char* code) {
    const int index = DemoChart::indexOf(QString::fromLatin1(code));
    if (index < 0)
        throw std::logic_error(std::string("the demo chart lacks account ") + code);
    return index;
}

qint64 wholeThousands(qint64 amount) {
    return std::max<qint64>(1000, amount / 1000 * 1000);
}

// The accounts the generator posts to, looked up once.
struct Accounts {
    int cash = account("10101001000");
    int bank = account("10101003000");
    int deposit = account("10101004000");
    int vatPaid = account("10101035000");
    int receivable = account("10101040000");
    int receivableAllowance = account("10101041000");
    int notes = account("10101042000");
    int notesAllowance = account("10101043000");
    int loansGiven = account("10101044000");
    int constructionReceivable = account("10101052000");
    int merchandise = account("10102001000");
    int merchandiseReturns = account("10102002000");
    int merchandiseDiscounts = account("10102003000");
    int merchandiseDutyRefund = account("10102004000");
    int products = account("10102005000");
    int productDutyRefund = account("10102006000");
    int rawMaterial = account("10102008000");
    int rawReturns = account("10102009000");
    int rawDiscounts = account("10102010000");
    int subMaterial = account("10102017000");
    int subReturns = account("10102018000");
    int subDiscounts = account("10102019000");
    int workInProcess = account("10102024000");
    int pensionConversion = account("10201044000");
    int construction = account("10202082000");
    int payables = account("20101001000");
    int notesPayable = account("20101002000");
    int otherPayables = account("20101003000");
    int withheld = account("20101004000");
    int vatReceived = account("20101005000");
    int shortLoans = account("20101006000");
    int longLoans = account("20201005000");
    int taxPayable = account("20101009000");
    int bonds = account("20201001000");
    int bondDiscount = account("20201002000");
    int retirement = account("20201014000");
    int retainedEarnings = account("30301042000");
    int merchandiseSales = account("40201001000");
    int productSales = account("40201007000");
    int serviceSales = account("40201013000");
    int constructionSales = account("40201018000");
    int exportSales = account("40201033000");
    int merchandiseCost = account("40301001000");
    int productCost = account("40304001000");
    int rawMaterialCost = account("40401001000");
    int subMaterialCost = account("40402001000");
    int wages = account("40403001000");
    int factoryBonus = account("40403002000");
    int factoryRetirement = account("40403003000");
    int casualWages = account("40403004000");
    int factoryDepreciationCost = account("40404003000");
    int salaries = account("40701001000");
    int bonus = account("40701002000");
    int retirementCost = account("40701003000");
    int depreciationCost = account("40701010000");
    int repairs = account("40701012000");
    int advertising = account("40701016000");
    int supplies = account("40701017000");
    int badDebts = account("40701019000");
    int interestCost = account("41001001000");
    int corporateTax = account("41501001000");
    int localTax = account("41501002000");

    // Sales contra accounts with the sales account whose customers they serve.
    std::array<std::pair<int, int>, 7> salesContra{
        {{account("40201002000"), account("10101040000")},
         {account("40201003000"), account("10101040000")},
         {account("40201008000"), account("10101040000")},
         {account("40201009000"), account("10101040000")},
         {account("40201014000"), account("10101003000")},
         {account("40201019000"), account("10101052000")},
         {account("40201034000"), account("10101040000")}}};
    std::array<int, 15> expenses{
        account("40701004000"), account("40701005000"), account("40701006000"),
        account("40701007000"), account("40701008000"), account("40701009000"),
        account("40701011000"), account("40701012000"), account("40701013000"),
        account("40701014000"), account("40701015000"), account("40701016000"),
        account("40701017000"), account("40701018000"), account("40701020000")};
    std::array<int, 8> overhead{account("40404001000"), account("40404002000"),
                                account("40404004000"), account("40404005000"),
                                account("40404006000"), account("40404007000"),
                                account("40404008000"), account("40404009000")};
    std::array<int, 6> otherIncome{account("40901001000"), account("40901002000"),
                                   account("40901003000"), account("40901004000"),
                                   account("40901005000"), account("40901006000")};
    std::array<int, 5> otherCost{account("41001001000"), account("41001002000"),
                                 account("41001003000"), account("41001004000"),
                                 account("41001005000")};
    std::array<int, 2> extraordinaryGains{account("41201001000"), account("41201002000")};
    int extraordinaryLoss = account("41301001000");
    // Each purchase returns or discounts account with the stock it reduces.
    std::array<std::pair<int, int>, 12> purchaseContras{{
        {account("10102002000"), account("10102001000")},
        {account("10102003000"), account("10102001000")},
        {account("10102009000"), account("10102008000")},
        {account("10102010000"), account("10102008000")},
        {account("10102012000"), account("10102011000")},
        {account("10102013000"), account("10102011000")},
        {account("10102015000"), account("10102014000")},
        {account("10102016000"), account("10102014000")},
        {account("10102018000"), account("10102017000")},
        {account("10102019000"), account("10102017000")},
        {account("10102028000"), account("10102027000")},
        {account("10102029000"), account("10102027000")},
    }};
    // Stores, goods in transit and supplies, each with its returns and discounts.
    std::array<std::array<int, 3>, 3> otherStock{
        {{account("10102011000"), account("10102012000"), account("10102013000")},
         {account("10102014000"), account("10102015000"), account("10102016000")},
         {account("10102027000"), account("10102028000"), account("10102029000")}}};
};

// Balances a company of this kind might open its first year with, in parts
// per ten thousand of the branch's expected sales of a year; debit positive.
// Each branch draws its own figure around them, and retained earnings take
// whatever makes the opening balance. Land and the depreciable assets are in
// the asset register below.
struct OpeningShare {
    const char* code;
    qint64 perTenThousand;
};

const OpeningShare firstOpening[] = {
    {"10101001000", 20},    {"10101002000", 60},   {"10101003000", 450},   {"10101004000", 250},
    {"10101005000", 80},    {"10101010000", 60},   {"10101030000", 20},    {"10101040000", 1400},
    {"10101041000", -14},   {"10101042000", 400},  {"10101043000", -4},    {"10101044000", 50},
    {"10101045000", -1},    {"10101046000", 30},   {"10101047000", -1},    {"10101048000", 40},
    {"10101049000", -1},    {"10101050000", 15},   {"10101051000", -1},    {"10101052000", 60},
    {"10101053000", -1},    {"10102001000", 250},  {"10102005000", 350},   {"10102007000", 50},
    {"10102008000", 220},   {"10102011000", 20},   {"10102014000", 30},    {"10102017000", 40},
    {"10102024000", 120},   {"10102027000", 10},   {"10201001000", 100},   {"10201005000", 80},
    {"10201023000", 40},    {"10201024000", -1},   {"10201025000", 60},    {"10201026000", -4},
    {"10201027000", -1},    {"10201028000", 30},   {"10201029000", -2},    {"10201030000", -1},
    {"10201037000", 120},   {"10201044000", 10},   {"10202001000", 1000},  {"10202082000", 30},
    {"10203002000", 20},    {"10203003000", 30},   {"10204002000", 40},    {"20101001000", -900},
    {"20101002000", -250},  {"20101003000", -120}, {"20101004000", -30},   {"20101006000", -800},
    {"20101007000", -40},   {"20101009000", -60},  {"20201001000", -500},  {"20201002000", 15},
    {"20201005000", -1000}, {"20201010000", -50},  {"20201014000", -400},  {"20201077000", -60},
    {"20201078000", 3},     {"20301001000", -10},  {"30101001000", -1200}, {"30201001000", -300},
    {"30301001000", -150},  {"30301033000", 30},   {"30401001000", -10},
};

// The depreciable assets: cost in parts per ten thousand of the branch's
// expected sales of a year, useful life in years (straight line), whether
// the factory uses it (its depreciation is manufacturing cost) and the one
// branch that keeps it, or -1 for every branch. The head office and each
// branch keep their building, cars and furniture under their own account.
struct FixedAssetShare {
    const char* asset;
    const char* accumulated;
    qint64 perTenThousand;
    int years;
    bool factory;
    int branch;
};

const FixedAssetShare assetRegister[] = {
    {"10202002000", "10202003000", 500, 40, false, 0},
    {"10202038000", "10202039000", 400, 40, false, 1},
    {"10202040000", "10202041000", 400, 40, false, 2},
    {"10202042000", "10202043000", 400, 40, false, 3},
    {"10202004000", "10202005000", 80, 20, false, -1},
    {"10202010000", "10202011000", 120, 5, false, 0},
    {"10202044000", "10202045000", 120, 5, false, 1},
    {"10202046000", "10202047000", 120, 5, false, 2},
    {"10202048000", "10202049000", 120, 5, false, 3},
    {"10202014000", "10202015000", 80, 5, false, 0},
    {"10202050000", "10202051000", 80, 5, false, 1},
    {"10202052000", "10202053000", 80, 5, false, 2},
    {"10202054000", "10202055000", 80, 5, false, 3},
    {"10202056000", "10202057000", 60, 5, false, -1},
    {"10202022000", "10202023000", 700, 40, true, -1},
    {"10202024000", "10202025000", 100, 20, true, -1},
    {"10202026000", "10202027000", 1200, 10, true, -1},
    {"10202028000", "10202029000", 80, 5, true, -1},
    {"10202030000", "10202031000", 150, 5, true, -1},
    {"10202032000", "10202033000", 40, 5, true, -1},
    {"10202034000", "10202035000", 200, 8, true, -1},
    {"10202036000", "10202037000", 180, 4, true, -1},
};

// Percent of the head office's volume that each branch does.
constexpr std::array<int, 4> branchSize{100, 60, 45, 35};

enum class Business {
    MerchandisePurchase,
    RawPurchase,
    SubPurchase,
    MerchandiseSale,
    ProductSale,
    ExportSale,
    ServiceSale,
    ConstructionSale,
    SalesReduction,
    Collection,
    NoteReceived,
    NoteCollection,
    PayablePayment,
    NotePayment,
    PurchaseReturn,
    PurchaseDiscount,
    Expense,
    Overhead,
    OtherIncome,
    OtherCost,
    Transfer,
    DutyRefund,
    OtherStock,
    FixedAsset,
    Borrowing,
    Repayment,
    Lending,
    Extraordinary,
};

// How often each kind of business comes round, out of one cycle.
const std::pair<Business, int> businessWeights[] = {
    {Business::MerchandisePurchase, 6},
    {Business::RawPurchase, 4},
    {Business::SubPurchase, 2},
    {Business::MerchandiseSale, 7},
    {Business::ProductSale, 9},
    {Business::ExportSale, 3},
    {Business::ServiceSale, 1},
    {Business::ConstructionSale, 1},
    {Business::SalesReduction, 2},
    {Business::Collection, 7},
    {Business::NoteReceived, 2},
    {Business::NoteCollection, 2},
    {Business::PayablePayment, 6},
    {Business::NotePayment, 1},
    {Business::PurchaseReturn, 2},
    {Business::PurchaseDiscount, 1},
    {Business::Expense, 8},
    {Business::Overhead, 4},
    {Business::OtherIncome, 2},
    {Business::OtherCost, 2},
    {Business::Transfer, 2},
    {Business::DutyRefund, 1},
    {Business::OtherStock, 2},
    {Business::FixedAsset, 1},
    {Business::Borrowing, 1},
    {Business::Repayment, 1},
    {Business::Lending, 1},
    {Business::Extraordinary, 1},
};

// What one sale of each kind invoices, in tenths of the transaction's
// volume; 0 for business that is no sale.
int saleTenths(Business kind) {
    switch (kind) {
    case Business::MerchandiseSale:
        return 14;
    case Business::ProductSale:
        return 15;
    case Business::ExportSale:
        return 20;
    case Business::ServiceSale:
        return 5;
    case Business::ConstructionSale:
        return 10;
    default:
        return 0;
    }
}

// The sales a branch can expect in a month from its transactions, of every
// kind or of merchandise only: the company's balance sheet, payroll and
// stock levels are sized from them, so that a bigger journal is a bigger
// company of the same shape.
qint64 expectedMonthlySales(int perMonth, int branchPercent, bool merchandiseOnly) {
    qint64 weights = 0;
    qint64 tenths = 0;
    for (const auto& [business, weight] : businessWeights) {
        weights += weight;
        if (!merchandiseOnly || business == Business::MerchandiseSale)
            tenths += weight * saleTenths(business);
    }
    return qint64(perMonth) * 3'000'000 * branchPercent / 100 * tenths / (10 * weights);
}

class Generator {
public:
    Generator(const DemoOptions& options, int firstYear, int perMonth, JournalSink& sink)
        : m_options(options), m_firstYear(firstYear), m_perMonth(perMonth), m_sink(sink),
          m_random(options.seed), m_classFour(DemoChart::accounts().size()) {
        const auto& chart = DemoChart::accounts();
        for (size_t i = 0; i < chart.size(); ++i)
            m_classFour[i] = chart[i].code.startsWith(u'4');
        for (const auto& [business, weight] : businessWeights)
            for (int i = 0; i < weight; ++i)
                m_cycle.push_back(business);
        for (size_t i = m_cycle.size() - 1; i > 0; --i)
            std::swap(m_cycle[i], m_cycle[m_random.below(i + 1)]);
        const size_t branches = DemoChart::branches().size();
        m_balances.assign(branches, std::vector<qint64>(chart.size(), 0));
        m_cycleAt.resize(branches);
        for (size_t b = 0; b < branches; ++b)
            m_cycleAt[b] = b * 7;
        m_monthSales.assign(branches, {0, 0});
        m_monthPurchases.assign(branches, 0);
        for (size_t b = 0; b < branches; ++b)
            m_expected.push_back({expectedMonthlySales(perMonth, branchSize[b], false),
                                  expectedMonthlySales(perMonth, branchSize[b], true)});
        for (const FixedAssetShare& share : assetRegister)
            m_register.push_back({account(share.asset), account(share.accumulated),
                                  share.perTenThousand, share.years, share.factory, share.branch});
    }

    qint64 run() {
        const QDate today = m_options.today;
        for (int year = m_firstYear; year <= today.year(); ++year) {
            for (int b = 0; b < branchCount(); ++b)
                openYear(b, year);
            const int lastMonth = year == today.year() ? today.month() : 12;
            for (int month = 1; month <= lastMonth; ++month)
                for (int b = 0; b < branchCount(); ++b) {
                    m_monthSales[size_t(b)] = {0, 0};
                    m_monthPurchases[size_t(b)] = 0;
                    for (int i = 0; i < m_perMonth; ++i)
                        business(b, year, month);
                    monthEnd(b, year, month);
                }
        }
        return m_lines;
    }

private:
    // One transaction being put together; posted when balanced.
    class Entry {
    public:
        Entry(Generator& generator, int branch, int year, int month)
            : m_generator(generator), m_branch(branch), m_year(year), m_month(month) {}
        Entry& debit(int account, qint64 amount, char kind = '1') {
            add(account, amount, 0, kind);
            return *this;
        }
        Entry& credit(int account, qint64 amount, char kind = '1') {
            add(account, 0, amount, kind);
            return *this;
        }
        void post() { m_generator.post(*this); }

    private:
        friend class Generator;
        void add(int account, qint64 debit, qint64 credit, char kind) {
            if (debit == 0 && credit == 0)
                return;
            JournalLine line;
            line.account = account;
            line.debit = debit;
            line.credit = credit;
            line.kind = kind;
            line.branch = m_branch;
            line.year = m_year;
            line.month = m_month;
            m_lines.push_back(line);
        }
        Generator& m_generator;
        int m_branch;
        int m_year;
        int m_month;
        std::vector<JournalLine> m_lines;
    };

    int branchCount() const { return int(m_balances.size()); }
    qint64& balance(int branch, int account) { return m_balances[size_t(branch)][size_t(account)]; }

    // What a stock account is worth after its purchase returns and discounts.
    qint64 netStock(int branch, int stock) {
        qint64 value = balance(branch, stock);
        for (const auto& [contra, reduced] : m_accounts.purchaseContras)
            if (reduced == stock)
                value += balance(branch, contra);
        return value;
    }

    // The stock account that a purchase returns or discounts account reduces.
    int stockOf(int contra) const {
        for (const auto& [c, stock] : m_accounts.purchaseContras)
            if (c == contra)
                return stock;
        throw std::logic_error("the demo generator asked for the stock of a non-contra account");
    }

    void post(Entry& entry) {
        if (entry.m_lines.empty())
            return;
        qint64 debits = 0;
        qint64 credits = 0;
        for (const JournalLine& line : entry.m_lines) {
            debits += line.debit;
            credits += line.credit;
        }
        if (debits != credits)
            throw std::logic_error("the demo generator made an unbalanced transaction");
        ++m_transaction;
        for (JournalLine& line : entry.m_lines) {
            line.transaction = m_transaction;
            balance(line.branch, line.account) += line.debit - line.credit;
            m_sink.add(line);
            ++m_lines;
        }
    }

    // The volume of one ordinary transaction on `branch`, in whole thousands.
    qint64 amount(int branch, qint64 reference = 3'000'000) {
        const qint64 base = reference * branchSize[size_t(branch)] / 100;
        return wholeThousands(base * m_random.between(40, 160) / 100);
    }

    // Opening balances: the closing balances of the year before, with that
    // year's profit or loss moved into the carried-forward retained earnings.
    void openYear(int branch, int year) {
        std::vector<qint64>& balances = m_balances[size_t(branch)];
        if (year == m_firstYear) {
            const qint64 yearly = 12 * m_expected[size_t(branch)].sales;
            auto share = [&](qint64 perTenThousand, int lowPercent, int highPercent) {
                const qint64 sized = yearly / 10'000 * perTenThousand *
                                     m_random.between(lowPercent, highPercent) / 100;
                return sized < 0 ? -wholeThousands(-sized) : wholeThousands(sized);
            };
            qint64 total = 0;
            for (const OpeningShare& o : firstOpening) {
                const qint64 value = share(o.perTenThousand, 85, 115);
                balances[size_t(account(o.code))] = value;
                total += value;
            }
            // Each asset bought some time within its useful life, written
            // down by as much of it as has passed.
            for (const RegisteredAsset& r : m_register) {
                if (r.branch >= 0 && r.branch != branch)
                    continue;
                const qint64 cost = share(r.perTenThousand, 70, 130);
                const qint64 used =
                    std::min(cost - 1000, wholeThousands(cost * m_random.between(10, 70) / 100));
                balances[size_t(r.asset)] = cost;
                balances[size_t(r.accumulated)] = -used;
                total += cost - used;
            }
            balances[size_t(m_accounts.retainedEarnings)] = -total;
        } else {
            qint64 result = 0;
            for (size_t a = 0; a < balances.size(); ++a)
                if (m_classFour[a]) {
                    result += balances[a];
                    balances[a] = 0;
                }
            balances[size_t(m_accounts.retainedEarnings)] += result;
            // Purchase returns and discounts were closed into the stock they
            // reduced: the new year opens them at nothing.
            for (const auto& [contra, stock] : m_accounts.purchaseContras) {
                balances[size_t(stock)] += balances[size_t(contra)];
                balances[size_t(contra)] = 0;
            }
        }
        Entry entry(*this, branch, year, 1);
        for (size_t a = 0; a < balances.size(); ++a) {
            const qint64 value = balances[a];
            if (value > 0)
                entry.debit(int(a), value, '0');
            else if (value < 0)
                entry.credit(int(a), -value, '0');
            balances[a] = 0; // the opening lines bring them back
        }
        entry.post();
    }

    // A purchase of stock on credit, with its value added tax; a third of
    // the raw material is paid by note.
    void purchase(Entry& e, int stock, qint64 amount) {
        const qint64 vat = wholeThousands(amount / 10);
        const int owed = stock == m_accounts.rawMaterial && m_random.below(3) == 0
                             ? m_accounts.notesPayable
                             : m_accounts.payables;
        e.debit(stock, amount, '5').debit(m_accounts.vatPaid, vat).credit(owed, amount + vat);
        m_monthPurchases[size_t(e.m_branch)] += amount + vat;
    }

    void business(int b, int year, int month) {
        const Accounts& a = m_accounts;
        const Business kind = m_cycle[m_cycleAt[size_t(b)]++ % m_cycle.size()];
        const qint64 x = amount(b);
        Entry e(*this, b, year, month);
        auto pick = [this](const auto& list) { return list[size_t(m_random.below(list.size()))]; };
        auto upTo = [](qint64 wanted, qint64 available) {
            return available >= 1000 ? std::min(wanted, available / 1000 * 1000) : 0;
        };
        switch (kind) {
        case Business::MerchandisePurchase:
            purchase(e, a.merchandise, x);
            break;
        case Business::RawPurchase:
            purchase(e, a.rawMaterial, x);
            break;
        case Business::SubPurchase:
            purchase(e, a.subMaterial, wholeThousands(x / 3));
            break;
        case Business::MerchandiseSale: {
            const qint64 s = wholeThousands(x * 14 / 10);
            e.debit(a.receivable, s + s / 10)
                .credit(a.merchandiseSales, s)
                .credit(a.vatReceived, s / 10);
            m_monthSales[size_t(b)].first += s;
            break;
        }
        case Business::ProductSale: {
            const qint64 s = wholeThousands(x * 15 / 10);
            e.debit(m_random.below(4) == 0 ? a.notes : a.receivable, s + s / 10)
                .credit(a.productSales, s)
                .credit(a.vatReceived, s / 10);
            m_monthSales[size_t(b)].second += s;
            break;
        }
        case Business::ExportSale:
            e.debit(a.receivable, x * 2).credit(a.exportSales, x * 2);
            m_monthSales[size_t(b)].second += x * 2;
            break;
        case Business::ServiceSale:
            e.debit(a.bank, x / 2).credit(a.serviceSales, x / 2);
            m_monthSales[size_t(b)].second += x / 2;
            break;
        case Business::ConstructionSale:
            e.debit(a.constructionReceivable, x).credit(a.constructionSales, x);
            m_monthSales[size_t(b)].second += x;
            break;
        case Business::SalesReduction: {
            const auto [contra, customer] = pick(a.salesContra);
            e.debit(contra, wholeThousands(x / 8)).credit(customer, wholeThousands(x / 8));
            break;
        }
        case Business::Collection: {
            const qint64 c = upTo(x, balance(b, a.receivable));
            e.debit(a.bank, c).credit(a.receivable, c);
            break;
        }
        case Business::NoteReceived: {
            const qint64 c = upTo(x, balance(b, a.receivable));
            e.debit(a.notes, c).credit(a.receivable, c);
            break;
        }
        case Business::NoteCollection: {
            const qint64 c = upTo(x * 2, balance(b, a.notes));
            e.debit(a.bank, c).credit(a.notes, c);
            break;
        }
        case Business::PayablePayment: {
            const qint64 c = upTo(x * 2, -balance(b, a.payables));
            e.debit(a.payables, c).credit(a.bank, c);
            break;
        }
        case Business::NotePayment: {
            const qint64 c = upTo(x * 2, -balance(b, a.notesPayable));
            e.debit(a.notesPayable, c).credit(a.bank, c);
            break;
        }
        case Business::PurchaseReturn: {
            // A return or discount goes no further than what is owed and
            // than the stock holds net of earlier ones: no inventory the
            // statements show falls below nothing.
            const int contra =
                std::array{a.merchandiseReturns, a.rawReturns, a.subReturns}[m_random.below(3)];
            const qint64 c = upTo(wholeThousands(x / 10),
                                  std::min(-balance(b, a.payables), netStock(b, stockOf(contra))));
            e.debit(a.payables, c).credit(contra, c);
            break;
        }
        case Business::PurchaseDiscount: {
            const int contra = std::array{a.merchandiseDiscounts, a.rawDiscounts,
                                          a.subDiscounts}[m_random.below(3)];
            const qint64 c = upTo(wholeThousands(x / 50),
                                  std::min(-balance(b, a.payables), netStock(b, stockOf(contra))));
            e.debit(a.payables, c).credit(contra, c);
            break;
        }
        case Business::Expense: {
            const qint64 c = wholeThousands(x / 4);
            const int from = std::array{a.bank, a.bank, a.cash, a.otherPayables}[m_random.below(4)];
            e.debit(pick(a.expenses), c).credit(from, c);
            break;
        }
        case Business::Overhead: {
            const qint64 c = wholeThousands(x / 4);
            e.debit(pick(a.overhead), c).credit(a.bank, c);
            break;
        }
        case Business::OtherIncome: {
            const qint64 c = wholeThousands(x / 10);
            e.debit(a.bank, c).credit(pick(a.otherIncome), c);
            break;
        }
        case Business::OtherCost: {
            const qint64 c = wholeThousands(x / 12);
            e.debit(pick(a.otherCost), c).credit(a.bank, c);
            break;
        }
        case Business::Transfer: {
            // Goods taken out of stock for another use: samples, repairs,
            // supplies, own construction.
            static constexpr int choices = 5;
            const std::array<std::pair<int, int>, choices> uses{
                {{a.advertising, a.merchandise},
                 {a.advertising, a.products},
                 {a.repairs, a.rawMaterial},
                 {a.supplies, a.subMaterial},
                 {a.construction, a.workInProcess}}};
            const auto [use, stock] = uses[m_random.below(choices)];
            const qint64 c = upTo(wholeThousands(x / 6), netStock(b, stock) / 10);
            e.debit(use, c).credit(stock, c, '7');
            break;
        }
        case Business::DutyRefund: {
            const qint64 c = wholeThousands(x / 40);
            e.debit(a.bank, c).credit(
                m_random.below(2) ? a.merchandiseDutyRefund : a.productDutyRefund, c);
            break;
        }
        case Business::OtherStock: {
            const auto& stock = pick(a.otherStock);
            const qint64 c = wholeThousands(x / 8);
            switch (m_random.below(3)) {
            case 0:
                e.debit(stock[0], c).credit(a.bank, c);
                break;
            case 1: {
                const qint64 r = upTo(wholeThousands(c / 10), netStock(b, stock[0]));
                e.debit(a.bank, r).credit(stock[1], r);
                break;
            }
            default: {
                const qint64 d = upTo(wholeThousands(c / 50), netStock(b, stock[0]));
                e.debit(a.bank, d).credit(stock[2], d);
                break;
            }
            }
            break;
        }
        case Business::FixedAsset: {
            // Machines, tools, moulds, cars and furniture: what wears out
            // is replaced, at about the pace it is written off.
            std::vector<int> owned;
            for (const RegisteredAsset& r : m_register)
                if ((r.branch < 0 || r.branch == b) && r.years <= 10)
                    owned.push_back(r.asset);
            const qint64 cost = wholeThousands(x * m_random.between(5, 15) / 10);
            e.debit(pick(owned), cost)
                .debit(a.vatPaid, wholeThousands(cost / 10))
                .credit(a.otherPayables, cost + wholeThousands(cost / 10));
            break;
        }
        case Business::Borrowing:
            e.debit(a.bank, x * 3).credit(a.shortLoans, x * 3);
            break;
        case Business::Repayment: {
            const qint64 c = upTo(x * 3, -balance(b, a.shortLoans));
            e.debit(a.shortLoans, c).credit(a.bank, c);
            break;
        }
        case Business::Lending:
            e.debit(a.loansGiven, x / 2).credit(a.bank, x / 2);
            break;
        case Business::Extraordinary:
            if (m_random.below(2)) {
                const qint64 c = wholeThousands(x / 5);
                e.debit(a.bank, c).credit(pick(a.extraordinaryGains), c);
            } else {
                const qint64 c = wholeThousands(x / 6);
                e.debit(a.extraordinaryLoss, c).credit(a.bank, c);
            }
            break;
        }
        e.post();
    }

    // A figure drawn around `amount`, from `low` to `high` percent of it.
    qint64 around(qint64 amount, int low, int high) {
        return amount / 100 * m_random.between(low, high);
    }

    // Brings a stock up so that after `use` leaves it, about `cover` of it
    // stays: bought on credit as the month's last purchase.
    void replenish(int b, int year, int month, int stock, qint64 use, int coverLow, int coverHigh) {
        const qint64 wanted = use + around(use, coverLow, coverHigh) - netStock(b, stock);
        if (wanted < 10'000)
            return;
        Entry e(*this, b, year, month);
        purchase(e, stock, wanted / 1000 * 1000);
        e.post();
    }

    // Settles what `owing` holds beyond `keep`: a debit balance is
    // collected into the bank, a credit balance paid from it.
    void settle(int b, int year, int month, int owing, qint64 keep) {
        const qint64 open = std::abs(balance(b, owing));
        const qint64 c = open > keep + 1000 ? (open - keep) / 1000 * 1000 : 0;
        if (balance(b, owing) > 0)
            Entry(*this, b, year, month).debit(m_accounts.bank, c).credit(owing, c).post();
        else
            Entry(*this, b, year, month).debit(owing, c).credit(m_accounts.bank, c).post();
    }

    void monthEnd(int b, int year, int month) {
        const Accounts& a = m_accounts;
        const Expected expected = m_expected[size_t(b)];
        const auto [merchandiseSold, productsSold] = m_monthSales[size_t(b)];

        // Taxes withheld last month go to the tax office.
        Entry(*this, b, year, month)
            .debit(a.withheld, std::max<qint64>(0, -balance(b, a.withheld)))
            .credit(a.bank, std::max<qint64>(0, -balance(b, a.withheld)))
            .post();

        // The petty cash is brought back up from the bank.
        const qint64 pettyCash = wholeThousands(expected.sales / 50);
        if (balance(b, a.cash) < pettyCash)
            Entry(*this, b, year, month)
                .debit(a.cash, pettyCash - balance(b, a.cash))
                .credit(a.bank, pettyCash - balance(b, a.cash))
                .post();

        // Payroll of the factory and the office: the same people each
        // month, paid a little more or less for overtime.
        const qint64 made = expected.sales - expected.merchandise;
        const qint64 wages = wholeThousands(around(made, 1150, 1230) / 100);
        const qint64 casual = wholeThousands(wages / 10);
        const qint64 salaries = wholeThousands(around(expected.sales, 640, 660) / 100);
        const qint64 withheld = wholeThousands((wages + salaries) * 8 / 100);
        Entry(*this, b, year, month)
            .debit(a.wages, wages)
            .debit(a.casualWages, casual)
            .debit(a.salaries, salaries)
            .credit(a.withheld, withheld)
            .credit(a.bank, wages + casual + salaries - withheld)
            .post();
        if (month == 6 || month == 12)
            Entry(*this, b, year, month)
                .debit(a.factoryBonus, wages)
                .debit(a.bonus, salaries)
                .credit(a.bank, wages + salaries)
                .post();
        Entry(*this, b, year, month)
            .debit(a.factoryRetirement, wholeThousands(wages / 12))
            .debit(a.retirementCost, wholeThousands(salaries / 12))
            .credit(a.retirement, wholeThousands(wages / 12) + wholeThousands(salaries / 12))
            .post();
        // Part of the retirement provision is paid to the national pension.
        Entry(*this, b, year, month)
            .debit(a.pensionConversion, wholeThousands(salaries / 100))
            .credit(a.bank, wholeThousands(salaries / 100))
            .post();

        // Depreciation, straight line over each asset's useful life, down
        // to a memorandum value of 1,000 won.
        {
            Entry factory(*this, b, year, month);
            Entry office(*this, b, year, month);
            qint64 factoryTotal = 0;
            qint64 officeTotal = 0;
            for (const RegisteredAsset& r : m_register) {
                const qint64 cost = balance(b, r.asset);
                const qint64 left = cost + balance(b, r.accumulated) - 1000;
                if (cost <= 0 || left < 1000)
                    continue;
                const qint64 share =
                    std::min(left / 1000 * 1000, wholeThousands(cost / (12 * r.years)));
                (r.factory ? factory : office).credit(r.accumulated, share);
                (r.factory ? factoryTotal : officeTotal) += share;
            }
            factory.debit(a.factoryDepreciationCost, factoryTotal).post();
            office.debit(a.depreciationCost, officeTotal).post();
        }

        // Interest at about five percent a year on the bonds and loans,
        // with the bond discount written off over time.
        const qint64 debt =
            -balance(b, a.bonds) - balance(b, a.shortLoans) - balance(b, a.longLoans);
        const qint64 interest = debt > 240'000 ? wholeThousands(debt / 240) : 0;
        const qint64 discount = std::min(wholeThousands(interest / 10),
                                         std::max<qint64>(0, balance(b, a.bondDiscount)));
        Entry(*this, b, year, month)
            .debit(a.interestCost, interest + discount)
            .credit(a.bank, interest)
            .credit(a.bondDiscount, discount)
            .post();

        // Materials into production, as much as the month's orders took;
        // the stores are kept at about a month of use.
        const qint64 raw = around(productsSold, 40, 44);
        const qint64 sub = around(productsSold, 6, 8);
        replenish(b, year, month, a.rawMaterial, raw, 70, 130);
        replenish(b, year, month, a.subMaterial, sub, 70, 130);
        const qint64 rawUsed = std::clamp<qint64>(raw / 1000 * 1000, 0,
                                                  std::max<qint64>(0, netStock(b, a.rawMaterial)));
        const qint64 subUsed = std::clamp<qint64>(sub / 1000 * 1000, 0,
                                                  std::max<qint64>(0, netStock(b, a.subMaterial)));
        Entry(*this, b, year, month)
            .debit(a.rawMaterialCost, rawUsed)
            .credit(a.rawMaterial, rawUsed)
            .post();
        Entry(*this, b, year, month)
            .debit(a.subMaterialCost, subUsed)
            .credit(a.subMaterial, subUsed)
            .post();

        // The month's manufacturing cost goes to work in process.
        {
            Entry close(*this, b, year, month);
            qint64 total = 0;
            const auto& chart = DemoChart::accounts();
            for (size_t i = 0; i < chart.size(); ++i) {
                if (!chart[i].code.startsWith(QLatin1String("404")))
                    continue;
                const qint64 cost = balance(b, int(i));
                if (cost > 0) {
                    close.credit(int(i), cost);
                    total += cost;
                }
            }
            close.debit(a.workInProcess, total);
            close.post();
        }
        // Finished production: the cost of goods manufactured.
        const qint64 finished =
            balance(b, a.workInProcess) > 0 ? balance(b, a.workInProcess) * 75 / 100 : 0;
        Entry(*this, b, year, month)
            .debit(a.products, finished, '5')
            .credit(a.workInProcess, finished)
            .post();

        // Cost of what was sold this month. Merchandise is bought in to
        // cover what left and about a month more; of the products, what was
        // made less what stays in the warehouse, about a month's output.
        const qint64 merchandiseCost = around(merchandiseSold, 78, 84) / 1000 * 1000;
        replenish(b, year, month, a.merchandise, merchandiseCost, 90, 140);
        const qint64 merchandiseSoldCost =
            std::clamp<qint64>(merchandiseCost, 0, std::max<qint64>(0, netStock(b, a.merchandise)));
        const qint64 productsKept = around(finished, 80, 130);
        const qint64 productCost =
            std::clamp<qint64>((balance(b, a.products) - productsKept) / 1000 * 1000, 0,
                               std::max<qint64>(0, balance(b, a.products) * 9 / 10));
        Entry(*this, b, year, month)
            .debit(a.merchandiseCost, merchandiseSoldCost)
            .credit(a.merchandise, merchandiseSoldCost)
            .post();
        Entry(*this, b, year, month)
            .debit(a.productCost, productCost)
            .credit(a.products, productCost)
            .post();
        // The month's customs duty refunds lower its cost of sales: moved
        // out of the refund accounts into the cost of what they refunded,
        // so that the income and expense accounts alone carry the result.
        for (const auto& [refund, cost] : {std::pair{a.merchandiseDutyRefund, a.merchandiseCost},
                                           std::pair{a.productDutyRefund, a.productCost}})
            if (balance(b, refund) < 0)
                Entry(*this, b, year, month)
                    .debit(refund, -balance(b, refund))
                    .credit(cost, -balance(b, refund))
                    .post();

        // Customers pay in about fifty days, by transfer or by note; the
        // company pays its suppliers in about forty-five.
        // Some customers settle by note: while few notes are held, part of
        // what customers owe turns into notes.
        const qint64 notesKept = around(expected.sales, 30, 50);
        if (balance(b, a.notes) < notesKept) {
            const qint64 c = std::min(notesKept - balance(b, a.notes),
                                      std::max<qint64>(0, balance(b, a.receivable))) /
                             1000 * 1000;
            Entry(*this, b, year, month).debit(a.notes, c).credit(a.receivable, c).post();
        } else {
            settle(b, year, month, a.notes, notesKept);
        }
        settle(b, year, month, a.receivable, around(expected.sales, 150, 200));
        settle(b, year, month, a.constructionReceivable, around(expected.sales, 5, 15));
        const qint64 bought = std::max(m_monthPurchases[size_t(b)], expected.sales * 7 / 10);
        settle(b, year, month, a.payables, around(bought, 120, 170));
        settle(b, year, month, a.notesPayable, around(bought, 25, 45));
        settle(b, year, month, a.otherPayables, around(expected.sales, 5, 15));

        // Value added tax is settled each quarter.
        if (month % 3 == 1) {
            const qint64 received = std::max<qint64>(0, -balance(b, a.vatReceived));
            const qint64 paid = std::max<qint64>(0, balance(b, a.vatPaid));
            Entry e(*this, b, year, month);
            e.debit(a.vatReceived, received).credit(a.vatPaid, paid);
            if (received > paid)
                e.credit(a.bank, received - paid);
            else
                e.debit(a.bank, paid - received);
            e.post();
        }
        // Corporate tax of the year before is paid in March.
        if (month == 3) {
            const qint64 due = std::max<qint64>(0, -balance(b, a.taxPayable));
            Entry(*this, b, year, month).debit(a.taxPayable, due).credit(a.bank, due).post();
        }
        // The allowance for doubtful receivables is brought to one percent
        // of the receivables, and half a percent of the notes, at the year's
        // end.
        if (month == 12) {
            auto topUp = [&](int owing, int allowance, int divisor) {
                const qint64 wanted = balance(b, owing) / divisor / 1000 * 1000;
                return std::max<qint64>(0, wanted + balance(b, allowance));
            };
            const qint64 onAccounts = topUp(a.receivable, a.receivableAllowance, 100);
            const qint64 onNotes = topUp(a.notes, a.notesAllowance, 200);
            Entry(*this, b, year, month)
                .debit(a.badDebts, onAccounts + onNotes)
                .credit(a.receivableAllowance, onAccounts)
                .credit(a.notesAllowance, onNotes)
                .post();
        }
        // Corporate tax accrues each month on the profit of the year so far.
        qint64 result = 0; // debit minus credit: a profit is negative
        const auto& balances = m_balances[size_t(b)];
        for (size_t i = 0; i < balances.size(); ++i)
            if (m_classFour[i] && int(i) != a.corporateTax && int(i) != a.localTax)
                result += balances[i];
        const qint64 due = -result > 0 ? -result * 20 / 100 : 0;
        const qint64 owed = due - balance(b, a.corporateTax);
        if (owed >= 10'000) {
            const qint64 tax = owed / 1000 * 1000;
            const qint64 local = wholeThousands(tax / 10);
            Entry(*this, b, year, month)
                .debit(a.corporateTax, tax)
                .debit(a.localTax, local)
                .credit(a.taxPayable, tax + local)
                .post();
        }

        // The treasurer keeps the current account at half a month's sales
        // to a month's: a shortfall is borrowed for the short term, a
        // surplus repays those loans and what is left goes on deposit.
        const qint64 low = expected.sales / 2;
        const qint64 high = expected.sales;
        const qint64 cash = balance(b, a.bank);
        if (cash < low) {
            const qint64 loan = wholeThousands(around(high - cash, 90, 110));
            Entry(*this, b, year, month).debit(a.bank, loan).credit(a.shortLoans, loan).post();
        } else if (cash > high) {
            const qint64 surplus = (cash - (low + high) / 2) / 1000 * 1000;
            const qint64 repaid = std::min(surplus, std::max<qint64>(0, -balance(b, a.shortLoans)));
            Entry(*this, b, year, month)
                .debit(a.shortLoans, repaid)
                .debit(a.deposit, surplus - repaid)
                .credit(a.bank, surplus)
                .post();
        }
    }

    const DemoOptions& m_options;
    int m_firstYear;
    int m_perMonth;
    JournalSink& m_sink;
    SplitMix64 m_random;
    Accounts m_accounts;
    std::vector<bool> m_classFour;
    std::vector<Business> m_cycle;
    std::vector<size_t> m_cycleAt;
    std::vector<std::vector<qint64>> m_balances;
    // This month's sales of merchandise, and of everything else: products,
    // exports, services and construction work, whose cost is what the
    // factory spends (the statements cost sales as merchandise or products).
    std::vector<std::pair<qint64, qint64>> m_monthSales;
    std::vector<qint64> m_monthPurchases; // invoiced, with the tax
    struct Expected {
        qint64 sales;       // a month's sales of every kind
        qint64 merchandise; // of which merchandise
    };
    std::vector<Expected> m_expected;
    struct RegisteredAsset {
        int asset;
        int accumulated;
        qint64 perTenThousand;
        int years;
        bool factory;
        int branch;
    };
    std::vector<RegisteredAsset> m_register;
    qint64 m_transaction = 0;
    qint64 m_lines = 0;
};

} // namespace

DemoJournal::DemoJournal(const DemoOptions& options)
    : m_options(options),
      m_firstYear(options.fromYear > 0 ? options.fromYear : options.today.year() - 3) {
    const qint64 wanted = options.entries > 0 ? options.entries : defaultLines;
    const qint64 months = qint64(options.today.year() - m_firstYear) * 12 + options.today.month();
    const qint64 years = options.today.year() - m_firstYear + 1;
    const qint64 branches = DemoChart::branches().size();
    const qint64 fixed =
        years * branches * openingLinesPerBranch + months * branches * monthEndLines;
    const double perMonth =
        double(wanted - fixed) / (double(months * branches) * linesPerTransaction);
    m_perMonth = std::max(minimumPerMonth, int(perMonth + 0.5));
}

qint64 DemoJournal::generate(JournalSink& sink) const {
    return Generator(m_options, m_firstYear, m_perMonth, sink).run();
}
