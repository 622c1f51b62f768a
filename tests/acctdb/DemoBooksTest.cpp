// The demo company's books agree with themselves as an accountant checks
// them at each month's end: the three statements, as the programs compute
// them, tie out in every month of every year, for single branches and for
// the whole company, with several seeds and on every engine; the income and
// expense postings net to the statement's net income; and no inventory the
// balance sheet shows is ever negative.
#include "AccountAttributeHolder.h"
#include "DemoChart.h"
#include "DemoCompany.h"
#include "FixtureDatabase.h"
#include "StatementReconciliation.h"

#include <QtTest>

namespace {

struct CompanyCase {
    const char* name;
    quint64 seed;
    int fromYear;
    QDate today; // the last year runs to this month
};

// Small journals, each over a year's end; the last two end part-way
// through a year, so that a year without its December is checked too.
const CompanyCase companies[] = {
    {"seed 3, 2025 to 2026-12", 3, 2025, QDate(2026, 12, 15)},
    {"seed 11, 2025 to 2026-03", 11, 2025, QDate(2026, 3, 20)},
    {"seed 29, 2025 to 2026-02", 29, 2025, QDate(2026, 2, 1)},
};

enum class Statement { Income, Balance, Mfg };
enum class Column { Subtotal, Total };

struct LineRef {
    Statement statement;
    const char* code;
    Column column;
};

struct Link {
    const char* name;
    LineRef left;
    LineRef right;
};

// The figures that books kept as a bookkeeper keeps them show twice. The
// balancing figure is checked apart: it needs the retained earnings
// brought forward, which no statement shows.
const Link links[] = {
    {"cost of goods manufactured = 당기제품제조원가",
     {Statement::Mfg, "40410000000", Column::Total},
     {Statement::Income, "40304003000", Column::Subtotal}},
    {"상품 = 기말상품재고액",
     {Statement::Balance, "10102001000", Column::Total},
     {Statement::Income, "40301008000", Column::Subtotal}},
    {"제품 = 기말제품재고액",
     {Statement::Balance, "10102005000", Column::Total},
     {Statement::Income, "40304006000", Column::Subtotal}},
    {"원재료 = 기말원재료재고액(제)",
     {Statement::Balance, "10102008000", Column::Total},
     {Statement::Mfg, "40401007000", Column::Subtotal}},
    {"부재료 = 기말부재료재고액(제)",
     {Statement::Balance, "10102017000", Column::Total},
     {Statement::Mfg, "40402007000", Column::Subtotal}},
    {"재공품 = 기말재공품재고액(제)",
     {Statement::Balance, "10102024000", Column::Total},
     {Statement::Mfg, "40408000000", Column::Total}},
};

const char* const retainedEarnings = "30301042000";
const char* const netIncome = "41600000000";
const char* const production = "40304003000";

struct Statements {
    StatementRows income, balance, mfg;

    const StatementRows& of(Statement s) const {
        return s == Statement::Income ? income : s == Statement::Balance ? balance : mfg;
    }
    // A line the statement leaves out, or an empty amount, counts as zero,
    // as the statement shows it.
    Amount figure(const LineRef& ref) const {
        for (const StatementRow& row : of(ref.statement))
            if (row.code == QLatin1String(ref.code))
                return (ref.column == Column::Total ? row.total : row.subtotal).value_or(Amount());
        return Amount();
    }
};

// A branch's view, or the whole company's (branch -1).
QString viewName(int branch) {
    return branch < 0 ? QStringLiteral("whole company") : QStringLiteral("branch %1").arg(branch);
}

// The three statements as --reconcile reads them, in one transaction, with
// the links it lists: the checks below recompute those links from the rows
// on their own, so a fault in either shows.
struct Reconciled {
    Statements statements;
    StatementsReconciled list;
};

Reconciled compute(FixtureDatabase& db, int year, int month, int branch) {
    StatementRequest request;
    request.period = Period::parse(QString::number(year), QString::number(month));
    request.branchIndex = std::max(branch, 0);
    request.wholeCompany = branch < 0;
    StatementsReconciled list = StatementReconciliation::run(db.connection(), request);
    Statements statements{list.income.rows(), list.balance.rows(), list.manufacturing.rows()};
    return {std::move(statements), std::move(list)};
}

// The retained earnings brought forward, which no statement shows: the
// balancing figure's own three terms over the opening lines (kind "0") of
// the year, that is the opening debit balance of the asset accounts of the
// types the balance sheet shows, less the opening credit balance of the
// liability and capital accounts of types "50", "60", "65" and "80", plus
// the opening debit balance of the capital accounts of type "10". Besides,
// in books whose opening balances balance, the carried-forward account's
// own opening credit.
class OpeningBalances {
public:
    explicit OpeningBalances(FixtureDatabase& db) {
        // The balance types as the preparation sets them, read once; the
        // shared master is brought back to its rest form at once.
        AccountAttributeHolder holder(db.connection());
        holder.pRun_CodeUpdate();
        std::map<QString, QString> types;
        for (const QVariantList& row :
             db.select(QStringLiteral("SELECT AC_CODE, JAN_CHECK FROM TEST_AC_CODE WHERE SERIAL_NO "
                                      "IS NOT NULL")))
            types[row.at(0).toString().trimmed()] = row.at(1).toString().trimmed();
        holder.pDelete_Update();
        for (const QVariantList& row : db.select(QStringLiteral(
                 "SELECT YEAR_CHAR, KUBUN_BON, AC_JENCODE, SUM(CR_AMT) - SUM(DR_AMT) "
                 "FROM ACCOUNT_JEN_AA WHERE KUBUN_AMT = '0' "
                 "GROUP BY YEAR_CHAR, KUBUN_BON, AC_JENCODE"))) {
            const QString code = row.at(2).toString().trimmed();
            const Amount debit = Amount::fromSql(row.at(3)).value_or(Amount());
            const auto key =
                std::pair{row.at(0).toString().toInt(), int(row.at(1).toString().toInt())};
            if (inTerms(code, types[code]))
                m_terms[key] += debit;
            if (code == QLatin1String(retainedEarnings))
                m_account[key] += -debit;
        }
    }
    // Of `branch`, or of every branch (-1).
    Amount terms(int year, int branch) const { return sum(m_terms, year, branch); }
    Amount account(int year, int branch) const { return sum(m_account, year, branch); }

private:
    static bool inTerms(const QString& code, const QString& type) {
        static const QStringList assets{"10", "20", "27", "30", "17", "23", "25", "70"};
        static const QStringList claims{"50", "60", "65", "80"};
        if (code.startsWith(u'1'))
            return assets.contains(type);
        if (code.startsWith(u'2'))
            return claims.contains(type);
        if (code.startsWith(u'3'))
            return claims.contains(type) || type == QLatin1String("10");
        return false;
    }
    using Sums = std::map<std::pair<int, int>, Amount>;
    static Amount sum(const Sums& sums, int year, int branch) {
        Amount total;
        for (const auto& [key, amount] : sums)
            if (key.first == year && (branch < 0 || key.second == branch))
                total += amount;
        return total;
    }
    Sums m_terms;
    Sums m_account;
};

// What a ledger tool that knows nothing of the statements nets for the
// year to date: every posting to an income or expense account (class 4),
// credits less debits.
Amount ledgerResult(FixtureDatabase& db, int year, int month, int branch) {
    QString sql = QStringLiteral("SELECT SUM(DR_AMT) - SUM(CR_AMT) FROM ACCOUNT_JEN_AA "
                                 "WHERE AC_JENCODE LIKE '4%' AND YEAR_CHAR = '%1' "
                                 "AND MONTH_CHAR <= '%2'")
                      .arg(year)
                      .arg(month, 2, 10, QLatin1Char('0'));
    if (branch >= 0)
        sql += QStringLiteral(" AND KUBUN_BON = '%1'").arg(branch, 5, 10, QLatin1Char('0'));
    return Amount::fromSql(db.select(sql).at(0).at(0)).value_or(Amount());
}

QString describe(const Amount& a) {
    return a.plainText();
}

} // namespace

class DemoBooksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every seed on SQLite and PostgreSQL; through ODBC, whose server and
    // statement texts are PostgreSQL's, the driver's path once.
    void statementsAgreeEveryMonth_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("index");
        for (const QString& backend : testBackends())
            for (int i = 0; i < int(std::size(companies)); ++i)
                if (i == 0 || !backend.startsWith(QLatin1String("odbc")))
                    QTest::newRow(qPrintable(backend + QStringLiteral(": ") +
                                             QString::fromLatin1(companies[i].name)))
                        << backend << i;
    }
    void statementsAgreeEveryMonth() {
        QFETCH(QString, backend);
        QFETCH(int, index);
        const CompanyCase& company = companies[index];
        DemoOptions options;
        options.seed = company.seed;
        options.entries = 2500;
        options.fromYear = company.fromYear;
        options.today = company.today;
        FixtureDatabase db(backend, QStringLiteral("books"));
        DemoCompany(options).write(db.connection());
        const OpeningBalances opening(db);

        const int branches = int(DemoChart::branches().size());
        QStringList faults;
        int compared = 0;
        for (int year = company.fromYear; year <= company.today.year(); ++year) {
            const int lastMonth = year == company.today.year() ? company.today.month() : 12;
            // Each month the whole company and one branch, every branch in turn.
            for (int view : {-1, 0}) {
                Amount producedBefore;
                for (int month = 1; month <= lastMonth; ++month) {
                    // The branch view rotates so that every branch is seen.
                    const int branch = view < 0 ? -1 : (month + year) % branches;
                    const Reconciled reconciled = compute(db, year, month, branch);
                    const Statements& s = reconciled.statements;
                    const QString where = QStringLiteral("%1-%2 %3")
                                              .arg(year)
                                              .arg(month, 2, 10, QLatin1Char('0'))
                                              .arg(viewName(branch));
                    // What --reconcile lists: the three statements' links and
                    // the trial balance's three, every one 일치.
                    ++compared;
                    if (reconciled.list.links.size() != 6 || reconciled.list.disagreements() != 0)
                        faults << QStringLiteral("%1: the reconciliation lists %2 links, %3 "
                                                 "of them differing")
                                      .arg(where)
                                      .arg(reconciled.list.links.size())
                                      .arg(reconciled.list.disagreements());
                    if (reconciled.list.broughtForward != opening.terms(year, branch))
                        faults << QStringLiteral("%1: the reconciliation brings forward %2, "
                                                 "the opening lines %3")
                                      .arg(where, describe(reconciled.list.broughtForward),
                                           describe(opening.terms(year, branch)));
                    for (const Link& link : links) {
                        const Amount left = s.figure(link.left);
                        const Amount right = s.figure(link.right);
                        ++compared;
                        if (left != right)
                            faults << QStringLiteral("%1: %2: %3 against %4")
                                          .arg(where, QString::fromUtf8(link.name), describe(left),
                                               describe(right));
                    }
                    // The balancing figure carries the year's net income with
                    // the retained earnings brought forward.
                    const Amount balancing =
                        s.figure({Statement::Balance, retainedEarnings, Column::Total});
                    const Amount income = s.figure({Statement::Income, netIncome, Column::Total});
                    const Amount broughtIn = opening.terms(year, branch);
                    // The income and expense postings alone carry the result:
                    // a ledger tool reading them nets the statement's figure.
                    ++compared;
                    const Amount ledger = ledgerResult(db, year, month, branch);
                    if (ledger != income)
                        faults << QStringLiteral("%1: the income and expense postings net %2, "
                                                 "당기순이익 is %3")
                                      .arg(where, describe(ledger), describe(income));
                    if (month == 1 &&
                        (!(broughtIn > Amount()) || broughtIn != opening.account(year, branch)))
                        faults << QStringLiteral("%1: brought forward %2, the account opened "
                                                 "with %3")
                                      .arg(where, describe(broughtIn),
                                           describe(opening.account(year, branch)));
                    ++compared;
                    if (balancing != income + broughtIn)
                        faults << QStringLiteral("%1: balancing figure %2 against net income %3 "
                                                 "plus brought forward %4")
                                      .arg(where, describe(balancing), describe(income),
                                           describe(broughtIn));
                    // Something is made every month on the whole company.
                    const Amount produced =
                        s.figure({Statement::Income, production, Column::Subtotal});
                    if (view < 0 && !(produced > producedBefore))
                        faults << QStringLiteral("%1: nothing manufactured this month (%2, %3)")
                                      .arg(where, describe(producedBefore), describe(produced));
                    producedBefore = produced;
                    // No inventory the balance sheet shows is negative.
                    for (const StatementRow& row : s.balance)
                        if (row.code.startsWith(QLatin1String("10102")) &&
                            (row.total.value_or(Amount()) < Amount() ||
                             row.subtotal.value_or(Amount()) < Amount()))
                            faults << QStringLiteral("%1: %2 %3 is negative: %4")
                                          .arg(where, row.code, row.name,
                                               describe(row.total.value_or(Amount())));
                    // The year's closing balancing figure is what the next
                    // year brings forward.
                    if (month == 12 && year < company.today.year() &&
                        opening.terms(year + 1, branch) != balancing)
                        faults << QStringLiteral("%1: closing balancing figure %2, brought "
                                                 "forward into %3: %4")
                                      .arg(where, describe(balancing))
                                      .arg(year + 1)
                                      .arg(describe(opening.terms(year + 1, branch)));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(u'\n')));
        QVERIFY(compared > 100);
    }
};

QTEST_GUILESS_MAIN(DemoBooksTest)
#include "DemoBooksTest.moc"
