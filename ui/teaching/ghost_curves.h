#pragma once

#include <QWidget>

class QAction;
class QPainter;

namespace korvesta {

class MainWindow;

// The previous curve of each family, kept faint for comparison: while the
// switch «إظهار المنحنى السابق» of the drawing area's context menu is on, the
// Draw of each family before its latest one since the last clear, made in the
// view in force, is painted again over it as a wide light band in its colour.
// A transparent widget over the free drawing area that takes no input, never
// part of the picture; the switch starts off.
class GhostCurves : public QWidget {
    Q_OBJECT

public:
    explicit GhostCurves(MainWindow& window);

    [[nodiscard]] bool switchedOn() const;
    void switchOn(bool on);
    // How many families show a previous curve now.
    [[nodiscard]] int shown() const;
    // Paints the bands with painter, whose origin is the free area's top left
    // corner and whose unit a logical pixel.
    void paintOn(QPainter& painter) const;

    static constexpr double bandWidth = 7;  // logical pixels
    static constexpr int bandAlpha = 70;    // of 255

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void place();

    MainWindow& m_window;
    QAction* m_switch = nullptr;
};

}  // namespace korvesta
