#pragma once

namespace korvesta {

class MainWindow;

// The paths the keyboard alone takes through the window, beside the described
// Tab order: F6 moves the focus from the panel to the drawing area and back to
// the control it left; Shift+F10 and the Menu key open the context menu of the
// control with the focus, the drawing area's menu from a button, which has none.
void addKeyboardPaths(MainWindow& window);

}  // namespace korvesta
