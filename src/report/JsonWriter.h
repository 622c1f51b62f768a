// The json export of one statement, amounts as numbers or null.
#pragma once

#include "StatementTable.h"

#include <QByteArray>

namespace JsonWriter {
// Never fails; keeps no reference to `table`.
QByteArray write(const StatementTable& table);
} // namespace JsonWriter
