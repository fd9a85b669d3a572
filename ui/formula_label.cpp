#include "ui/formula_label.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace korvesta {

namespace {
constexpr double gap = 1;           // pixels between a piece and the box beside it
constexpr double narrowest = 0.75;  // a piece is condensed to fit its room, down to this
}  // namespace

FormulaLabel::FormulaLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void FormulaLabel::setParts(std::vector<Part> parts) {
    m_parts = std::move(parts);
    setAccessibleName(readable());
    update();
}

namespace {
// A written minus (a pair of tatweels or a hyphen) as the minus sign, one space between words.
QString spoken(const QString& text) {
    static const QRegularExpression minus(QStringLiteral("\\x{0640}+|-"));
    return QString(text).replace(minus, QStringLiteral("\u2212")).simplified();
}
}  // namespace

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
    // Right to left, as the formula reads.
    const auto group = [&](std::vector<QWidget*> widgets) {
        std::sort(widgets.begin(), widgets.end(),
                  [&](QWidget* a, QWidget* b) { return span({a}).center().x() > span({b}).center().x(); });
        QStringList names;
        for (QWidget* widget : widgets) names << nameOf(widget);
        const QString joined = names.join(QLatin1Char(' '));
        return widgets.size() > 1 ? QLatin1Char('(') + joined + QLatin1Char(')') : joined;
    };
    QStringList words;
    for (const Part& part : m_parts) {
        if (part.text.isEmpty()) {
            for (QWidget* box : part.anchor)
                words << (span({box}).center().y() < row - 2 ? QStringLiteral("^") : QString()) + nameOf(box);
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
        const QPoint topLeft = mapFrom(window(), widget->mapTo(window(), QPoint(0, 0)));
        united = united.united(QRectF(topLeft, widget->size()));
    }
    return united;
}

std::vector<FormulaLabel::Placed> FormulaLabel::layout() const {
    const QFontMetricsF metrics(font());
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        if (part.text.isEmpty()) continue;
        const double textWidth = metrics.horizontalAdvance(part.text);
        double left = 0, right = 0;
        if (!part.anchor.empty()) {
            const QRectF s = span(part.anchor);
            left = s.left();
            right = s.right();
        } else {
            // The room between the controls to the right and to the left of this piece;
            // the first and last pieces lean on their one neighbour.
            const Part* before = i > 0 ? &m_parts[i - 1] : nullptr;
            const Part* after = i + 1 < m_parts.size() ? &m_parts[i + 1] : nullptr;
            right = before ? span(before->anchor).left() - gap : width();
            left = after ? span(after->anchor).right() + gap : 0;
            if (!before && after) right = std::min(right, left + textWidth);
            if (before && !after) left = std::max(left, right - textWidth);
        }
        const double room = std::max(1.0, right - left);
        const double scaleX = part.anchor.empty() ? std::clamp(room / textWidth, narrowest, 1.0) : room / textWidth;
        const double drawn = textWidth * scaleX;
        const double centre = (left + right) / 2;
        placed.push_back({part.text, QRectF(centre - drawn / 2, 0, drawn, height()), scaleX});
    }
    return placed;
}

std::vector<QRectF> FormulaLabel::pieceRects() const {
    std::vector<QRectF> rects;
    for (const Placed& p : layout()) rects.push_back(p.rect);
    return rects;
}

void FormulaLabel::paintEvent(QPaintEvent* event) {
    if (m_parts.empty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setLayoutDirection(Qt::RightToLeft);
    for (const Placed& p : layout()) {
        painter.save();
        painter.translate(p.rect.left(), 0);
        painter.scale(p.scaleX, 1);
        painter.drawText(QRectF(0, 0, p.rect.width() / p.scaleX, p.rect.height()),
                         Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, p.text);
        painter.restore();
    }
}

}  // namespace korvesta
