// The bands of the printed statement as the report form designs them: the
// page header, the column titles, a detail line and the page footer, each
// with its elements placed within the band, made from the statement's
// sheet. The three programs share them; only the title and its placement
// come from the program's descriptor. A sheet with a second year's amounts
// (the comparative statement) prints on an A4 sheet turned landscape, its
// bands widened and the previous year's columns after this year's at the
// same spacing, each year's pair under its heading, so that amounts print
// in the same size and room.
#pragma once

#include "ReportElements.h"
#include "StatementSheet.h"

#include <QDateTime>

namespace ReportBands {

// The printable width of the portrait page, and of the landscape one.
constexpr double portraitWidth = 190.0;
constexpr double landscapeWidth = 277.0;

// Every band of `sheet`'s report spans the printable width of its page.
double width(const StatementSheet& sheet);

// How many amount columns a page of `sheet` has room for: all of them, but
// for the statement by months, whose further columns go on further pages.
int amountColumnsPerPage(const StatementSheet& sheet);

// The face every element prints in, at the report's 10 points.
ReportFont reportFont();

// QRBand1: the title, the period line, the unit and the branch line, the
// centred ones kept in the middle of the page.
ReportBand pageHeader(const StatementSheet& sheet);
// ChildBand1: the column titles between dash-dot rules; with more than one
// year, the years' headings above them, each centred over its columns.
ReportBand columnTitles(const StatementSheet& sheet);
// QRBand2: one row's name (QRDBText1) and amounts (QRDBText2, 3, and for
// the previous year 4 and 5), in the fonts QRBand2BeforePrint sets. A
// year that does not have the line prints nothing in its columns.
ReportBand detail(const StatementSheet& sheet, const SheetRow& row);
// QRBand3: the print date and time and the page number, in the middle.
ReportBand pageFooter(const StatementSheet& sheet, const QDateTime& printedAt, int pageNumber);

// The detail band's fonts for a line: a heading line prints its name at 12
// points bold and its amounts at 10 points bold, any other line all at 10
// points regular. Every row prints.
void QRBand2BeforePrint(ReportBand& band, bool heading);

} // namespace ReportBands
