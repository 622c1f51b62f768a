// The three texts bound to every statement query.
#include "StatementParameters.h"
#include "Error.h"

#include <QtTest>

// Checks how a year, a month and a branch number become the first month, last month and branch
// code of a statement query, by two routes: fromSelection joins the texts as they come, while
// forPeriod pads the month and refuses a bad period with UsageError. QtTest runs a test slot once
// for each row its _data partner adds, and the columns are matched by name.
class StatementParametersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first month is January of the given year whatever month is chosen, so the month shows
    // only in the end: 2001, 07 and branch 2 give 200101, 200107 and 00002.
    void fromSelectorTexts_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("branch");
        QTest::addColumn<QString>("star");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("kubun");
        QTest::newRow("whole year") << "2002"
                                    << "12" << 0 << "200201"
                                    << "200212"
                                    << "00000";
        QTest::newRow("one month") << "2001"
                                   << "01" << 2 << "200101"
                                   << "200101"
                                   << "00002";
        QTest::newRow("july, third branch") << "2001"
                                            << "07" << 2 << "200101"
                                            << "200107"
                                            << "00002";
        QTest::newRow("index 12") << "2026"
                                  << "03" << 12 << "202601"
                                  << "202603"
                                  << "00012";
        // Minus one is not refused here: the sign stands before five padded digits, which makes a
        // code of six characters.
        QTest::newRow("empty branch list") << "2026"
                                           << "03" << -1 << "202601"
                                           << "202603"
                                           << "-00001";
        // This route has no length check: 200 with 01 or 12 appended gives five-character months,
        // while forPeriod refuses a three-digit year.
        QTest::newRow("shortened year used as is") << "200"
                                                   << "12" << 0 << "20001"
                                                   << "20012"
                                                   << "00000";
    }
    void fromSelectorTexts() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(int, branch);
        const StatementParameters p = StatementParameters::fromSelection(year, month, branch);
        QTEST(p.tbStar, "star");
        QTEST(p.tbEnd, "end");
        QTEST(p.tbKubun_Bon, "kubun");
    }

    void checkedPeriodAddsTheLeadingZero() {
        QCOMPARE(
            StatementParameters::forPeriod(QStringLiteral("2026"), QStringLiteral("7"), 1).tbEnd,
            QStringLiteral("202607"));
        QCOMPARE(
            StatementParameters::forPeriod(QStringLiteral("2026"), QStringLiteral("12"), 0).tbStar,
            QStringLiteral("202601"));
    }

    void checkedPeriodRejectsBadInput_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::newRow("three-digit year") << "202"
                                          << "1";
        QTest::newRow("year with letters") << "20x6"
                                           << "1";
        QTest::newRow("month 0") << "2026"
                                 << "0";
        QTest::newRow("month 13") << "2026"
                                  << "13";
        QTest::newRow("month text") << "2026"
                                    << "dec";
        QTest::newRow("empty month") << "2026"
                                     << "";
    }
    void checkedPeriodRejectsBadInput() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        // Branch 0 is accepted above, so the throw has to come from the year or the month; no
        // exception, or one of an unrelated type, fails the row.
        QVERIFY_THROWS_EXCEPTION(UsageError, StatementParameters::forPeriod(year, month, 0));
    }
};

QTEST_GUILESS_MAIN(StatementParametersTest)
#include "StatementParametersTest.moc"
