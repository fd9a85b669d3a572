#pragma once

#include <QLabel>
#include <vector>

namespace korvesta {

// A label whose text is set around the boxes standing in it, so that each box
// stands at its place in the written formula whatever the font's glyph widths.
// text() stays the whole caption; its accessible name is the formula as it
// reads, with the names of its boxes in their places.
class FormulaLabel : public QLabel {
    Q_OBJECT

public:
    struct Part {
        QString text;                  // empty for a control
        std::vector<QWidget*> anchor;  // where the control stands, or what a piece spans
    };

    FormulaLabel(const QString& caption, QWidget* parent);
    void setParts(std::vector<Part> parts);

    // Each piece's rectangle in this label, as last painted, right to left.
    [[nodiscard]] std::vector<QRectF> pieceRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QString text;
        QRectF rect;    // where it is drawn
        double scaleX;  // below 1 where the room is narrower than the text
    };
    [[nodiscard]] std::vector<Placed> layout() const;
    [[nodiscard]] QRectF span(const std::vector<QWidget*>& anchor) const;
    [[nodiscard]] QString readable() const;

    std::vector<Part> m_parts;
};

}  // namespace korvesta
