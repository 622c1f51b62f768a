// The csv export: UTF-8, RFC 4180, one line per statement row. A code or
// name that a spreadsheet would take for a formula (it begins with =, +, -,
// @, a tab or a carriage return) is written with a leading apostrophe.
#pragma once

#include "StatementTable.h"

#include <QByteArray>

namespace CsvWriter {
// Never fails; keeps no reference to `table`.
QByteArray write(const StatementTable& table);
} // namespace CsvWriter
