// Turns the one StatementTable of a command into the bytes of an output
// format, through the one writer of that format.
#pragma once

#include "LineDetail.h"
#include "OutputFormat.h"
#include "StatementTable.h"

#include <QByteArray>
#include <memory>

class ByteSink;

namespace StatementWriter {
// Throws Error (usage) for a format this build cannot write.
QByteArray write(OutputFormat format, const StatementTable& table);
// The journal lines behind one line, in every format but pdf (the printed
// report is the statement's); throws Error (usage) for pdf.
QByteArray writeDetail(OutputFormat format, const LineDetail& detail);
// The same written to `out` as the journal lines are read: hand the sink to
// StatementRun::runDetail. Throws Error (usage) for pdf, before anything
// is read.
std::unique_ptr<LineDetailSink> detailWriter(OutputFormat format, ByteSink& out);
} // namespace StatementWriter
