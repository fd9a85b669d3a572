#pragma once

class QRect;
class QWidget;

namespace korvesta {

class MainWindow;

// Places window, a window of its own not yet shown, on main's screen: beside
// main on the side with more room, narrowed to that room down to a legible
// width; where neither side has that much, over the rest of main beside keep, a
// part of main in global coordinates such as its picture, hiding no more of
// keep than a legible width needs. It is never larger than the screen's
// available area, lower where the screen is lower (its content scrolls), and
// lies wholly inside that area.
void placeBeside(QWidget& window, const QWidget& main, const QRect& keep);
// The same beside main's picture, the part of its canvas that the panel leaves free.
void placeBesidePicture(QWidget& window, MainWindow& main);

}  // namespace korvesta
