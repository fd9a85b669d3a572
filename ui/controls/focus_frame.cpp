/*
 * Draws a two-line focus frame, either straight through a painter or by a child widget laid over a
 * panel's contents. The panel shows and hides that child from its own focus events. An event
 * filter on the parent refits the child whenever the parent is resized, and passes the event on.
 */
#include "ui/controls/focus_frame.h"

#include <QEvent>
#include <QPainter>

namespace korvesta {

void drawFocusFrame(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // A one pixel pen draws a pixel past the width and height, hence the extra -1: for 10 by 10
    // the lines fall on 0 and 9, then 1 and 8.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFocusFrame(painter, rect());
}

FocusFramedPanel::FocusFramedPanel(QWidget* parent) : QFrame(parent), m_ring(new FocusRing(this)) {
    if (parent) parent->installEventFilter(this);
}

bool FocusFramedPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) m_ring->setGeometry(visibleRect());
    return QFrame::eventFilter(watched, event);
}

QRect FocusFramedPanel::visibleRect() const {
    // Subtracting pos() brings the parent's rectangle into the panel's coordinates.
    return parentWidget() ? rect().intersected(parentWidget()->rect().translated(-pos())) : rect();
}

void FocusFramedPanel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    m_ring->setGeometry(visibleRect());
    m_ring->raise();
    m_ring->show();
}

void FocusFramedPanel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    m_ring->hide();
}

}  // namespace korvesta
