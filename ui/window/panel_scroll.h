#pragma once

#include <QScrollArea>

namespace korvesta {

// The area at the window's left edge that the panel and its controls stand in,
// on a sheet of their own. While the window is high enough to show every control
// that takes input, the sheet fills the area, at the window's origin, and nothing
// scrolls: the panel shows as it would without the area. A lower window, on a
// small screen, gets a scroll bar at its left edge, beside the panel, that moves
// the sheet through the height of the designed window.
class PanelScroll : public QScrollArea {
public:
    explicit PanelScroll(QWidget& window);

    [[nodiscard]] QWidget& sheet() const { return *widget(); }
    // Fits the area to a window of client size client around panel, a control on
    // the sheet: needed is the height, in pixels, that shows every control that
    // takes input, whole the designed window's.
    void fit(const QWidget& panel, QSize client, int needed, int whole);
    // How much wider than the panel the area is while it scrolls, in pixels.
    [[nodiscard]] int barWidth() const;
};

}  // namespace korvesta
