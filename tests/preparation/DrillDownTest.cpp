// The journal lines behind every line of the demo company's three
// statements, for one branch and for the whole company, on every engine:
// an account line lists exactly its own journal lines of the period and
// branch, their sums are the journal's, and those sums make the line's
// amounts, except on the lines that are made of other accounts' lines by
// construction, where the list must say that they do not. A heading line
// lists the account lines under it.
#include "AccountLedger.h"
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

// A ledger row as "kind month debit credit balance", NULL as "-".
QString describe(const LedgerRow& row) {
    const auto text = [](const OptionalAmount& a) { return a ? a->plainText() : QString(u'-'); };
    static const char* kinds[] = {"line", "opening", "month", "cumulative"};
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QLatin1String(kinds[int(row.kind)]),
             row.month.isNull() ? QStringLiteral("-") : row.month, text(row.debit),
             text(row.credit), text(row.balance));
}

// The ledger of a streamed detail, as every writer of the list makes it
// from the lines in the order the engine gives them.
class LedgerRecorder : public LineDetailSink {
public:
    void begin(const LineDetail& detail, int) override {
        m_ledger.emplace(detail.side);
        rows.clear();
        statementLine = detail.line;
    }
    void line(const JournalLine& entry) override {
        std::vector<LedgerRow> made;
        m_ledger->add(entry, made);
        for (const LedgerRow& row : made)
            rows << describe(row);
    }
    void end(const LineDetail&) override {
        std::vector<LedgerRow> made;
        m_ledger->finish(made);
        for (const LedgerRow& row : made)
            rows << describe(row);
        balance = m_ledger->balance();
    }

    QStringList rows;
    StatementRow statementLine;
    Amount balance;

private:
    std::optional<AccountLedger> m_ledger;
};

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

            // The ledger of the lines ends on the journal's sums, and its
            // balance is theirs counted on the account's side.
            AccountLedger ledger(d.side);
            std::vector<LedgerRow> ledgerRows;
            for (const JournalLine& e : d.entries)
                ledger.add(e, ledgerRows);
            ledger.finish(ledgerRows);
            if (!d.entries.empty()) {
                const LedgerRow& last = ledgerRows.back();
                QVERIFY(last.isTotal());
                QCOMPARE(last.debit, d.sums.debits);
                QCOMPARE(last.credit, d.sums.credits);
                const Amount balance = d.sums.balance.value_or(Amount());
                QCOMPARE(*last.balance, d.side == BalanceSide::Debit ? balance : -balance);
            }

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
                    // A line that shows its balance shows the ledger's.
                    if (relation->sum == SumRelation::Sum::Balance)
                        QVERIFY2(OptionalAmount(ledger.balance()) == amount,
                                 qPrintable(d.line.code + u' ' + ledger.balance().plainText() +
                                            u' ' + amount->plainText()));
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

    // A few lines worked out by hand, read on each engine: the opening
    // (kind "0") comes first whatever its number, each month is closed by
    // its sums and the sums to date, lines of another branch or after the
    // period stay out, and the last balance is the line's figure on the
    // statement, counted on the account's side.
    void ledgerAgreesWithTheStatement_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rows");
        const QStringList cash{"line 01 1000 0 1000", "opening - 1000 0 1000",
                               "line 01 300 0 1300",  "line 01 0 100 1200",
                               "month 01 300 100 -",  "cumulative 01 1300 100 1200",
                               "line 03 0 250 950",   "line 03 0 0 950",
                               "month 03 0 250 -",    "cumulative 03 1300 350 950"};
        const QStringList payables{"line 01 0 5000 5000", "opening - 0 5000 5000",
                                   "line 02 2000 0 3000", "line 02 0 700 3700",
                                   "month 02 2000 700 -", "cumulative 02 2000 5700 3700"};
        const QStringList wages{"line 01 400 0 400",       "month 01 400 0 -",
                                "cumulative 01 400 0 400", "line 03 600 0 1000",
                                "month 03 600 0 -",        "cumulative 03 1000 0 1000"};
        for (const QString& backend : testBackends()) {
            QTest::addRow("%s 현금", qPrintable(backend)) << backend << 1 << "10101001000" << cash;
            QTest::addRow("%s 외상매입금", qPrintable(backend))
                << backend << 1 << "20101001000" << payables;
            QTest::addRow("%s 급여", qPrintable(backend)) << backend << 0 << "40701001000" << wages;
        }
    }
    void ledgerAgreesWithTheStatement() {
        QFETCH(QString, backend);
        QFETCH(int, program);
        QFETCH(QString, code);
        QFETCH(QStringList, rows);
        FixtureDatabase db(backend, QStringLiteral("ledger"));
        db.addBranches({QStringLiteral("본사/서울"), QStringLiteral("부산지점/부산")});
        db.addAccounts({{QStringLiteral("10101001000"), QStringLiteral("현금")},
                        {QStringLiteral("20101001000"), QStringLiteral("외상매입금")},
                        {QStringLiteral("40701001000"), QStringLiteral("급여")}});
        const auto entry = [](const char* account, int debit, int credit, const char* kind,
                              const char* month, int number, const char* branch = "00000") {
            return FixtureEntry{QLatin1String(account),
                                debit,
                                credit,
                                QLatin1String(kind),
                                QStringLiteral("2026"),
                                QLatin1String(month),
                                QLatin1String(branch),
                                number};
        };
        db.addEntries({
            entry("10101001000", 300, 0, "1", "01", 2),
            entry("10101001000", 0, 100, "1", "01", 3),
            entry("10101001000", 1000, 0, "0", "01", 9), // the opening, numbered last
            entry("10101001000", 0, 250, "1", "03", 5),
            entry("10101001000", 999, 0, "1", "02", 6, "00001"), // another branch
            entry("10101001000", 77, 0, "1", "04", 7),           // after the period
            // A line of no kind (NULL) is one of the month's.
            {QStringLiteral("10101001000"), 0, 0, QString(), QStringLiteral("2026"),
             QStringLiteral("03"), QStringLiteral("00000"), 10},
            entry("20101001000", 2000, 0, "1", "02", 4),
            entry("20101001000", 0, 700, "1", "02", 6),
            entry("20101001000", 0, 5000, "0", "01", 8),
            entry("40701001000", 400, 0, "1", "01", 1),
            entry("40701001000", 600, 0, "1", "03", 2),
        });
        StatementRequest request;
        request.period = Period::parse(QStringLiteral("2026"), QStringLiteral("03"));
        LedgerRecorder ledger;
        StatementRun::runDetail(db.connection(), programs[program].statement(), request, code,
                                ledger);
        QCOMPARE(ledger.rows, rows);
        // The statement's figure of the line: the balance the ledger ends on.
        const OptionalAmount figure =
            ledger.statementLine.total && !ledger.statementLine.total->isZero()
                ? ledger.statementLine.total
                : ledger.statementLine.subtotal;
        QCOMPARE(figure, OptionalAmount(ledger.balance));
    }
};

QTEST_GUILESS_MAIN(DrillDownTest)
#include "DrillDownTest.moc"
