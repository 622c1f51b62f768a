// The txt output: the statement as an aligned table for a terminal, with
// the display format of the grid. A Hangul syllable takes two columns.
#pragma once

#include "LineDetail.h"
#include "StatementTable.h"

#include <QByteArray>
#include <QString>
#include <memory>

class ByteSink;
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
// The same, written to `out` as the lines come: the columns are as wide as
// their widest text, so it reads the lines twice, measuring the first time
// and writing the second, rather than hold them (see LineDetailSink).
std::unique_ptr<LineDetailSink> detailWriter(ByteSink& out);
// How many columns a terminal gives the East Asian ambiguous characters of
// the statements (the Roman numerals Ⅰ to Ⅻ of their headings): a Korean
// terminal two, as its fonts draw them, any other one.
enum class AmbiguousWidth { Narrow, Wide };
// Wide under a Korean locale (LC_ALL, LC_CTYPE or LANG, the first that is
// set, beginning with "ko"; where none is set, on Windows the system's),
// else narrow. The txt writers ask once for each table they write.
AmbiguousWidth localeAmbiguousWidth();
// Terminal columns taken by `text`: East Asian wide characters count two,
// the ambiguous ones as `ambiguous` says.
int displayWidth(const QString& text, AmbiguousWidth ambiguous = AmbiguousWidth::Narrow);
} // namespace TextTableWriter
