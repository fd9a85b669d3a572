#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <memory>
#include <utility>
#include <vector>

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

// A surface drawn into an image, on whatever thread owns it. A pixel painted in
// the back colour of its time is background, and a new back colour repaints
// nothing drawn but the background. The image is opaque while no figure has the
// back colour, the background in it, to be copied as it stands; once a new back
// colour is one that a figure has, it keeps only the figures, transparent where
// the back colour shows through, until it is next cleared. The view maps the designed client area whatever the
// image's size: a larger image holds more of the plane at the same scale, and
// the camera holds the plane zoomed and moved. Sizes and positions are in
// logical pixels unless said otherwise; the image has a device pixel ratio.
//
// One mapping takes a user point to the image, column and row alike:
//   column = (x - left) / (unitsPerColumn / zoom) + offset.x
// with left and unitsPerColumn from the view and zoom and offset from the camera.
// The pixel that holds the point is (floor(column), floor(row)); a device pixel
// is a logical one times the ratio. Pen widths are in logical pixels whatever the
// zoom. Clipping: a dot is the width by width square around its pixel, cut to the
// image; a dot with a coordinate that is not finite, or whose square lies wholly
// outside the image, draws nothing. A segment with an end that is not finite
// draws nothing; any other is cut to the image widened by the pen width and one
// pixel on every side, so that a cut end lies beyond anything it could paint.
class Raster : public Surface {
public:
    // viewSize: the client area that the view maps, in logical pixels.
    explicit Raster(QSize viewSize);

    // The same view, camera, pen width and back colour over no image yet.
    [[nodiscard]] Raster blank() const;
    // Makes the image hold logical at ratio, no more: what was drawn stays as far
    // as the new image reaches, and at another ratio it is scaled. A smaller image
    // gives the memory of the larger back; what lay beyond it is drawn again by
    // whoever holds the picture. Whether it was made anew at another ratio.
    bool ensureImage(QSize logical, double ratio);
    // A transparent image of so many device pixels at ratio, in place of what was held.
    void allocate(QSize device, double ratio);

    void scale(double x1, double y1, double x2, double y2) override;
    void pset(float x, float y, Color color) override;
    void psetMany(std::span<const Point> points, Color color) override;
    void line(float x1, float y1, float x2, float y2, Color color) override;
    void cls() override;
    void setDrawWidth(std::int16_t width) override;
    void setBackColor(Color color) override;
    [[nodiscard]] std::shared_ptr<const Thinning> thinning() const override;

    [[nodiscard]] const Camera& camera() const { return m_camera; }
    void setCamera(const Camera& camera);

    // The user coordinates at a point, in logical pixels, under this raster's view and a camera.
    [[nodiscard]] QPointF userAt(QPointF pixel, const Camera& camera) const;
    // Its inverse; floored, the pixel that holds them.
    [[nodiscard]] QPointF pixelAt(QPointF user, const Camera& camera) const;
    // The view: left, top, units per column and per row; points map otherwise when it changes.
    [[nodiscard]] std::array<double, 4> view() const { return {m_left, m_top, m_unitsPerColumn, m_unitsPerRow}; }

    // Opaque RGB with the background in the back colour, or premultiplied ARGB,
    // transparent where the back colour shows.
    [[nodiscard]] const QImage& image() const { return m_image; }
    [[nodiscard]] bool opaque() const { return m_opaque; }
    [[nodiscard]] double ratio() const { return m_ratio; }
    [[nodiscard]] QRgb backColor() const { return m_back; }
    // What was drawn on since the last call, in logical pixels; empty where nothing
    // was. Dots are told by bands of columns, each the box of its own, so that a
    // curve across the image is a few narrow boxes along it rather than one box
    // over it all.
    QRegion takeChanged();
    // Whether anything was drawn on since takeChanged was last called.
    [[nodiscard]] bool hasChanged() const { return m_hasChanged; }

    // Where dots land under the mapping of now, for the code that places runs
    // of them at once.
    struct Placement;

private:
    // A user coordinate as a logical pixel column or row, before flooring.
    [[nodiscard]] double column(double x) const { return (x - m_left) / m_unitsPerPixelX + m_camera.offset.x(); }
    [[nodiscard]] double row(double y) const { return (y - m_top) / m_unitsPerPixelY + m_camera.offset.y(); }
    void adopt(QImage image, double ratio);
    // After a change of the view, the camera or the image.
    void mapped();
    void dot(float x, float y, QRgb stored);
    [[nodiscard]] Placement placement() const;
    // The square of the pen width whose upper-left pixel is (x0, y0), in logical
    // pixels, clipped to the image; nothing where it repeats the dot drawn last.
    void square(int x0, int y0, QRgb stored);
    void changed(const QRect& area) {
        m_changed |= area;
        m_hasChanged = true;
    }
    // The square of a dot, clipped to the image, in logical pixels.
    void changedDot(const QRect& square) {
        const auto band = static_cast<std::size_t>(square.left()) / bandWidth;
        if (band < m_bands.size()) m_bands[band] |= square;
        else m_changed |= square;
        m_hasChanged = true;
    }
    // The value stored for a colour: its own, or the background's for the back colour.
    [[nodiscard]] QRgb storedOf(Color color);
    // What the background holds, and the image's format, opaque or not.
    [[nodiscard]] QRgb background() const { return m_opaque ? m_back : QRgb{0}; }
    [[nodiscard]] QImage::Format format() const {
        return m_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    }
    // Whether a pixel of the image holds value; every pixel that holds from, to instead.
    [[nodiscard]] bool holds(QRgb value) const;
    void replace(QRgb from, QRgb to);
    void forgetLastDot() { m_lastDot.valid = false; }

    QSize m_viewSize;           // what the view maps, in logical pixels
    QImage m_image;             // see image()
    QSize m_imageSize;          // the image's size in device pixels, at hand for every dot
    double m_ratio = 1;         // device pixels per logical pixel
    double m_logicalWidth = 0;  // the image's size in logical pixels
    double m_logicalHeight = 0;
    double m_left = 0;  // user x at the left edge
    double m_top = 0;   // user y at the top edge
    double m_unitsPerColumn = 1;
    double m_unitsPerRow = -1;  // negative: y grows upwards
    Camera m_camera;
    // User units per logical pixel of the image, the view's divided by the zoom.
    double m_unitsPerPixelX = 1;
    double m_unitsPerPixelY = -1;
    // User coordinates a little beyond the image on every side, for any pen width:
    // a point outside them draws nothing, found without a division.
    struct {
        double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    } m_reach;
    int m_width = 1;  // pen width in logical pixels
    QRgb m_back;
    bool m_opaque = true;  // the background holds m_back, and no figure does
    // What was drawn on since it was last taken, in logical pixels: the box of
    // all but dots, and the box of the dots whose left edge falls in each band
    // of bandWidth columns.
    static constexpr int bandWidth = 32;
    QRect m_changed;
    std::vector<QRect> m_bands;
    bool m_hasChanged = false;
    // The thinning handed out for the mapping, image and pen width of now, if any.
    mutable std::shared_ptr<const Thinning> m_thinning;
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
};

}  // namespace korvesta
