#include "ui/controls/notice_banner.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

constexpr int edgeMargin = 8;  // between the banner and the edges of the free area, in pixels

}  // namespace

NoticeBanner::NoticeBanner(QWidget& panel, QWidget* parent) : QLabel(parent), m_panel(panel) {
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
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    parent->installEventFilter(this);
}

void NoticeBanner::showNotice(const QString& text, int time) {
    setText(text);
    place();
    show();
    raise();
    m_hideTimer.start(time);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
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
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return QLabel::eventFilter(watched, event);
}

void NoticeBanner::place() {
    const int left = std::clamp(m_panel.geometry().right() + 1, 0, parentWidget()->width());
    const QRect free(left, 0, parentWidget()->width() - left, parentWidget()->height());
    const int width = std::max(free.width() - 2 * edgeMargin, 1);
    // The text on one line where the area allows, else as wide as the area, lines
    // broken; never narrower than the longest piece that a line does not break.
    const int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 2;
    setFixedWidth(std::min(std::max(oneLine, minimumSizeHint().width()), width));
    setFixedHeight(heightForWidth(this->width()));
    move(free.left() + (free.width() - this->width()) / 2, free.top() + edgeMargin);
}

}  // namespace korvesta
