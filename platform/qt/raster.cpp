#include "platform/qt/raster.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/error.h"
#include "platform/qt/clip.h"
#include "platform/qt/color.h"

namespace korvesta {

namespace {

constexpr int maxWidth = 64;  // logical pixels

// floor for a value well inside the int range, without a library call.
int floorToInt(double v) {
    const int t = static_cast<int>(v);
    return t > v ? t - 1 : t;
}

}  // namespace

Raster::Raster(QSize viewSize) : m_viewSize(viewSize), m_back(qRgb(255, 255, 255)) {}

Raster Raster::blank() const {
    Raster r = *this;
    r.m_image = QImage();
    r.m_imageSize = {};
    r.m_logicalWidth = r.m_logicalHeight = 0;
    r.m_changed = QRect();
    r.m_bands.clear();
    r.m_hasChanged = false;
    r.forgetLastDot();
    r.mapped();
    return r;
}

bool Raster::ensureImage(QSize logical, double ratio) {
    const QSize wanted(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    if (!m_image.isNull() && ratio == m_ratio && m_image.size() == wanted) return false;
    const bool rescaled = !m_image.isNull() && ratio != m_ratio;
    // What was drawn stays where it lies in the new image, as far as it reaches;
    // at another ratio, scaled.
    const QImage old =
        ratio == m_ratio || m_image.isNull()
            ? m_image
            : m_image.scaled(m_image.size() * (ratio / m_ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage fitted(wanted, format());
    fitted.fill(background());
    if (!old.isNull()) {
        QPainter painter(&fitted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(old.size())), old, QRectF(old.rect()));
    }
    adopt(std::move(fitted), ratio);
    return rescaled;
}

void Raster::allocate(QSize device, double ratio) {
    QImage image(device, format());
    image.fill(background());
    adopt(std::move(image), ratio);
}

void Raster::adopt(QImage image, double ratio) {
    m_image = std::move(image);
    m_image.setDevicePixelRatio(ratio);
    m_ratio = ratio;
    m_imageSize = m_image.size();
    m_logicalWidth = m_image.width() / ratio;
    m_logicalHeight = m_image.height() / ratio;
    // What was told of the old image stays told, as the box of it all.
    for (QRect& band : m_bands) m_changed |= std::exchange(band, QRect());
    m_bands.assign(static_cast<std::size_t>(std::ceil(m_logicalWidth / bandWidth)), QRect());
    forgetLastDot();
    mapped();
}

void Raster::mapped() {
    m_thinning.reset();
    m_unitsPerPixelX = m_unitsPerColumn / m_camera.zoom;
    m_unitsPerPixelY = m_unitsPerRow / m_camera.zoom;
    // The user coordinates of the image's edges moved out by a margin.
    constexpr double margin = maxWidth + 2;  // logical pixels, beyond any dot's reach
    const QPointF x0y0 = userAt(QPointF(-margin, -margin), m_camera);
    const QPointF x1y1 = userAt(QPointF(m_logicalWidth + margin, m_logicalHeight + margin), m_camera);
    m_reach = {std::min(x0y0.x(), x1y1.x()), std::max(x0y0.x(), x1y1.x()), std::min(x0y0.y(), x1y1.y()),
               std::max(x0y0.y(), x1y1.y())};
}

void Raster::setCamera(const Camera& camera) {
    m_camera = camera;
    forgetLastDot();
    mapped();
}

void Raster::scale(double x1, double y1, double x2, double y2) {
    const double perColumn = (x2 - x1) / m_viewSize.width(), perRow = (y2 - y1) / m_viewSize.height();
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(perColumn) || !std::isfinite(perRow) ||
        perColumn == 0 || perRow == 0)
        throw Error::platform(PlatformFault::viewWithoutArea, "the view has no width or no height");
    if (x1 == m_left && y1 == m_top && perColumn == m_unitsPerColumn && perRow == m_unitsPerRow) return;
    m_left = x1;
    m_top = y1;
    m_unitsPerColumn = perColumn;
    m_unitsPerRow = perRow;
    mapped();
}

QPointF Raster::userAt(QPointF pixel, const Camera& camera) const {
    return {m_left + (pixel.x() - camera.offset.x()) * (m_unitsPerColumn / camera.zoom),
            m_top + (pixel.y() - camera.offset.y()) * (m_unitsPerRow / camera.zoom)};
}

QPointF Raster::pixelAt(QPointF user, const Camera& camera) const {
    return {(user.x() - m_left) / (m_unitsPerColumn / camera.zoom) + camera.offset.x(),
            (user.y() - m_top) / (m_unitsPerRow / camera.zoom) + camera.offset.y()};
}

inline void Raster::dot(float x, float y, QRgb stored) {
    if (!(x >= m_reach.xLow && x <= m_reach.xHigh && y >= m_reach.yLow && y <= m_reach.yHigh)) return;  // also NaN
    const double cx = column(x), cy = row(y);
    const double w = m_width;
    if (!(cx > -w && cx < m_logicalWidth + w && cy > -w && cy < m_logicalHeight + w)) return;  // also NaN
    // The w by w square of logical pixels centred on the pixel that holds the point.
    const int half = (m_width - 1) / 2;
    square(floorToInt(cx) - half, floorToInt(cy) - half, stored);
}

inline void Raster::square(int x0, int y0, QRgb stored) {
    int x1 = x0 + m_width, y1 = y0 + m_width;
    if (m_ratio != 1) {
        x0 = static_cast<int>(std::lround(x0 * m_ratio));
        y0 = static_cast<int>(std::lround(y0 * m_ratio));
        x1 = static_cast<int>(std::lround(x1 * m_ratio));
        y1 = static_cast<int>(std::lround(y1 * m_ratio));
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, m_imageSize.width());
    y1 = std::min(y1, m_imageSize.height());
    if (x0 >= x1 || y0 >= y1) return;
    // Most samples of a curve fall on the dot before them.
    if (m_lastDot.valid && m_lastDot.x0 == x0 && m_lastDot.y0 == y0 && m_lastDot.x1 == x1 && m_lastDot.y1 == y1 &&
        m_lastDot.stored == stored)
        return;
    m_lastDot = {true, x0, y0, x1, y1, stored};
    uchar* bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (int j = y0; j < y1; ++j) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + j * stride);
        std::fill(line + x0, line + x1, stored);
    }
    // The square in logical pixels, whole ones that cover it.
    if (m_ratio == 1) changedDot(QRect(x0, y0, x1 - x0, y1 - y0));
    else changedDot(QRectF(x0 / m_ratio, y0 / m_ratio, (x1 - x0) / m_ratio, (y1 - y0) / m_ratio).toAlignedRect());
}

void Raster::pset(float x, float y, Color color) { dot(x, y, storedOf(color)); }

struct Raster::Placement {
    double left, top, perPixelX, perPixelY, offsetX, offsetY;
    double xLow, xHigh, yLow, yHigh;
    double width, height, pen;  // the image's size and the pen width
    int half;
};

Raster::Placement Raster::placement() const {
    return {m_left,
            m_top,
            m_unitsPerPixelX,
            m_unitsPerPixelY,
            m_camera.offset.x(),
            m_camera.offset.y(),
            m_reach.xLow,
            m_reach.xHigh,
            m_reach.yLow,
            m_reach.yHigh,
            m_logicalWidth,
            m_logicalHeight,
            static_cast<double>(m_width),
            (m_width - 1) / 2};
}

namespace {

using Placement = Raster::Placement;

// Where a run of points falls, worked out for all of them at once: for each, whether
// it is in reach and its square can touch the image, and if so the column and row
// of the square's upper-left pixel before clipping; and whether it falls on the
// same square as the point before it. The same tests, in the same arithmetic, as a
// dot alone makes. Logical pixels equal device pixels here.
constexpr std::size_t chunk = 256;

struct Placed {
    std::array<int, chunk> x0, y0;
    std::array<std::uint8_t, chunk> shown;
    // Shown, and not on the square of the point before it: the points that can
    // change the image. A point on the square of the point before it changes
    // nothing: that square was drawn, or was the one drawn last, or lay outside
    // the image.
    alignas(8) std::array<std::uint8_t, chunk> draws;
};

inline void placeLanes(const Placement& placement, const Surface::Point* points, std::size_t n, Placed& out) {
    const Placement m = placement;  // a copy that nothing written here can alias
    const double lowX = -m.pen, highX = m.width + m.pen, lowY = -m.pen, highY = m.height + m.pen;
    for (std::size_t j = 0; j < n; ++j) {
        const double x = points[j].x, y = points[j].y;
        const bool reach = (x >= m.xLow) & (x <= m.xHigh) & (y >= m.yLow) & (y <= m.yHigh);
        const double cx = (x - m.left) / m.perPixelX + m.offsetX, cy = (y - m.top) / m.perPixelY + m.offsetY;
        const bool shown = reach & (cx > lowX) & (cx < highX) & (cy > lowY) & (cy < highY);
        // Held inside the image's reach, so that every lane converts; a lane not
        // shown keeps what it gets.
        const double sx = cx > lowX ? (cx < highX ? cx : highX) : lowX;
        const double sy = cy > lowY ? (cy < highY ? cy : highY) : lowY;
        const int tx = static_cast<int>(sx), ty = static_cast<int>(sy);
        out.x0[j] = (tx > sx ? tx - 1 : tx) - m.half;
        out.y0[j] = (ty > sy ? ty - 1 : ty) - m.half;
        out.shown[j] = shown;
    }
    out.draws[0] = out.shown[0];
    for (std::size_t j = 1; j < n; ++j)
        out.draws[j] = out.shown[j] & !(out.shown[j - 1] & (out.x0[j] == out.x0[j - 1]) & (out.y0[j] == out.y0[j - 1]));
    for (std::size_t j = n; j < (n + 7) / 8 * 8; ++j) out.draws[j] = 0;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
[[gnu::target("avx2"), gnu::flatten]] void placeWide(const Placement& m, const Surface::Point* points, std::size_t n,
                                                     Placed& out) {
    placeLanes(m, points, n, out);
}
void place(const Placement& m, const Surface::Point* points, std::size_t n, Placed& out) {
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) placeWide(m, points, n, out);
    else placeLanes(m, points, n, out);
}
#else
void place(const Placement& m, const Surface::Point* points, std::size_t n, Placed& out) {
    placeLanes(m, points, n, out);
}
#endif

// Points thinned for a raster at a device pixel ratio of 1.
class RasterThinning : public Surface::Thinning {
public:
    explicit RasterThinning(const Placement& m) : m_placement(m) {}
    std::size_t thin(std::span<const Surface::Point> in, Surface::Point* out) const override {
        Placed placed;
        std::size_t kept = 0;
        for (std::size_t first = 0; first < in.size(); first += chunk) {
            const std::size_t n = std::min(chunk, in.size() - first);
            place(m_placement, in.data() + first, n, placed);
            for (std::size_t j = 0; j < n; ++j) {
                out[kept] = in[first + j];
                kept += placed.draws[j];
            }
        }
        return kept;
    }

private:
    Placement m_placement;
};

}  // namespace

std::shared_ptr<const Surface::Thinning> Raster::thinning() const {
    if (m_ratio != 1) return nullptr;
    if (!m_thinning) m_thinning = std::make_shared<RasterThinning>(placement());
    return m_thinning;
}

void Raster::psetMany(std::span<const Point> points, Color color) {
    const QRgb stored = storedOf(color);
    if (m_ratio != 1) {
        for (const Point& p : points) dot(p.x, p.y, stored);
        return;
    }
    const Placement m = placement();
    Placed placed;
    for (std::size_t first = 0; first < points.size(); first += chunk) {
        const std::size_t n = std::min(chunk, points.size() - first);
        place(m, points.data() + first, n, placed);
        // Eight points at a time past those that change nothing.
        for (std::size_t word = 0; word < n; word += 8) {
            std::uint64_t draws;
            std::memcpy(&draws, placed.draws.data() + word, sizeof draws);
            for (; draws != 0; draws &= draws - 1) {
                const std::size_t j = word + static_cast<std::size_t>(std::countr_zero(draws)) / 8;
                square(placed.x0[j], placed.y0[j], stored);
            }
        }
    }
}

QRgb Raster::storedOf(Color color) {
    if (!m_lastColor.valid || color != m_lastColor.color) {
        const QRgb rgb = toQColor(color).rgb();
        m_lastColor = {true, color, rgb == m_back ? background() : rgb};
    }
    return m_lastColor.stored;
}

void Raster::line(float x1, float y1, float x2, float y2, Color color) {
    forgetLastDot();
    double c0 = column(x1), r0 = row(y1), c1 = column(x2), r1 = row(y2);
    if (!std::isfinite(c0) || !std::isfinite(r0) || !std::isfinite(c1) || !std::isfinite(r1)) return;
    // Whole pixels: both ends are the pixels that hold the end points.
    const double margin = m_width + 1;
    if (!clip(c0, r0, c1, r1, -margin, m_logicalWidth + margin, m_logicalHeight + margin)) return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QPen(QColor::fromRgba(storedOf(color)), m_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(QPointF(std::floor(c0) + 0.5, std::floor(r0) + 0.5),
                     QPointF(std::floor(c1) + 0.5, std::floor(r1) + 0.5));
    // The segment's box, widened by the pen.
    changed(QRectF(QPointF(std::min(c0, c1), std::min(r0, r1)), QPointF(std::max(c0, c1), std::max(r0, r1)))
                .toAlignedRect()
                .adjusted(-m_width - 1, -m_width - 1, m_width + 1, m_width + 1));
}

void Raster::cls() {
    // Nothing drawn: nothing can hold the back colour as a figure.
    if (!m_opaque) {
        m_opaque = true;
        m_image.reinterpretAsFormat(format());
        m_lastColor.valid = false;
    }
    m_image.fill(background());
    forgetLastDot();
    changed(QRect(0, 0, static_cast<int>(std::ceil(m_logicalWidth)), static_cast<int>(std::ceil(m_logicalHeight))));
}

void Raster::setDrawWidth(std::int16_t width) {
    const int clamped = std::clamp<int>(width, 1, maxWidth);
    if (clamped != m_width) m_thinning.reset();
    m_width = clamped;
}

void Raster::setBackColor(Color color) {
    // Only what shows through the drawing changes.
    const QRgb old = std::exchange(m_back, toQColor(color).rgb());
    if (m_opaque && old != m_back && !m_image.isNull()) {
        // The background holds the old back colour, which the new one takes; but
        // where a figure has the new colour the background can no longer be told
        // from it, and the image becomes transparent where the back colour shows.
        const bool held = holds(m_back);
        if (held) {
            m_opaque = false;
            m_image.reinterpretAsFormat(format());
        }
        replace(old, background());
    }
    m_lastColor.valid = false;
    forgetLastDot();
    changed(QRect(0, 0, static_cast<int>(std::ceil(m_logicalWidth)), static_cast<int>(std::ceil(m_logicalHeight))));
}

QRegion Raster::takeChanged() {
    QRegion changed(std::exchange(m_changed, QRect()));
    for (QRect& band : m_bands)
        if (!band.isEmpty()) changed += std::exchange(band, QRect());
    m_hasChanged = false;
    return changed;
}

bool Raster::holds(QRgb value) const {
    for (int y = 0; y < m_image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        if (std::find(line, line + m_image.width(), value) != line + m_image.width()) return true;
    }
    return false;
}

void Raster::replace(QRgb from, QRgb to) {
    for (int y = 0; y < m_image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::replace(line, line + m_image.width(), from, to);
    }
}

}  // namespace korvesta
