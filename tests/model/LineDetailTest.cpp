// The pure parts of the comparative statement and of the drill-down: both
// years' lines laid side by side, the journal lines' sums as SQL sums
// them, the reconciliation of a line with its own lines, and the accounts
// under a heading line.
#include "LineDetail.h"
#include "IncomeStatement.h"
#include "StatementTable.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::vector<ComparativeLine>)
Q_DECLARE_METATYPE(Reconciliation::Verdict)

namespace {

StatementRow row(const QString& code, OptionalAmount subtotal, OptionalAmount total = {}) {
    return {code, QStringLiteral("이름 ") + code, subtotal, total};
}

StatementTable comparative(StatementRows current, StatementRows previous) {
    StatementTable table;
    table.statement = &incomeStatement();
    table.period = Period::parse(QStringLiteral("2026"), QStringLiteral("12"));
    table.rows = std::move(current);
    table.previousPeriod = table.period.previousYear();
    table.previousRows = std::move(previous);
    return table;
}

ComparativeLine both(const QString& code, OptionalAmount now, OptionalAmount before) {
    return {code, QStringLiteral("이름 ") + code, true, true, now, {}, before, {}};
}
ComparativeLine thisYearOnly(const QString& code, OptionalAmount now) {
    return {code, QStringLiteral("이름 ") + code, true, false, now, {}, {}, {}};
}
ComparativeLine lastYearOnly(const QString& code, OptionalAmount before) {
    return {code, QStringLiteral("이름 ") + code, false, true, {}, {}, before, {}};
}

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

class LineDetailTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every line of either year once, in code order; a line of one year
    // only has the other year's cells empty, apart from a NULL amount.
    void bothYearsSideBySide_data() {
        QTest::addColumn<StatementRows>("current");
        QTest::addColumn<StatementRows>("previous");
        QTest::addColumn<std::vector<ComparativeLine>>("expected");
        QTest::newRow("same lines")
            << StatementRows{row("40201001000", 5), row("40201007000", 6)}
            << StatementRows{row("40201001000", 1), row("40201007000", {})}
            << std::vector<ComparativeLine>{both("40201001000", 5, 1), both("40201007000", 6, {})};
        QTest::newRow("a line of each year only")
            << StatementRows{row("40201001000", 5), row("40201009000", 7)}
            << StatementRows{row("40201001000", 1), row("40201003000", 2)}
            << std::vector<ComparativeLine>{both("40201001000", 5, 1),
                                            lastYearOnly("40201003000", 2),
                                            thisYearOnly("40201009000", 7)};
        QTest::newRow("last year's lines before, among and after")
            << StatementRows{row("40201003000", 5)}
            << StatementRows{row("40201001000", 1), row("40201002000", 2), row("40201009000", 3)}
            << std::vector<ComparativeLine>{
                   lastYearOnly("40201001000", 1), lastYearOnly("40201002000", 2),
                   thisYearOnly("40201003000", 5), lastYearOnly("40201009000", 3)};
        QTest::newRow("nothing last year")
            << StatementRows{row("40201001000", 5)} << StatementRows{}
            << std::vector<ComparativeLine>{thisYearOnly("40201001000", 5)};
        QTest::newRow("nothing this year")
            << StatementRows{} << StatementRows{row("40201001000", 5)}
            << std::vector<ComparativeLine>{lastYearOnly("40201001000", 5)};
    }
    void bothYearsSideBySide() {
        QFETCH(StatementRows, current);
        QFETCH(StatementRows, previous);
        QFETCH(std::vector<ComparativeLine>, expected);
        const std::vector<ComparativeLine> lines = comparativeLines(comparative(current, previous));
        QCOMPARE(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i] == expected[i], qPrintable(lines[i].code));
    }

    void ordinaryTableIsItsOwnRows() {
        StatementTable table = comparative({row("40201001000", 5)}, {row("40201003000", 2)});
        table.previousPeriod.reset();
        QVERIFY(!table.isComparative());
        const std::vector<ComparativeLine> lines = comparativeLines(table);
        QCOMPARE(lines.size(), std::size_t(2)); // the previous rows are read only when asked
        QVERIFY(lines.front() == thisYearOnly("40201001000", 5));
    }

    void headingsAndLabelsOfTheYears() {
        const StatementTable table = comparative({}, {});
        QCOMPARE(currentPeriodHeading(table), QStringLiteral("당기 2026년 12월"));
        QCOMPARE(previousPeriodHeading(table), QStringLiteral("전기 2025년 12월"));
        QCOMPARE(previousYearLabel(QStringLiteral("당기분   소  계")),
                 QStringLiteral("전기분   소  계"));
    }

    // SUM skips NULLs and is NULL over nothing; the balance counts only
    // lines with both amounts, as SUM(CR_AMT - DR_AMT) does.
    void sumsAsSqlSumsThem() {
        JournalSums sums = JournalSums::of({});
        QVERIFY(!sums.debits && !sums.credits && !sums.balance);
        sums = JournalSums::of({entry(100, 30), entry(50, {}), entry({}, 7), entry({}, {})});
        QCOMPARE(sums.debits, OptionalAmount(150));
        QCOMPARE(sums.credits, OptionalAmount(37));
        QCOMPARE(sums.balance, OptionalAmount(70));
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
        const std::vector<JournalLine> lines{entry(900, 100), entry(200, 0)};
        // clang-format off
        QTest::newRow("expense: debits")          << row("40701001000", 1100, 0)     << lines << V::Reconciled << "debits" << "";
        QTest::newRow("income: credits")          << row("40901001000", 100)         << lines << V::Reconciled << "credits" << "";
        QTest::newRow("asset: balance, total")    << row("10101001000", 0, 1000)     << lines << V::Reconciled << "" << "debits-credits";
        QTest::newRow("liability: credit balance")<< row("20101001000", {}, -1000)   << lines << V::Reconciled << "" << "credits-debits";
        QTest::newRow("both columns")             << row("10101041000", -1000, 1000) << lines << V::Reconciled << "credits-debits" << "debits-credits";
        QTest::newRow("sign flipped")             << row("40301008000", -100)        << lines << V::Reconciled << "-credits" << "";
        QTest::newRow("moved in from another")    << row("10101041000", -1000, 1500) << lines << V::NotReconciled << "credits-debits" << "";
        QTest::newRow("read through a link")      << row("40301002000", 5000)        << std::vector<JournalLine>{} << V::NotReconciled << "" << "";
        QTest::newRow("nothing on either side")   << row("40301003000", 0, {})       << std::vector<JournalLine>{} << V::Nothing << "" << "";
        QTest::newRow("empty line, money in lines")<< row("40701001000", {}, {})     << std::vector<JournalLine>{entry(5, 3)} << V::NotReconciled << "" << "";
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
        QCOMPARE(r.subtotal ? r.subtotal->key() : QString(), subtotal);
        QCOMPARE(r.total ? r.total->key() : QString(), total);
        const QString text = r.text(line);
        QVERIFY2(text.startsWith(verdict == Reconciliation::Verdict::Reconciled      ? "맞음"
                                 : verdict == Reconciliation::Verdict::NotReconciled ? "맞지 않음"
                                                                                     : "이 줄에는"),
                 qPrintable(text));
    }

    void accountsUnderAHeading_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("accounts");
        QTest::newRow("class") << "10000000000"
                               << QStringList{"10101001000", "10102001000", "10201025000"};
        QTest::newRow("section") << "10100000000" << QStringList{"10101001000", "10102001000"};
        QTest::newRow("group") << "10102000000" << QStringList{"10102001000"};
        QTest::newRow("result line") << "10909000000" << QStringList{};
    }
    void accountsUnderAHeading() {
        QFETCH(QString, heading);
        QFETCH(QStringList, accounts);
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
        for (const char* bad : {"4070100100", "407010010000", "4070100100a", "", "40701 01000"})
            QVERIFY2(!isLineCode(QString::fromLatin1(bad)), bad);
    }
};

QTEST_GUILESS_MAIN(LineDetailTest)
#include "LineDetailTest.moc"
