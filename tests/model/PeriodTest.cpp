// The period and branch texts bound to every statement query, and what the
// command line accepts as a period.
#include "Period.h"
#include "Error.h"

#include <QtTest>

// Covers the two ways to make a Period: fromSelectorTexts joins the texts as they come, while
// parse checks them and throws an Error of kind Usage. Results are compared as texts, because
// leading zeros and length are part of the value. The last test covers how messages keep control
// characters out.
class PeriodTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The start is January of the chosen year, so a period accumulates: 2001 with month 07 gives
    // 200101 to 200107, not July alone.
    void selectorTextsGiveTheParameters_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("branch");
        QTest::addColumn<QString>("star");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("kubun");
        // clang-format off
        QTest::newRow("whole year")         << "2002" << "12" <<  0 << "200201" << "200212" << "00000";
        QTest::newRow("one month")          << "2001" << "01" <<  2 << "200101" << "200101" << "00002";
        QTest::newRow("july, third branch") << "2001" << "07" <<  2 << "200101" << "200107" << "00002";
        QTest::newRow("index 12")           << "2026" << "03" << 12 << "202601" << "202603" << "00012";
        // The number is padded to five digits after the minus sign, which makes this code six
        // characters long.
        QTest::newRow("empty branch list")  << "2026" << "03" << -1 << "202601" << "202603" << "-00001";
        // Nothing is checked or padded on this path: "200" followed by "01" and "12" gives texts
        // of five characters.
        QTest::newRow("shortened year")     << "200"  << "12" <<  0 << "20001"  << "20012"  << "00000";
        // clang-format on
    }
    void selectorTextsGiveTheParameters() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(int, branch);
        const Period p = Period::fromSelectorTexts(year, month);
        QTEST(p.tbStar(), "star");
        QTEST(p.tbEnd(), "end");
        QTEST(branchCode(branch), "kubun");
    }

    void checkedPeriodAddsTheLeadingZero() {
        QCOMPARE(Period::parse(QStringLiteral("2026"), QStringLiteral("7")).tbEnd(),
                 QStringLiteral("202607"));
        QCOMPARE(Period::parse(QStringLiteral("2026"), QStringLiteral("12")).tbStar(),
                 QStringLiteral("202601"));
        // The months "07" and "7" must end up as equal periods, so parse has to bring them to one
        // form.
        QCOMPARE(Period::parse(QStringLiteral("2026"), QStringLiteral("07")).previousYear(),
                 Period::parse(QStringLiteral("2025"), QStringLiteral("7")));
    }

    void checkedPeriodRejectsBadInput_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        // clang-format off
        QTest::newRow("three-digit year")       << "202"      << "1";
        QTest::newRow("year with letters")      << "20x6"     << "1";
        // A pattern ending in $ also matches before a final newline, so the check needs a stricter
        // end than that.
        QTest::newRow("year with a newline")    << "2025\n"   << "1";
        QTest::newRow("year with a blank")      << " 2025"    << "1";
        // QChar::isDigit accepts these digits, so only a test for 0 to 9 rejects them.
        QTest::newRow("arabic-indic digits")    << "٢٠٢٥"     << "1";
        QTest::newRow("month 0")                << "2026"     << "0";
        QTest::newRow("month 13")               << "2026"     << "13";
        QTest::newRow("month text")             << "2026"     << "dec";
        QTest::newRow("month with a newline")   << "2026"     << "7\n";
        // QString::toInt would read this as 7, so a successful conversion is not enough.
        QTest::newRow("signed month")           << "2026"     << "+7";
        QTest::newRow("empty month")            << "2026"     << "";
        // clang-format on
    }
    void checkedPeriodRejectsBadInput() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        try {
            Period::parse(year, month);
            // QFAIL records the failure and returns without throwing, so the handler below does
            // not swallow it.
            QFAIL("accepted");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Usage);
            QCOMPARE(e.exitStatus(), 2);
            // The message shows the input, but never a raw control character.
            for (const QChar c : e.message())
                QVERIFY2(c.unicode() >= 0x20, qPrintable(e.message()));
        }
    }

    void messagesEscapeControlCharacters() {
        // A newline gets its short escape; other control characters become \x and two hex digits.
        QCOMPARE(quotedInput(QStringLiteral("a\nb\x1b]0;x\x07")),
                 QStringLiteral("\"a\\nb\\x1b]0;x\\x07\""));
        // Database messages are joined into one line with a blank instead of being escaped.
        QCOMPARE(Error::database(QStringLiteral("first\nsecond")).message(),
                 QStringLiteral("first second"));
        QCOMPARE(Error::output(QStringLiteral("x")).exitStatus(), 1);
    }
};

QTEST_GUILESS_MAIN(PeriodTest)
#include "PeriodTest.moc"
