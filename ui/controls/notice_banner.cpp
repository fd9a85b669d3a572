#include "ui/controls/notice_banner.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <algorithm>
#include <array>

#include "ui/controls/label_places.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

constexpr int edgeMargin = 8;  // between the banner and the edges of the free area, in pixels

}  // namespace

NoticeBanner::NoticeBanner(QWidget& panel, LabelPlaces& places, QWidget* parent)
    : QLabel(parent), m_panel(panel), m_places(places), m_status(new QStatusBar(parent)) {
    setObjectName(QStringLiteral("notice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(6);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(255, 244, 206));
    colors.setColor(QPalette::WindowText, QColor(32, 32, 32));
    setPalette(colors);
    setFont(programFont(11, QFont::Bold));
    setAccessibleDescription(QCoreApplication::translate("NoticeBanner", "تنبيه"));
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the canvas keeps the pointer
    hide();
    places.track(*this);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    parent->installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);  // the next input, wherever in the window it goes

    // Shown, so that assistive tools find it, but of no size: it paints nothing.
    m_status->setObjectName(QStringLiteral("noticeStatus"));
    m_status->setSizeGripEnabled(false);
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_status->setGeometry(0, 0, 0, 0);
    m_status->show();
}

void NoticeBanner::showNotice(const QString& text, int time) {
    setText(text);
    place();
    show();
    raise();
    m_hideTimer.start(time);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    m_status->setAccessibleName(text);
}

// A new accessible name is sent to assistive tools as a name change.
void NoticeBanner::tell(const QString& text) { m_status->setAccessibleName(text); }

qsizetype NoticeBanner::inkIn(const QImage& picture, QRgb background) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qsizetype ink = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        ink += std::count_if(line, line + rgb.width(),
                             [background](QRgb pixel) { return (pixel ^ background) & 0xFFFFFFu; });
    }
    return ink;
}

void NoticeBanner::paintEvent(QPaintEvent* event) {
    // Its own background, rather than one filled for it: a banner that Qt took
    // for opaque would cut the canvas under it into pieces, each painted apart.
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
    }
    QLabel::paintEvent(event);
}

bool NoticeBanner::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:  // a key that a shortcut takes comes as no key press
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (isVisible() && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window()) hide();
        break;
    case QEvent::Resize:
        if (watched == parentWidget() && isVisible()) place();
        break;
    default: break;
    }
    return QLabel::eventFilter(watched, event);
}

void NoticeBanner::place() {
    const int panelEnd =
        std::clamp(m_panel.mapTo(parentWidget(), QPoint(m_panel.width(), 0)).x(), 0, parentWidget()->width());
    const QRect free(panelEnd, 0, parentWidget()->width() - panelEnd, parentWidget()->height());
    const int width = std::max(free.width() - 2 * edgeMargin, 1);
    // The text on one line where the area allows, else as wide as the area, lines
    // broken; never narrower than the longest piece that a line does not break.
    const int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 2;
    setFixedWidth(std::min(std::max(oneLine, minimumSizeHint().width()), width));
    setFixedHeight(heightForWidth(this->width()));
    // The places it may stand, the first preferred where two cover as much.
    const QRect inside = free.adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
    const int centre = free.left() + (free.width() - this->width()) / 2;
    const int right = inside.right() + 1 - this->width(), left = inside.left();
    const int top = inside.top(), bottom = inside.bottom() + 1 - this->height();
    const std::array<QRect, 6> places{{{QPoint(centre, top), size()},
                                       {QPoint(centre, bottom), size()},
                                       {QPoint(right, top), size()},
                                       {QPoint(left, top), size()},
                                       {QPoint(right, bottom), size()},
                                       {QPoint(left, bottom), size()}}};
    move(m_places.choose(places, LabelPlaces::Choice::leastCovered, this).topLeft());
}

}  // namespace korvesta
