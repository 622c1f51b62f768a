// The reconciliation list in an output format, through the writer every
// statement goes through: the list, then each of the three statements,
// of which a format of one sheet (txt, csv, json, the printed page) holds
// the list alone and the workbook all four.
#pragma once

#include "StatementLinks.h"

#include <QByteArray>
#include <QDateTime>

class SheetWriter;

namespace ReconciliationWriter {
// `program` is the program that asks. Throws Error (output) as the
// writers do.
QByteArray write(const SheetWriter& writer, const StatementsReconciled& reconciled,
                 const StatementDescriptor& program,
                 const QDateTime& printedAt = QDateTime::currentDateTime());
} // namespace ReconciliationWriter
