#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>
#include <functional>

#include "platform/qt/canvas.h"

namespace korvesta {

// The camera the user moves over the drawing plane. The designed free area, the
// part of the designed client area right of the panel, is fitted into the free
// area of the canvas, as large as it goes with its aspect kept and centred; the
// user's zoom and move come on top of that. On the canvas: the wheel zooms about
// the pointer, a drag with the left button moves the picture, a double click
// goes back to the designed view; while the canvas has the focus, which a click
// gives it, + and - zoom about the centre of the free area, the arrow keys move
// the view and Home goes back. At the designed size and in the designed view
// the camera is the identity.
class CameraControl : public QObject {
public:
    // freeArea gives the canvas's free area now, in its logical pixels; changed
    // is called after every change of the camera.
    CameraControl(Canvas& canvas, std::function<QRect()> freeArea, std::function<void()> changed);

    // The user's zoom, relative to the fitted designed view.
    static constexpr double minZoom = 1.0 / 64, maxZoom = 64;
    static constexpr double wheelStep = 1.25;  // the zoom of one notch of the wheel
    static constexpr double keyStep = 2;       // the zoom of + and -
    static constexpr double panStep = 0.1;     // an arrow key moves the view by this part of the free area

    [[nodiscard]] Camera camera() const;
    [[nodiscard]] double zoom() const { return m_zoom; }
    // The user's move, in designed pixels.
    [[nodiscard]] QPointF pan() const { return m_pan; }
    // Sets the user's zoom, within its limits, and move.
    void setView(double zoom, QPointF pan);
    // Zooms by factor about a point of the canvas, which stays where it is;
    // the zoom stays within its limits.
    void zoomBy(double factor, QPointF about);
    void zoomIn();
    void zoomOut();
    // Moves the picture by a distance in the canvas's logical pixels.
    void panBy(QPointF distance);
    // The designed view, fitted.
    void reset();
    // The free area changed its size: the fit follows, the user's zoom and move stay.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();

    Canvas& m_canvas;
    std::function<QRect()> m_freeArea;
    std::function<void()> m_changed;
    Camera m_fit;             // the designed view in the free area
    double m_zoom = 1;        // the user's, within minZoom and maxZoom
    QPointF m_pan;            // the user's move, in designed pixels
    QPointF m_dragFrom;       // where the last drag event was, while the left button drags
    bool m_dragging = false;  // the left button was pressed on the canvas and is held
    QWidget* m_ring;          // the focus frame along the free area
};

}  // namespace korvesta
