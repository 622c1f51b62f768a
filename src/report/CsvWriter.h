// The csv export: UTF-8, RFC 4180, one line per statement row.
#pragma once

#include "StatementTable.h"

#include <QByteArray>

namespace CsvWriter {
// Never fails; keeps no reference to `table`.
QByteArray write(const StatementTable& table);
} // namespace CsvWriter
