#pragma once

#include "ui/overlays/overlay.h"

class QAction;
class QPainter;

namespace korvesta {

// The previous curve of each family, kept faint for comparison: while the
// switch «إظهار المنحنى السابق» of the drawing area's context menu is on, the
// Draw of each family before its latest one since the last clear, made in the
// view in force, is painted again over it as a wide light band in its colour.
// An overlay; the switch starts off.
class GhostCurves : public Overlay {
    Q_OBJECT

public:
    explicit GhostCurves(MainWindow& window);

    [[nodiscard]] bool switchedOn() const;
    void switchOn(bool on);
    // How many families show a previous curve now.
    [[nodiscard]] int shown() const;
    // Paints the bands with painter, whose origin is the free area's top left
    // corner and whose unit a logical pixel.
    void paintOn(QPainter& painter) const;

    static constexpr double bandWidth = 7;  // logical pixels
    static constexpr int bandAlpha = 70;    // of 255

protected:
    [[nodiscard]] bool shows() const override { return shown() > 0; }
    void paint(QPainter& painter) override { paintOn(painter); }

private:
    QAction* m_switch = nullptr;
};

}  // namespace korvesta
