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

// Replaces every use of the table named `from` by `to`: whole words only,
// never inside a literal or a comment.
QString renameTable(const QString& written, const QString& from, const QString& to);
