// The journal lines behind every line of the demo company's three
// statements, for one branch and for the whole company, on every engine:
// an account line lists exactly its own journal lines of the period and
// branch, their sums are the journal's, and those sums make the line's
// amounts, except on the lines that are made of other accounts' lines by
// construction, where the list must say that they do not. A heading line
// lists the account lines under it.
#include "BalanceSheet.h"
#include "DetailNotes.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "PreparationTables.h"
#include "StatementRun.h"

#include <QSet>
#include <QtTest>

namespace {

struct ProgramCase {
    const char* name;
    const StatementDescriptor& (*statement)();
    // Account lines made of other accounts' lines beyond the link codes.
    QStringList otherLines;
};

// clang-format off
const ProgramCase programs[] = {
    {"incstmt", incomeStatement, {}},
    // Retained earnings carried forward: the balancing figure of the sheet,
    // made of every other account's balance and none of its own lines.
    {"balstmt", balanceSheet, {QStringLiteral("30301042000")}},
    {"mfgstmt", manufacturingCostStatement, {}},
};
// clang-format on

// Every account that a link code of the preparation ties to another, on
// either end: the lines that may be made of another account's lines (an
// inventory movement read through the inventory account, an allowance with
// its asset's balance moved onto it).
QSet<QString> linkedAccountCodes() {
    QSet<QString> codes;
    for (const LinkedAccount& link : linkedAccounts())
        for (const QString& code : {link.code, link.moveCode, link.twoMove})
            if (code != linkFiller())
                codes.insert(code.trimmed());
    return codes;
}

} // namespace

class DrillDownTest : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<FixtureDatabase>> m_companies;

private Q_SLOTS:
    void initTestCase() { m_companies = goldenDemoCompanies(QStringLiteral("demo")); }

    void everyLineOfTheDemoCompany_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("wholeCompany");
        for (const QString& backend : testBackends())
            for (int p = 0; p < int(std::size(programs)); ++p)
                for (const bool whole : {false, true})
                    QTest::addRow("%s %s %s", qPrintable(backend), programs[p].name,
                                  whole ? "whole company" : "head office")
                        << backend << p << whole;
    }
    void everyLineOfTheDemoCompany() {
        QFETCH(QString, backend);
        QFETCH(int, program);
        QFETCH(bool, wholeCompany);
        const ProgramCase& c = programs[program];
        Connection& connection = m_companies.at(backend)->connection();
        StatementRequest request;
        request.period = Period::parse(QStringLiteral("2026"), QStringLiteral("12"));
        request.wholeCompany = wholeCompany;
        const StatementTable table = StatementRun::run(connection, c.statement(), request);
        QStringList codes;
        for (const StatementRow& row : table.rows())
            codes << row.code;
        const std::vector<LineDetail> details =
            StatementRun::runDetails(connection, c.statement(), request, codes);
        QCOMPARE(details.size(), table.rows().size());

        QStringList notReconciled;
        int accountLines = 0;
        for (std::size_t i = 0; i < details.size(); ++i) {
            const LineDetail& d = details[i];
            // Read with the statement, the line is the statement's line.
            QVERIFY(d.line == table.rows()[i]);
            if (d.isHeading()) {
                QVERIFY(d.entries.empty());
                QCOMPARE(d.accounts, accountsUnderHeading(table.rows(), d.line.code));
                continue;
            }
            ++accountLines;
            // The list is the account's own journal lines: their number and
            // sums as the journal itself gives them, asked another way.
            const auto journal = connection.select(
                QStringLiteral("SELECT COUNT(*), SUM(CR_AMT), SUM(DR_AMT) FROM ACCOUNT_JEN_AA "
                               "WHERE AC_JENCODE = :code AND YEAR_CHAR = '2026' ") +
                    (wholeCompany ? QString() : QStringLiteral("AND KUBUN_BON = '00000'")),
                {{QStringLiteral("code"), d.line.code}});
            QCOMPARE(qsizetype(d.entries.size()), journal.at(0).at(0).toLongLong());
            QCOMPARE(d.sums.debits, Amount::fromSql(journal.at(0).at(1)));
            QCOMPARE(d.sums.credits, Amount::fromSql(journal.at(0).at(2)));
            for (const JournalLine& e : d.entries)
                QVERIFY(e.year == QLatin1String("2026") &&
                        (wholeCompany || e.branch == QLatin1String("00000")));

            const Reconciliation& r = d.reconciliation;
            if (r.verdict == Reconciliation::Verdict::NotReconciled) {
                notReconciled << d.line.code;
                continue;
            }
            // Each amount the line shows is the sum the list names.
            for (const auto& [amount, relation] :
                 {std::pair{d.line.subtotal, r.subtotal}, std::pair{d.line.total, r.total}})
                if (amount && !amount->isZero()) {
                    QVERIFY2(relation, qPrintable(d.line.code));
                    QCOMPARE(relation->valueOf(d.sums), amount);
                }
        }
        // Only a line made of other accounts' lines by construction fails to
        // reconcile, and its list says so with the link codes that tie it.
        QVERIFY(accountLines > 10);
        QVERIFY(!notReconciled.isEmpty());
        const QSet<QString> linked = linkedAccountCodes();
        for (const LineDetail& d : details) {
            if (!notReconciled.contains(d.line.code))
                continue;
            QVERIFY2(linked.contains(d.line.code) || c.otherLines.contains(d.line.code),
                     qPrintable(d.line.code + QStringLiteral(" does not reconcile")));
            QVERIFY(detailNotes(d).first().startsWith(QStringLiteral("맞지 않음")));
            QCOMPARE(d.links.isEmpty(), !linked.contains(d.line.code));
        }
    }
};

QTEST_GUILESS_MAIN(DrillDownTest)
#include "DrillDownTest.moc"
