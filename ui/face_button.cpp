#include "ui/face_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace korvesta {

FaceButton::FaceButton(const QString& caption, QColor face, QWidget* parent)
    : QPushButton(caption, parent), m_face(face) {
    setFocusPolicy(Qt::StrongFocus);
}

void FaceButton::setFace(QColor face) {
    m_face = face;
    update();
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, m_face);
    // A raised bevel whose light and dark edges do not depend on the face.
    QPalette bevel = palette();
    bevel.setColor(QPalette::Light, Qt::white);
    bevel.setColor(QPalette::Midlight, QColor(0xE8, 0xE8, 0xE8));
    bevel.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    bevel.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    bevel.setColor(QPalette::Shadow, Qt::black);
    qDrawWinButton(&painter, r, bevel, isDown(), nullptr);

    painter.setFont(font());
    // Black captions, white on dark faces, so that every colour of the palette stays readable.
    const QColor ink = m_face.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    painter.setPen(isEnabled() ? ink : QColor(0x80, 0x80, 0x80));
    // A caption wider than the face is condensed to fit rather than cut.
    const QRectF textRect = isDown() ? QRectF(r).translated(1, 1) : QRectF(r);
    const double room = r.width() - 4;
    const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    const double scaleX = textWidth > room ? room / textWidth : 1.0;
    painter.translate(textRect.center().x(), 0);
    painter.scale(scaleX, 1);
    painter.drawText(
        QRectF(-textRect.width() / (2 * scaleX), textRect.top(), textRect.width() / scaleX, textRect.height()),
        Qt::AlignCenter | Qt::TextSingleLine, text());
    painter.resetTransform();

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        focus.backgroundColor = m_face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace korvesta
