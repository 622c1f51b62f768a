/*
 * Turns journal lines, fed one at a time, into ledger rows, putting each total before the line
 * that makes it due. add() first closes what the new line ends, then moves the running balance and
 * appends the line's own row. finish() has to follow the last line, or the totals still open are
 * not written. Opening lines go straight into the sums to date; a month's lines reach them only
 * when the month closes.
 */
#include "AccountLedger.h"

namespace {

void addTo(OptionalAmount& sum, const OptionalAmount& value) {
    if (value)
        sum = sum ? *sum + *value : *value;
}

} // namespace

bool AccountLedger::isOpening(const JournalLine& line) {
    return line.kind == QLatin1String("0");
}

void AccountLedger::Sums::add(const JournalLine& line) {
    addTo(debits, line.debit);
    addTo(credits, line.credit);
}

void AccountLedger::add(const JournalLine& line, std::vector<LedgerRow>& rows) {
    // Once a month is open, a line of the opening kind counts as an ordinary line of its month.
    if (isOpening(line) && !m_inMonth) {
        m_inOpening = true;
        m_cumulative.add(line);
    } else {
        // Closing comes before the balance moves, so that a total shows what the previous line
        // left: on the debit side, with 100 carried over and a line of debit 30 and credit 0, the
        // opening row says 100 and the line's row 130.
        closeOpening(rows);
        if (m_inMonth && (line.year != m_year || line.month != m_month))
            closeMonth(rows);
        if (!m_inMonth) {
            m_inMonth = true;
            m_year = line.year;
            m_month = line.month;
            m_monthSums = {};
        }
        m_monthSums.add(line);
    }
    // The statements' balance is SUM(CR_AMT - DR_AMT): a line without
    // both amounts adds nothing to it.
    if (line.debit && line.credit) {
        if (m_side == BalanceSide::Debit)
            m_balance += *line.debit - *line.credit;
        else
            m_balance += *line.credit - *line.debit;
    }
    LedgerRow row;
    row.line = &line;
    row.year = line.year;
    row.month = line.month;
    row.debit = line.debit;
    row.credit = line.credit;
    row.balance = m_balance;
    rows.push_back(row);
}

void AccountLedger::finish(std::vector<LedgerRow>& rows) {
    closeOpening(rows);
    if (m_inMonth)
        closeMonth(rows);
}

void AccountLedger::closeOpening(std::vector<LedgerRow>& rows) {
    if (!m_inOpening)
        return;
    m_inOpening = false;
    LedgerRow row;
    row.kind = LedgerRow::Kind::Opening;
    row.debit = m_cumulative.debits;
    row.credit = m_cumulative.credits;
    row.balance = m_balance;
    rows.push_back(row);
}

void AccountLedger::closeMonth(std::vector<LedgerRow>& rows) {
    m_inMonth = false;
    LedgerRow month;
    month.kind = LedgerRow::Kind::Month;
    month.year = m_year;
    month.month = m_month;
    month.debit = m_monthSums.debits;
    month.credit = m_monthSums.credits;
    rows.push_back(month);
    // The sums to date move on by the month's, once a month rather than
    // once a line.
    addTo(m_cumulative.debits, m_monthSums.debits);
    addTo(m_cumulative.credits, m_monthSums.credits);
    // The copy supplies the year and month; its sums are replaced below.
    LedgerRow cumulative = month;
    cumulative.kind = LedgerRow::Kind::Cumulative;
    cumulative.debit = m_cumulative.debits;
    cumulative.credit = m_cumulative.credits;
    cumulative.balance = m_balance;
    rows.push_back(cumulative);
}
