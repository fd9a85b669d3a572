#pragma once

#include <QLabel>
#include <vector>

namespace korvesta {

// A label of the panel. It paints its caption by its glyphs' ink, so that no
// dot or tail is cut: centred (or at either end) and vertically centred in the
// label, condensed where it is too wide. A formula label is set around the
// boxes standing in it, so that each box stands at its place in the written
// formula whatever the font's glyph widths; its pieces share one baseline and
// keep clear of the label's ends, in a smaller size of the label's font where
// they would otherwise reach beyond the label. A formula reads right to left,
// or left to right where its boxes stand in that order. text() stays the whole caption; a formula
// label's accessible name is the formula as it reads, with the names of its
// boxes in their places, and any other label's its caption as it reads.
class FormulaLabel : public QLabel {
    Q_OBJECT

public:
    struct Part {
        QString text;                  // empty for a control
        std::vector<QWidget*> anchor;  // where the control stands, or what a piece spans
    };

    FormulaLabel(const QString& caption, QWidget* parent);
    // The pieces in the order the formula reads, in direction.
    void setParts(std::vector<Part> parts, Qt::LayoutDirection direction = Qt::RightToLeft);
    // The direction its caption, or its formula, reads in.
    void setDirection(Qt::LayoutDirection direction);

    // Each piece's ink in this label, as last painted, in the order the formula reads.
    [[nodiscard]] std::vector<QRectF> pieceRects() const;
    // Where the caption's glyphs leave ink, in this label.
    [[nodiscard]] QRectF inkRect() const;
    // How tall the caption's ink stands, in pixels.
    [[nodiscard]] double inkHeight() const;
    // A label lower than its caption's ink grows about its middle, with a pixel
    // to spare above and below, where the strips it gains meet none of others
    // and stay inside bounds, in its parent's coordinates; otherwise its caption
    // is set smaller.
    void growToHoldInk(const std::vector<QWidget*>& others, const QRect& bounds);

    // Pixels between a piece and the box or bar beside it, and between a piece and the label's ends.
    static constexpr double gap = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QString text;
        QFont font;
        QRectF ink;      // where its ink lies
        QPointF origin;  // where it is drawn from: the left end of its advance, on its baseline
        double scaleX;   // below 1 where the room is narrower than the text
        double scaleY;   // below 1 only where the label is lower than the text
    };
    [[nodiscard]] std::vector<Placed> layout() const;
    [[nodiscard]] std::vector<Placed> layoutCaption() const;
    [[nodiscard]] std::vector<Placed> layoutPieces() const;
    [[nodiscard]] std::vector<Placed> layoutPieces(const QFont& font) const;
    // Whether the ink of every piece lies inside the label.
    [[nodiscard]] bool fits(const std::vector<Placed>& placed) const;
    [[nodiscard]] double inkHeight(const QFont& font) const;
    [[nodiscard]] QRectF span(const std::vector<QWidget*>& anchor) const;
    [[nodiscard]] QString readable() const;

    std::vector<Part> m_parts;
    Qt::LayoutDirection m_direction = Qt::RightToLeft;
};

}  // namespace korvesta
