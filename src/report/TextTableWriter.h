// The txt output: the statement as an aligned table for a terminal, with
// the display format of the grid. A Hangul syllable takes two columns.
#pragma once

#include "LineDetail.h"
#include "StatementTable.h"

#include <QByteArray>
#include <QString>

struct StatementSheet;

namespace TextTableWriter {
// The sheet as an aligned table under its title line.
QByteArray write(const StatementSheet& sheet);
// Never fails; keeps no reference to `table`. Column titles and minimum
// widths are the descriptor's field labels and display widths.
QByteArray write(const StatementTable& table);
// The journal lines behind one line (or the accounts under a heading line),
// with their sums and the notes on how they make the line.
QByteArray writeDetail(const LineDetail& detail);
// Terminal columns taken by `text`: East Asian wide characters count two.
int displayWidth(const QString& text);
} // namespace TextTableWriter
