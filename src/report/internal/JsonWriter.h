// The json export of one statement, amounts as numbers or null.
#pragma once

#include "LineDetail.h"
#include "StatementTable.h"

#include <QByteArray>
#include <memory>

class ByteSink;
struct StatementSheet;

namespace JsonWriter {
// The sheet's head and its rows, each an object under the columns' keys.
QByteArray write(const StatementSheet& sheet);
// Never fails; keeps no reference to `table`.
QByteArray write(const StatementTable& table);
// The journal lines behind one line: {"program", "title", "period",
// "branch", "line", "entries" (an account line) with "sums" and
// "reconciliation", or "accounts" (a heading line), "notes"}.
QByteArray writeDetail(const LineDetail& detail);
// The same, written to `out` as the lines come (see LineDetailSink).
std::unique_ptr<LineDetailSink> detailWriter(ByteSink& out);
} // namespace JsonWriter
