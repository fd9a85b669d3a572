#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRgb>
#include <QSize>

#include "platform/surface.h"

namespace korvesta {

// The drawing surface on any paint device through a painter: an image at any
// resolution, a printer, a PDF or SVG file. It draws what the canvas draws, with
// the canvas's rules: a dot is a square of the pen width, a line a segment of it
// with square ends, both laid on the device pixel that holds their point as the
// canvas lays them on its pixels, so that at one device pixel per logical pixel
// the picture is the canvas's, pixel for pixel. What is painted in the back colour
// of its time shows the back colour in force (the canvas keeps it transparent).
// On a vector device every figure is a shape: lines stay lines, and the dots of
// one colour drawn one after another are merged into one path, a run of them in
// one row or column into one rectangle.
class PainterSurface : public Surface {
public:
    // How the picture's colours are painted. back: the back colour in force, which
    // shows wherever the back colour of its time was painted and where nothing is;
    // paper: what it is painted as, the back itself or white for a print on white.
    // Where they differ, the two trade places, so that no figure vanishes into the paper.
    struct Colors {
        QRgb back;
        QRgb paper;
        // The colour painted for a figure drawn in rgb over another back colour.
        [[nodiscard]] QRgb painted(QRgb rgb) const {
            if (rgb == back) return paper;
            if (rgb == paper) return back;
            return rgb;
        }
    };

    // painter: active on the device, its state kept and given back by finish().
    // viewSize: the client area that the view maps, in logical pixels; shown: the
    // part of the plane drawn, in those logical pixels (it may reach beyond the client
    // area); target: where it is drawn, in the device's units; pixel: device units
    // per pixel of the screen, by which pen widths grow. The target is cleared at once.
    PainterSurface(QPainter& painter, QSize viewSize, QRectF shown, QRectF target, double pixel, Colors colors);
    ~PainterSurface() override { finish(); }
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    void scale(double x1, double y1, double x2, double y2) override;
    void pset(float x, float y, Color color) override;
    void psetMany(std::span<const Point> points, Color color) override;
    void line(float x1, float y1, float x2, float y2, Color color) override;
    void cls() override;
    void setDrawWidth(std::int16_t width) override;
    void setBackColor(Color color) override;

    // Paints the dots still pending and gives the painter its state back; nothing
    // is drawn after it.
    void finish();

    // The point of the device where the view last set puts a point of the plane,
    // and the other way round.
    [[nodiscard]] QPointF toDevice(double x, double y) const;
    [[nodiscard]] QPointF toUser(QPointF device) const;
    // While the surface draws, where its painter puts a point of the plane: from the
    // target's corner, which the surface makes the painter's origin.
    [[nodiscard]] QPointF toPainter(double x, double y) const { return {deviceX(x), deviceY(y)}; }
    [[nodiscard]] QRectF target() const { return m_target; }
    [[nodiscard]] double pixel() const { return m_pixel; }

private:
    // A user coordinate in device units from the target's corner, before snapping;
    // the painter draws from that corner.
    [[nodiscard]] double deviceX(double x) const { return ((x - m_left) / m_unitsPerColumn - m_shown.x()) * m_sx; }
    [[nodiscard]] double deviceY(double y) const { return ((y - m_top) / m_unitsPerRow - m_shown.y()) * m_sy; }
    // The near edge of a figure of the pen's width centred on the device pixel at v.
    [[nodiscard]] double snapped(double v) const;
    [[nodiscard]] QRgb colorOf(Color color) const;
    void dot(float x, float y, QRgb color);
    void flushRun();
    void flushDots();

    QPainter& m_painter;
    QSize m_viewSize;
    QRectF m_shown, m_target;
    double m_sx, m_sy;  // device units per logical pixel across and down
    double m_pixel;
    Colors m_colors;
    double m_left = 0, m_top = 0, m_unitsPerColumn = 1, m_unitsPerRow = -1;  // the view, as the canvas starts
    double m_pen = 1;                                                        // pen width in device units
    QRgb m_timeBack = qRgb(255, 255, 255);                                   // the back colour of the moment
    // Dots not painted yet, all of one colour: a run of dots in one row or column
    // merged into a rectangle, and the path of the rectangles before it.
    QRgb m_dotColor = 0;
    QRectF m_run;
    QPainterPath m_dots;
    int m_dotRects = 0;
    bool m_finished = false;
};

}  // namespace korvesta
