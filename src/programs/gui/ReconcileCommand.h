// --reconcile: the three statements of one period and branch read in one
// transaction, and the links between them written in the chosen format.
// It runs in the module, the one binary that links all three statements.
#pragma once

#include "ProgramOptions.h"
#include "StatementDescriptor.h"

class SheetWriters;

namespace ReconcileCommand {
// The exit status: 0 when every link agrees, 3 when some differ.
int run(const ProgramOptions& options, const StatementDescriptor& statement,
        const SheetWriters& writers);
} // namespace ReconcileCommand
