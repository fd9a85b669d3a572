#include "ui/controls/face_button.h"

#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

#include "ui/controls/contrast.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/glyph_ink.h"

namespace korvesta {

namespace {

bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// The same key event with Space in place of Return or Enter.
QKeyEvent asSpace(const QKeyEvent* event) {
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
}

}  // namespace

FaceButton::FaceButton(const QString& caption, QColor face, QWidget* parent)
    : QPushButton(caption, parent), m_face(face) {
    setFocusPolicy(Qt::StrongFocus);
}

void FaceButton::setFace(QColor face) {
    m_face = face;
    update();
}

QColor FaceButton::ink() const { return inkOn(m_face); }

void FaceButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(event)) return QPushButton::keyPressEvent(event);
    QKeyEvent space = asSpace(event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void FaceButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnter(event)) return QPushButton::keyReleaseEvent(event);
    QKeyEvent space = asSpace(event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Whole pixels take the look kept for the state; any other device (a printer,
    // a recorder), a ratio that puts the button between pixels and an empty
    // button take the painting itself.
    const qreal ratio = devicePixelRatioF();
    if (painter.paintEngine()->type() != QPaintEngine::Raster || ratio != std::floor(ratio) || size().isEmpty())
        return paintFace(painter);
    const Stamp stamp{size(), ratio, m_face, text(), font().key(), palette().cacheKey()};
    if (stamp != m_stamp) {
        m_stamp = stamp;
        m_looks = {};
    }
    QImage& look = m_looks[(isDown() ? 1 : 0) | (hasFocus() ? 2 : 0) | (isEnabled() ? 4 : 0)];
    if (look.isNull()) {
        look = QImage(size() * stamp.ratio, QImage::Format_RGB32);
        look.setDevicePixelRatio(stamp.ratio);
        // The caption takes its pixel size from the widget's screen, as it does painted there.
        look.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        look.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        QPainter face(&look);
        paintFace(face);
    }
    painter.drawImage(0, 0, look);
}

void FaceButton::paintFace(QPainter& painter) const {
    const QRect r = rect();
    painter.fillRect(r, m_face);
    // A raised bevel whose light and dark edges do not depend on the face.
    QPalette edges = palette();
    edges.setColor(QPalette::Light, Qt::white);
    edges.setColor(QPalette::Midlight, QColor(0xE8, 0xE8, 0xE8));
    edges.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    edges.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    edges.setColor(QPalette::Shadow, Qt::black);
    qDrawWinButton(&painter, r, edges, isDown(), nullptr);
    if (hasFocus()) drawFocusFrame(painter, r);

    // The caption's ink, centred in the room inside the bevel with a pixel to
    // spare on each side (and one more for the shift of a pressed button):
    // condensed where it is too wide, made smaller where it is too tall.
    const QRectF glyphs = glyphInk(font(), text());
    if (glyphs.isEmpty()) return;
    // Half a pixel more on each side holds the antialiased edge of a condensed glyph.
    const QRectF room = QRectF(r).adjusted(bevel + 1.5, bevel + 1.5, -bevel - 2.5, -bevel - 2.5);
    const double size = std::min(1.0, room.height() / glyphs.height());
    const double scaleX = std::min(size, room.width() / glyphs.width());
    const QPointF shift = isDown() ? QPointF(1, 1) : QPointF(0, 0);
    painter.setFont(font());
    painter.setPen(isEnabled() ? ink() : QColor(0x80, 0x80, 0x80));
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.translate(room.center() + shift);
    painter.scale(scaleX, size);
    painter.translate(-glyphs.center());
    painter.drawText(QPointF(0, 0), text());
}

}  // namespace korvesta
