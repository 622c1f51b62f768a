// The reconciliation list in an output format, through the writers every
// statement goes through: csv and json the list; txt the list with each
// link's two sides on two lines and the notes under it, for a terminal's
// width; the workbook the list and each of the three statements on a sheet
// of its own; pdf the list as a printed page.
#pragma once

#include "OutputFormat.h"
#include "StatementLinks.h"

#include <QByteArray>
#include <QDateTime>

namespace ReconciliationWriter {
// `program` is the program that asks. Throws Error (usage) for a format
// this build cannot write, Error (output) as the writers do.
QByteArray write(OutputFormat format, const StatementsReconciled& reconciled,
                 const StatementDescriptor& program,
                 const QDateTime& printedAt = QDateTime::currentDateTime());
} // namespace ReconciliationWriter
