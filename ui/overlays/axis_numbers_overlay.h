#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>
#include <span>
#include <tuple>
#include <vector>

#include "ui/overlays/axis_numbers.h"
#include "ui/overlays/overlay.h"

class QPainter;

namespace korvesta {

class MainWindow;

// The font of the axis numbers on the screen.
[[nodiscard]] QFont labelFont();
// The labels over area, between the user values at its edges, each axis mapped
// by its pixelOf, in font, no label over a box of keepClear.
[[nodiscard]] AxisNumbers layOutAxisNumbers(Box area, ViewAxis x, ViewAxis y, const QFont& font,
                                            std::span<const Box> keepClear = {}, const QLocale& locale = QLocale());
// The labels of window's axes as they would stand over its free area now,
// whether the axes show or not, in the canvas's logical pixels, no label over a
// box of keepClear.
[[nodiscard]] AxisNumbers axisNumbersOf(MainWindow& window, std::span<const Box> keepClear = {});
// The colour the numbers are written in: the axes' colour, or where that hardly
// shows on the back colour, the ink that does.
[[nodiscard]] QColor numbersInk(QColor axes, QColor back);
// Paints the labels and ticks laid out in painter's units: in the axes' colour,
// or where that hardly shows on the back colour in the ink that does, each label
// on the back colour.
void paintAxisNumbers(QPainter& painter, const AxisNumbers& numbers, const QFont& font, QColor axes, QColor back,
                      const QLocale& locale = QLocale());

// The numbers on the axes, with «س» and «ص», while the axes are shown: an
// overlay whose numbers give way to every other label in front of the picture
// (the readout, a notice, the labels of marks). Copying, saving and printing
// paint it over the picture.
class AxisNumbersOverlay : public Overlay {
    Q_OBJECT

public:
    explicit AxisNumbersOverlay(MainWindow& window);

    // The labels as they stand now, in the canvas's logical pixels; none while
    // the axes are not shown. Without keepClear, as if no other label stood in front.
    [[nodiscard]] AxisNumbers layout(bool keepClear = true) const;
    // What a label says: its number in the digits of locale, or the axis's name.
    [[nodiscard]] static QString textOf(const AxisLabel& label, const QLocale& locale = QLocale());
    // Paints the labels with painter, whose origin is the free area's top left
    // corner and whose unit a logical pixel; without keepClear, as if nothing
    // stood in front of them.
    void paintOn(QPainter& painter, bool keepClear = false) const;
    // Paints the labels, as if nothing stood in front of them, over an image of
    // the free area such as the window's picture.
    void paintOver(QImage& picture) const;

protected:
    [[nodiscard]] bool shows() const override;
    void paint(QPainter& painter) override { paintOn(painter, true); }

private:
    // Shows the numbers as the state has them after an operation.
    void follow();

    std::tuple<int, int, QRgb> m_drawnWith{-1, -1, 0};  // the axes' flag and colour, and the back colour, painted
};

}  // namespace korvesta
