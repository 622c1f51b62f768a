// An account line's journal lines made into the rows of its ledger sheet
// as they are read: each writer of a journal list gives it the lines one
// at a time and writes the rows it gets back, the totals among them.
#pragma once

#include "AccountLedger.h"
#include "StatementSheet.h"

#include <vector>

class LedgerSheetRows {
public:
    explicit LedgerSheetRows(BalanceSide side) : m_ledger(side) {}

    // The rows that `line` brings, in order; valid until the next call.
    const std::vector<SheetRow>& add(const JournalLine& line);
    // The totals still open after the last line.
    const std::vector<SheetRow>& finish();

private:
    const std::vector<SheetRow>& made();

    AccountLedger m_ledger;
    std::vector<LedgerRow> m_ledgerRows;
    std::vector<SheetRow> m_rows;
};
