#include "ui/controls/formula_label.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "ui/controls/glyph_ink.h"
#include "ui/controls/number_box.h"

namespace korvesta {

namespace {
constexpr double narrowest = 0.75;  // a piece is condensed to fit its room, down to this
constexpr double sizeStep = 0.25;   // points

// A written minus (a pair of tatweels or a hyphen) as the minus sign, one space between words.
QString spoken(const QString& text) {
    // A whole run of tatweels becomes one minus sign, while each hyphen becomes one of its own.
    static const QRegularExpression minus(QStringLiteral("\\x{0640}+|-"));
    return QString(text).replace(minus, QStringLiteral("\u2212")).simplified();
}
}  // namespace

FormulaLabel::FormulaLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(spoken(caption));  // a piece of a formula, such as the denominator's "x -", reads as one
}

void FormulaLabel::setParts(std::vector<Part> parts, Qt::LayoutDirection direction) {
    m_parts = std::move(parts);
    setDirection(direction);
}

void FormulaLabel::setDirection(Qt::LayoutDirection direction) {
    m_direction = direction;
    // The name depends on where the boxes stand at this moment, so they must be in place before
    // the parts or direction are set; moving them later does not renew it.
    setAccessibleName(m_parts.empty() ? spoken(text()) : readable());
    update();
}

QString FormulaLabel::readable() const {
    // A box that stands higher than the row's other boxes is an exponent.
    std::vector<double> rows;
    for (const Part& part : m_parts)
        if (part.text.isEmpty())
            for (QWidget* box : part.anchor) rows.push_back(span({box}).center().y());
    std::sort(rows.begin(), rows.end());
    const double row = rows.empty() ? 0 : rows[rows.size() / 2];
    const auto nameOf = [](QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        return label ? spoken(label->text()) : widget->objectName();
    };
    // In the direction the formula reads.
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    const auto group = [&](std::vector<QWidget*> widgets) {
        std::sort(widgets.begin(), widgets.end(), [&](QWidget* a, QWidget* b) {
            return rightToLeft ? span({a}).center().x() > span({b}).center().x()
                               : span({a}).center().x() < span({b}).center().x();
        });
        QStringList names;
        for (QWidget* widget : widgets) names << nameOf(widget);
        const QString joined = names.join(QLatin1Char(' '));
        return widgets.size() > 1 ? QLatin1Char('(') + joined + QLatin1Char(')') : joined;
    };
    QStringList words;
    for (const Part& part : m_parts) {
        if (part.text.isEmpty()) {
            for (QWidget* box : part.anchor)
                words << (span({box}).center().y() < row - 2
                              ? QCoreApplication::translate("FormulaLabel", "أس %1", "an exponent, read aloud")
                                    .arg(nameOf(box))
                              : nameOf(box));
        } else if (!part.anchor.empty()) {
            // A bar with what stands over it and what stands under it: a fraction.
            std::vector<QWidget*> over, under;
            for (QWidget* widget : part.anchor)
                (span({widget}).center().y() < height() / 2.0 ? over : under).push_back(widget);
            words << group(over) + QStringLiteral(" / ") + group(under);
        } else {
            words << spoken(part.text);
        }
    }
    return words.join(QLatin1Char(' ')).simplified();
}

QRectF FormulaLabel::span(const std::vector<QWidget*>& anchor) const {
    QRectF united;
    for (const QWidget* widget : anchor) {
        // A label counts by its ink, a control by its rectangle.
        const QPoint topLeft = mapFrom(window(), widget->parentWidget()->mapTo(window(), widget->pos()));
        const auto* label = qobject_cast<const FormulaLabel*>(widget);
        united = united.united(label ? label->inkRect().translated(topLeft) : QRectF(topLeft, widget->size()));
    }
    return united;
}

std::vector<FormulaLabel::Placed> FormulaLabel::layout() const {
    return m_parts.empty() ? layoutCaption() : layoutPieces();
}

std::vector<FormulaLabel::Placed> FormulaLabel::layoutCaption() const {
    const QRectF ink = glyphInk(font(), text(), m_direction);
    if (ink.isEmpty()) return {};
    // Set smaller, it keeps half a pixel clear at each end for the antialiased edges of its glyphs.
    const auto scale = [](double room, double length) { return length <= room ? 1.0 : (room - 1) / length; };
    const double scaleY = scale(height(), ink.height());
    const double scaleX = std::min(scaleY, scale(width(), ink.width()));
    const QSizeF drawn(ink.width() * scaleX, ink.height() * scaleY);
    const double left = (alignment() & Qt::AlignRight)  ? width() - drawn.width()
                        : (alignment() & Qt::AlignLeft) ? 0
                                                        : (width() - drawn.width()) / 2;
    const QRectF placed(QPointF(left, (height() - drawn.height()) / 2), drawn);
    const QPointF origin(placed.left() - ink.left() * scaleX, placed.top() - ink.top() * scaleY);
    return {{text(), font(), placed, origin, scaleX, scaleY}};
}

double FormulaLabel::inkHeight() const { return inkHeight(font()); }

double FormulaLabel::inkHeight(const QFont& font) const {
    if (m_parts.empty()) return glyphInk(font, text(), m_direction).height();
    double top = 0, bottom = 0;
    for (const Part& part : m_parts) {
        if (part.text.isEmpty() || !part.anchor.empty()) continue;
        const QRectF ink = glyphInk(font, part.text, m_direction);
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
    return bottom - top;
}

void FormulaLabel::growToHoldInk(const std::vector<QWidget*>& others, const QRect& bounds) {
    const int grow = static_cast<int>(std::ceil(inkHeight())) + 2 - height();
    if (grow <= 0) return;
    const auto inWindow = [this](const QWidget* w) { return QRect(w->mapTo(window(), QPoint(0, 0)), w->size()); };
    const QRect designed = inWindow(this);
    const QRect above(designed.left(), designed.top() - grow / 2, designed.width(), grow / 2);
    const QRect below(designed.left(), designed.bottom() + 1, designed.width(), grow - grow / 2);
    const bool covers = std::any_of(others.begin(), others.end(), [&](const QWidget* other) {
        return other != this && (inWindow(other).intersects(above) || inWindow(other).intersects(below));
    });
    const QRect grown = geometry().adjusted(0, -grow / 2, 0, grow - grow / 2);
    if (!covers && bounds.contains(grown)) setGeometry(grown);
}

std::vector<FormulaLabel::Placed> FormulaLabel::layoutPieces() const {
    // The label's font, or where a piece would then reach beyond the label, the
    // largest smaller size of it at which every piece stands inside.
    const QFont asked = font();
    std::vector<Placed> placed = layoutPieces(asked);
    for (double points = QFontInfo(asked).pointSizeF() - sizeStep;
         !fits(placed) && points >= NumberBox::smallestPointSize; points -= sizeStep) {
        QFont smaller = asked;
        smaller.setPointSizeF(points);
        placed = layoutPieces(smaller);
    }
    return placed;
}

bool FormulaLabel::fits(const std::vector<Placed>& placed) const {
    const QRectF inside = QRectF(rect()).adjusted(-0.01, -0.01, 0.01, 0.01);
    return std::ranges::all_of(placed, [&](const Placed& p) { return inside.contains(p.ink); });
}

std::vector<FormulaLabel::Placed> FormulaLabel::layoutPieces(const QFont& font) const {
    // The pieces stand on one baseline, which centres their ink in the label.
    double top = 0;
    for (const Part& part : m_parts)
        if (!part.text.isEmpty() && part.anchor.empty())
            top = std::min(top, glyphInk(font, part.text, m_direction).top());
    const double baseline = (height() - inkHeight(font)) / 2 - top;

    std::vector<Placed> placed;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        if (part.text.isEmpty()) continue;
        const QRectF ink = glyphInk(font, part.text, m_direction);
        if (ink.isEmpty()) continue;
        double left = 0, right = 0, scaleX = 1, line = baseline;
        if (!part.anchor.empty()) {
            // A bar across what it spans, midway between what stands over it and what stands under it.
            const QRectF s = span(part.anchor);
            left = s.left();
            right = s.right();
            scaleX = (right - left) / ink.width();
            double over = 0, under = height();
            for (QWidget* widget : part.anchor) {
                const QRectF r = span({widget});
                if (r.center().y() < height() / 2.0) over = std::max(over, r.bottom());
                else under = std::min(under, r.top());
            }
            line = (over + under) / 2 - ink.center().y();
        } else {
            // The room between the controls before and after this piece, as the
            // formula reads; the first and last pieces lean on their one neighbour.
            const Part* before = i > 0 ? &m_parts[i - 1] : nullptr;
            const Part* after = i + 1 < m_parts.size() ? &m_parts[i + 1] : nullptr;
            const Part* toRight = m_direction == Qt::RightToLeft ? before : after;
            const Part* toLeft = m_direction == Qt::RightToLeft ? after : before;
            right = toRight ? span(toRight->anchor).left() - gap : width() - gap;
            left = toLeft ? span(toLeft->anchor).right() + gap : gap;
            if (!toRight && toLeft) right = std::min(right, left + ink.width());
            if (toRight && !toLeft) left = std::max(left, right - ink.width());
            scaleX = std::clamp(std::max(1.0, right - left) / ink.width(), narrowest, 1.0);
        }
        const double drawn = ink.width() * scaleX;
        const QRectF rect((left + right - drawn) / 2, line + ink.top(), drawn, ink.height());
        placed.push_back({part.text, font, rect, QPointF(rect.left() - ink.left() * scaleX, line), scaleX, 1});
    }
    return placed;
}

std::vector<QRectF> FormulaLabel::pieceRects() const {
    std::vector<QRectF> rects;
    for (const Placed& p : layout()) rects.push_back(p.ink);
    return rects;
}

QRectF FormulaLabel::inkRect() const {
    QRectF united;
    for (const Placed& p : layout()) united = united.united(p.ink);
    return united;
}

void FormulaLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setLayoutDirection(m_direction);
    for (const Placed& p : layout()) {
        painter.save();
        painter.setFont(p.font);
        painter.translate(p.origin);
        painter.scale(p.scaleX, p.scaleY);
        painter.drawText(QPointF(0, 0), p.text);
        painter.restore();
    }
}

}  // namespace korvesta
