// The printed report as a writer of the registry: a statement's report, or
// the reconciliation list as a printed page. It draws text, so it needs the
// application that GuiModuleEntries::makeDrawingApplication makes.
#pragma once

class SheetWriters;

void addPrintedWriter(SheetWriters& writers);
