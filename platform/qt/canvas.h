#pragma once

#include <QImage>
#include <QWidget>

#include "platform/surface.h"

namespace korvesta {

// The drawing surface on Qt: everything is drawn into a retained image, which
// survives repaints, covering and resizing. Widths are in logical pixels; the
// image follows the device pixel ratio.
class Canvas : public QWidget, public Surface {
public:
    explicit Canvas(QWidget* parent = nullptr);

    void scale(double x1, double y1, double x2, double y2) override;
    void pset(float x, float y, Color color) override;
    void line(float x1, float y1, float x2, float y2, Color color) override;
    void cls() override;
    void setDrawWidth(std::int16_t width) override;
    void setBackColor(Color color) override;

    // The retained drawing, in device pixels; at least as large as the widget.
    [[nodiscard]] const QImage& image() const { return m_image; }
    [[nodiscard]] QRgb backColor() const { return m_back; }
    // The user coordinates at a point of the widget, in logical pixels.
    [[nodiscard]] QPointF userAt(QPointF pixel) const;
    // The picture as shown in a rectangle of the widget (logical pixels): the drawing
    // composed over the back colour, in device pixels, with the device pixel ratio set.
    [[nodiscard]] QImage picture(const QRect& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A user coordinate as a logical pixel column or row, before flooring.
    [[nodiscard]] double column(double x) const { return (x - m_left) / m_unitsPerColumn; }
    [[nodiscard]] double row(double y) const { return (y - m_top) / m_unitsPerRow; }
    void ensureImage(QSize logical);
    void changed();
    [[nodiscard]] QRgb rgbOf(Color color);  // remembers the last colour converted

    QImage m_image;
    double m_ratio = 1;         // device pixels per logical pixel
    double m_logicalWidth = 0;  // the image's size in logical pixels
    double m_logicalHeight = 0;
    double m_left = 0;  // user x at the left edge
    double m_top = 0;   // user y at the top edge
    double m_unitsPerColumn = 1;
    double m_unitsPerRow = -1;  // negative: y grows upwards
    int m_width = 1;            // pen width in logical pixels
    QRgb m_back;
    bool m_updatePending = false;
    Color m_lastColor = 0;
    QRgb m_lastRgb = qRgb(0, 0, 0);
};

}  // namespace korvesta
