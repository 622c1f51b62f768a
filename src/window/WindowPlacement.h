// Where the statement window opens: centred on the screen by its design
// size, with integer division that truncates toward zero, so that a window
// 3 pixels wider than the screen gets the left -1, as it always did.
#pragma once

#include <QPoint>
#include <QSize>

namespace WindowPlacement {

constexpr QPoint centred(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

} // namespace WindowPlacement
