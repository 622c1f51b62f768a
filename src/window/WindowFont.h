// The font of the statement window, "굴림" as the staff know it from their
// desks. Linux has no Gulim: Debian's Korean fonts stand in for it, so that
// Hangul never shows as boxes.
#pragma once

#include <QFont>
#include <QString>

namespace WindowFont {

// "굴림": the family every font of the window asks for.
QString family();

// The window's font at a height in pixels (at 96 dpi), regular or bold.
QFont pixels(int pixelSize, bool bold = false);

// The same face at a size in points, bold: the heading lines of the grid.
QFont points(int pointSize, bool bold);

} // namespace WindowFont
