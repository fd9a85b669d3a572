#include "ui/controls/number_box.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/expression.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/glyph_ink.h"
#include "ui/controls/number_step.h"
#include "ui/texts/notation.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

constexpr double sizeStep = 0.25;  // points

// The direction a line edit lays its text out in: that of its first strong
// letter, left to right for a number.
Qt::LayoutDirection directionOf(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// How many characters the shortest cut keeps: up to and including the first digit.
qsizetype leadingLength(const QString& text) {
    const auto digit = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return digit == text.end() ? std::min<qsizetype>(1, text.size()) : (digit - text.begin()) + 1;
}

// The width of a text's ink, from its advance and the bearings of its ends:
// quick for a long text.
double inkWidth(const QFontMetricsF& metrics, const QString& text) {
    if (text.isEmpty()) return 0;
    return metrics.horizontalAdvance(text) - metrics.leftBearing(text.front()) - metrics.rightBearing(text.back());
}

}  // namespace

NumberBox::NumberBox(const QString& text, const QString& description, QWidget* parent)
    : QLineEdit(text, parent), m_description(description) {
    setAccessibleName(description);
    connect(this, &QLineEdit::textChanged, this, &NumberBox::updateToolTip);
    updateToolTip();
}

void NumberBox::updateToolTip() {
    // The text stands on a line of its own in its own direction, so that the
    // Arabic description does not move its sign to the other end.
    const QString direction = directionOf(text()) == Qt::LeftToRight ? QStringLiteral("ltr") : QStringLiteral("rtl");
    QString tip = QStringLiteral("<p dir=\"rtl\">%1</p><p dir=\"%2\">%3</p>")
                      .arg(m_description.toHtmlEscaped(), direction, text().toHtmlEscaped());
    if (!m_fault.isEmpty()) tip += QStringLiteral("<p dir=\"rtl\">%1</p>").arg(m_fault.toHtmlEscaped());
    setToolTip(tip);
    describe();
}

void NumberBox::describe() {
    // Said after the box's name and its text: what is wrong with it, or its number
    // in words. Never empty, or assistive tools would read the tooltip's markup.
    if (!m_fault.isEmpty()) return setAccessibleDescription(m_fault);
    const Parsed parsed = evaluate(text().toStdString());
    if (parsed.value) return setAccessibleDescription(spokenText(mathWriter().typed(*parsed.value)));
    setAccessibleDescription(text().trimmed().isEmpty() ? tr("خانة فارغة") : text());
}

void NumberBox::setStepping(bool on) {
    m_stepping = on;
    setFocusPolicy(on ? Qt::WheelFocus : Qt::StrongFocus);
}

void NumberBox::setFault(const QString& reason) {
    if (reason == m_fault) return;
    m_fault = reason;
    updateToolTip();
    update();
}

void NumberBox::step(int count, Qt::KeyboardModifiers modifiers) {
    const double by = count < 0 ? -stepFor(modifiers) : stepFor(modifiers);
    QString stepped = text();
    for (int i = 0; i < std::abs(count); ++i) {
        const std::optional<QString> next = steppedText(stepped, by);
        if (!next) return;
        stepped = *next;
    }
    if (stepped == text()) return;
    // As typed, so that the edit can be undone like one.
    selectAll();
    insert(stepped);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (m_stepping && arrow && !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        step(event->key() == Qt::Key_Up ? 1 : -1, event->modifiers());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::wheelEvent(QWheelEvent* event) {
    if (!m_stepping) {
        QLineEdit::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    m_wheel += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = m_wheel / QWheelEvent::DefaultDeltasPerStep;
    m_wheel -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) step(notches, event->modifiers());
    event->accept();
}

bool NumberBox::event(QEvent* event) {
    // With nothing selected there is no text to copy: the window's shortcut copies its picture.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        !hasSelectedText()) {
        event->ignore();
        return true;
    }
    // The arrow keys that step are the box's, whatever shortcut they might make.
    if (event->type() == QEvent::ShortcutOverride && m_stepping) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    m_editing = true;
    QLineEdit::focusInEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Its own context menu takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason) {
        m_editing = false;
        update();
    }
}

QRectF NumberBox::room() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return QRectF(contents.marginsRemoved(textMargins())).adjusted(0.5, 0, -0.5, 0);
}

NumberBox::Dots NumberBox::dotsFor(const QFont& font, bool small) {
    if (small) return {1, 1};
    return {std::max(2, static_cast<int>(std::lround(QFontInfo(font).pixelSize() * 0.12))), 1};
}

NumberBox::Fitted NumberBox::fitted() const {
    const QString whole = inLocalDigits(text());
    const QRectF space = room();
    QFont font = this->font();
    const auto scaleFor = [&](const QString& shown, double width) {
        return std::min(1.0, width / inkWidth(QFontMetricsF(font), shown));
    };
    // Set smaller step by step while the screen shows the size at least as large as the smallest.
    QFont smallest = font;
    for (double points = font.pointSizeF(); points > 0; points -= sizeStep) {
        QFont trial = font;
        trial.setPointSizeF(points);
        if (QFontInfo(trial).pointSizeF() < smallestPointSize - 1e-9) break;
        smallest = font = trial;
        if (const double scaleX = scaleFor(whole, space.width()); scaleX >= narrowest) return {whole, font, scaleX, {}};
    }
    font = smallest;
    const qsizetype leading = leadingLength(whole);
    if (leading >= whole.size()) return {whole, font, scaleFor(whole, space.width()), {}};
    // The shortest cut keeps its sign and first digit legible, with smaller dots if need be.
    Dots dots = dotsFor(font, false);
    if (scaleFor(whole.left(leading), space.width() - dots.width()) < narrowest) dots = dotsFor(font, true);
    const double room = space.width() - dots.width();
    const double widest = room / narrowest;
    const QFontMetricsF metrics(font);
    // The longest beginning that fits before the ellipsis, found by halving; a
    // decimal point at its end would read as a fourth dot.
    qsizetype fits = leading, fails = whole.size();
    while (fails - fits > 1) {
        const qsizetype kept = (fits + fails) / 2;
        (inkWidth(metrics, whole.left(kept)) <= widest ? fits : fails) = kept;
    }
    while (fits > leading && (whole[fits - 1] == QLatin1Char('.') || whole[fits - 1] == QChar(0x066B))) --fits;
    const QString cut = whole.left(fits);
    return {cut, font, scaleFor(cut, room), dots};
}

QString NumberBox::shownText() const {
    const Fitted shown = fitted();
    return shown.dots.size > 0 ? shown.text + QChar(0x2026) : shown.text;
}

void NumberBox::paintEvent(QPaintEvent* event) {
    if (hasFocus() || m_editing) {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        drawFocusFrame(painter, rect());
    } else {
        QPainter painter(this);
        paintText(painter);
    }
    if (!m_fault.isEmpty()) {
        QPainter painter(this);
        painter.setPen(QPen(QColor::fromRgba(faultColor), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void NumberBox::paintText(QPainter& painter) {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    if (text().isEmpty()) return;

    const Fitted shown = fitted();
    const Qt::LayoutDirection direction = directionOf(text());
    const QRectF space = room();
    const QRectF ink = glyphInk(shown.font, shown.text, direction);
    // The text and its ellipsis centred across the box, the ellipsis where the
    // text ends; on the baseline a line edit would give this font.
    const double textWidth = ink.width() * shown.scaleX;
    const double left = space.center().x() - (textWidth + shown.dots.width()) / 2;
    const bool dotsFirst = direction == Qt::RightToLeft;
    const double textLeft = dotsFirst ? left + shown.dots.width() : left;
    const QFontMetricsF metrics(shown.font);
    const double baseline = space.top() + (space.height() - metrics.height()) / 2 + metrics.ascent();
    const double firstDot = dotsFirst ? left : textLeft + textWidth + shown.dots.gap;
    for (int i = 0; i < 3 && shown.dots.size > 0; ++i)
        painter.fillRect(QRectF(std::round(firstDot + i * (shown.dots.size + shown.dots.gap)),
                                std::round(baseline) - shown.dots.size, shown.dots.size, shown.dots.size),
                         palette().color(QPalette::Text));
    painter.setFont(shown.font);
    painter.setPen(palette().color(QPalette::Text));
    painter.setLayoutDirection(direction);
    painter.translate(textLeft, baseline);
    painter.scale(shown.scaleX, 1);
    painter.translate(-ink.left(), 0);
    painter.drawText(QPointF(0, 0), shown.text);
}

}  // namespace korvesta
