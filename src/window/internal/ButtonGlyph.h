// The small pictures on the window's buttons, drawn here so that the
// programs carry no image files. QIcon makes the greyed image of a
// disabled button from each.
#pragma once

#include <QIcon>

namespace ButtonGlyph {

enum class Kind { Run, Print, Excel, Close };

QIcon make(Kind kind);

} // namespace ButtonGlyph
