#include "StatementChecks.h"

#include "ExpectedLines.h"
#include "FixtureDatabase.h"
#include "GoldenFile.h"
#include "StatementQuery.h"

#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

// The code of an SQL text: comments dropped and literals emptied, so that
// a check of the syntax is not misled by what a comment or a literal says.
QString codeOnly(const QString& sql) {
    QString out;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] == u'\'') {
            const qsizetype end = sql.indexOf(u'\'', i + 1);
            out += QStringLiteral("''");
            i = end < 0 ? sql.size() : end;
        } else if (sql.mid(i, 2) == u"--") {
            const qsizetype end = sql.indexOf(u'\n', i);
            out += u'\n';
            i = end < 0 ? sql.size() : end;
        } else if (sql.mid(i, 2) == u"/*") {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            out += u' ';
            i = end < 0 ? sql.size() : end + 1;
        } else {
            out += sql[i];
        }
    }
    return out;
}

// Pieces of another engine's syntax in the code of a rendered text.
QStringList foreignSyntax(const QString& rendered, SqlDialect dialect) {
    const QString code = codeOnly(rendered);
    QStringList found;
    if (dialect == SqlDialect::TransactSQL) {
        if (code.contains(QLatin1String("||")))
            found << QStringLiteral("|| (Transact-SQL concatenates with +)");
        return found;
    }
    if (code.contains(QLatin1String("ISNULL(")))
        found << QStringLiteral("ISNULL( (only Transact-SQL has it)");
    // A select item in the alias form starts its line, after SELECT or
    // alone: "SELECT  AC_CODE = ..." or "        CR00 = ...". Conditions
    // start with WHERE, AND, ON or the like and never match.
    static const QRegularExpression aliasForm(
        QStringLiteral(R"(^[ \t]*(SELECT[ \t]+)?[A-Za-z_][A-Za-z0-9_]*[ \t]*=[^=])"),
        QRegularExpression::MultilineOption);
    for (auto it = aliasForm.globalMatch(code); it.hasNext();)
        found << QStringLiteral("alias form: ") + it.next().captured(0).trimmed();
    return found;
}

} // namespace

void addBackendRows() {
    QTest::addColumn<QString>("backend");
    for (const QString& backend : testBackends())
        QTest::newRow(qPrintable(backend)) << backend;
}

void addBackendRows(const QStringList& cases) {
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("index");
    for (const QString& backend : testBackends())
        for (qsizetype i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(backend + QStringLiteral(": ") + cases[i]))
                << backend << int(i);
}

QStringList writtenFormFaults(const QString& written) {
    QStringList faults = unsafeComments(written);
    const QString code = codeOnly(written);
    for (const char* parameter : {"tbStar", "tbEnd", "tbKubun_Bon"}) {
        const QRegularExpression use(QStringLiteral(":%1\\b").arg(QLatin1String(parameter)));
        if (!code.contains(use))
            faults << QStringLiteral("parameter :%1 is never used").arg(QLatin1String(parameter));
    }
    return faults;
}

void addGoldenDialectRows() {
    QTest::addColumn<int>("dialect");
    for (SqlDialect d : {SqlDialect::TransactSQL, SqlDialect::PostgreSQL})
        QTest::newRow(qPrintable(dialectName(d))) << int(d);
}

void checkRenderedStatement(const StatementDescriptor& statement, SqlDialect dialect,
                            const QString& goldenDir) {
    const QString rendered = renderSql(
        StatementQuery(statement.branchSelects, statement.amountFields()).text(), dialect);
    const QStringList foreign = foreignSyntax(rendered, dialect);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u'\n')));
    compareWithGolden(
        QStringLiteral("%1/%2.%3.sql").arg(goldenDir, statement.program, dialectName(dialect)),
        rendered.toUtf8());
}

void checkLinesOutsideTheSelectionChangeNothing(const QString& backend,
                                                const StatementDescriptor& statement,
                                                const std::vector<FixtureAccount>& chart,
                                                int branchIndex) {
    const QString selected = branchCode(branchIndex);
    const QString other = branchCode(branchIndex == 0 ? 1 : 0);
    const QStringList kinds{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"),
                            QStringLiteral("7")};
    struct Place {
        const char* year;
        const char* month;
        bool selectedBranch;
    };
    // The selection is 2026-01 to 2026-06 of the selected branch.
    // clang-format off
    const std::vector<Place> inside{{"2026", "01", true}, {"2026", "06", true}};
    const std::vector<Place> outside{
        {"2025", "12", true}, {"2025", "06", true}, {"2026", "07", true},  {"2026", "7", true},
        {"2026", "12", true}, {"2027", "01", true}, {"2026", "03", false}, {"2026", "06", false}};
    // clang-format on

    // The same chart twice: one database gets the lines inside the
    // selection only, the other the lines outside it as well.
    FixtureDatabase insideOnly(backend, QStringLiteral("inside"));
    FixtureDatabase withOutside(backend, QStringLiteral("outside"));
    for (const FixtureAccount& a : chart) {
        insideOnly.addAccount(a);
        withOutside.addAccount(a);
    }
    const size_t n = chart.size();
    // A journal line in one go; JEN_NO tells the lines outside (1) from
    // those inside (2).
    auto addLine = [&](FixtureDatabase& db, const QString& code, const QString& kind,
                       const Place& p, int jenNo, int cr, int dr) {
        FixtureEntry e;
        e.code = code;
        e.cr = cr;
        e.dr = dr;
        e.kind = kind;
        e.year = QLatin1String(p.year);
        e.month = QLatin1String(p.month);
        e.branch = p.selectedBranch ? selected : other;
        e.transaction = jenNo;
        db.addEntry(e);
    };
    // What an account's lines inside sum to: a balance, a movement and
    // two sides (Balance); two sides that level out (Level); a balance
    // without movement, each debit with a negative credit (Unmoved); or
    // nothing at all, each line posted twice, the second time negated.
    enum class Sums { Balance, Level, Unmoved, Nothing };
    const auto sumsName = [](Sums s) {
        switch (s) {
        case Sums::Balance:
            return QStringLiteral("balance");
        case Sums::Level:
            return QStringLiteral("level");
        case Sums::Unmoved:
            return QStringLiteral("unmoved");
        case Sums::Nothing:
            break;
        }
        return QStringLiteral("nothing");
    };
    // Lines of every kind on every account, the amounts differing from
    // line to line.
    auto postInside = [&](FixtureDatabase& db, const std::vector<Sums>& sums) {
        auto transaction = TransactionGuard::withoutTableLock(db.connection());
        db.connection().execute(QStringLiteral("DELETE FROM ACCOUNT_JEN_AA WHERE JEN_NO = 2"));
        int step = 0;
        for (size_t i = 0; i < n; ++i)
            for (const QString& kind : kinds)
                for (const Place& p : inside) {
                    const int cr = 1000 + step;
                    const int dr = sums[i] == Sums::Balance   ? 300 + step
                                   : sums[i] == Sums::Unmoved ? -cr
                                                              : cr;
                    step += 10;
                    addLine(db, chart[i].code, kind, p, 2, cr, dr);
                    if (sums[i] == Sums::Nothing)
                        addLine(db, chart[i].code, kind, p, 2, -cr, -dr);
                }
        transaction.commit();
    };
    auto run = [&](FixtureDatabase& db) {
        return linesOf(
            db.runStatement(statement, QStringLiteral("2026"), QStringLiteral("06"), branchIndex));
    };
    auto differ = [](const QString& what, const ExpectedLines& actual,
                     const ExpectedLines& expected) {
        return QStringLiteral("lines outside the selection changed the statement with ") + what +
               QStringLiteral(" inside it") + describeMismatch(actual, expected);
    };

    // The lines outside have balances of their own, opposite in sign.
    {
        auto transaction = TransactionGuard::withoutTableLock(withOutside.connection());
        int step = 0;
        for (const FixtureAccount& a : chart)
            for (const QString& kind : kinds)
                for (const Place& p : outside) {
                    addLine(withOutside, a.code, kind, p, 1, 7 + step, 5000 + step);
                    step += 10;
                }
        transaction.commit();
    }
    // No line inside: not even a line that shows while its account has
    // any movement may show.
    {
        const ExpectedLines expected = run(insideOnly);
        const ExpectedLines actual = run(withOutside);
        QVERIFY2(actual == expected,
                 qPrintable(differ(QStringLiteral("no line"), actual, expected)));
    }

    // Lines inside whose sums are zero on some accounts and not on others,
    // so that a test of a sum (has this account moved? has the allowance
    // of this asset a balance?) that reads lines outside tips: all accounts
    // alike in each of the four ways, then one alone with a balance and the
    // others with nothing, and all but one. Any three accounts (an asset,
    // its discount and its allowance, say) so meet in every combination of
    // a balance and nothing.
    std::vector<std::vector<Sums>> patterns;
    for (Sums alike : {Sums::Balance, Sums::Level, Sums::Unmoved, Sums::Nothing})
        patterns.push_back(std::vector<Sums>(n, alike));
    for (size_t i = 0; i < n; ++i) {
        patterns.push_back(std::vector<Sums>(n, Sums::Nothing));
        patterns.back()[i] = Sums::Balance;
        patterns.push_back(std::vector<Sums>(n, Sums::Balance));
        patterns.back()[i] = Sums::Nothing;
    }
    for (const std::vector<Sums>& sums : patterns) {
        for (FixtureDatabase* db : {&insideOnly, &withOutside})
            postInside(*db, sums);
        const ExpectedLines expected = run(insideOnly);
        const ExpectedLines actual = run(withOutside);
        if (&sums == &patterns.front()) {
            // Every account with a balance: unless these show, the
            // comparisons hold for a statement that reads nothing.
            const bool anyAmount =
                std::any_of(expected.begin(), expected.end(), [](const ExpectedLine& l) {
                    return !orZero(l.subtotal).isZero() || !orZero(l.total).isZero();
                });
            QVERIFY2(anyAmount, qPrintable(QStringLiteral("the lines inside read as nothing\n") +
                                           describeLines(expected)));
        }
        if (actual != expected) {
            QStringList described;
            for (size_t i = 0; i < n; ++i)
                described << chart[i].code + u' ' + sumsName(sums[i]);
            if (std::all_of(sums.begin(), sums.end(), [&](Sums s) { return s == sums.front(); }))
                described = QStringList{QStringLiteral("every account ") + sumsName(sums.front())};
            QFAIL(qPrintable(differ(described.join(QStringLiteral(", ")), actual, expected)));
        }
    }
}
