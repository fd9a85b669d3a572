/*
 * Draws points and lines through a QPainter, fitting the shown part of the view into a target
 * rectangle. User coordinates pass through the mapping set by scale to positions counted from the
 * target's corner. Points are not painted at once: touching squares grow into a run, runs gather
 * in a path of one colour, and flushDots fills it. Lines, cls and finish flush first, which keeps
 * the order of drawing; finish comes last, as it gives the painter its former state back.
 */
#include "platform/qt/painter_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/qt/clip.h"
#include "platform/qt/color.h"

namespace korvesta {

namespace {

constexpr int maxWidth = 64;        // screen pixels, as on the canvas
constexpr int rectsPerPath = 4096;  // a path is painted once it holds this many rectangles

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, QSize viewSize, QRectF shown, QRectF target, double pixel,
                               Colors colors)
    : m_painter(painter),
      m_viewSize(viewSize),
      m_shown(shown),
      m_target(target),
      m_sx(target.width() / shown.width()),
      m_sy(target.height() / shown.height()),
      m_pixel(pixel),
      m_colors(colors),
      m_pen(pixel) {
    m_dots.setFillRule(Qt::WindingFill);  // overlapping squares make their union
    // The translation, clip and hint set below stay in force until finish restores them.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.translate(target.topLeft());
    m_painter.setClipRect(QRectF(QPointF(0, 0), target.size()));
    m_painter.fillRect(QRectF(QPointF(0, 0), target.size()), QColor(m_colors.paper));
}

void PainterSurface::finish() {
    if (m_finished) return;
    // Before restore, since the waiting rectangles still need the translation and the clip.
    flushDots();
    m_painter.restore();
    m_finished = true;
}

void PainterSurface::scale(double x1, double y1, double x2, double y2) {
    const double perColumn = (x2 - x1) / m_viewSize.width(), perRow = (y2 - y1) / m_viewSize.height();
    // Checked before anything is stored, so a refused view leaves the former mapping whole.
    // Waiting points are already in device positions and stay where they are.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(perColumn) || !std::isfinite(perRow) ||
        perColumn == 0 || perRow == 0)
        throw Error::platform(PlatformFault::viewWithoutArea, "the view has no width or no height");
    m_left = x1;
    m_top = y1;
    m_unitsPerColumn = perColumn;
    m_unitsPerRow = perRow;
}

QPointF PainterSurface::toDevice(double x, double y) const {
    return m_target.topLeft() + QPointF(deviceX(x), deviceY(y));
}

QPointF PainterSurface::toUser(QPointF device) const {
    const QPointF d = device - m_target.topLeft();
    return {m_left + (d.x() / m_sx + m_shown.x()) * m_unitsPerColumn,
            m_top + (d.y() / m_sy + m_shown.y()) * m_unitsPerRow};
}

QRgb PainterSurface::colorOf(Color color) const {
    const QRgb rgb = toQColor(color).rgb();
    // What is drawn in the current back colour comes out as paper, so it still erases.
    return rgb == m_timeBack ? m_colors.paper : m_colors.painted(rgb);
}

// As on the canvas: the square of a whole width starts half its width, rounded
// down, before the pixel that holds the point.
double PainterSurface::snapped(double v) const { return std::floor(v) - std::floor((m_pen - 1) / 2); }

void PainterSurface::pset(float x, float y, Color color) { dot(x, y, colorOf(color)); }

void PainterSurface::psetMany(std::span<const Point> points, Color color) {
    const QRgb rgb = colorOf(color);
    for (const Point& p : points) dot(p.x, p.y, rgb);
}

void PainterSurface::dot(float x, float y, QRgb color) {
    const double dx = deviceX(x), dy = deviceY(y), reach = m_pen + 1;
    if (!(dx > -reach && dx < m_target.width() + reach && dy > -reach && dy < m_target.height() + reach))
        return;  // also NaN
    // With a pen of 3, a position of 10.6 starts at 10 - 1 = 9 and covers 9 to 12.
    const QRectF square(snapped(dx), snapped(dy), m_pen, m_pen);
    if (color != m_dotColor) {
        flushDots();
        m_dotColor = color;
    }
    if (!m_run.isNull()) {
        // A square in the run's row or column that touches it makes the run longer.
        const bool row = square.top() == m_run.top() && square.bottom() == m_run.bottom() &&
                         square.left() <= m_run.right() && square.right() >= m_run.left();
        const bool column = square.left() == m_run.left() && square.right() == m_run.right() &&
                            square.top() <= m_run.bottom() && square.bottom() >= m_run.top();
        // The union adds no area of its own, as both share the edges along the run: 4 to 6 and 6
        // to 8 become 4 to 8.
        if (row || column) {
            m_run = m_run.united(square);
            return;
        }
        flushRun();
    }
    m_run = square;
}

void PainterSurface::flushRun() {
    if (m_run.isNull()) return;
    m_dots.addRect(m_run);
    m_run = QRectF();
    if (++m_dotRects >= rectsPerPath) flushDots();
}

void PainterSurface::flushDots() {
    // Added directly, because flushRun may itself call this function.
    if (!m_run.isNull()) {
        m_dots.addRect(m_run);
        m_run = QRectF();
    }
    if (m_dots.isEmpty()) return;
    m_painter.fillPath(m_dots, QColor(m_dotColor));
    m_dots.clear();
    // Under the odd-even rule, a spot covered by two rectangles would stay unpainted.
    m_dots.setFillRule(Qt::WindingFill);
    m_dotRects = 0;
}

void PainterSurface::line(float x1, float y1, float x2, float y2, Color color) {
    flushDots();
    double c0 = deviceX(x1), r0 = deviceY(y1), c1 = deviceX(x2), r1 = deviceY(y2);
    if (!std::isfinite(c0) || !std::isfinite(r0) || !std::isfinite(c1) || !std::isfinite(r1)) return;
    const double margin = m_pen + 1;
    // The margin exceeds the pen's width, so the cap of a cut end stays out of sight.
    if (!clip(c0, r0, c1, r1, -margin, m_target.width() + margin, m_target.height() + margin)) return;
    const double half = m_pen / 2;
    m_painter.setPen(QPen(QColor(colorOf(color)), m_pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Half a pen past the snapped corner is the centre of the square that pset would paint there.
    m_painter.drawLine(QPointF(snapped(c0) + half, snapped(r0) + half),
                       QPointF(snapped(c1) + half, snapped(r1) + half));
}

void PainterSurface::cls() {
    flushDots();
    m_painter.fillRect(QRectF(QPointF(0, 0), m_target.size()), QColor(m_colors.paper));
}

// Widths below 1 count as 1. Waiting squares already have their size, so nothing is flushed.
void PainterSurface::setDrawWidth(std::int16_t width) { m_pen = std::clamp<int>(width, 1, maxWidth) * m_pixel; }

void PainterSurface::setBackColor(Color color) { m_timeBack = toQColor(color).rgb(); }

}  // namespace korvesta
