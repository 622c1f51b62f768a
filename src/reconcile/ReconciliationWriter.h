// The reconciliation list in an output format, through the writers every
// statement goes through: txt, csv and json the list; the workbook the list
// and each of the three statements on a sheet of its own; pdf the list as
// a printed page.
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
