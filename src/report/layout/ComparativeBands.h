// The bands of the comparative statement: the ordinary report's bands, with
// their fonts and places, on an A4 sheet turned landscape, and two more
// amount columns for the previous year beside this year's, each pair under
// its year's heading. The landscape sheet keeps every column as wide as on
// the ordinary report, so that amounts print in the same size and room.
#pragma once

#include "ReportElements.h"
#include "StatementTable.h"

#include <QDateTime>

namespace ComparativeBands {

// Every band spans the printable width of the landscape page.
constexpr double width = 277.0;

// QRBand1 of the ordinary report, widened, its centred texts kept centred.
ReportBand pageHeader(const StatementTable& table);
// ChildBand1: the years' headings over the four amount columns, and under
// them the column titles, between the dash-dot rules.
ReportBand columnTitles(const StatementTable& table);
// QRBand2 with this year's amounts and last year's: QRDBText4 and
// QRDBText5 print the previous year in the fonts of QRDBText2 and 3. A
// year that does not have the line prints nothing in its columns.
ReportBand detail(const ComparativeLine& line);
// QRBand3, widened, its page number kept in the middle.
ReportBand pageFooter(const QDateTime& printedAt, int pageNumber);

} // namespace ComparativeBands
