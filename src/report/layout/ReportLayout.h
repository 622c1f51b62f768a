// Lays out the printed statement of one StatementTable: A4 portrait pages,
// each with the page header, the column titles, as many detail lines as fit
// and the page footer at the bottom; the comparative statement the same on
// A4 landscape. Pure: no device, no database.
#pragma once

#include "ReportElements.h"
#include "StatementTable.h"

#include <QDateTime>

namespace ReportLayout {

// A4 portrait with the report's margins.
ReportPaper paper();
// A4 landscape with the same margins, for the comparative statement.
ReportPaper landscapePaper();
// The paper of `table`'s report.
ReportPaper paperFor(const StatementTable& table);

// The pages of `table`'s report, printed at `printedAt` (the footer's date
// and time). A table without rows gives one page with its header, column
// titles and footer.
LaidOutReport layOut(const StatementTable& table, const QDateTime& printedAt);

} // namespace ReportLayout
