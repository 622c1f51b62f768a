// The frame shared by the three statement queries: the union of a
// statement's branch selects folded per line code, named from TEST_AC_CODE
// and ordered by code; and the opening of it with its three parameters.
//
// Vocabulary of the statement texts, for the next person reading them:
//   line code      AC_CODE of a statement line: an 11-digit account code.
//                  Headings (class, section, group and result lines) end
//                  in zeros, so ordering by code puts each before its items.
//   CR00 / CROO    the subtotal column: CR00 (digits) in every branch
//                  select, CROO (letters O) in the result, its sum.
//   CR01           the total column, in branch selects and result alike.
//   CR_AMT, DR_AMT the debit and the credit side of a journal line (the
//                  reverse of what the names suggest).
//   balance type   JAN_CHECK: how an account's lines are summed ("10" debit
//                  balance, "50" credit balance, ...); "99" at rest.
//   link filler    "123456789012" in a link column (CODE_MOVECODE, ...)
//                  that names no account; it equals no code.
//   :tbStar        first period text, year + "01"
//   :tbEnd         last period text, year + month
//   :tbKubun_Bon   branch code: the branch's list index, five digits
// The texts are written once in our written form (see SqlDialect.h) and
// rendered mechanically for each engine; they are never edited at run time.
//
// What runs is the one-pass form: the journal lines of the period and
// branch are read once and summed into a small temporary table per account,
// kind, branch, year and month (lines with a NULL amount summed apart), and
// the unchanged text runs over that table with ACCOUNT_JEN_AA renamed; and
// over the command's own prepared copy of the account master, with
// TEST_AC_CODE renamed the same way, so that a command writes nothing to
// the shared books.
// Every journal read of the texts sums its amounts over those very keys
// under those very filters, so the rows are the same; what changes is that
// the journal is read once instead of once per branch select and account.
#pragma once

#include "Period.h"
#include "SqlDialect.h"
#include "StatementRow.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <vector>

class Connection;

// The values of :tbStar and :tbEnd for `period`, and of :tbKubun_Bon for one
// branch; without a branch code, those of the whole company's texts.
QVariantMap statementParameters(const Period& period, const std::optional<QString>& branchCode);

// The values of :tbYear and :tbMonth of StatementQuery::journalPeriodFilter.
QVariantMap journalPeriodParameters(const Period& period);

// One statement that a command sends, in our written form.
struct StatementStep {
    QString written;
    QString purpose;          // for error messages and --print-sql
    bool bindsPeriod = false; // takes :tbStar, :tbEnd and :tbKubun_Bon
    bool returnsRows = false; // the statement query itself
    // SQLite: returns the decimal places of the smallest unit the pass's
    // sums hold, which the amounts are counted in from then on.
    bool returnsPlaces = false;
    bool bindsDivisor = false; // takes :tbDivisor, 10 to the power (4 - those places)
    // One of the steps run once per branch, with that branch's values
    // (runEachBranch): a run of such steps is gone through branch by branch.
    bool eachBranch = false;
};

class StatementQuery {
public:
    // The text finds the prepared account attributes in the command's
    // private temporary copy of TEST_AC_CODE (PrivateAccountMaster).
    // The private copy's name on `dialect`: a temporary table of the
    // command's own session (SQL Server names those with a leading #).
    static QString privateCopyTable(SqlDialect dialect);

    // The period as a read of the journal outside the texts selects it:
    // YEAR_CHAR = :tbYear AND MONTH_CHAR BETWEEN '01' AND :tbMonth, both
    // compared without regard to trailing blanks as the codes are (so
    // "12 " is month 12 on every engine and column type), in the
    // written form of `dialect`. A plain index on the two columns serves it.
    static QString journalPeriodFilter(SqlDialect dialect);

    // One branch's statement, or the whole company's.
    enum class Scope { OneBranch, WholeCompany };

    // `branchSelects` is the UNION ALL of the statement's branch selects,
    // each yielding AC_CODE, CR00, CR01, in our written SQL form. The one
    // pass reads only the journal lines of the accounts the statement can
    // read (JournalReads::accountsRead), where that can be told: it seeks
    // account by account in the journal's account index and skips the
    // lines no statement line adds up.
    // `amountFields` names the sums of CR00, CR01, CR02, ... in the result
    // (CROO and CR01 when empty); every branch select yields as many.
    explicit StatementQuery(const QString& branchSelects, const QStringList& amountFields = {});

    // The whole statement query in our written form, over ACCOUNT_JEN_AA.
    const QString& text() const { return m_text; }

    // The statements of one command on `dialect`, in the order they run:
    // the one pass and then the text over its table, or the text alone when
    // summing ahead would change its meaning (see JournalReads); on
    // PostgreSQL after turning just-in-time compilation off.
    // With `monthsApart` the pass keeps each month's sums apart, whatever
    // the text reads, so that a text of any months of the year reads it.
    std::vector<StatementStep> steps(SqlDialect dialect, Scope scope = Scope::OneBranch,
                                     bool monthsApart = false) const;
    // Every step rendered for `dialect`, as --print-sql shows them.
    QString script(SqlDialect dialect, Scope scope = Scope::OneBranch) const;
    // Why the text runs directly; empty when it runs in one pass.
    const QStringList& onePassProblems() const { return m_problems; }

    // Runs the steps with the period and branch code and reads every row.
    // Throws Error (database) with the connection's context; keeps no
    // reference to its arguments. Called outside a transaction it opens
    // one of its own; inside the caller's, a failure part-way takes the
    // temporary table away with the caller's rollback.
    // The caller has made and prepared the private copy in the same
    // transaction (PrivateAccountMaster).
    StatementRows run(Connection& connection, const Period& period,
                      const QString& branchCode) const;
    // The whole company: the same steps with the branch filter left out of
    // the pass and of the text (withoutBranchFilter), opened with the
    // period alone.
    StatementRows runWholeCompany(Connection& connection, const Period& period) const;
    // The statement of each of `periods` (all of one year, each within
    // January to the latest of them) over one pass of the journal kept
    // month by month: the text runs once per period, over the same table.
    // For one branch, or the whole company without a branch code; the
    // caller's transaction and private copy as for run.
    std::vector<StatementRows> runPeriods(Connection& connection,
                                          const std::vector<Period>& periods,
                                          const std::optional<QString>& branchCode) const;
    // Their steps on `dialect`: one pass kept month by month, then the text
    // `periods` times, each to be given its own period.
    std::vector<StatementStep> stepsOverPeriods(SqlDialect dialect, Scope scope,
                                                std::size_t periods) const;
    // Several statements of one period and branch (none: the whole
    // company) over one pass: the journal read once for all of them, at the
    // grain and over the accounts that any of them needs; their rows in the
    // order given. A text that must read the journal itself (see
    // onePassProblems) makes each run on its own, as run would.
    static std::vector<StatementRows> runTogether(Connection& connection,
                                                  const std::vector<const StatementQuery*>& queries,
                                                  const Period& period,
                                                  const std::optional<QString>& branchCode);
    // Their steps on `dialect`; empty when one of them must run on its own.
    static std::vector<StatementStep>
    stepsTogether(const std::vector<const StatementQuery*>& queries, SqlDialect dialect,
                  Scope scope);
    // The statement of each branch of `branchCodes` for one period, over
    // one pass: the journal of every branch read once, its lines kept apart
    // by branch, and the one branch's text run over it once per code; the
    // rows in the order of the codes, each what run gives for that code.
    std::vector<StatementRows> runEachBranch(Connection& connection, const Period& period,
                                             const QStringList& branchCodes) const;
    // Those steps on `dialect`, those marked eachBranch run once per
    // branch; empty when the text must read the journal itself (each branch
    // then runs on its own).
    // `branches` is how many codes the pass seeks (:tbBranch0, ...).
    std::vector<StatementStep> stepsEachBranch(SqlDialect dialect, int branches) const;

private:
    // Runs `steps` with `values`, and a run of steps marked eachBranch
    // once for each of `eachBranch`, in that order; the rows of the texts.
    // `textValues`, when given, are the values of each statement query in
    // turn, in place of `values`.
    static std::vector<StatementRows> runSteps(Connection& connection,
                                               const std::vector<StatementStep>& steps,
                                               const QVariantMap& values,
                                               const std::vector<QVariantMap>& eachBranch = {},
                                               const std::vector<QVariantMap>& textValues = {});

    QString m_text;
    QStringList m_problems;
    std::optional<QString> m_accounts; // narrows the pass when set
};
