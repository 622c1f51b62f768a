// The printed statement as a PDF document, drawn by the same painter as
// the preview and the printer: what `--format pdf` writes.
#pragma once

#include "ReportElements.h"
#include "StatementTable.h"

#include <QByteArray>
#include <QDateTime>

namespace PdfReportWriter {

// The report of `table`, printed at `printedAt`. Needs a QGuiApplication
// for its fonts (the offscreen platform does); throws Error (output)
// without one or when the document cannot be drawn.
QByteArray write(const StatementTable& table,
                 const QDateTime& printedAt = QDateTime::currentDateTime());

// A report laid out elsewhere (the reconciliation list), with `creator`
// as the document's creator.
QByteArray write(const LaidOutReport& report, const QString& creator);

} // namespace PdfReportWriter
