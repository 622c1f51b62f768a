// The journal list of an account line as a ledger (계정별 원장): the opening
// lines (kind "0") first with their total as the opening balance, then the
// lines month by month, each month closed by its own sums (월계) and the
// sums from the opening on (누계), every line with the balance it leaves.
// The lines are given one at a time in the list's order and the rows come
// back as they are due, so that a list of any length is written without
// holding it.
#pragma once

#include "BalanceSide.h"
#include "LineDetail.h"

#include <vector>

struct LedgerRow {
    enum class Kind {
        Line,       // one journal line
        Opening,    // the opening lines' total (전기이월)
        Month,      // one month's lines' sums (월계)
        Cumulative, // the sums from the opening to the end of the month (누계)
    };
    Kind kind = Kind::Line;
    const JournalLine* line = nullptr; // a Line's journal line, valid while add() runs
    QString year;                      // the closed month's (empty for Opening)
    QString month;
    // A Line's own amounts; a total's sums as SQL sums them (NULLs skipped,
    // NULL when nothing is left).
    OptionalAmount debit;
    OptionalAmount credit;
    // The balance after the row; none on a month's own sums.
    OptionalAmount balance;

    bool isTotal() const { return kind != Kind::Line; }
};

class AccountLedger {
public:
    explicit AccountLedger(BalanceSide side) : m_side(side) {}

    // Appends to `rows` what `line` brings: first the totals it closes (the
    // opening's, when it is the first line of a month; the month before
    // when it begins another), then its own row.
    void add(const JournalLine& line, std::vector<LedgerRow>& rows);
    // Appends the totals still open after the last line.
    void finish(std::vector<LedgerRow>& rows);

    // The balance as it stands: lines with a NULL amount leave it as it
    // is, as the statements' balance expressions skip them.
    const Amount& balance() const { return m_balance; }

    // Whether `line` belongs to the opening balance.
    static bool isOpening(const JournalLine& line);

private:
    struct Sums {
        OptionalAmount debits;
        OptionalAmount credits;
        void add(const JournalLine& line);
    };
    void closeOpening(std::vector<LedgerRow>& rows);
    void closeMonth(std::vector<LedgerRow>& rows);

    BalanceSide m_side;
    Amount m_balance;
    bool m_inOpening = false; // opening lines seen and not yet closed
    bool m_inMonth = false;
    QString m_year;
    QString m_month;
    Sums m_monthSums;
    Sums m_cumulative; // to the end of the last month closed (or the opening)
};
