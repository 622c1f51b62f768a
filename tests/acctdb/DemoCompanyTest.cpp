// The demo company: a balanced journal that carries each year's closing
// balances into the next, a chart with every account the statements and the
// preparation name, data that acctdb check accepts, and the same journal for
// the same seed.
#include "DemoCompany.h"
#include "DataCheck.h"
#include "DemoChart.h"
#include "DemoJournal.h"
#include "FixtureDatabase.h"
#include "PreparationTables.h"

#include <QCryptographicHash>
#include <QtTest>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// These options fix the span the tests below rely on: two full years, 2024 and 2025, and a third
// that stops in March 2026. Changing the first year or the end date also means changing the year
// loop, the year filter and the expected periods in those tests.
DemoOptions smallCompany(quint64 seed = 7) {
    DemoOptions options;
    options.seed = seed;
    options.entries = 6000;
    options.fromYear = 2024;
    options.today = QDate(2026, 3, 20);
    return options;
}

// A sink that folds each journal line into one running SHA-256 in the order of arrival instead of
// storing it. Two runs match only if the same values came in the same order, so a reordered
// journal counts as a different one.
class HashingSink : public JournalSink {
public:
    void add(const JournalLine& l) override {
        // Widening every field to qint64 leaves no padding between the array's elements, so the
        // hashed bytes depend on the values alone. Only these eight fields take part in the
        // digest; a difference in anything else would go unnoticed.
        const qint64 fields[] = {l.transaction, l.account, l.debit, l.credit,
                                 l.kind,        l.branch,  l.year,  l.month};
        m_hash.addData(QByteArrayView(reinterpret_cast<const char*>(fields), sizeof fields));
        ++lines;
    }
    QByteArray digest() const { return m_hash.result(); }
    qint64 lines = 0;

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// Codes are compared as text and used as map keys, so blanks around a value would make equal codes
// differ.
QString trimmed(const QVariant& v) {
    return v.toString().trimmed();
}

using Balances =
    std::map<std::pair<QString, QString>, qint64>; // (branch, code) -> debit minus credit

// Nets the lines that match the SQL condition per branch and account. CR_AMT holds the debits and
// DR_AMT the credits, so 500 in CR_AMT against 200 in DR_AMT gives 300, a debit balance, and a
// credit balance comes out negative.
Balances balances(FixtureDatabase& db, const QString& where) {
    Balances result;
    for (const QVariantList& row : db.select(
             QStringLiteral(
                 "SELECT KUBUN_BON, AC_JENCODE, SUM(CR_AMT) - SUM(DR_AMT) FROM ACCOUNT_JEN_AA "
                 "WHERE %1 GROUP BY KUBUN_BON, AC_JENCODE")
                 .arg(where))) {
        // The sum is read as a double and rounded to a whole amount, which is exact as long as the
        // total stays within 2^53.
        const qint64 amount = qRound64(row.at(2).toDouble());
        // Accounts that net to zero are left out, so a missing key and a zero balance mean the
        // same to the callers.
        if (amount != 0)
            result[{trimmed(row.at(0)), trimmed(row.at(1))}] = amount;
    }
    return result;
}

// Each purchase returns or discounts account with the stock account it is
// linked to for the statements.
std::vector<std::pair<QString, QString>> purchaseContras() {
    // Joins the accounts of balance type "17" to the link table by trimmed code and takes each
    // link's moveCode as the stock account. A code without a link yields no pair, and one with
    // several links would yield several.
    std::vector<std::pair<QString, QString>> pairs;
    for (const BalanceTypeList& list : balanceTypeLists())
        if (list.balanceType == QLatin1String("17"))
            for (const QString& code : list.codes)
                for (const LinkedAccount& link : linkedAccounts())
                    if (link.code.trimmed() == code.trimmed())
                        pairs.emplace_back(code.trimmed(), link.moveCode.trimmed());
    return pairs;
}

} // namespace

// The tests share one filled database per backend and read the journal from it. A test that
// changed rows would alter what later tests see.
class DemoCompanyTest : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<FixtureDatabase>> m_databases;

    FixtureDatabase& company(const QString& backend) {
        // The lookup inserts an empty pointer for a new backend, and the reference lets the block
        // below fill that entry in place. The company is therefore written once per backend, on
        // first use.
        auto& db = m_databases[backend];
        if (!db) {
            db = std::make_unique<FixtureDatabase>(backend);
            DemoCompany(smallCompany()).write(db->connection());
        }
        return *db;
    }

    static void backends() {
        QTest::addColumn<QString>("backend");
        for (const QString& backend : testBackends())
            QTest::newRow(qPrintable(backend)) << backend;
    }

private Q_SLOTS:
    void everyTransactionBalances_data() { backends(); }
    void everyTransactionBalances() {
        QFETCH(QString, backend);
        FixtureDatabase& db = company(backend);
        // In SQL a single line could pass the sum comparison only with equal amounts on both
        // sides; the count condition rejects that case too.
        const auto unbalanced = db.select(QStringLiteral(
            "SELECT JEN_NO, SUM(CR_AMT), SUM(DR_AMT) FROM ACCOUNT_JEN_AA GROUP BY JEN_NO "
            "HAVING SUM(CR_AMT) <> SUM(DR_AMT) OR COUNT(*) < 2"));
        QVERIFY2(unbalanced.empty(),
                 qPrintable(QStringLiteral("transaction %1 is unbalanced or has one line")
                                .arg(unbalanced.empty() ? QString() : trimmed(unbalanced[0][0]))));
        // A transaction stays on one branch and in one month.
        QVERIFY(
            db
                .select(QStringLiteral(
                    "SELECT JEN_NO FROM ACCOUNT_JEN_AA GROUP BY JEN_NO HAVING "
                    "COUNT(DISTINCT KUBUN_BON) > 1 OR COUNT(DISTINCT YEAR_CHAR || MONTH_CHAR) > 1"))
                .empty());
        // Without a minimum number of transactions, the two queries above would also find nothing
        // in an empty journal and pass.
        QVERIFY(db.select(QStringLiteral("SELECT COUNT(DISTINCT JEN_NO) FROM ACCOUNT_JEN_AA"))[0][0]
                    .toInt() > 1000);
    }

    void openingBalancesCarryTheYearBefore_data() { backends(); }
    // Rebuilds each next year's opening balances from the closing ones, branch by branch, and
    // compares them with the stored opening lines. The steps are: net the year, move the result
    // into retained earnings, fold the contra accounts into stock, drop zeros, compare.
    void openingBalancesCarryTheYearBefore() {
        QFETCH(QString, backend);
        FixtureDatabase& db = company(backend);
        QCOMPARE(int(purchaseContras().size()), 12);
        // Opening lines may stand only in January and never on a class 4 account, because income
        // and expense accounts start each year from nothing.
        QVERIFY(db.select(QStringLiteral(
                    "SELECT COUNT(*) FROM ACCOUNT_JEN_AA WHERE KUBUN_AMT = '0' AND "
                    "(MONTH_CHAR <> '01' OR AC_JENCODE LIKE '4%')"))[0][0]
                    .toInt() == 0);
        // The last year checked is 2025, whose balances open 2026; nothing follows 2026 to compare
        // it with.
        for (int year = 2024; year < 2026; ++year) {
            // The year's own opening lines are not filtered out, so this is the full closing
            // balance and not just the year's movement. The two accounts excluded here are picked
            // up by the next query, so each account falls into exactly one of the two maps.
            const Balances closing =
                balances(db, QStringLiteral("YEAR_CHAR = '%1' AND AC_JENCODE NOT LIKE '4%' AND "
                                            "AC_JENCODE NOT IN ('10102004000', '10102006000')")
                                 .arg(year));
            // Customs duty refunds lower the year's cost of sales: they close
            // with the profit or loss.
            const Balances result = balances(
                db, QStringLiteral("YEAR_CHAR = '%1' AND (AC_JENCODE LIKE '4%' OR AC_JENCODE IN "
                                   "('10102004000', '10102006000'))")
                        .arg(year));
            // Amounts are debit minus credit, so a profit is negative. With 900 of income and 700
            // of expense the result is -200, and adding it raises the credit balance of retained
            // earnings by 200.
            Balances expected = closing;
            // The year's profit or loss moves into the carried-forward retained earnings.
            for (const auto& [key, amount] : result)
                expected[{key.first, QStringLiteral("30301042000")}] += amount;
            // Purchase returns and discounts close into the stock they reduce.
            for (const auto& [contra, stock] : purchaseContras())
                for (const QString& branch : {u"00000"_s, u"00001"_s, u"00002"_s, u"00003"_s})
                    if (expected.count({branch, contra})) {
                        // A contra account carries a credit balance, so adding it lowers the
                        // stock: 1000 of stock with -50 of returns opens the next year at 950. The
                        // contra entry is then erased, since it must not open with a balance of
                        // its own.
                        expected[{branch, stock}] += expected[{branch, contra}];
                        expected.erase({branch, contra});
                    }
            // Folding can bring an account to zero, and balances() never returns zeros, so such
            // entries would fail the comparison below.
            std::erase_if(expected, [](const auto& item) { return item.second == 0; });
            const Balances opening =
                balances(db, QStringLiteral("YEAR_CHAR = '%1' AND KUBUN_AMT = '0'").arg(year + 1));
            QVERIFY(opening.size() > 100);
            // This direction finds accounts that are absent or differ in the opening lines. The
            // size comparison after the loop finds opening accounts that nothing in the closing
            // year explains.
            for (const auto& [key, amount] : expected)
                QVERIFY2(
                    opening.count(key) && opening.at(key) == amount,
                    qPrintable(QStringLiteral("%1 branch %2 account %3: closing %4, opening %5")
                                   .arg(year)
                                   .arg(key.first, key.second)
                                   .arg(amount)
                                   .arg(opening.count(key) ? opening.at(key) : 0)));
            QCOMPARE(opening.size(), expected.size());
        }
    }

    // Each full year has every kind of business on every branch.
    void everyBranchDoesBusinessEveryYear_data() {
        QTest::addColumn<QString>("condition");
        // Each row pairs a label with an SQL condition. CR_AMT > 0 selects debit postings and
        // DR_AMT > 0 credit postings, so the cost rows look for debits and the sales row for
        // credits.
        const char* const conditions[][2] = {
            {"merchandise purchases", "AC_JENCODE = '10102001000' AND KUBUN_AMT = '5'"},
            {"raw-material purchases", "AC_JENCODE = '10102008000' AND KUBUN_AMT = '5'"},
            {"sub-material purchases", "AC_JENCODE = '10102017000' AND KUBUN_AMT = '5'"},
            {"goods manufactured", "AC_JENCODE = '10102005000' AND KUBUN_AMT = '5' AND CR_AMT > 0"},
            {"transfers to other accounts", "KUBUN_AMT = '7' AND DR_AMT > 0"},
            {"cost of merchandise sold", "AC_JENCODE = '40301001000' AND CR_AMT > 0"},
            {"cost of products sold", "AC_JENCODE = '40304001000' AND CR_AMT > 0"},
            {"materials into production",
             "AC_JENCODE IN ('40401001000', '40402001000') AND CR_AMT > 0"},
            {"work in process", "AC_JENCODE = '10102024000' AND CR_AMT > 0"},
            {"labour", "AC_JENCODE LIKE '40403%'"},
            {"manufacturing overhead", "AC_JENCODE LIKE '40404%'"},
            {"sales", "AC_JENCODE LIKE '40201%' AND DR_AMT > 0"},
            {"sales returns and allowances", "AC_JENCODE IN ('40201002000', '40201003000', "
                                             "'40201008000', '40201009000', '40201014000', "
                                             "'40201019000', '40201034000')"},
            {"expenses", "AC_JENCODE LIKE '40701%'"},
            {"non-operating income", "AC_JENCODE LIKE '40901%'"},
            {"non-operating expenses", "AC_JENCODE LIKE '41001%'"},
            {"corporate taxes", "AC_JENCODE LIKE '41501%'"},
            {"opening balances", "KUBUN_AMT = '0'"},
        };
        for (const auto& c : conditions)
            QTest::newRow(c[0]) << QString::fromLatin1(c[1]);
    }
    void everyBranchDoesBusinessEveryYear() {
        QFETCH(QString, condition);
        FixtureDatabase& db = company(QStringLiteral("sqlite"));
        // One group comes back per branch and year with a matching line, so any missing
        // combination lowers the count; four branches over two years must give 8 groups. 2026 is
        // left out because it is not a full year.
        const auto groups = db.select(
            QStringLiteral("SELECT KUBUN_BON, YEAR_CHAR FROM ACCOUNT_JEN_AA WHERE (%1) "
                           "AND YEAR_CHAR IN ('2024', '2025') GROUP BY KUBUN_BON, YEAR_CHAR")
                .arg(condition));
        QCOMPARE(int(groups.size()), 2 * int(DemoChart::branches().size()));
    }

    void periodsAndBranches() {
        FixtureDatabase& db = company(QStringLiteral("sqlite"));
        // Year and month are fixed-width text, so their concatenation sorts in date order and MIN
        // and MAX give the first and last month.
        const auto range = db.select(
            QStringLiteral("SELECT MIN(YEAR_CHAR || MONTH_CHAR), MAX(YEAR_CHAR || MONTH_CHAR), "
                           "MAX(KUBUN_BON) FROM ACCOUNT_JEN_AA"));
        QCOMPARE(trimmed(range[0][0]), QStringLiteral("202401"));
        QCOMPARE(trimmed(range[0][1]), QStringLiteral("202603"));
        QCOMPARE(trimmed(range[0][2]), QStringLiteral("00003"));
        const auto branches = db.select(QStringLiteral(
            "SELECT Kubun_Code, Kubun_Name, Kubun_JangSo FROM Kubun_Table ORDER BY Kubun_Code"));
        QVERIFY(branches.size() >= 3);
        QCOMPARE(trimmed(branches[0][0]), QStringLiteral("01"));
        QCOMPARE(trimmed(branches[0][1]) + u'/' + trimmed(branches[0][2]),
                 QStringLiteral("본사/서울"));
    }

    // Collects every account code the preparation tables refer to, takes away the headings, and
    // requires the rest in the stored chart, each stored account with a name.
    void chartHoldsEveryNamedAccount() {
        FixtureDatabase& db = company(QStringLiteral("sqlite"));
        QSet<QString> headings;
        for (const HeadingAccount& h : headingAccounts())
            headings.insert(h.code.trimmed());
        QSet<QString> named;
        for (const BalanceTypeList& list : balanceTypeLists())
            for (const QString& code : list.codes)
                named.insert(code.trimmed());
        // A link names up to five accounts; a slot that holds the filler value names none and is
        // skipped.
        for (const LinkedAccount& link : linkedAccounts())
            for (const QString& code :
                 {link.code, link.theCode, link.moveCode, link.twoMove, link.threeMove})
                if (code.trimmed() != linkFiller())
                    named.insert(code.trimmed());
        // The accounts the statements post or read by their own code.
        for (const char* code : {"40301001000", "40304001000", "40401001000", "40402001000",
                                 "10102024000", "10201044000", "20201014000", "30301042000"})
            named.insert(QString::fromLatin1(code));
        // Headings are removed only after all the lists are merged, so a heading named in any of
        // them is not demanded as a stored account.
        named.subtract(headings);
        QVERIFY(named.size() > 140);
        QSet<QString> stored;
        for (const QVariantList& row :
             db.select(QStringLiteral("SELECT AC_CODE, AC_NAME_GITA FROM TEST_AC_CODE"))) {
            stored.insert(trimmed(row[0]));
            QVERIFY(!trimmed(row[1]).isEmpty());
        }
        for (const QString& code : named)
            QVERIFY2(stored.contains(code), qPrintable(code));
        // Every section of every kind of account has accounts of its own.
        for (const char* section :
             {"10101", "10102", "10201", "10202", "10203", "10204", "20101", "20201",
              "20301", "30101", "30201", "30301", "30401", "40201", "40403", "40404",
              "40701", "40901", "41001", "41201", "41301", "41501"}) {
            const QString prefix = QString::fromLatin1(section);
            QVERIFY2(std::any_of(stored.cbegin(), stored.cend(),
                                 [&](const QString& c) { return c.startsWith(prefix); }),
                     section);
        }
    }

    void passesTheDataCheck_data() { backends(); }
    void passesTheDataCheck() {
        QFETCH(QString, backend);
        // Warnings fail the test as well as violations, so the generated data has to pass without
        // any remark.
        const DataCheckResult result = DataCheck::run(company(backend).connection());
        QVERIFY2(result.violations.isEmpty(), qPrintable(result.violations.join(u'\n')));
        QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.join(u'\n')));
    }

    // Separate generators with seed 7 must give equal digests, while seed 8 must differ, which
    // shows that the seed really reaches the journal. The shared database also uses seed 7, so its
    // row count must equal the number of lines generated here.
    void sameSeedSameJournal() {
        HashingSink first, again, other;
        const qint64 lines = DemoJournal(smallCompany(7)).generate(first);
        DemoJournal(smallCompany(7)).generate(again);
        DemoJournal(smallCompany(8)).generate(other);
        QCOMPARE(first.digest(), again.digest());
        QVERIFY(first.digest() != other.digest());
        QCOMPARE(lines, first.lines);
        FixtureDatabase& db = company(QStringLiteral("sqlite"));
        QCOMPARE(
            db.select(QStringLiteral("SELECT COUNT(*) FROM ACCOUNT_JEN_AA"))[0][0].toLongLong(),
            lines);
    }

    // The size asked for is roughly the size delivered.
    void entriesScaleTheJournal_data() {
        QTest::addColumn<qint64>("entries");
        QTest::newRow("20,000") << qint64(20'000);
        QTest::newRow("60,000") << qint64(60'000);
    }
    void entriesScaleTheJournal() {
        QFETCH(qint64, entries);
        DemoOptions options = smallCompany();
        options.entries = entries;
        HashingSink sink;
        DemoJournal(options).generate(sink);
        // Both bounds are strict and lie 20 percent either side: 20,000 entries must give more
        // than 16,000 and fewer than 24,000 lines.
        QVERIFY2(sink.lines > entries * 8 / 10 && sink.lines < entries * 12 / 10,
                 qPrintable(QString::number(sink.lines)));
    }
};

// The guiless main runs the tests with a core application, so no display is needed. The moc
// include after it is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DemoCompanyTest)
#include "DemoCompanyTest.moc"
