// The reconciliation list in an output format: txt the list with each
// link's two sides on two lines and the notes under it, for a terminal's
// width; any other format through the writer every statement goes through:
// the list, then each of the three statements, of which a format of one
// sheet (csv, json, the printed page) holds the list alone and the workbook
// all four.
#pragma once

#include "OutputFormat.h"
#include "StatementLinks.h"

#include <QByteArray>
#include <QDateTime>

class SheetWriter;

namespace ReconciliationWriter {
// `program` is the program that asks. Throws Error (output) as the
// writers do.
QByteArray write(OutputFormat format, const SheetWriter& writer,
                 const StatementsReconciled& reconciled, const StatementDescriptor& program,
                 const QDateTime& printedAt = QDateTime::currentDateTime());
} // namespace ReconciliationWriter
