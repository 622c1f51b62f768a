// The journal lines behind one line of a statement, read in the same run as
// the statement: for an account line its own journal lines of the period
// and branch with their sums and whether those sums make the line's
// amounts; for a heading line the account lines under it with their
// amounts. The window's drill-down list and --detail show it.
//
// "Its own journal lines" is all that can honestly be listed for every
// line: the statement texts read some lines through link codes that the
// preparation run writes (CODE_MOVECODE, CODE_TWOMOVE), by entry kind, or
// as the sum of several selections (an allowance's line with its asset's
// balance, a balancing figure). Such a line's amounts are not made of its
// own lines, and the reconciliation says so rather than pretend.
#pragma once

#include "BalanceSide.h"
#include "StatementTable.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One line of ACCOUNT_JEN_AA as the list shows it.
struct JournalLine {
    QString year;          // YEAR_CHAR
    QString month;         // MONTH_CHAR
    QString branch;        // KUBUN_BON, a null QString for NULL
    QString number;        // JEN_NO, empty for NULL
    QString kind;          // KUBUN_AMT, the entry kind, a null QString for NULL
    OptionalAmount debit;  // CR_AMT
    OptionalAmount credit; // DR_AMT

    // JEN_NO as the whole number it is meant to be; nullopt for NULL or
    // for a text the column happens to hold (SQLite does not refuse one).
    std::optional<qint64> numberValue() const {
        bool ok = false;
        const qint64 value = number.toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }

    bool operator==(const JournalLine&) const = default;
};

// The sums of a list of journal lines, as SQL sums them: NULLs skipped, and
// NULL when nothing is left to sum.
struct JournalSums {
    OptionalAmount debits;  // SUM(CR_AMT)
    OptionalAmount credits; // SUM(DR_AMT)
    // SUM(CR_AMT - DR_AMT): only the lines that have both amounts, as the
    // statement texts' balance expressions count.
    OptionalAmount balance;

    static JournalSums of(const std::vector<JournalLine>& lines);
    // Counts one more line in, as the lines are read.
    void add(const JournalLine& line);
};

// How an amount of a line is made of its own journal lines' sums.
struct SumRelation {
    enum class Sum { Debits, Credits, Balance };
    Sum sum = Sum::Debits;
    bool negated = false;

    OptionalAmount valueOf(const JournalSums& sums) const;
    // "debits", "credits", "debits-credits", "credits-debits", "-debits", ...
    QString key() const;
    bool operator==(const SumRelation&) const = default;
};

struct Reconciliation {
    enum class Verdict {
        Reconciled,    // every amount of the line is one of its own sums
        NotReconciled, // some amount of the line is none of them
        Nothing,       // no amount on the line and nothing in its own lines
    };
    Verdict verdict = Verdict::Nothing;
    // The relation each non-empty amount has to the sums; nullopt for an
    // empty amount (NULL or zero) and for one that none explains.
    std::optional<SumRelation> subtotal;
    std::optional<SumRelation> total;

    // Compares the line's amounts with the sums: each amount that is not
    // empty must equal one of the debits, the credits or the balance, or
    // one of them negated (the statements flip signs with * -1).
    static Reconciliation of(const StatementRow& line, const JournalSums& sums);
};

struct LineDetail {
    StatementTable statement; // the run it was read in: period, branch, title
    StatementRow line;        // the line as that run computed it
    // The side the account's balance stands on, which the list's running
    // balance counts from.
    BalanceSide side = BalanceSide::Debit;

    // An account line: its own journal lines for the period and branch.
    std::vector<JournalLine> entries;
    JournalSums sums;
    Reconciliation reconciliation;
    // The preparation's link codes that tie this account to others, one
    // sentence each: a line so tied may be made of other accounts' lines.
    QStringList links;

    // A heading line: the account lines under it in the statement (codes
    // with its class, section or group prefix), with their amounts.
    StatementRows accounts;

    bool isHeading() const { return line.isHeading(); }
};

// Takes a line's detail as it is read, so that an output can be written
// without holding the journal lines: the busiest account of a large company
// has tens of thousands. For an account line the reader calls begin, line
// for each journal line in the list's order, and again for every further
// pass, then end; a heading line's detail (its accounts, already in
// memory) has begin and end only.
class LineDetailSink {
public:
    virtual ~LineDetailSink() = default;
    // How many times the lines are wanted: an output whose first row must
    // know the width of the widest asks for two, and is given the same
    // lines from the same snapshot each time.
    virtual int passes() const { return 1; }
    // `detail` holds the statement and the line (and a heading line's
    // accounts and notes); for an account line its entries are not in it
    // and its sums are not yet known. `pass` counts from 0.
    virtual void begin(const LineDetail& detail, int pass) = 0;
    virtual void line(const JournalLine& line) = 0;
    // `detail` now with the sums, the reconciliation and the links; its
    // entries still not in it.
    virtual void end(const LineDetail& detail) = 0;
};

// Gives `detail`, its entries included, to `sink` as the reader would.
void feedDetail(const LineDetail& detail, LineDetailSink& sink);

// The account lines of `rows` under the heading `code`: those whose code
// begins with its class (1 digit), section (3) or group (5) prefix.
StatementRows accountsUnderHeading(const StatementRows& rows, const QString& code);

// A line code as the command line and the list take it: exactly 11 digits.
bool isLineCode(const QString& code);
