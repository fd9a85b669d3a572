#include "ui/overlays/coordinate_readout.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <array>

#include "platform/qt/canvas.h"
#include "ui/controls/label_places.h"
#include "ui/texts/notation.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

constexpr int cornerMargin = 6;  // between the label and the corner, in pixels

}  // namespace

CoordinateReadout::CoordinateReadout(Canvas& canvas, std::function<QRect()> freeArea, LabelPlaces& places,
                                     QWidget* parent)
    : QLabel(parent), m_canvas(canvas), m_freeArea(std::move(freeArea)), m_places(places) {
    setObjectName(QStringLiteral("coordinateReadout"));
    setTextFormat(Qt::PlainText);
    setAccessibleDescription(QStringLiteral("إحداثيات النقطة التي تحت المؤشر في منطقة الرسم"));
    setAlignment(Qt::AlignCenter);
    setMargin(3);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(255, 255, 224, 235));
    colors.setColor(QPalette::WindowText, QColor(32, 32, 32));
    setPalette(colors);
    setFont(programFont(10));
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the canvas keeps the pointer
    hide();
    places.track(*this);
    m_canvas.setMouseTracking(true);
    m_canvas.installEventFilter(this);
    // Under a pointer that stays still, the point changes with the view and the camera.
    connect(&m_canvas, &Canvas::mappingChanged, this, [this] {
        if (m_pointerIn && !m_pinned) follow(m_pointer);
    });
}

QString CoordinateReadout::textFor(QPointF user, const QLocale& locale) {
    return notated(QStringLiteral("س = %1   ص = %2"))
        .arg(localNumber(user.x(), 2, locale), localNumber(user.y(), 2, locale));
}

bool CoordinateReadout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_canvas) {
        switch (event->type()) {
        case QEvent::MouseMove: follow(static_cast<QMouseEvent*>(event)->position()); break;
        case QEvent::Leave:
        case QEvent::Hide:
            m_pointerIn = false;
            if (!m_pinned) hide();
            break;
        case QEvent::Resize:
            if (isVisible()) place();
            break;
        default: break;
        }
    }
    return QLabel::eventFilter(watched, event);
}

void CoordinateReadout::pin(const QString& text) {
    m_pinned = true;
    setText(text);
    place();
    show();
    raise();
    // Said at each step of a trace, as the pointer's coordinates are not.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void CoordinateReadout::unpin() {
    if (!m_pinned) return;
    m_pinned = false;
    if (m_pointerIn) follow(m_pointer);
    else hide();
}

void CoordinateReadout::follow(QPointF pixel) {
    m_pointer = pixel;
    m_pointerIn = m_freeArea().contains(pixel.toPoint());
    if (m_pinned) return;
    if (!m_pointerIn) {
        hide();
        return;
    }
    setText(textFor(m_canvas.userAt(pixel)));
    place();
    if (!isVisible()) {
        show();
        raise();
    }
}

void CoordinateReadout::place() {
    resize(sizeHint());
    const QRect free = m_freeArea();
    const int right = std::max(free.right() + 1 - cornerMargin - width(), free.left());  // never over the panel
    const int left = std::min(free.left() + cornerMargin, right);
    const int bottom = free.bottom() + 1 - cornerMargin - height(), top = free.top() + cornerMargin;
    std::array<QRect, 4> corners;
    std::ranges::transform(std::array<QPoint, 4>{{{right, bottom}, {left, bottom}, {right, top}, {left, top}}},
                           corners.begin(),
                           [&](QPoint at) { return QRect(m_canvas.mapTo(parentWidget(), at), size()); });
    move(m_places.choose(corners, LabelPlaces::Choice::firstFree, this).topLeft());
}

}  // namespace korvesta
