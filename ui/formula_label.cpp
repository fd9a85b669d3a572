#include "ui/formula_label.h"

#include <QPainter>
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
    update();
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
