#pragma once

namespace korvesta {

class MainWindow;

// Gives the window what it offers around its picture: copying, saving and
// printing it from the drawing area's context menu or by shortcut, the help,
// the coordinate readout, the grid that fills the view, the numbers on the
// axes, the trace of a curve, heard too, and its value at an x, the preview of
// the curve being edited, the challenge of matching a curve, the prediction of
// a vertex, and speaking what the window tells. The window owns them.
void addFeatures(MainWindow& window);

}  // namespace korvesta
