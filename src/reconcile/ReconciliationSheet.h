// The reconciliation list as a sheet, the one every output of it is made
// from: one row per link (the two lines with their statements, codes, names
// and figures, the difference and 일치 / 불일치) and a last row with the
// count.
#pragma once

#include "StatementLinks.h"
#include "StatementSheet.h"

// The title shown over the list and in the window's menu.
QString reconciliationTitle();
QString agreementText(bool agrees); // "일치", "불일치"

// `program` is the program that asks (its descriptor lends the workbook
// its column widths).
StatementSheet reconciliationSheet(const StatementsReconciled& reconciled,
                                   const StatementDescriptor& program);
