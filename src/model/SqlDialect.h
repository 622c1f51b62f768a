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

// Replaces every use of the table named `from` by `to`: whole words only,
// never inside a literal or a comment.
QString renameTable(const QString& written, const QString& from, const QString& to);

// The one-pass form of a statement query sums the period's and branch's
// journal lines ahead, per account, kind, branch, year and month (keeping
// apart lines with a NULL amount), and runs the statement text over those
// sums. These two look at a statement text to tell whether that is sound
// and how far the pass may be narrowed.
namespace JournalReads {

// What in `written` would read differently over the summed lines: an
// amount used outside a plain sum, an aggregate that counts or picks
// lines, a read of the journal without an aggregate, or without the
// period and branch filters. Empty when the one-pass form means the same.
QStringList preGroupingProblems(const QString& written);

// A select over TEST_AC_CODE, in our written form, yielding every account
// code whose journal lines `written` can read (it may yield more); nullopt
// when some read of the journal is not tied to an account of TEST_AC_CODE
// by a plain join.
std::optional<QString> accountsRead(const QString& written);

} // namespace JournalReads
