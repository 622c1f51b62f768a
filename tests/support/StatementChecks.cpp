#include "StatementChecks.h"

#include "FixtureDatabase.h"
#include "GoldenFile.h"
#include "StatementQuery.h"

#include <QRegularExpression>
#include <QtTest>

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
    const QString rendered = renderSql(StatementQuery(statement.branchSelects).text(), dialect);
    const QStringList foreign = foreignSyntax(rendered, dialect);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u'\n')));
    compareWithGolden(
        QStringLiteral("%1/%2.%3.sql").arg(goldenDir, statement.program, dialectName(dialect)),
        rendered.toUtf8());
}
