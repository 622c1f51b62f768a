// The json export of one statement, amounts as numbers or null.
#pragma once

#include "StatementTable.h"

#include <QByteArray>

namespace JsonWriter {
QByteArray write(const StatementTable& table);
}
