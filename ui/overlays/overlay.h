#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace korvesta {

class LabelPlaces;
class MainWindow;

// A transparent widget over the free drawing area of the window, in front of
// the canvas and behind the panel, that takes no input and no focus and is never
// part of the retained picture. It keeps to the free area as the canvas
// changes size, paints again when the picture's mapping changes, and hides
// while it has nothing to show; its labels' places go with it. A subclass says
// what it shows and paints it.
class Overlay : public QWidget {
    Q_OBJECT

public:
    // name: the object's name; shown: what assistive tools call it.
    Overlay(MainWindow& window, const QString& name, const QString& shown);

    // Puts widget, a child of window, under the panel, or under whatever of the
    // window the panel stands in.
    static void stackUnderPanel(QWidget& widget, MainWindow& window);

protected:
    // Whether there is anything to show now.
    [[nodiscard]] virtual bool shows() const = 0;
    // Paints with painter, whose origin is the free area's top left corner and
    // whose unit a logical pixel.
    virtual void paint(QPainter& painter) = 0;
    // Shows it or hides it as shows() says, and paints it again.
    void refresh();
    // Called once it is placed over the free area anew.
    virtual void placed() {}
    // The labels of the others, and holds its own, in its own coordinates: what
    // it writes in boxes over the picture, which the other labels keep clear of.
    [[nodiscard]] std::vector<QRect> othersLabels() const;
    void holdLabels(const std::vector<QRect>& labels);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) final;
    void hideEvent(QHideEvent* event) override;

    // The window's canvas, whose events it watches, as kept: while the window is
    // destroyed, it is no window any more.
    [[nodiscard]] const QObject* canvas() const { return m_canvas; }

    MainWindow& m_window;

private:
    void place();

    const QObject* m_canvas;
    QPointer<LabelPlaces> m_places;  // gone first while the window is destroyed
};

}  // namespace korvesta
