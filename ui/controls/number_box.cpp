#include "ui/controls/number_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/controls/focus_frame.h"
#include "ui/controls/glyph_ink.h"

namespace korvesta {

namespace {

constexpr double sizeStep = 0.25;  // points
const QChar ellipsis(0x2026);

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
    setToolTip(QStringLiteral("<p dir=\"rtl\">%1</p><p dir=\"%2\">%3</p>")
                   .arg(m_description.toHtmlEscaped(), direction, text().toHtmlEscaped()));
}

QRectF NumberBox::room() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return QRectF(contents.marginsRemoved(textMargins())).adjusted(1, 0, -1, 0);
}

NumberBox::Fitted NumberBox::fitted() const {
    const QString whole = text();
    const QRectF space = room();
    QFont font = this->font();
    // Measured by advance, which is quick for a long text; the room keeps a pixel for the glyphs' overhang.
    const auto scaleFor = [&](const QString& shown) {
        const double width = QFontMetricsF(font).horizontalAdvance(shown);
        return std::min(1.0, space.width() / width);
    };
    for (double points = font.pointSizeF(); points >= smallestPointSize - 1e-9; points -= sizeStep) {
        font.setPointSizeF(points);
        if (const double scaleX = scaleFor(whole); scaleX >= narrowest) return {whole, font, scaleX};
    }
    font.setPointSizeF(smallestPointSize);
    const qsizetype leading = leadingLength(whole);
    if (leading >= whole.size()) return {whole, font, scaleFor(whole)};
    const double widest = space.width() / narrowest;
    const QFontMetricsF metrics(font);
    // The longest beginning that fits with its ellipsis, found by halving.
    qsizetype fits = leading, fails = whole.size();
    while (fails - fits > 1) {
        const qsizetype kept = (fits + fails) / 2;
        (metrics.horizontalAdvance(whole.left(kept) + ellipsis) <= widest ? fits : fails) = kept;
    }
    const QString cut = whole.left(fits) + ellipsis;
    return {cut, font, scaleFor(cut)};
}

void NumberBox::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        drawFocusFrame(painter, rect());
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    if (text().isEmpty()) return;

    const Fitted shown = fitted();
    const Qt::LayoutDirection direction = directionOf(text());
    const QRectF space = room();
    const QRectF ink = glyphInk(shown.font, shown.text, direction);
    // Centred across the box; on the baseline a line edit would give this font.
    const QFontMetricsF metrics(shown.font);
    const double baseline = space.top() + (space.height() - metrics.height()) / 2 + metrics.ascent();
    painter.setFont(shown.font);
    painter.setPen(palette().color(QPalette::Text));
    painter.setLayoutDirection(direction);
    painter.translate(space.center().x(), baseline);
    painter.scale(shown.scaleX, 1);
    painter.translate(-ink.center().x(), 0);
    painter.drawText(QPointF(0, 0), shown.text);
}

}  // namespace korvesta
