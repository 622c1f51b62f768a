// The pure parts of the statement's periods and of the drill-down: the
// lines of several periods laid side by side, the journal lines' sums as
// SQL sums them, the reconciliation of a line with its own lines, and the
// accounts under a heading line.
#include "LineDetail.h"
#include "DetailNotes.h"
#include "IncomeStatement.h"
#include "StatementTable.h"

#include <QtTest>

// These tests run on rows and journal lines built in memory. The builders in the unnamed namespace
// let input and expected results be written in one short notation. A slot ending in _data fills a
// table, and the slot of the same name runs once per table row, reading it with QFETCH; the
// metatype declarations let the types below serve as its columns. Statement tables are filled by
// addPeriod, whose call order decides each period's index. Journal lines are first summed by
// JournalSums::of, and Reconciliation::of then compares a statement line with those sums.
Q_DECLARE_METATYPE(std::vector<StatementLine>)
Q_DECLARE_METATYPE(Reconciliation::Verdict)

namespace {

// Leaving out total gives a NULL total, not 0. The name is made from the code exactly as in
// line(), so rows and expected lines of the same code agree in their names too.
StatementRow row(const QString& code, OptionalAmount subtotal, OptionalAmount total = {}) {
    return {code, QStringLiteral("이름 ") + code, subtotal, total};
}

// Month 12 makes the period a whole year: period("2026") runs from 202601 to 202612.
Period period(const char* year) {
    return Period::parse(QString::fromLatin1(year), QStringLiteral("12"));
}

// The order of the two addPeriod calls matters: the current year gets index 0 and the previous
// year index 1, which both(), thisYearOnly() and lastYearOnly() rely on.
StatementTable comparative(const StatementRows& current, const StatementRows& previous) {
    StatementTable table;
    table.statement = &incomeStatement();
    table.addPeriod(period("2026"), current);
    table.addPeriod(period("2025"), previous);
    return table;
}

using Amounts = std::optional<LineAmounts>;

// Takes one entry per period, in the order the periods were added; std::nullopt stands for a
// period that does not have this line.
StatementLine line(const QString& code, std::vector<Amounts> amounts) {
    return {code, QStringLiteral("이름 ") + code, std::move(amounts)};
}
// The pair is present even when the amount is empty, so subtotal({}) means a line with a NULL
// amount, while std::nullopt means no line at all.
Amounts subtotal(OptionalAmount amount) {
    return LineAmounts{amount, {}};
}
StatementLine both(const QString& code, OptionalAmount now, OptionalAmount before) {
    return line(code, {subtotal(now), subtotal(before)});
}
// The missing year is written out as std::nullopt, because a line holds an entry for each period
// of the table.
StatementLine thisYearOnly(const QString& code, OptionalAmount now) {
    return line(code, {subtotal(now), std::nullopt});
}
StatementLine lastYearOnly(const QString& code, OptionalAmount before) {
    return line(code, {std::nullopt, subtotal(before)});
}

// Debit comes first, then credit. The fields before them are the same in each entry, since the
// tests here vary only the amounts.
JournalLine entry(OptionalAmount debit, OptionalAmount credit) {
    return {QStringLiteral("2026"),
            QStringLiteral("03"),
            QStringLiteral("00000"),
            QStringLiteral("1"),
            QStringLiteral("1"),
            debit,
            credit};
}

} // namespace

// The class is declared in a .cpp file, so the moc output has to be included at the end of the
// file for its slots to be found and linked.
class LineDetailTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every line of either year once, in code order; a line of one year
    // only has no amounts in the other's period, apart from a NULL amount;
    // each period's rows come back as its query gave them.
    void bothYearsSideBySide_data() {
        QTest::addColumn<StatementRows>("current");
        QTest::addColumn<StatementRows>("previous");
        QTest::addColumn<std::vector<StatementLine>>("expected");
        // Last year has 40201007000 with a NULL amount, so the expected line is both(..., 6, {})
        // and not thisYearOnly: the row exists, only its amount is empty.
        QTest::newRow("same lines")
            << StatementRows{row("40201001000", 5), row("40201007000", 6)}
            << StatementRows{row("40201001000", 1), row("40201007000", {})}
            << std::vector<StatementLine>{both("40201001000", 5, 1), both("40201007000", 6, {})};
        // 40201003000 exists only last year and falls between this year's two codes, so it must be
        // inserted at index 1 instead of being appended.
        QTest::newRow("a line of each year only")
            << StatementRows{row("40201001000", 5), row("40201009000", 7)}
            << StatementRows{row("40201001000", 1), row("40201003000", 2)}
            << std::vector<StatementLine>{both("40201001000", 5, 1), lastYearOnly("40201003000", 2),
                                          thisYearOnly("40201009000", 7)};
        // Two of last year's lines go in front of the only current line and one goes after it,
        // which covers insertion at the start and leftovers at the end.
        QTest::newRow("last year's lines before, among and after")
            << StatementRows{row("40201003000", 5)}
            << StatementRows{row("40201001000", 1), row("40201002000", 2), row("40201009000", 3)}
            << std::vector<StatementLine>{
                   lastYearOnly("40201001000", 1), lastYearOnly("40201002000", 2),
                   thisYearOnly("40201003000", 5), lastYearOnly("40201009000", 3)};
        // A period without rows still takes its place: the line gets a second, absent entry and
        // the table still lists two periods.
        QTest::newRow("nothing last year")
            << StatementRows{row("40201001000", 5)} << StatementRows{}
            << std::vector<StatementLine>{thisYearOnly("40201001000", 5)};
        // The first period has no lines, yet last year's line must still be padded with an absent
        // entry at index 0.
        QTest::newRow("nothing this year")
            << StatementRows{} << StatementRows{row("40201001000", 5)}
            << std::vector<StatementLine>{lastYearOnly("40201001000", 5)};
    }
    void bothYearsSideBySide() {
        QFETCH(StatementRows, current);
        QFETCH(StatementRows, previous);
        QFETCH(std::vector<StatementLine>, expected);
        const StatementTable table = comparative(current, previous);
        QCOMPARE(table.periods, (std::vector<Period>{period("2026"), period("2025")}));
        // QCOMPARE leaves the function on a mismatch, so the loop below never indexes past the end
        // of expected.
        QCOMPARE(table.lines.size(), expected.size());
        for (std::size_t i = 0; i < table.lines.size(); ++i)
            QVERIFY2(table.lines[i] == expected[i], qPrintable(table.lines[i].code));
        // Taking a period's rows back out undoes the merge: lines absent from that period are
        // dropped, while rows with a NULL amount stay. In "same lines", rows(1) still holds
        // 40201007000.
        QCOMPARE(table.rows(0), current);
        QCOMPARE(table.rows(1), previous);
    }

    // One period: its rows as the lines, in the query's order, a code the
    // query gives twice kept twice.
    void onePeriodIsItsOwnRows() {
        StatementTable table;
        table.statement = &incomeStatement();
        // Before a period is added, period() gives the same value as two empty selector texts.
        QCOMPARE(table.period(), Period::fromSelectorTexts({}, {}));
        // The codes are out of order and 40201001000 comes twice, so sorting the first period or
        // merging its rows by code would fail the checks below.
        const StatementRows rows{row("40201003000", 5), row("40201001000", {}),
                                 row("40201001000", 2)};
        table.addPeriod(period("2026"), rows);
        QCOMPARE(table.period(), period("2026"));
        QCOMPARE(table.lines.size(), std::size_t(3));
        QVERIFY(table.lines[0] == line("40201003000", {subtotal(5)}));
        QCOMPARE(table.rows(), rows);
        // This compares addresses: of the two lines with this code, findLine must give the first,
        // at index 1, whose amount is NULL. The pointer refers into table.lines, so it should not
        // be kept across a change to the lines.
        QCOMPARE(table.findLine(QStringLiteral("40201001000")), &table.lines[1]);
        QVERIFY(!table.findLine(QStringLiteral("40201009000")));
    }

    // More periods than two, as months side by side: each line has one
    // amount pair per period, a period's own line laid in where its code
    // falls, with no amounts in the periods before it.
    void morePeriodsThanTwo() {
        StatementTable table;
        table.statement = &incomeStatement();
        table.addPeriod(Period::parse(QStringLiteral("2026"), QStringLiteral("01")),
                        {row("40201003000", 1), row("40201007000", 2)});
        // 40201001000 sorts before January's lines and gets an absent entry for January;
        // 40201003000 is missing here and gets an absent entry for February.
        table.addPeriod(Period::parse(QStringLiteral("2026"), QStringLiteral("02")),
                        {row("40201001000", 3), row("40201007000", 4)});
        // 40201003000 comes back with a NULL amount, so its three entries are 1, absent, and
        // present but empty. 40201005000 goes between two existing lines with two absent entries
        // before its own.
        table.addPeriod(Period::parse(QStringLiteral("2026"), QStringLiteral("03")),
                        {row("40201003000", {}), row("40201005000", 6), row("40201009000", 7)});
        QCOMPARE(table.periodCount(), std::size_t(3));
        const std::vector<StatementLine> expected{
            line("40201001000", {std::nullopt, subtotal(3), std::nullopt}),
            line("40201003000", {subtotal(1), std::nullopt, subtotal({})}),
            line("40201005000", {std::nullopt, std::nullopt, subtotal(6)}),
            line("40201007000", {subtotal(2), subtotal(4), std::nullopt}),
            line("40201009000", {std::nullopt, std::nullopt, subtotal(7)}),
        };
        QCOMPARE(table.lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(table.lines[i] == expected[i], qPrintable(table.lines[i].code));
        // firstPeriod is the index of the first period that has the line: 40201001000 starts in
        // the second period, 40201005000 in the third.
        QCOMPARE(table.lines[0].firstPeriod(), std::size_t(1));
        QCOMPARE(table.lines[2].firstPeriod(), std::size_t(2));
        QCOMPARE(table.rows(2), (StatementRows{row("40201003000", {}), row("40201005000", 6),
                                               row("40201009000", 7)}));
    }

    // SUM skips NULLs and is NULL over nothing; the balance counts only
    // lines with both amounts, as SUM(CR_AMT - DR_AMT) does.
    void sumsAsSqlSumsThem() {
        JournalSums sums = JournalSums::of({});
        QVERIFY(!sums.debits && !sums.credits && !sums.balance);
        // Debits are 100 + 50 = 150 and credits 30 + 7 = 37. Only the first entry has both
        // amounts, so the balance is 100 - 30 = 70 and not 150 - 37 = 113.
        sums = JournalSums::of({entry(100, 30), entry(50, {}), entry({}, 7), entry({}, {})});
        QCOMPARE(sums.debits, OptionalAmount(150));
        QCOMPARE(sums.credits, OptionalAmount(37));
        QCOMPARE(sums.balance, OptionalAmount(70));
        // Debits and credits both have a sum here, but no single entry has both amounts, so the
        // balance stays empty instead of becoming 2.
        sums = JournalSums::of({entry(5, {}), entry({}, 3)});
        QVERIFY(!sums.balance);
    }

    // A line reconciles when every amount it shows is one of the sums of
    // its own lines (or one negated); an empty column is left alone.
    void reconciliationWithItsOwnLines_data() {
        QTest::addColumn<StatementRow>("line");
        QTest::addColumn<std::vector<JournalLine>>("entries");
        QTest::addColumn<Reconciliation::Verdict>("verdict");
        QTest::addColumn<QString>("subtotal"); // the relation's key, or empty
        QTest::addColumn<QString>("total");
        using V = Reconciliation::Verdict;
        // These entries add up to debits 1100, credits 100 and a difference of 1000; the cases
        // that use them are measured against these three numbers.
        const std::vector<JournalLine> lines{entry(900, 100), entry(200, 0)};
        // clang-format off
        QTest::newRow("expense: debits")          << row("40701001000", 1100, 0)     << lines << V::Reconciled << "debits" << "";
        QTest::newRow("income: credits")          << row("40901001000", 100)         << lines << V::Reconciled << "credits" << "";
        // The subtotal 0 equals none of the sums, but a zero counts as an empty column: it gets no
        // key and does not spoil the match of 1000 = 1100 - 100.
        QTest::newRow("asset: balance, total")    << row("10101001000", 0, 1000)     << lines << V::Reconciled << "" << "debits-credits";
        QTest::newRow("liability: credit balance")<< row("20101001000", {}, -1000)   << lines << V::Reconciled << "" << "credits-debits";
        // Each column is matched by itself, so one line can show the same difference with opposite
        // signs.
        QTest::newRow("both columns")             << row("10101041000", -1000, 1000) << lines << V::Reconciled << "credits-debits" << "debits-credits";
        QTest::newRow("sign flipped")             << row("40301008000", -100)        << lines << V::Reconciled << "-credits" << "";
        // The subtotal still matches and keeps its key, but 1500 is neither a sum, a difference
        // nor a negated one, and one unmatched column is enough to fail the line.
        QTest::newRow("moved in from another")    << row("10101041000", -1000, 1500) << lines << V::NotReconciled << "credits-debits" << "";
        QTest::newRow("read through a link")      << row("40301002000", 5000)        << std::vector<JournalLine>{} << V::NotReconciled << "" << "";
        // With no amount on the line and no entries behind it there is nothing to compare, which
        // is a verdict of its own and not a match.
        QTest::newRow("nothing on either side")   << row("40301003000", 0, {})       << std::vector<JournalLine>{} << V::Nothing << "" << "";
        // An empty line is not enough for Nothing: the entries hold 5 and 3, and the line shows
        // neither.
        QTest::newRow("empty line, money in lines")<< row("40701001000", {}, {})     << std::vector<JournalLine>{entry(5, 3)} << V::NotReconciled << "" << "";
        // Here the debits really sum to 0, so the zeros are matches and both columns get the key
        // "debits", unlike the zeros in the cases above.
        QTest::newRow("empty line, nil debits")   << row("40701001000", 0, 0)        << std::vector<JournalLine>{entry(0, 5)} << V::Reconciled << "debits" << "debits";
        // clang-format on
    }
    void reconciliationWithItsOwnLines() {
        QFETCH(StatementRow, line);
        QFETCH(std::vector<JournalLine>, entries);
        QFETCH(Reconciliation::Verdict, verdict);
        QFETCH(QString, subtotal);
        QFETCH(QString, total);
        const Reconciliation r = Reconciliation::of(line, JournalSums::of(entries));
        QCOMPARE(r.verdict, verdict);
        // A column without a relation is turned into a null QString, which compares equal to the
        // empty text in the table.
        QCOMPARE(r.subtotal ? r.subtotal->key() : QString(), subtotal);
        QCOMPARE(r.total ? r.total->key() : QString(), total);
        const QString text = reconciliationText(r, line);
        // None of the three openings is the start of another, so a text written for the wrong
        // verdict cannot pass.
        QVERIFY2(text.startsWith(verdict == Reconciliation::Verdict::Reconciled      ? "맞음"
                                 : verdict == Reconciliation::Verdict::NotReconciled ? "맞지 않음"
                                                                                     : "이 줄에는"),
                 qPrintable(text));
    }

    // Only accounts are expected, not the headings between them: 10100000000 gives 10101001000 and
    // 10102001000 but leaves out 10101000000 and 10102000000.
    void accountsUnderAHeading_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("accounts");
        QTest::newRow("class") << "10000000000"
                               << QStringList{"10101001000", "10102001000", "10201025000"};
        QTest::newRow("section") << "10100000000" << QStringList{"10101001000", "10102001000"};
        QTest::newRow("group") << "10102000000" << QStringList{"10102001000"};
        // The heading is itself among the rows, with amount 6, but it does not count as its own
        // account, so the list is empty.
        QTest::newRow("result line") << "10909000000" << QStringList{};
    }
    void accountsUnderAHeading() {
        QFETCH(QString, heading);
        QFETCH(QStringList, accounts);
        // The last row belongs to another class, so even the widest heading, 10000000000, must
        // stop before it.
        const StatementRows rows{
            row("10000000000", 0), row("10100000000", 0), row("10101000000", 0),
            row("10101001000", 1), row("10102000000", 0), row("10102001000", 2),
            row("10201025000", 3), row("10909000000", 6), row("20101001000", 4)};
        QStringList found;
        for (const StatementRow& r : accountsUnderHeading(rows, heading))
            found << r.code;
        QCOMPARE(found, accounts);
    }

    void lineCodes() {
        QVERIFY(isLineCode(QStringLiteral("40701001000")));
        // Besides wrong lengths (10, 12 and 0 characters), the list has two texts of exactly 11
        // characters, one with a letter and one with a blank, so checking the length alone would
        // not do.
        for (const char* bad : {"4070100100", "407010010000", "4070100100a", "", "40701 01000"})
            QVERIFY2(!isLineCode(QString::fromLatin1(bad)), bad);
    }
};

// The guiless main creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(LineDetailTest)
#include "LineDetailTest.moc"
