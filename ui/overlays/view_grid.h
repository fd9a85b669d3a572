#pragma once

#include <QRgb>
#include <tuple>
#include <vector>

#include "ui/overlays/overlay.h"

class QAction;
class QPainter;

namespace korvesta {

// The grid across the whole free drawing area, at any zoom and move, while the
// grid is drawn and the switch «شبكة تملأ العرض» of the drawing area's menu is
// on: the grid drawn in the picture covers only the designed square. Its lines
// run through the numbers of the axes, at their step along each axis, where the
// grid of the designed view runs too; they are light and translucent, so that a
// curve under them still reads. An overlay behind every other; the switch is
// kept between runs and starts off.
class ViewGrid : public Overlay {
    Q_OBJECT

public:
    explicit ViewGrid(MainWindow& window);

    [[nodiscard]] bool switchedOn() const;
    void switchOn(bool on);

    // The columns of the vertical lines from the left and the rows of the
    // horizontal ones from the top that lie in the free area, in the canvas's
    // logical pixels; none while it does not show.
    struct Lines {
        std::vector<int> columns, rows;
    };
    [[nodiscard]] Lines lines() const;
    // Paints the lines with painter, whose origin is the free area's top left
    // corner and whose unit a logical pixel.
    void paintOn(QPainter& painter) const;

    static constexpr double lineAlpha = 0.25;  // of the numbers' ink

protected:
    [[nodiscard]] bool shows() const override;
    void paint(QPainter& painter) override { paintOn(painter); }

private:
    // Shows the lines as the state has them after an operation.
    void follow();

    QAction* m_switch = nullptr;
    std::tuple<bool, int, QRgb> m_drawnWith{false, -1, 0};  // shown, the grid's colour and the back colour, painted
};

}  // namespace korvesta
