#pragma once

class QRect;
class QWidget;

namespace korvesta {

// Places window, a window of its own not yet shown, on main's screen beside
// keep, a part of main in global coordinates such as its picture: on a side
// with room for it, narrowed to that room down to a legible width; where
// neither side has that much, at the edge of the screen where it hides the
// least of keep.
void placeBeside(QWidget& window, const QWidget& main, const QRect& keep);

}  // namespace korvesta
