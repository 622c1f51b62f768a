// The closing line of a statement that has one (the trial balance's 합계):
// every amount the sum of that amount over the account lines, headings left
// out, so that it adds each account once however many headings stand over it.
#pragma once

#include "StatementDescriptor.h"
#include "StatementRow.h"

// `rows` with the closing line of `statement` after them; unchanged for a
// statement without one. An amount that no account line has stays NULL.
StatementRows withClosingLine(const StatementDescriptor& statement, StatementRows rows);
