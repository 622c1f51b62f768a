// The print preview of a statement: shows the printed report of one
// StatementTable in a modal preview window, from which the user pages,
// zooms and prints (a PDF file included), and returns when it is closed.
// It needs no database: the table was read in full before the run's reset.
#pragma once

#include "StatementTable.h"

#include <QString>

class QWidget;

namespace ReportPreview {
// Keeps no reference to `table` after it returns. `suggestedPdf`, when
// given, is the file the print dialog offers for a print to a PDF file.
// Returns the last PDF file printed to while the preview was open, empty
// when none was.
QString exec(QWidget* parent, const StatementTable& table, const QString& suggestedPdf = {});
} // namespace ReportPreview
