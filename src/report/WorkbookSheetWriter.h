// The Excel workbook as a writer of the registry: one sheet per statement
// sheet, and the journal list.
#pragma once

class SheetWriters;

void addWorkbookWriter(SheetWriters& writers);
