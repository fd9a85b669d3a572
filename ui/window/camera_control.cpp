/*
 * Keeps the camera of a canvas as two layers: m_fit, which places the designed view in the free
 * area, and the user's m_zoom and m_pan on top of it. Input reaches eventFilter, which turns it
 * into zoomBy, panBy or reset; fit replaces the lower layer alone. Each of these calls changed
 * when its layer really changes, and camera() joins the layers afresh on each call.
 */
#include "ui/window/camera_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/controls/focus_frame.h"

namespace korvesta {

// The canvas is the parent of both this object and the ring, so Qt deletes them with it.
CameraControl::CameraControl(Canvas& canvas, std::function<QRect()> freeArea, std::function<void()> changed)
    : QObject(&canvas),
      m_canvas(canvas),
      m_freeArea(std::move(freeArea)),
      m_changed(std::move(changed)),
      m_ring(new FocusRing(&canvas)) {
    m_canvas.setFocusPolicy(Qt::ClickFocus);
    m_canvas.installEventFilter(this);
}

// m_pan is scaled by the fit but not by m_zoom: a pan of 20 at a fit of 0.5 moves the picture 10
// canvas pixels at any user zoom.
Camera CameraControl::camera() const { return {m_fit.zoom * m_zoom, m_pan * m_fit.zoom + m_fit.offset}; }

void CameraControl::zoomBy(double factor, QPointF about) {
    const double zoom = std::clamp(m_zoom * factor, minZoom, maxZoom);
    // A NaN factor passes through the clamp and stops here, as does a zoom already at its limit.
    if (!std::isfinite(zoom) || zoom == m_zoom) return;
    // The point about which it zooms keeps its place: offset' = about + k (offset - about).
    const double k = zoom / m_zoom;
    // camera() must be read before m_zoom changes. With offset 0, about (100, 50) and k = 2 the
    // new offset is (-100, -50), which puts the point back at (100, 50).
    const QPointF offset = about + (camera().offset - about) * k;
    m_zoom = zoom;
    // The inverse of the offset in camera().
    m_pan = (offset - m_fit.offset) / m_fit.zoom;
    changed();
}

void CameraControl::zoomIn() { zoomBy(keyStep, QRectF(m_freeArea()).center()); }

void CameraControl::zoomOut() { zoomBy(1 / keyStep, QRectF(m_freeArea()).center()); }

void CameraControl::panBy(QPointF distance) {
    if (distance.isNull()) return;
    m_pan += distance / m_fit.zoom;
    changed();
}

void CameraControl::setView(double zoom, QPointF pan) {
    zoom = std::clamp(zoom, minZoom, maxZoom);
    if (zoom == m_zoom && pan == m_pan) return;
    m_zoom = zoom;
    m_pan = pan;
    changed();
}

void CameraControl::reset() {
    if (m_zoom == 1 && m_pan.isNull()) return;
    m_zoom = 1;
    m_pan = {};
    changed();
}

void CameraControl::fit() {
    const QRectF free = m_freeArea();
    const QSize view = m_canvas.viewSize();
    // A window lower than designed shows one row more: the grid's bottom line, just
    // below the designed area.
    const int rows = free.height() < view.height() ? view.height() + 1 : view.height();
    // The designed area begins at the free area's left edge, so the panel's width is not scaled.
    const QRectF designed(free.left(), 0, view.width() - free.left(), rows);
    m_ring->setGeometry(free.toRect());
    if (free.isEmpty() || designed.isEmpty()) return;  // nothing shows: the fit stays
    const double zoom = std::min(free.width() / designed.width(), free.height() / designed.height());
    // Centred in the free area; at the designed size the identity.
    const QPointF offset =
        free.topLeft() + QPointF(free.width() - designed.width() * zoom, free.height() - designed.height() * zoom) / 2 -
        designed.topLeft() * zoom;
    const Camera fitted{zoom, offset};
    if (fitted == m_fit) return;
    m_fit = fitted;
    changed();
}

void CameraControl::changed() {
    if (m_changed) m_changed();
}

bool CameraControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_canvas) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->angleDelta().y() == 0) return false;
        // A notch is 120 units: 120 zooms by 1.25, -120 by 0.8, and a fine wheel's 60 by the root
        // of 1.25.
        zoomBy(std::pow(wheelStep, wheel->angleDelta().y() / 120.0), wheel->position());
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        m_dragging = true;
        m_dragFrom = mouse->position();
        m_canvas.setCursor(Qt::ClosedHandCursor);
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The held button is checked as well, so a release that never arrived does not leave the
        // picture stuck to the pointer.
        if (!m_dragging || !(mouse->buttons() & Qt::LeftButton)) return false;
        const QPointF distance = mouse->position() - m_dragFrom;
        m_dragFrom = mouse->position();
        panBy(distance);
        return false;  // the readout follows the pointer still
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_dragging) {
            m_dragging = false;
            m_canvas.unsetCursor();
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        // Qt sends this event in place of the second press, so m_dragging stays false and moving
        // on with the button down does not pan.
        reset();
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is left out of the test because many keyboards need it for +; Key_Equal takes the
        // same key without Shift.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QRectF free = m_freeArea();
        const QPointF across(free.width() * panStep, 0), down(0, free.height() * panStep);
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: zoomIn(); return true;
        case Qt::Key_Minus: zoomOut(); return true;
        case Qt::Key_Home: reset(); return true;
        // The view moves, so the picture moves the other way.
        case Qt::Key_Left: panBy(across); return true;
        case Qt::Key_Right: panBy(-across); return true;
        case Qt::Key_Up: panBy(down); return true;
        case Qt::Key_Down: panBy(-down); return true;
        default: return false;
        }
    }
    case QEvent::FocusIn:
        m_ring->setGeometry(m_freeArea());
        m_ring->raise();
        m_ring->show();
        return false;
    case QEvent::FocusOut: m_ring->hide(); return false;
    default: return false;
    }
}

}  // namespace korvesta
