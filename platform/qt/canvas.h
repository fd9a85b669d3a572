#pragma once

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/raster.h"
#include "platform/qt/render_thread.h"
#include "platform/surface.h"

namespace korvesta {

// The drawing surface on Qt. Everything is drawn into a retained raster, which
// survives repaints, covering and resizing; the raster says how figures fall on
// pixels. The view maps the window's designed client area whatever the widget's
// size: a larger widget shows more of the plane at the same scale, and the
// camera shows the plane zoomed and moved. Sizes and positions are in logical
// pixels unless said otherwise; the image follows the device pixel ratio.
//
// The picture can be drawn again under a new camera here or on another thread.
// Until a drawing on another thread is done, the widget shows the image it has,
// moved and scaled to the new camera, and what is drawn meanwhile goes into that
// image, under the camera it was drawn under.
class Canvas : public QWidget, public Surface {
    Q_OBJECT

public:
    // viewSize: the client area that the view maps, in logical pixels.
    explicit Canvas(QSize viewSize, QWidget* parent = nullptr);
    ~Canvas() override;

    [[nodiscard]] QSize viewSize() const { return m_viewSize; }

    void scale(double x1, double y1, double x2, double y2) override;
    void pset(float x, float y, Color color) override;
    void psetMany(std::span<const Point> points, Color color) override;
    void line(float x1, float y1, float x2, float y2, Color color) override;
    void cls() override;
    void setDrawWidth(std::int16_t width) override;
    void setBackColor(Color color) override;
    [[nodiscard]] std::shared_ptr<const Thinning> thinning() const override;

    // Paints what was drawn since the last repaint now, rather than when the event
    // loop next turns: its pixels reach the screen before what the caller does next.
    void showChanges();
    // A widget in front of the canvas that paints every pixel of its rectangle:
    // what is drawn under it is not painted while it shows, and is painted when it
    // hides or moves, as anything it uncovers is.
    void addCover(const QWidget& cover);

    // The camera the widget shows.
    [[nodiscard]] const Camera& camera() const { return m_shown; }
    // Draws the picture again under camera: clears the image, sets the camera,
    // and has draw draw again on the image what was drawn. mappingChanged fires
    // once, at the end, if the mapping changed; then rendered.
    void render(const Camera& camera, const std::function<void(Surface&)>& draw);
    // What draws the picture again on another thread, on a surface of its own; it
    // holds all it reads, and ends soon once stop is set.
    using Drawing = std::function<void(Surface& surface, const std::atomic<bool>& stop)>;
    // Shows camera at once, the image moved and scaled to it, and draws the
    // picture again under it on another thread; rendered fires once the new image
    // shows. A drawing still under way is stopped and never shows; so is this one
    // if a new render comes first, or if anything is drawn on the canvas before
    // it is done, which renderAbandoned tells.
    void renderInBackground(const Camera& camera, Drawing draw);
    // Whether a drawing on another thread is under way.
    [[nodiscard]] bool rendering() const { return m_job != nullptr; }

    // The user coordinates at a point of the widget, in logical pixels.
    [[nodiscard]] QPointF userAt(QPointF pixel) const { return m_raster.userAt(pixel, m_shown); }
    // Its inverse: the point of the widget, in logical pixels, at user coordinates;
    // floored, the pixel that holds them.
    [[nodiscard]] QPointF pixelAt(QPointF user) const { return m_raster.pixelAt(user, m_shown); }
    // The same two under another view, where what was drawn in that view shows
    // under the current camera.
    [[nodiscard]] QPointF userAt(QPointF pixel, const SurfaceView& view) const;
    [[nodiscard]] QPointF pixelAt(QPointF user, const SurfaceView& view) const;
    // The picture as shown in a rectangle of the widget (logical pixels): the drawing
    // composed over the back colour, in device pixels, with the device pixel ratio set.
    [[nodiscard]] QImage picture(const QRect& area) const;
    // The picture as shown over the whole widget.
    [[nodiscard]] QImage image() const;
    [[nodiscard]] QRgb backColor() const { return m_raster.backColor(); }
    // The image held, in device pixels: the widget's size at its ratio, no more.
    // Made smaller with the widget, it drops what lay beyond; made larger, it
    // is blank there until the picture is drawn again.
    [[nodiscard]] QSize imageSize() const { return m_raster.image().size(); }

signals:
    // userAt and pixelAt answer otherwise: the view or the camera changed.
    void mappingChanged();
    // The image was made again at another device pixel ratio by scaling what it
    // held; drawn again with render, the picture would be sharp at that ratio.
    void ratioChanged();
    // The image holds the picture drawn again under the camera shown.
    void rendered();
    // A drawing on another thread was stopped because something was drawn on the
    // canvas before it was done: the picture wants drawing again.
    void renderAbandoned();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Job;
    void followRatio();
    // Before anything is drawn on the image.
    void drawing();
    // After it.
    void changed();
    // What changed since it was last taken, to paint again.
    [[nodiscard]] QRegion takeDirty();
    void stopJob();
    void finish(std::uint64_t number);
    // Where the image lies in the widget under the camera shown, in logical pixels.
    [[nodiscard]] QRectF shownRect() const;

    QSize m_viewSize;              // what the view maps, in logical pixels
    Raster m_raster;               // the image shown
    Camera m_shown;                // the camera shown, which the raster's is until a drawing elsewhere is done
    bool m_updatePending = false;  // a request to repaint what changed is on its way
    std::vector<QPointer<const QWidget>> m_covers;  // in front of it, opaque
    std::shared_ptr<Job> m_job;                     // the drawing under way elsewhere
    std::uint64_t m_renders = 0;                    // renders started elsewhere
    RenderThread m_thread;                          // last: it ends first
};

}  // namespace korvesta
