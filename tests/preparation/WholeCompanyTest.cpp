// The whole company on random journals: its statement's lines equal the
// sums of the branches' lines wherever the statement is additive, on every
// engine, for the three statements.
//
// Where it is additive is read from the statement text itself. A branch
// select sums its journal lines per line code, so the whole company's row
// is the sum of the branches' rows, unless the select is gated: a
// condition tests another sum (a presence or absence test, a link
// membership test), or a non-zero filter tests a sum other than the one
// the select shows. A gated select decides on the company's sum, not on
// each branch's, and the gated selects are run one by one, after the same
// preparation, to find every line they feed on the company or on any
// branch. Every other line must add up exactly (an empty amount counting
// as zero, as the statement shows it). Whether a line exists at all is not
// compared: a non-zero filter on a line's own sum drops the line where the
// branches' sums cancel.
#include "AccountAttributeHolder.h"
#include "BalanceSheet.h"
#include "BranchFilter.h"
#include "DemoCompany.h"
#include "ExpectedLines.h"
#include "FixtureDatabase.h"
#include "IncomeStatement.h"
#include "ManufacturingCostStatement.h"
#include "StatementRun.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QStringList branchCodes{"00000", "00001", "00002", "00003"};

struct ProgramCase {
    const char* name;
    const StatementDescriptor& (*statement)();
    QStringList resultLines; // lines that must be among those compared
};

// clang-format off
const ProgramCase programs[] = {
    {"incstmt", incomeStatement, {"40200000000", "40601000000", "40800000000", "41100000000", "41400000000", "41600000000"}},
    {"balstmt", balanceSheet, {"10100000000", "20100000000", "30100000000"}},
    {"mfgstmt", manufacturingCostStatement, {"40405000000", "40407000000", "40410000000"}},
};
// clang-format on

// The members of the UNION ALL at the text's own level, found by a scanner
// of its own: comments, literals and parentheses kept apart.
QStringList branchSelects(const QString& text) {
    QStringList selects;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-' && text.mid(i, 2) == QLatin1String("--")) {
            i = text.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (c == u'\'') {
            i = text.indexOf(u'\'', i + 1);
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && text.mid(i, 5) == QLatin1String("UNION") &&
                   (i == 0 || text.at(i - 1).isSpace())) {
            selects << text.mid(start, i - start);
            const qsizetype all = text.indexOf(QLatin1String("ALL"), i);
            start = i = all + 3;
        }
    }
    selects << text.mid(start);
    return selects;
}

QString withoutComments(const QString& text) {
    QString out = text;
    out.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
    return out.simplified();
}

// The argument of the first SUM in `expression`, blanks folded.
QString firstSum(const QString& expression) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("SUM\\(([^()]*(\\([^()]*\\))?[^()]*)\\)"))
            .match(expression);
    return m.hasMatch() ? m.captured(1).simplified() : QString();
}

// Whether the company's row of `select` may differ from the sum of the
// branches' rows (see the file's comment).
bool isGated(const QString& select) {
    const QString text = withoutComments(select);
    if (text.contains(QRegularExpression(QStringLiteral("(<>|=|\\bIN)\\s*\\(\\s*SELECT\\b"))))
        return true;
    const qsizetype having = text.lastIndexOf(QStringLiteral("HAVING"));
    if (having < 0 || text.indexOf(u'(', having) < 0 ||
        text.mid(having).count(u'(') != text.mid(having).count(u')'))
        return false;
    const QString tested = firstSum(text.mid(having));
    // The select list: CR00 = ..., CR01 = ... up to the first FROM.
    const QString list = text.left(text.indexOf(QStringLiteral("FROM")));
    for (const char* column : {"CR00", "CR01"}) {
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1String(column) + QStringLiteral("\\s*=\\s*([^,]*)"))
                .match(list);
        const QString shown = firstSum(m.captured(1));
        if (!shown.isEmpty() && shown != tested)
            return true;
    }
    return false;
}

struct Lines {
    std::map<QString, std::pair<Amount, Amount>> amounts; // subtotal, total as shown
    void add(const StatementRows& rows) {
        for (const StatementRow& r : rows) {
            auto& [subtotal, total] = amounts[r.code];
            subtotal += orZero(r.subtotal);
            total += orZero(r.total);
        }
    }
};

void addRandomJournal(FixtureDatabase& db, const QStringList& accounts, quint32 seed) {
    QRandomGenerator random(seed);
    const auto amount = [&random]() -> QVariant {
        const int roll = random.bounded(100);
        if (roll < 6)
            return {};
        if (roll < 20)
            return 0;
        const int value = random.bounded(1, 50000);
        return roll < 35 ? -value : value;
    };
    const QStringList kinds{"0", "1", "1", "1", "5", "7"};
    for (int i = 0; i < 160; ++i) {
        FixtureEntry e;
        // One draw after the other, in this order: the seed names the journal.
        e.code = accounts.at(random.bounded(int(accounts.size())));
        e.cr = amount();
        e.dr = amount();
        e.kind = kinds.at(random.bounded(int(kinds.size())));
        e.year = random.bounded(10) < 9 ? QStringLiteral("2026") : QStringLiteral("2025");
        e.month = QStringLiteral("%1").arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'));
        e.branch = branchCodes.at(random.bounded(int(branchCodes.size())));
        e.transaction = i;
        db.addEntry(e);
    }
}

// The line codes that the gated selects of `statement` yield on the
// company and on every branch, after a preparation run that is rolled back.
QSet<QString> linesOfGatedSelects(Connection& connection, const StatementDescriptor& statement,
                                  const Period& period) {
    QSet<QString> codes;
    auto transaction = TransactionGuard::lockingTable(connection, QStringLiteral("TEST_AC_CODE"));
    AccountAttributeHolder holder(connection);
    if (!holder.isAtRest())
        holder.pDelete_Update();
    holder.pRun_CodeUpdate();
    for (const QString& select : branchSelects(statement.branchSelects)) {
        if (!isGated(select))
            continue;
        for (int branch = -1; branch < int(branchCodes.size()); ++branch) {
            QVariantMap values;
            if (select.contains(QLatin1String(":tbStar")))
                values.insert(QStringLiteral("tbStar"), period.tbStar());
            if (select.contains(QLatin1String(":tbEnd")))
                values.insert(QStringLiteral("tbEnd"), period.tbEnd());
            QString text = select;
            if (branch < 0)
                text = withoutBranchFilter(select);
            else if (select.contains(QLatin1String(":tbKubun_Bon")))
                values.insert(QStringLiteral("tbKubun_Bon"), branchCodes.at(branch));
            for (const QVariantList& row : connection.select(
                     QStringLiteral("SELECT G.AC_CODE FROM (\n") + text + QStringLiteral("\n) G"),
                     values, QStringLiteral("one gated select")))
                codes.insert(row.at(0).toString().trimmed());
        }
    }
    return codes; // rolled back with the transaction
}

} // namespace

class WholeCompanyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The oracle's reading of the texts: it finds the gated selects the
    // statements have, and no others.
    void gatedSelectsOfTheStatements() {
        QCOMPARE(branchSelects(QStringLiteral("SELECT A FROM (SELECT 1 UNION ALL SELECT 2) X\n"
                                              "UNION ALL\n-- UNION ALL\nSELECT ')' FROM T"))
                     .size(),
                 2);
        QVERIFY(isGated(QStringLiteral("SELECT AC_CODE, CR00 = 0, CR01 = 0 FROM T WHERE 0 <> "
                                       "(SELECT KUM = SUM(CR_AMT) FROM J)")));
        QVERIFY(isGated(QStringLiteral("SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0 FROM J "
                                       "WHERE AC_CODE NOT IN (SELECT CODE_MOVECODE FROM T)")));
        QVERIFY(isGated(QStringLiteral("SELECT AC_CODE, CR00 = SUM(CR_AMT), CR01 = 0 FROM J "
                                       "GROUP BY AC_CODE HAVING SUM(CR_AMT + DR_AMT) + 0 <> 0")));
        QVERIFY(!isGated(QStringLiteral("SELECT AC_CODE, CR00 = SUM(DR_AMT) * -1, CR01 = 0 "
                                        "FROM J GROUP BY AC_CODE HAVING SUM(DR_AMT) + 0 <> 0")));
        QVERIFY(!isGated(QStringLiteral("SELECT AC_CODE = '1', CR00 = 0, CR01 = "
                                        "SUM(CR_AMT) FROM J HAVING ISNULL(SUM(CR_AMT), 0) <> 0")));
        QVERIFY(!isGated(QStringLiteral("SELECT C = MAX(XX.C), CR00 = SUM(XX.CR00), CR01 = "
                                        "SUM(XX.CR01) FROM (SELECT C = '', CR00 = 0, CR01 = "
                                        "SUM(CR_AMT) FROM J) XX")));
        for (const ProgramCase& p : programs) {
            int gated = 0;
            const QStringList selects = branchSelects(p.statement().branchSelects);
            for (const QString& select : selects)
                gated += isGated(select);
            qInfo("%s: %lld branch selects, %d gated", p.name, selects.size(), gated);
            QVERIFY(gated > 0 && gated < selects.size());
        }
    }

    void linesAddUpOverTheBranches_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("program");
        QTest::addColumn<quint32>("seed");
        for (const QString& backend : testBackends())
            for (int p = 0; p < int(std::size(programs)); ++p)
                for (const quint32 seed : {1u, 2u, 3u})
                    QTest::addRow("%s %s seed %u", qPrintable(backend), programs[p].name, seed)
                        << backend << p << seed;
    }
    void linesAddUpOverTheBranches() {
        QFETCH(QString, backend);
        QFETCH(int, program);
        QFETCH(quint32, seed);
        const ProgramCase& c = programs[program];
        FixtureDatabase db(backend);
        // The demo company's chart and branches, with a random journal.
        DemoOptions demo;
        demo.entries = 1;
        demo.fromYear = 2026;
        demo.today = QDate(2026, 1, 31);
        DemoCompany(demo).write(db.connection());
        db.connection().execute(QStringLiteral("DELETE FROM ACCOUNT_JEN_AA"));
        QStringList accounts;
        for (const QVariantList& row :
             db.select(QStringLiteral("SELECT AC_CODE FROM TEST_AC_CODE ORDER BY AC_CODE")))
            accounts << row.at(0).toString().trimmed();
        addRandomJournal(db, accounts, seed);

        const Period period = Period::parse(QStringLiteral("2026"), QStringLiteral("09"));
        StatementRequest request;
        request.period = period;
        Lines branches;
        for (int b = 0; b < int(branchCodes.size()); ++b) {
            request.branchIndex = b;
            branches.add(StatementRun::run(db.connection(), c.statement(), request).rows());
        }
        request.wholeCompany = true;
        const StatementTable whole = StatementRun::run(db.connection(), c.statement(), request);
        QCOMPARE(whole.branchText, QStringLiteral("전체"));
        Lines company;
        company.add(whole.rows());

        const QSet<QString> gated = linesOfGatedSelects(db.connection(), c.statement(), period);
        QSet<QString> codes;
        for (const auto& [code, amounts] : branches.amounts)
            codes.insert(code);
        for (const auto& [code, amounts] : company.amounts)
            codes.insert(code);
        int compared = 0, differing = 0;
        QStringList comparedCodes;
        for (const QString& code : codes) {
            const auto mine = company.amounts[code];
            const auto summed = branches.amounts[code];
            if (gated.contains(code)) {
                differing += mine != summed;
                continue;
            }
            ++compared;
            comparedCodes << code;
            QVERIFY2(mine == summed,
                     qPrintable(QStringLiteral("%1: company %2 %3, branches %4 %5")
                                    .arg(code, mine.first.plainText(), mine.second.plainText(),
                                         summed.first.plainText(), summed.second.plainText())));
        }
        qInfo("%s: %d lines add up, %lld lines fed by gated selects (%d of them differ)", c.name,
              compared, gated.size(), differing);
        for (const QString& line : c.resultLines)
            QVERIFY2(comparedCodes.contains(line), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(WholeCompanyTest)
#include "WholeCompanyTest.moc"
