// The Excel workbook of a statement: the title, period and branch lines on
// top, the column titles, then one row per statement line, heading lines
// bold on aqua, amounts as numbers in the display format "#,###".
#pragma once

#include "StatementTable.h"

#include <QByteArray>
#include <QString>

namespace XlsxWriter {

// The bytes of the .xlsx file. Throws Error (output) when the workbook
// cannot be made (no room for its temporary file, say).
QByteArray write(const StatementTable& table);

// The file name the save dialog offers: title, period and branch, with
// what a file name may not hold on the users' desks replaced by "-":
// "손익 계산서 2026년 07월 본사-서울.xlsx".
QString suggestedFileName(const StatementTable& table);

// Whether an amount goes into the workbook as a number: a spreadsheet keeps
// 15 significant digits, so an amount with more is written as its exact
// digits in a text cell rather than as a number that would show other
// digits than the books hold.
bool fitsSpreadsheetNumber(const Amount& amount);

} // namespace XlsxWriter
