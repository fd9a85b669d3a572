#include "platform/qt/raster.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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
    r.m_changed = false;
    r.forgetLastDot();
    r.mapped();
    return r;
}

bool Raster::ensureImage(QSize logical, double ratio) {
    const QSize wanted(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    if (!m_image.isNull() && ratio == m_ratio && m_image.width() >= wanted.width() &&
        m_image.height() >= wanted.height())
        return false;
    const bool rescaled = !m_image.isNull() && ratio != m_ratio;
    // Grow only, so that shrinking and enlarging again keeps what was drawn.
    QImage old = ratio == m_ratio || m_image.isNull() ? m_image
                                                      : m_image.scaled(m_image.size() * (ratio / m_ratio),
                                                                       Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage grown(wanted.expandedTo(old.size()), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!old.isNull()) {
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(old.size())), old, QRectF(old.rect()));
    }
    adopt(std::move(grown), ratio);
    return rescaled;
}

void Raster::allocate(QSize device, double ratio) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    adopt(std::move(image), ratio);
}

void Raster::adopt(QImage image, double ratio) {
    m_image = std::move(image);
    m_image.setDevicePixelRatio(ratio);
    m_ratio = ratio;
    m_imageSize = m_image.size();
    m_logicalWidth = m_image.width() / ratio;
    m_logicalHeight = m_image.height() / ratio;
    forgetLastDot();
    mapped();
}

void Raster::mapped() {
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
    int x0 = floorToInt(cx) - half, y0 = floorToInt(cy) - half;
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
    m_changed = true;
}

void Raster::pset(float x, float y, Color color) { dot(x, y, storedOf(color)); }

void Raster::psetMany(std::span<const Point> points, Color color) {
    const QRgb stored = storedOf(color);
    for (const Point& p : points) dot(p.x, p.y, stored);
}

QRgb Raster::storedOf(Color color) {
    if (!m_lastColor.valid || color != m_lastColor.color) {
        const QRgb rgb = toQColor(color).rgb();
        m_lastColor = {true, color, rgb == m_back ? QRgb{0} : rgb};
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
    m_changed = true;
}

void Raster::cls() {
    m_image.fill(Qt::transparent);
    forgetLastDot();
    m_changed = true;
}

void Raster::setDrawWidth(std::int16_t width) { m_width = std::clamp<int>(width, 1, maxWidth); }

void Raster::setBackColor(Color color) {
    // Only what shows through the drawing changes.
    m_back = toQColor(color).rgb();
    m_lastColor.valid = false;
    forgetLastDot();
    m_changed = true;
}

}  // namespace korvesta
