// Generates the demo company's journal month by month: opening balances,
// purchases, production, sales, expenses, month-end transfers and taxes on
// every branch, each transaction balanced. Lines stream into a sink; only
// the running balances stay in memory.
#pragma once

#include "DemoOptions.h"
#include "JournalLine.h"

class DemoJournal {
public:
    explicit DemoJournal(const DemoOptions& options);
    // Writes every line to `sink`; returns the number of lines.
    qint64 generate(JournalSink& sink) const;

    int firstYear() const { return m_firstYear; }
    // Ordinary transactions per branch and month, from the size asked for.
    int transactionsPerMonth() const { return m_perMonth; }

private:
    DemoOptions m_options;
    int m_firstYear;
    int m_perMonth;
};
