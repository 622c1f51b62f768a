// The reconciliation of the three statements: income statement, balance
// sheet and manufacturing cost statement of one period and branch (or the
// whole company), with the retained earnings brought forward, all read in
// one transaction, and the links between them.
#pragma once

#include "StatementLinks.h"
#include "StatementRequest.h"

class Connection;

namespace StatementReconciliation {

// Throws Error (database), and Error (usage) for a branch the request
// names that is not in the list; the request's previous year is not read.
StatementsReconciled run(Connection& connection, const StatementRequest& request);

} // namespace StatementReconciliation
