// Exact amounts: what the drivers hand over, the plain number of the
// exports and the display format "#,###".
#include "Amount.h"
#include "Error.h"

#include <QRandomGenerator>
#include <QtTest>

// Feeds values to Amount the way a database driver would, as integers, text or doubles, and checks
// that no digit is lost on the way to the export text or the display text. Table-driven slots take
// their rows from the slot of the same name ending in _data, which Qt Test runs first. Arithmetic
// is checked on hand-picked cases, then on random ones against 64-bit integers. Input that is not
// a number, or a double too large to be exact, must raise an Error of kind Database. The slots
// share no state.
class AmountTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formats_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("display");
        // clang-format off
        QTest::newRow("null")               << QVariant()                          << ""                    << "";
        // Zero displays as blank just like NULL; the two differ in the plain text, "0" against
        // nothing.
        QTest::newRow("zero")               << QVariant(0)                         << "0"                   << "";
        QTest::newRow("numeric zero")       << QVariant("0.00")                    << "0"                   << "";
        QTest::newRow("negative zero")      << QVariant("-0.00")                   << "0"                   << "";
        QTest::newRow("thousands")          << QVariant(qlonglong(1234567))        << "1234567"             << "1,234,567";
        QTest::newRow("negative")           << QVariant(-300)                      << "-300"                << "-300";
        QTest::newRow("negative thousands") << QVariant("-1234.00")                << "-1234"               << "-1,234";
        QTest::newRow("half rounds up")     << QVariant("1234.50")                 << "1234.5"              << "1,235";
        // Halves round away from zero, so -0.5 displays as -1, not as a blank.
        QTest::newRow("negative half")      << QVariant("-0.5")                    << "-0.5"                << "-1";
        // Blank is decided after rounding: 0.49 rounds to 0 and so shows nothing.
        QTest::newRow("below half")         << QVariant("0.49")                    << "0.49"                << "";
        QTest::newRow("999.5 carries")      << QVariant("999.5")                   << "999.5"               << "1,000";
        QTest::newRow("scale of a product") << QVariant("1500.000")                << "1500"                << "1,500";
        // A double cannot hold this: near 10^15 its steps are 0.125, so .99 would already have
        // become the next whole number.
        QTest::newRow("beyond a double")    << QVariant("999999999999999.99")      << "999999999999999.99"  << "1,000,000,000,000,000";
        QTest::newRow("twenty digits")      << QVariant("12345678901234567890")    << "12345678901234567890"<< "12,345,678,901,234,567,890";
        QTest::newRow("sqlite double")      << QVariant(1234.5)                    << "1234.5"              << "1,235";
        QTest::newRow("double noise kept")  << QVariant(0.1 + 0.2)                 << "0.30000000000000004" << "";
        QTest::newRow("exponent")           << QVariant("1.5E+3")                  << "1500"                << "1,500";
        // 2^53 - 1 is the last whole double accepted; 2^53 itself is refused further down.
        QTest::newRow("largest exact double") << QVariant(9007199254740991.0)   << "9007199254740991"    << "9,007,199,254,740,991";
        // clang-format on
    }
    void formats() {
        QFETCH(QVariant, value);
        const OptionalAmount a = Amount::fromSql(value);
        // An invalid QVariant stands for NULL and must give no amount, not an amount of zero.
        QCOMPARE(a.has_value(), value.isValid());
        QTEST(plainText(a), "plain");
        QTEST(displayText(a), "display");
    }

    void sumsAreExact() {
        Amount sum;
        // In doubles, ten additions of 0.1 end at 0.9999999999999999.
        for (int i = 0; i < 10; ++i)
            sum += *Amount::parse(QStringLiteral("0.1"));
        QCOMPARE(sum, Amount(1));
        QCOMPARE(*Amount::parse(QStringLiteral("999999999999999.99")) + Amount(1),
                 *Amount::parse(QStringLiteral("1000000000000000.99")));
        QCOMPARE(Amount(5) - Amount(7), Amount(-2));
        QCOMPARE(-Amount(0), Amount(0));
        QVERIFY(Amount(-2) < Amount(1));
        QVERIFY(*Amount::parse(QStringLiteral("1.10")) == *Amount::parse(QStringLiteral("1.1")));
    }

    // Sums and differences of amounts of mixed signs, scales and lengths
    // against whole numbers of ten-thousandths added by the machine: every
    // carry and borrow across the point and across digits of unequal
    // length, as a journal list adds its lines.
    void sumsMatchWholeNumberArithmetic() {
        // Writes ten-thousandths as a decimal: 12345 gives "1.2345". The sign is put in separately
        // because -5 / 10000 is 0, which would turn "-0.0005" positive.
        const auto text = [](qint64 units) {
            const qint64 magnitude = units < 0 ? -units : units;
            return QStringLiteral("%1%2.%3")
                .arg(units < 0 ? QStringLiteral("-") : QString())
                .arg(magnitude / 10000)
                .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
        };
        // The fixed seed gives the same sequence each run, so a failure can be repeated.
        QRandomGenerator random(30);
        // Mixing short and long ranges pairs operands of unequal length. The running total stays
        // within 64 bits: 4000 times 10^15 is 4 * 10^18, below 2^63.
        const qint64 ranges[] = {10, 10000, 99999999, 999999999999999};
        qint64 total = 0;
        Amount sum;
        for (int i = 0; i < 4000; ++i) {
            const qint64 range = ranges[random.bounded(4)];
            // bounded() excludes its limit, so this draws from -range to range, both included.
            const qint64 a = random.bounded(2 * range + 1) - range;
            const qint64 b = random.bounded(2 * range + 1) - range;
            const Amount x = *Amount::parse(text(a));
            const Amount y = *Amount::parse(text(b));
            // Comparing text also checks the form of the result: 0.5 + 0.5 must read "1", as the
            // parsed sum does.
            QCOMPARE((x + y).plainText(), (*Amount::parse(text(a + b))).plainText());
            QCOMPARE(x - y, *Amount::parse(text(a - b)));
            total += a;
            sum += x;
        }
        QCOMPARE(sum, *Amount::parse(text(total)));
    }

    void notANumberIsADatabaseError() {
        QVERIFY(!Amount::parse(QStringLiteral("abc")));
        QVERIFY(!Amount::parse(QStringLiteral("12x")));
        // Empty text is not taken as zero or NULL.
        QVERIFY(!Amount::parse(QStringLiteral("")));
        try {
            Amount::fromSql(QVariant(QStringLiteral("NaN")));
            QFAIL("accepted");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Database);
        }
    }

    // SQLite's sums past 2^63, and its REAL amounts past 2^53, are binary
    // floating point: 9223372036854776000 is not the sum of the lines.
    void floatingPointPastItsPrecisionIsADatabaseError_data() {
        QTest::addColumn<double>("value");
        // Doubles just above 2^63 lie 2048 apart, so this is the next one after it.
        QTest::newRow("a sum past 2^63") << 9223372036854775807.0 + 2048.0;
        // From here a double no longer identifies one whole number: 2^53 + 1 rounds to this same
        // value.
        QTest::newRow("2^53") << 9007199254740992.0;
        QTest::newRow("negative") << -1e20;
    }
    void floatingPointPastItsPrecisionIsADatabaseError() {
        QFETCH(double, value);
        try {
            Amount::fromSql(QVariant(value));
            QFAIL("accepted");
        } catch (const Error& e) {
            QCOMPARE(e.kind(), Error::Kind::Database);
            // The message must name the limit; on failure the actual text is printed.
            QVERIFY2(e.message().contains(QLatin1String("2^53")), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(AmountTest)
#include "AmountTest.moc"
