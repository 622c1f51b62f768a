// The Excel workbook of a statement: the title, period and branch lines on
// top, the column titles, then one row per statement line, heading lines
// bold on aqua, amounts as numbers in the display format "#,###".
#pragma once

#include "LineDetail.h"
#include "StatementTable.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class ByteSink;
struct StatementSheet;

namespace XlsxWriter {

// The sheet as a workbook of one sheet named after its title.
QByteArray write(const StatementSheet& sheet);
// The sheets as a workbook of one sheet each, in their order.
QByteArray write(const std::vector<StatementSheet>& sheets);
// The bytes of the .xlsx file. Throws Error (output) when the workbook
// cannot be made (no room for its temporary file, say).
QByteArray write(const StatementTable& table);
// The drill-down list of one line as a sheet named after its code: the
// journal lines (or a heading line's accounts), the sums and the notes.
QByteArray writeDetail(const LineDetail& detail);
// The same, made as the lines come in the workbook library's constant-memory
// mode (each row goes to a temporary file as soon as the next begins), and
// written to `out` at the end (see LineDetailSink).
std::unique_ptr<LineDetailSink> detailWriter(ByteSink& out);

// The file name the save dialog offers: title, period and branch, with
// what a file name may not hold on the users' desks replaced by "-":
// "손익 계산서 2026년 07월 본사-서울.xlsx".
QString suggestedFileName(const StatementTable& table);
// The same for the drill-down list of a line, ending in ".`suffix`":
// "손익 계산서 40701001000 2026년 07월 본사-서울.csv".
QString suggestedDetailName(const LineDetail& detail, const QString& suffix);

// Whether an amount goes into the workbook as a number: a spreadsheet keeps
// 15 significant digits, so an amount with more is written as its exact
// digits in a text cell rather than as a number that would show other
// digits than the books hold.
bool fitsSpreadsheetNumber(const Amount& amount);

} // namespace XlsxWriter
