#pragma once

#include <QFrame>
#include <QRect>

class QPainter;

namespace korvesta {

// The focus frame every control shows while it has the focus: a black line
// with a white line inside it, 2 pixels in all, along the inside of rect; one
// of the two lines stands out on any face and any backdrop.
void drawFocusFrame(QPainter& painter, const QRect& rect);

// The focus frame as a widget of its own, hidden until shown, that lets every
// click through: it stands in front of what its parent holds.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A picture box that shows the focus frame along the part of it that its
// window shows, in front of the pictures and labels it holds.
class FocusFramedPanel : public QFrame {
    Q_OBJECT

public:
    explicit FocusFramedPanel(QWidget* parent);

    // The part of the panel inside its window, in its own coordinates.
    [[nodiscard]] QRect visibleRect() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Follows the window's size, which decides how much of the panel shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusRing* m_ring;
};

}  // namespace korvesta
