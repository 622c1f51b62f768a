// The csv export: UTF-8, RFC 4180, one line per row of the sheet under the
// names of the books' columns. A code or name that a spreadsheet would take
// for a formula (it begins with =, +, -, @, a tab or a carriage return) is
// written with a leading apostrophe.
#pragma once

#include "LineDetail.h"
#include "StatementTable.h"

#include <QByteArray>
#include <memory>

class ByteSink;
struct StatementSheet;

namespace CsvWriter {
// UTF-8's byte order mark, which a spreadsheet on a Korean desk needs to
// read the file as UTF-8 rather than as the Korean code page. It goes
// before a file made for a spreadsheet only: a script that reads the
// header line would find it glued to the first column's name.
inline constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

// Never fails; keeps no reference to the sheet.
QByteArray write(const StatementSheet& sheet);
// The statement: AC_CODE, AC_NAME_GITA, CROO, CR01, and for a comparative
// table CROO_PREV and CR01_PREV.
QByteArray write(const StatementTable& table);
// An account line's journal lines, one a line under the journal's column
// names (YEAR_CHAR, ..., CR_AMT, DR_AMT); a heading line's accounts under
// the statement's header. Sums and notes are left to the other formats, so
// that every line of the file is a line of the list.
QByteArray writeDetail(const LineDetail& detail);
// The same, written to `out` as the lines come (see LineDetailSink).
std::unique_ptr<LineDetailSink> detailWriter(ByteSink& out);
} // namespace CsvWriter
