// The ledger an account line's journal list becomes: the opening lines'
// total, each month's sums and the sums from the opening on, and the
// balance each line leaves, counted on the side the account stands on.
// Every figure below is worked out by hand from the lines of the case.
#include "AccountLedger.h"
#include "AccountBalanceSide.h"

#include <QtTest>

namespace {

JournalLine line(const char* month, const char* kind, OptionalAmount debit, OptionalAmount credit) {
    return {QStringLiteral("2026"),
            QLatin1String(month),
            QStringLiteral("00000"),
            QStringLiteral("1"),
            QLatin1String(kind),
            debit,
            credit};
}

// A row as "kind month debit credit balance", NULL as "-".
QString describe(const LedgerRow& row) {
    const auto text = [](const OptionalAmount& a) { return a ? a->plainText() : QString(u'-'); };
    static const char* kinds[] = {"line", "opening", "month", "cumulative"};
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QLatin1String(kinds[int(row.kind)]),
             row.month.isNull() ? QStringLiteral("-") : row.month, text(row.debit),
             text(row.credit), text(row.balance));
}

QStringList ledgerOf(BalanceSide side, const std::vector<JournalLine>& lines) {
    AccountLedger ledger(side);
    std::vector<LedgerRow> rows;
    for (const JournalLine& l : lines)
        ledger.add(l, rows);
    ledger.finish(rows);
    QStringList out;
    for (const LedgerRow& row : rows) {
        // A line's row is the line it was given.
        if (!row.isTotal() && (!row.line || row.line->month != row.month))
            return {QStringLiteral("line row without its line")};
        out << describe(row);
    }
    return out;
}

} // namespace

class AccountLedgerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsOfTheLedger_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<std::vector<JournalLine>>("lines");
        QTest::addColumn<QStringList>("rows");

        // An asset: 1,000 brought forward, then January +300 -100, March +50.
        const std::vector<JournalLine> asset = {
            line("01", "0", Amount(1000), Amount(0)),
            line("01", "1", Amount(300), Amount(0)),
            line("01", "1", Amount(0), Amount(100)),
            line("03", "1", Amount(50), Amount(0)),
        };
        QTest::newRow("debit side with an opening")
            << int(BalanceSide::Debit) << asset
            << QStringList{
                   "line 01 1000 0 1000", "opening - 1000 0 1000", "line 01 300 0 1300",
                   "line 01 0 100 1200",  "month 01 300 100 -",    "cumulative 01 1300 100 1200",
                   "line 03 50 0 1250",   "month 03 50 0 -",       "cumulative 03 1350 100 1250"};
        // The same lines on a liability count credits less debits.
        QTest::newRow("credit side")
            << int(BalanceSide::Credit) << asset
            << QStringList{"line 01 1000 0 -1000",        "opening - 1000 0 -1000",
                           "line 01 300 0 -1300",         "line 01 0 100 -1200",
                           "month 01 300 100 -",          "cumulative 01 1300 100 -1200",
                           "line 03 50 0 -1250",          "month 03 50 0 -",
                           "cumulative 03 1350 100 -1250"};
        // No opening: no opening row. A line without a debit counts in the
        // credits but not in the balance, as SUM(CR_AMT - DR_AMT) skips it;
        // a month of NULL debits only has NULL as its debits.
        QTest::newRow("NULL amounts and no opening")
            << int(BalanceSide::Credit)
            << std::vector<JournalLine>{line("02", "1", Amount(0), Amount(700)),
                                        line("05", "1", std::nullopt, Amount(500))}
            << QStringList{"line 02 0 700 700", "month 02 0 700 -", "cumulative 02 0 700 700",
                           "line 05 - 500 700", "month 05 - 500 -", "cumulative 05 0 1200 700"};
        // Only the opening: its total closes the list.
        QTest::newRow("opening alone")
            << int(BalanceSide::Debit)
            << std::vector<JournalLine>{line("01", "0", Amount(10), Amount(0)),
                                        line("01", "0", Amount(0), Amount(4))}
            << QStringList{"line 01 10 0 10", "line 01 0 4 6", "opening - 10 4 6"};
        QTest::newRow("no lines") << int(BalanceSide::Debit) << std::vector<JournalLine>{}
                                  << QStringList{};
    }
    void rowsOfTheLedger() {
        QFETCH(int, side);
        QFETCH(std::vector<JournalLine>, lines);
        QFETCH(QStringList, rows);
        QCOMPARE(ledgerOf(BalanceSide(side), lines), rows);
    }

    // The side comes from the balance type the preparation gives the
    // account: its list's, else its class's and section's.
    void sideOfAnAccount_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("side");
        const std::pair<const char*, BalanceSide> cases[] = {
            {"10101010000", BalanceSide::Debit},  // an asset
            {"10101041000", BalanceSide::Credit}, // an asset's allowance ("70")
            {"10102004000", BalanceSide::Credit}, // customs duty refund ("15")
            {"10102002000", BalanceSide::Credit}, // purchase returns ("17")
            {"10201026000", BalanceSide::Credit}, // present-value discount ("23")
            {"20101001000", BalanceSide::Credit}, // a liability
            {"20201002000", BalanceSide::Debit},  // the sub-account shown debit ("65")
            {"20201014000", BalanceSide::Credit}, // retirement allowance ("80")
            {"30301033000", BalanceSide::Debit},  // the debit-balance capital account ("10")
            {"30301042000", BalanceSide::Credit}, // retained earnings carried forward
            {"40201001000", BalanceSide::Credit}, // sales
            {"40201002000", BalanceSide::Debit},  // sales returns ("57")
            {"40701001000", BalanceSide::Debit},  // an expense
            {"40901001000", BalanceSide::Credit}, // non-operating income
            {"41000001000", BalanceSide::Debit},  // non-operating expense
        };
        for (const auto& [code, side] : cases)
            QTest::newRow(code) << QString::fromLatin1(code) << int(side);
    }
    void sideOfAnAccount() {
        QFETCH(QString, code);
        QFETCH(int, side);
        QCOMPARE(int(balanceSideOf(code)), side);
    }
};

QTEST_GUILESS_MAIN(AccountLedgerTest)
#include "AccountLedgerTest.moc"
