#pragma once

#include <QLabel>
#include <QLocale>
#include <QPointF>
#include <QRect>
#include <functional>

namespace korvesta {

class Canvas;
class LabelPlaces;

// The user coordinates under the pointer, «س = 2.00   ص = 1.00», in a small
// label at the bottom right corner of the free drawing area, or at the first
// other corner where no other label stands (left, then top). It stands in front
// of the canvas and is no part of the picture; it shows only while the pointer
// is over the free area, and its text is also what assistive tools read.
class CoordinateReadout : public QLabel {
    Q_OBJECT

public:
    // freeArea gives the free drawing area in the canvas's logical pixels;
    // places: the labels in front of parent's picture, where the readout takes its own.
    CoordinateReadout(Canvas& canvas, std::function<QRect()> freeArea, LabelPlaces& places, QWidget* parent);

    // The readout for a point in user coordinates, with two decimals in the
    // digits of locale; each number is kept left to right inside the Arabic text.
    [[nodiscard]] static QString textFor(QPointF user, const QLocale& locale = QLocale());

    // Shows text in place of the pointer's coordinates, wherever the pointer is,
    // until unpin; the pointer's again after it.
    void pin(const QString& text);
    void unpin();
    [[nodiscard]] bool pinned() const { return m_pinned; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QPointF pixel);  // pixel: a point of the canvas, logical pixels
    void place();

    Canvas& m_canvas;
    std::function<QRect()> m_freeArea;
    LabelPlaces& m_places;
    QPointF m_pointer;  // where the pointer was last, in the canvas's logical pixels
    bool m_pinned = false;
    bool m_pointerIn = false;  // the pointer is over the free area
};

}  // namespace korvesta
