// The three SQL engines we speak, and the mechanical rewrite of our one
// written form of a query into each engine's syntax.
//
// The written form is Transact-SQL (select items as `alias = expression`,
// ISNULL, SUBSTRING, named parameters `:tbName`) except that text
// concatenation is written `||`, because `+` cannot be told apart from
// numeric addition without knowing the operand types.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

enum class SqlDialect { SQLite, PostgreSQL, TransactSQL };

QString dialectName(SqlDialect dialect);
std::optional<SqlDialect> dialectFromName(const QString& name);

// Rewrites the written form for `dialect`: alias form, ISNULL/COALESCE and
// concatenation. Text in literals and comments is never touched.
QString renderSql(const QString& written, SqlDialect dialect);

// The whole company's form of a text: every branch filter of our written
// form, `KUBUN_BON = :tbKubun_Bon` (either way round, the column possibly
// qualified or the condition in its own parentheses), taken out with the
// AND that joins it to its neighbour, or with its WHERE when it is the only
// condition. Nothing else changes, literals and comments included, so the
// text reads every branch exactly as it read one. Throws std::logic_error
// when a use of :tbKubun_Bon is not such a condition (joined by OR, under
// NOT, inside an expression): taking it out there would change more than
// the branch.
QString withoutBranchFilter(const QString& written);

// A statement as a listing shows it: what it is for and its written form.
struct SqlText {
    QString purpose;
    QString written;
};

// The texts rendered for `dialect`, each under a comment line that says
// what it is for and closed by a line of its own: "GO" in Transact-SQL
// (the batch separator of SQL Server's tools), ";" elsewhere.
QString sqlListing(const QList<SqlText>& texts, SqlDialect dialect);

// Comments that would confuse placeholder parsing in the database drivers
// (a quote or a `:name` inside a comment); empty when the text is clean.
QStringList unsafeComments(const QString& written);
