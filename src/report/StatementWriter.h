// Turns the one StatementTable of a command into the bytes of an output
// format, through the one writer of that format.
#pragma once

#include "OutputFormat.h"
#include "StatementTable.h"

#include <QByteArray>

namespace StatementWriter {
// Throws Error (usage) for a format this build cannot write.
QByteArray write(OutputFormat format, const StatementTable& table);
} // namespace StatementWriter
