// The printed reconciliation list: on A4 landscape, the title, period and
// branch lines over the list's columns, a line per link and the count, the
// links that differ in bold, and the print date and page number at the
// foot. Pure: the layout of the sheet, drawn by the report's painter.
#pragma once

#include "ReportElements.h"
#include "StatementSheet.h"

#include <QDateTime>

namespace ReconciliationReport {
LaidOutReport layOut(const StatementSheet& sheet, const QDateTime& printedAt);
} // namespace ReconciliationReport
