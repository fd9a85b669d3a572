#pragma once

#include <QFont>
#include <QLineEdit>

namespace korvesta {

// A coefficient or domain box. It never leaves its own rectangle, so that it
// covers no neighbour and a click lands on the control it is seen on. While it
// is edited it is an ordinary line edit, its text scrolling inside it, with the
// focus frame along its edge. Otherwise it paints its text itself so that what
// it shows is never a different number: the whole text, condensed or
// set smaller down to a legible size where it is too wide, and beyond that its
// beginning (the sign and the leading digits) followed by three dots drawn
// large enough to be seen. Its tooltip holds its description and its whole text.
// Ctrl+C with no text selected is left to the window, which copies its picture.
// A stepping box steps its value with the up and down arrow keys and the wheel
// (steppedText, stepFor). A box marked faulty shows a red frame and says why in
// its tooltip and accessible description.
class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    NumberBox(const QString& text, const QString& description, QWidget* parent);

    // What the box shows while it is not edited: its whole text, or its
    // beginning and an ellipsis ("…").
    [[nodiscard]] QString shownText() const;

    // Whether the arrow keys and the wheel step the value; a stepping box takes
    // the focus from the wheel, as a spin box does.
    void setStepping(bool on);
    // Marks the box as holding no number, with the reason; an empty reason clears the mark.
    void setFault(const QString& reason);
    [[nodiscard]] const QString& fault() const { return m_fault; }
    // The colour of the mark.
    static constexpr QRgb faultColor = 0xFFC00000;

    // The smallest size the text is set in, in points as the screen shows them,
    // and the narrowest it is condensed to.
    static constexpr double smallestPointSize = 7;
    static constexpr double narrowest = 0.7;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The ellipsis after a cut text, in whole pixels.
    struct Dots {
        int size = 0, gap = 0;
        [[nodiscard]] double width() const { return 3 * size + 3 * gap; }  // with the gap before the first
    };
    struct Fitted {
        QString text;  // the whole text, or its beginning
        QFont font;
        double scaleX;  // 1, or below where condensed
        Dots dots;      // none for the whole text
    };
    // The room for the text and how the text is set in it when not being edited.
    [[nodiscard]] QRectF room() const;
    [[nodiscard]] Fitted fitted() const;
    // Dots a few pixels large, or of a pixel each.
    [[nodiscard]] static Dots dotsFor(const QFont& font, bool small);
    void updateToolTip();
    void describe();
    // Steps the value count times, down for a negative count; a text that is not a number stays.
    void step(int count, Qt::KeyboardModifiers modifiers);
    void paintText(QPainter& painter);

    QString m_description;
    // Painted as a line edit: from the focus coming until it goes, other than to the box's own context menu.
    bool m_editing = false;
    bool m_stepping = false;
    int m_wheel = 0;  // the wheel's turn not yet stepped, in eighths of a degree
    QString m_fault;
};

}  // namespace korvesta
