// Fractional amounts add up exactly on every engine: SQLite, which adds
// floating-point values in binary (0.1 + 0.2 = 0.30000000000000004), gives
// what PostgreSQL gives, to the last digit, and the journal lines behind
// the line sum to the same amount, so the drill-down's verdict agrees.
#include "Error.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "StatementRun.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString salary = u"40701001000"_s;

} // namespace

class ExactAmountsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fractionalAmountsAddUpExactly_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QVariantList>("debits"); // CR_AMT of the salary's lines
        QTest::addColumn<QVariantList>("credits");
        QTest::addColumn<QString>("subtotal"); // the line's amount, exactly
        QTest::addColumn<QString>("netIncome");
        QTest::addColumn<bool>("oneMonth"); // every line in January, or a month each
        for (const QString& backend : testBackends()) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(backend), name) << backend;
            };
            row("0.1 + 0.2") << QVariantList{0.1, 0.2} << QVariantList{0, 0} << u"0.3"_s
                             << u"-0.3"_s << false;
            row("7200000 + 0.1 + 0.2") << QVariantList{7200000, 0.1, 0.2} << QVariantList{0, 0, 0}
                                       << u"7200000.3"_s << u"-7200000.3"_s << false;
            row("0.1 + 0.2 + 0.3") << QVariantList{0.1, 0.2, 0.3} << QVariantList{0, 0, 0}
                                   << u"0.6"_s << u"-0.6"_s << false;
            row("hundredths") << QVariantList{1234.56, 0.01, 0.07} << QVariantList{0, 0, 0}
                              << u"1234.64"_s << u"-1234.64"_s << false;
            // Whole amounts keep an integer's whole range.
            row("whole amounts") << QVariantList{qint64(900000000000000), 1} << QVariantList{0, 0}
                                 << u"900000000000001"_s << u"-900000000000001"_s << false;
            // Lines of one month and kind fall into one sum of the pass,
            // which must add the fractions exactly there too.
            row("0.1 + 0.2 + 0.3 in one month")
                << QVariantList{0.1, 0.2, 0.3} << QVariantList{0, 0, 0} << u"0.6"_s << u"-0.6"_s
                << true;
            row("whole and fractional amounts in one month")
                << QVariantList{7200000, 0.1, 0.2, 1234.56, 0.07} << QVariantList{0, 0, 0, 0, 0}
                << u"7201234.93"_s << u"-7201234.93"_s << true;
        }
    }
    void fractionalAmountsAddUpExactly() {
        QFETCH(QString, backend);
        QFETCH(QVariantList, debits);
        QFETCH(QVariantList, credits);
        QFETCH(QString, subtotal);
        QFETCH(QString, netIncome);
        QFETCH(bool, oneMonth);
        FixtureDatabase db(backend);
        db.addBranches({u"본사/서울"_s});
        db.addAccount({salary, u"급여"_s});
        for (qsizetype i = 0; i < debits.size(); ++i) {
            FixtureEntry line;
            line.code = salary;
            line.cr = debits.at(i);
            line.dr = credits.at(i);
            line.month = u"%1"_s.arg(oneMonth ? 1 : i + 1, 2, 10, QLatin1Char('0'));
            db.addEntry(line);
        }
        StatementRequest request;
        request.period = Period::parse(u"2026"_s, u"12"_s);
        const std::vector<LineDetail> details =
            StatementRun::runDetails(db.connection(), incomeStatement(), request, {salary});
        const LineDetail& detail = details.at(0);
        QCOMPARE(plainText(detail.line.subtotal), subtotal);
        const StatementRows rows = detail.statement.rows();
        const auto net = std::find_if(rows.begin(), rows.end(), [](const StatementRow& row) {
            return row.code == u"41600000000"_s;
        });
        QVERIFY2(net != rows.end(), qPrintable(describeRows(rows)));
        QCOMPARE(plainText(net->total), netIncome);
        // The lines behind it sum to it: the verdict comes from the books.
        QCOMPARE(detail.reconciliation.verdict, Reconciliation::Verdict::Reconciled);
    }
};

QTEST_GUILESS_MAIN(ExactAmountsTest)
#include "ExactAmountsTest.moc"
