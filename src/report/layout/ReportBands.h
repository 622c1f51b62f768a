// The bands of the printed statement as the report form designs them: the
// page header, the column titles, a detail line and the page footer, each
// with its elements placed within the band. The three programs share them;
// only the title and its placement come from the program's descriptor.
#pragma once

#include "ReportElements.h"
#include "StatementRow.h"
#include "StatementTable.h"

#include <QDateTime>

namespace ReportBands {

// Every band spans the printable width of the page.
constexpr double width = 190.0;

// The face every element prints in, at the report's 10 points.
ReportFont reportFont();

// QRBand1: the title, the period line, the unit and the branch line.
ReportBand pageHeader(const StatementTable& table);
// ChildBand1: the three column titles between dash-dot rules.
ReportBand columnTitles();
// QRBand2: one row's name and amounts, in the fonts QRBand2BeforePrint sets.
ReportBand detail(const StatementRow& row);
// QRBand3: the print date and time and the page number.
ReportBand pageFooter(const QDateTime& printedAt, int pageNumber);

// The detail band's fonts for `row`: a heading line prints its name at 12
// points bold and its amounts at 10 points bold, any other line all three
// at 10 points regular. Every row prints.
void QRBand2BeforePrint(ReportBand& band, const StatementRow& row);

} // namespace ReportBands
