#include "platform/qt/raster.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <limits>
#include <utility>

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
using Point = Surface::Point;

// Where a dot alone falls, logical pixels being device pixels: whether it can
// touch the image, and if so the column and row of the pixel that holds it.
inline bool placeOne(const Placement& m, float x, float y, int& column, int& row) {
    if (!(x >= m.xLow && x <= m.xHigh && y >= m.yLow && y <= m.yHigh)) return false;  // also NaN
    const double cx = (x - m.left) / m.perPixelX + m.offsetX, cy = (y - m.top) / m.perPixelY + m.offsetY;
    if (!(cx > -m.pen && cx < m.width + m.pen && cy > -m.pen && cy < m.height + m.pen)) return false;
    column = floorToInt(cx);
    row = floorToInt(cy);
    return true;
}

// A rectangle of single coordinates, both ends included; empty where an end
// lies beyond the other.
struct Box {
    float x0, x1, y0, y1;
};
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr Box nothing{infinity, -infinity, infinity, -infinity};

// The single after f, f finite.
inline float singleAfter(float f) {
    if (f == 0) return std::numeric_limits<float>::denorm_min();
    const auto bits = std::bit_cast<std::uint32_t>(f);
    return std::bit_cast<float>(f > 0 ? bits + 1 : bits - 1);
}

// The lowest single at or above v; an infinity where v passes the singles'
// range, or is NaN.
inline float singleAtOrAbove(double v) {
    constexpr double top = std::numeric_limits<float>::max();
    if (!(v <= top)) return infinity;
    if (v < -top) return -std::numeric_limits<float>::max();
    const auto f = static_cast<float>(v);
    return f < v ? singleAfter(f) : f;
}

// The singles from low to high, rounded inwards.
inline std::pair<float, float> singlesWithin(double low, double high) {
    return {singleAtOrAbove(low), -singleAtOrAbove(-high)};
}

// The columns (or rows) of a run of points, found without a division for most
// of them. Every step of a coordinate's mapping, a subtraction, a division and
// an addition each rounded, keeps the order of coordinates, so the coordinates
// whose pixels share a column form an interval. An interval worked out from the
// inverse mapping, narrowed by a margin that outweighs all rounding on either
// way, holds coordinates that surely share the column; a point whose two
// coordinates lie in the intervals of the square drawn last falls on that
// square again, and a coordinate beyond the edges widened by the margin puts
// its point surely off the image. Only the other points are placed one by one.
class Axis {
public:
    // low: the user coordinate at the image's edge, per: units per pixel,
    // offset: of the camera; size: the image's and the pen width, in pixels;
    // reach: the largest magnitude of a coordinate in reach.
    Axis(double low, double per, double offset, double size, double pen, double reach)
        : m_low(low), m_per(per), m_offset(offset) {
        // Each rounding of the mapping, and of its inverse below, is off by half
        // a unit in the last place at most: 2^-53 of the coordinate (in pixels),
        // of the quotient or of the column. 2^-48 of their largest sum outweighs
        // all of them together many times over.
        m_margin = 0x1p-48 * ((reach + std::fabs(low)) / std::fabs(per) + std::fabs(offset) + size + pen + 2);
        m_sure = m_margin < 0x1p-8;  // else every point is placed alone
        const auto [first, last] = within(-pen - 2 * m_margin, size + pen + 2 * m_margin, false);
        m_off = m_sure ? std::pair{first, last} : std::pair{-infinity, infinity};
    }
    [[nodiscard]] bool sure() const { return m_sure; }
    // Singles at or beyond these lie surely off the image.
    [[nodiscard]] std::pair<float, float> off() const { return m_off; }
    // The singles that surely fall in this column.
    [[nodiscard]] std::pair<float, float> column(int c) const {
        return within(c + 2 * m_margin, c + 1 - 2 * m_margin, true);
    }

private:
    // The singles whose pixels lie between the columns a and b: inwards,
    // or outwards (the last single at or before a, the first at or after b).
    [[nodiscard]] std::pair<float, float> within(double a, double b, bool inwards) const {
        const double u = m_low + (a - m_offset) * m_per, v = m_low + (b - m_offset) * m_per;
        const double low = std::min(u, v), high = std::max(u, v);
        if (inwards) return singlesWithin(low, high);
        const auto [first, last] = singlesWithin(high, low);  // rounded outwards, swapped
        return {last, first};
    }

    double m_low, m_per, m_offset, m_margin = 0;
    bool m_sure = false;
    std::pair<float, float> m_off;
};

// Whether a point lies neither in the box nor surely off the image: one that
// must be placed alone.
inline bool kept(const Box& box, const Box& shown, const Point& p) {
    const bool in = (p.x >= box.x0) & (p.x <= box.x1) & (p.y >= box.y0) & (p.y <= box.y1);
    const bool off = (p.x <= shown.x0) | (p.x >= shown.x1) | (p.y <= shown.y0) | (p.y >= shown.y1);
    return !(in | off);  // NaN is kept
}

// The first of the n points that is kept, or n.
std::size_t firstKeptHere(const Box& box, const Box& shown, const Point* points, std::size_t n) {
    std::size_t j = 0;
    while (j < n && !kept(box, shown, points[j])) ++j;
    return j;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same eight points at a time, with AVX2: a vector holds four points, x and
// y in turn, compared with the ends of the box and of the image in that order.
struct WideBoxes {
    __m256 low, high, offLow, offHigh;
};

// Of the four points in v, those kept, one bit each at the even places: in needs
// both coordinates' bits, off either.
[[gnu::target("avx2"), gnu::always_inline]] inline unsigned keptOf(const WideBoxes& b, __m256 v) {
    const auto in = static_cast<unsigned>(
        _mm256_movemask_ps(_mm256_and_ps(_mm256_cmp_ps(v, b.low, _CMP_GE_OQ), _mm256_cmp_ps(v, b.high, _CMP_LE_OQ))));
    const auto off = static_cast<unsigned>(_mm256_movemask_ps(
        _mm256_or_ps(_mm256_cmp_ps(v, b.offLow, _CMP_LE_OQ), _mm256_cmp_ps(v, b.offHigh, _CMP_GE_OQ))));
    return ~((in & (in >> 1)) | off | (off >> 1)) & 0x55u;
}

[[gnu::target("avx2")]] std::size_t firstKeptWide(const Box& box, const Box& shown, const Point* points,
                                                  std::size_t n) {
    const WideBoxes b{_mm256_setr_ps(box.x0, box.y0, box.x0, box.y0, box.x0, box.y0, box.x0, box.y0),
                      _mm256_setr_ps(box.x1, box.y1, box.x1, box.y1, box.x1, box.y1, box.x1, box.y1),
                      _mm256_setr_ps(shown.x0, shown.y0, shown.x0, shown.y0, shown.x0, shown.y0, shown.x0, shown.y0),
                      _mm256_setr_ps(shown.x1, shown.y1, shown.x1, shown.y1, shown.x1, shown.y1, shown.x1, shown.y1)};
    std::size_t j = 0;
    for (; j + 8 <= n; j += 8) {
        const unsigned k = keptOf(b, _mm256_loadu_ps(&points[j].x)) | keptOf(b, _mm256_loadu_ps(&points[j + 4].x)) << 8;
        if (k != 0) return j + static_cast<std::size_t>(std::countr_zero(k)) / 2;
    }
    return j + firstKeptHere(box, shown, points + j, n - j);
}

std::size_t firstKept(const Box& box, const Box& shown, const Point* points, std::size_t n) {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? firstKeptWide(box, shown, points, n) : firstKeptHere(box, shown, points, n);
}
#else
std::size_t firstKept(const Box& box, const Box& shown, const Point* points, std::size_t n) {
    return firstKeptHere(box, shown, points, n);
}
#endif

// The placement of runs of points under one mapping, at a device pixel ratio of 1.
class Placer {
public:
    explicit Placer(const Placement& m)
        : m_placement(m),
          m_x(m.left, m.perPixelX, m.offsetX, m.width, m.pen, std::max(std::fabs(m.xLow), std::fabs(m.xHigh))),
          m_y(m.top, m.perPixelY, m.offsetY, m.height, m.pen, std::max(std::fabs(m.yLow), std::fabs(m.yHigh))),
          m_shown{m_x.off().first, m_x.off().second, m_y.off().first, m_y.off().second},
          m_sure(m_x.sure() && m_y.sure()) {}

    // Calls visit(j, column, row), in order, for the points that can change the
    // image drawn in one colour: for each other point, a point before it in the
    // run falls on the same square, or its square lies off the image.
    template <class Visit>
    void walk(std::span<const Point> points, Visit visit) const {
        Box box = nothing;
        int boxColumn = 0, boxRow = 0;
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (m_sure) {
                j += firstKept(box, m_shown, points.data() + j, points.size() - j);
                if (j == points.size()) break;
            }
            const Point& p = points[j];
            int column, row;
            if (!placeOne(m_placement, p.x, p.y, column, row)) continue;
            visit(j, column, row);
            if (m_sure && (box.x0 > box.x1 || column != boxColumn || row != boxRow)) {
                const auto [x0, x1] = m_x.column(column);
                const auto [y0, y1] = m_y.column(row);
                box = {x0, x1, y0, y1};
                boxColumn = column;
                boxRow = row;
            }
        }
    }

private:
    Placement m_placement;
    Axis m_x, m_y;
    Box m_shown;  // the edges beyond which points lie surely off the image
    bool m_sure;
};

// Points thinned for a raster at a device pixel ratio of 1.
class RasterThinning : public Surface::Thinning {
public:
    explicit RasterThinning(const Placement& m) : m_placer(m) {}
    [[nodiscard]] const Placer& placer() const { return m_placer; }
    std::size_t thin(std::span<const Point> in, Point* out) const override {
        std::size_t kept = 0;
        m_placer.walk(in, [&](std::size_t j, int, int) { out[kept++] = in[j]; });
        return kept;
    }

private:
    Placer m_placer;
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
    const int half = (m_width - 1) / 2;
    // The thinning's placer, made once for the mapping, image and pen width of now.
    const auto& placer = static_cast<const RasterThinning&>(*thinning()).placer();
    placer.walk(points, [&](std::size_t, int column, int row) { square(column - half, row - half, stored); });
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
