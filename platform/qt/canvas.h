#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/surface.h"

namespace korvesta {

// Where the designed client area, the plane that the view maps, shows in the
// widget: its point p, in logical pixels, shows at p * zoom + offset. The plane
// goes on beyond the designed area on every side. The identity shows the
// window as designed.
struct Camera {
    double zoom = 1;  // widget pixels per designed pixel, finite and above 0
    QPointF offset;   // in the widget's logical pixels
    bool operator==(const Camera&) const = default;
};

// The drawing surface on Qt. Everything is drawn into a retained image, which
// survives repaints, covering and resizing. The image keeps only the figures:
// a pixel painted in the back colour of its time is background, transparent, and
// the back colour shows through it, so a new back colour repaints nothing drawn.
// The view maps the window's designed client area whatever the widget's size: a
// larger widget shows more of the plane at the same scale, and the camera shows
// the plane zoomed and moved. Sizes and positions are in logical pixels unless
// said otherwise; the image follows the device pixel ratio.
//
// One mapping takes a user point to the widget, column and row alike:
//   column = (x - left) / (unitsPerColumn / zoom) + offset.x
// with left and unitsPerColumn from the view and zoom and offset from the camera.
// The pixel that holds the point is (floor(column), floor(row)); a device pixel
// is a logical one times the ratio. Pen widths are in logical pixels whatever the
// zoom. Clipping: a dot is the width by width square around its pixel, cut to the
// image; a dot with a coordinate that is not finite, or whose square lies wholly
// outside the image, draws nothing. A segment with an end that is not finite
// draws nothing; any other is cut to the image widened by the pen width and one
// pixel on every side, so that a cut end lies beyond anything it could paint.
class Canvas : public QWidget, public Surface {
    Q_OBJECT

public:
    // viewSize: the client area that the view maps, in logical pixels.
    explicit Canvas(QSize viewSize, QWidget* parent = nullptr);

    [[nodiscard]] QSize viewSize() const { return m_viewSize; }

    void scale(double x1, double y1, double x2, double y2) override;
    void pset(float x, float y, Color color) override;
    void psetMany(std::span<const Point> points, Color color) override;
    void line(float x1, float y1, float x2, float y2, Color color) override;
    void cls() override;
    void setDrawWidth(std::int16_t width) override;
    void setBackColor(Color color) override;
    [[nodiscard]] std::shared_ptr<const Thinning> thinning() const override;

    [[nodiscard]] const Camera& camera() const { return m_camera; }
    // Draws the picture again under camera: clears the image, sets the camera,
    // and has draw draw again on the canvas what was drawn. mappingChanged fires
    // once, at the end, if the mapping changed.
    void render(const Camera& camera, const std::function<void(Surface&)>& draw);

    // The user coordinates at a point of the widget, in logical pixels.
    [[nodiscard]] QPointF userAt(QPointF pixel) const;
    // Its inverse: the point of the widget, in logical pixels, at user coordinates;
    // floored, the pixel that holds them.
    [[nodiscard]] QPointF pixelAt(QPointF user) const { return {column(user.x()), row(user.y())}; }
    // The same two under another view, where what was drawn in that view shows
    // under the current camera.
    [[nodiscard]] QPointF userAt(QPointF pixel, const SurfaceView& view) const;
    [[nodiscard]] QPointF pixelAt(QPointF user, const SurfaceView& view) const;
    // The picture as shown in a rectangle of the widget (logical pixels): the drawing
    // composed over the back colour, in device pixels, with the device pixel ratio set.
    [[nodiscard]] QImage picture(const QRect& area) const;
    // The picture as shown over the whole widget.
    [[nodiscard]] QImage image() const;
    [[nodiscard]] QRgb backColor() const { return m_back; }

    // Where dots land under the mapping of now, for the code that places runs
    // of them at once.
    struct Placement;

signals:
    // userAt and pixelAt answer otherwise: the view or the camera changed.
    void mappingChanged();
    // The image was made again at another device pixel ratio by scaling what it
    // held; drawn again with render, the picture would be sharp at that ratio.
    void ratioChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A user coordinate as a logical pixel column or row of the widget, before flooring.
    [[nodiscard]] double column(double x) const { return (x - m_left) / m_unitsPerPixelX + m_camera.offset.x(); }
    [[nodiscard]] double row(double y) const { return (y - m_top) / m_unitsPerPixelY + m_camera.offset.y(); }
    // Whether the image was made anew at another ratio.
    bool ensureImage(QSize logical);
    void followRatio();
    // After a change of the view or the camera.
    void mapped();
    void changed();
    void changed(const QRect& area);
    void dot(float x, float y, QRgb stored);
    [[nodiscard]] Placement placement() const;
    // The square of the pen width whose upper-left pixel is (x0, y0), in logical
    // pixels, clipped to the image; nothing where it repeats the dot drawn last.
    void square(int x0, int y0, QRgb stored);
    // The value stored for a colour: opaque, or transparent for the back colour.
    [[nodiscard]] QRgb storedOf(Color color);
    void forgetLastDot() { m_lastDot.valid = false; }

    QSize m_viewSize;           // what the view maps, in logical pixels
    QImage m_image;             // premultiplied ARGB, transparent where the back colour shows
    QSize m_imageSize;          // the image's size in device pixels, at hand for every dot
    double m_ratio = 1;         // device pixels per logical pixel
    double m_logicalWidth = 0;  // the image's size in logical pixels
    double m_logicalHeight = 0;
    double m_left = 0;  // user x at the left edge
    double m_top = 0;   // user y at the top edge
    double m_unitsPerColumn = 1;
    double m_unitsPerRow = -1;  // negative: y grows upwards
    Camera m_camera;
    // User units per logical pixel of the widget, the view's divided by the zoom.
    double m_unitsPerPixelX = 1;
    double m_unitsPerPixelY = -1;
    // User coordinates a little beyond the image on every side, for any pen width:
    // a point outside them draws nothing, found without a division.
    struct {
        double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    } m_reach;
    int m_width = 1;  // pen width in logical pixels
    QRgb m_back;
    bool m_updatePending = false;  // a request to repaint m_dirty is on its way
    QRect m_dirty;                 // what changed since the last request, in logical pixels
    struct {
        bool valid = false;
        Color color = 0;
        QRgb stored = 0;
    } m_lastColor;  // the last colour converted, for the current back colour
    struct {
        bool valid = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // device pixels, clipped
        QRgb stored = 0;
    } m_lastDot;  // the dot drawn last, while nothing else has been drawn since
    // The thinning handed out for the mapping, image and pen width of now, if any.
    mutable std::shared_ptr<const Thinning> m_thinning;
};

}  // namespace korvesta
