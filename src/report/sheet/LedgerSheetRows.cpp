/*
 * Passes each journal line to the running ledger and turns the ledger rows it yields into sheet
 * rows, in buffers refilled on every call.
 */
#include "LedgerSheetRows.h"

const std::vector<SheetRow>& LedgerSheetRows::add(const JournalLine& line) {
    m_ledgerRows.clear();
    m_ledger.add(line, m_ledgerRows);
    return made();
}

const std::vector<SheetRow>& LedgerSheetRows::finish() {
    m_ledgerRows.clear();
    m_ledger.finish(m_ledgerRows);
    return made();
}

const std::vector<SheetRow>& LedgerSheetRows::made() {
    m_rows.clear();
    for (const LedgerRow& row : m_ledgerRows)
        m_rows.push_back(ledgerRow(row));
    return m_rows;
}
