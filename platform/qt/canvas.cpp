#include "platform/qt/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <tuple>
#include <utility>

namespace korvesta {

struct Canvas::Job {
    Raster raster;  // touched only by the other thread until it is done
    Drawing draw;
    std::uint64_t number;  // which render it is
    std::atomic<bool> stop = false;
};

Canvas::Canvas(QSize viewSize, QWidget* parent) : QWidget(parent), m_viewSize(viewSize), m_raster(viewSize) {
    setLayoutDirection(Qt::LeftToRight);  // the drawing is never mirrored
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(viewSize);
    m_raster.ensureImage(viewSize, devicePixelRatioF());
}

Canvas::~Canvas() { stopJob(); }

void Canvas::followRatio() {
    if (m_raster.ensureImage(size(), devicePixelRatioF())) emit ratioChanged();
}

void Canvas::drawing() {
    if (!m_job) return;
    stopJob();
    emit renderAbandoned();
}

void Canvas::changed() {
    // Only what changed is painted again, once, when the event loop next turns.
    if (!m_raster.hasChanged() || m_updatePending) return;
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_updatePending = false;
            update(takeDirty());
        },
        Qt::QueuedConnection);
}

QRegion Canvas::takeDirty() {
    const QRegion changed = m_raster.takeChanged();
    // Where the image does not show as drawn, all of it.
    QRegion dirty = changed.isEmpty() || m_raster.camera() == m_shown ? changed : QRegion(rect());
    for (const QPointer<const QWidget>& cover : m_covers)
        if (cover && cover->isVisible()) dirty -= QRect(mapFromGlobal(cover->mapToGlobal(QPoint(0, 0))), cover->size());
    return dirty;
}

void Canvas::addCover(const QWidget& cover) { m_covers.emplace_back(&cover); }

void Canvas::showChanges() {
    if (m_raster.hasChanged()) repaint(takeDirty());  // the request on its way finds nothing left
}

std::shared_ptr<const Surface::Thinning> Canvas::thinning() const { return m_raster.thinning(); }

void Canvas::stopJob() {
    if (m_job) m_job->stop = true;
    m_job.reset();
}

void Canvas::scale(double x1, double y1, double x2, double y2) {
    drawing();
    const auto before = m_raster.view();
    m_raster.scale(x1, y1, x2, y2);
    if (m_raster.view() != before) emit mappingChanged();
}

void Canvas::pset(float x, float y, Color color) {
    drawing();
    m_raster.pset(x, y, color);
    changed();
}

void Canvas::psetMany(std::span<const Point> points, Color color) {
    drawing();
    m_raster.psetMany(points, color);
    changed();
}

void Canvas::line(float x1, float y1, float x2, float y2, Color color) {
    drawing();
    m_raster.line(x1, y1, x2, y2, color);
    changed();
}

void Canvas::cls() {
    drawing();
    m_raster.cls();
    changed();
}

void Canvas::setDrawWidth(std::int16_t width) {
    drawing();
    m_raster.setDrawWidth(width);
}

void Canvas::setBackColor(Color color) {
    drawing();
    m_raster.setBackColor(color);
    changed();
}

void Canvas::render(const Camera& camera, const std::function<void(Surface&)>& draw) {
    stopJob();
    const auto mapping = [this] { return std::tuple(m_raster.view(), m_shown); };
    const auto before = mapping();
    m_raster.ensureImage(size(), devicePixelRatioF());
    m_raster.setCamera(camera);
    m_shown = camera;
    m_raster.cls();
    draw(m_raster);
    changed();
    if (mapping() != before) emit mappingChanged();
    emit rendered();
}

void Canvas::renderInBackground(const Camera& camera, Drawing draw) {
    stopJob();
    m_raster.ensureImage(size(), devicePixelRatioF());
    auto job = std::make_shared<Job>(m_raster.blank(), std::move(draw), ++m_renders);
    job->raster.setCamera(camera);
    m_job = job;
    // The image of the same size and ratio as the one shown, made on the other thread.
    const QSize device = m_raster.image().size();
    const double ratio = m_raster.ratio();
    m_thread.post([this, job, device, ratio] {
        if (job->stop) return;
        job->raster.allocate(device, ratio);
        job->draw(job->raster, job->stop);
        if (job->stop) return;
        // The canvas outlives every job: it waits for the one running as it goes.
        // Told by its number, the job stays the canvas's own until it is taken.
        QMetaObject::invokeMethod(
            this, [this, number = job->number] { finish(number); }, Qt::QueuedConnection);
    });
    if (camera != m_shown) {
        m_shown = camera;
        update();
        emit mappingChanged();
    }
}

void Canvas::finish(std::uint64_t number) {
    if (!m_job || m_job->number != number) return;  // stopped since
    const std::shared_ptr<Job> job = std::exchange(m_job, nullptr);
    m_raster = std::move(job->raster);
    m_raster.takeChanged();
    update();
    followRatio();  // the widget may have grown, or moved to another screen
    emit rendered();
}

QPointF Canvas::userAt(QPointF pixel, const SurfaceView& view) const {
    // In the steps of scale, mapped and userAt, so that the current view gives the same bits.
    const double perPixelX = (view.x2 - view.x1) / m_viewSize.width() / m_shown.zoom,
                 perPixelY = (view.y2 - view.y1) / m_viewSize.height() / m_shown.zoom;
    return {view.x1 + (pixel.x() - m_shown.offset.x()) * perPixelX,
            view.y1 + (pixel.y() - m_shown.offset.y()) * perPixelY};
}

QPointF Canvas::pixelAt(QPointF user, const SurfaceView& view) const {
    const double perPixelX = (view.x2 - view.x1) / m_viewSize.width() / m_shown.zoom,
                 perPixelY = (view.y2 - view.y1) / m_viewSize.height() / m_shown.zoom;
    return {(user.x() - view.x1) / perPixelX + m_shown.offset.x(),
            (user.y() - view.y1) / perPixelY + m_shown.offset.y()};
}

QRectF Canvas::shownRect() const {
    const Camera& at = m_raster.camera();
    const double k = m_shown.zoom / at.zoom;
    const QSizeF logical = QSizeF(m_raster.image().size()) / m_raster.ratio();
    return {m_shown.offset - at.offset * k, logical * k};
}

QImage Canvas::picture(const QRect& area) const {
    const double ratio = m_raster.ratio();
    const QRect within = area.intersected(rect());
    const QRectF source(QPointF(within.topLeft()) * ratio, QSizeF(within.size()) * ratio);
    QImage shown(source.size().toSize(), QImage::Format_RGB32);
    shown.fill(m_raster.backColor());
    {
        QPainter painter(&shown);
        if (m_raster.camera() == m_shown) {
            painter.drawImage(QRectF(QPointF(0, 0), source.size()), m_raster.image(), source);
        } else {
            painter.scale(ratio, ratio);
            painter.translate(-QPointF(within.topLeft()));
            painter.drawImage(shownRect(), m_raster.image());
        }
    }
    shown.setDevicePixelRatio(ratio);
    return shown;
}

QImage Canvas::image() const { return picture(rect()); }

bool Canvas::event(QEvent* event) {
    // On a screen of another pixel ratio the image is made again at that ratio,
    // with what was drawn scaled, until it is drawn again.
    if (event->type() == QEvent::ScreenChangeInternal) followRatio();
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() != m_raster.ratio()) followRatio();
    QPainter painter(this);
    const QRect area = event->rect();
    const double ratio = m_raster.ratio();
    if (m_raster.camera() == m_shown && m_raster.opaque()) {
        // The image as it stands, copied piece by piece: it covers the widget.
        // Each piece is clipped to itself, for a region of several rectangles
        // would take the painter off its plain copy onto its span blending.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& piece : event->region()) {
            painter.setClipRect(piece);
            painter.drawImage(piece, m_raster.image(),
                              QRectF(QPointF(piece.topLeft()) * ratio, QSizeF(piece.size()) * ratio));
        }
        return;
    }
    painter.fillRect(area, QColor(m_raster.backColor()));
    if (m_raster.camera() == m_shown) {
        painter.drawImage(area, m_raster.image(), QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    } else {
        // Drawn again elsewhere meanwhile: what there is, where the camera shown puts it.
        painter.setClipRect(area);
        painter.drawImage(shownRect(), m_raster.image());
    }
}

void Canvas::resizeEvent(QResizeEvent* event) {
    m_raster.ensureImage(size(), devicePixelRatioF());
    QWidget::resizeEvent(event);
}

}  // namespace korvesta
