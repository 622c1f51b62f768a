// The window, the printed report (pdf) and the workbook (xlsx) live in a
// module of their own, loaded only by the commands that need them, so that
// txt, csv, json, the branch list and the query text start with Qt Core and
// Qt Sql alone.
#pragma once

#include "StatementDescriptor.h"

#include <QString>

namespace GuiModule {
// The module's file: at a fixed place relative to the running executable's
// own file (as the system reports it, never argv[0]), the same in the
// build tree and installed; never looked for on a search path or in the
// current folder. Empty when the executable's file cannot be known.
QString path();

// Loads the module and runs the whole program in it, with the same command
// line; returns its exit status. Throws Error (input, exit status 1) when
// the module is missing, cannot be loaded or comes from another build.
int runProgram(int argc, char* argv[], const StatementDescriptor& statement);
} // namespace GuiModule
