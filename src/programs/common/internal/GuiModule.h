// The window, the printed report (pdf), the workbook (xlsx) and the
// reconciliation live in a module of their own, loaded only by the commands
// that need them, so that txt, csv, json, the branch list and the query
// text start with Qt Core and Qt Sql alone.
#pragma once

#include "GuiModuleInterface.h"

#include <QString>

namespace GuiModule {
// The module's file: at a fixed place relative to the running executable's
// own file (as the system reports it, never argv[0]), the same in the
// build tree and installed; never looked for on a search path or in the
// current folder. Empty when the executable's file cannot be known.
QString path();

// Loads the module and returns its entries, which stay valid to the end
// of the process. Throws Error (input, exit status 1) when the module is
// missing, cannot be loaded or comes from another build.
const GuiModuleEntries& load();
} // namespace GuiModule
