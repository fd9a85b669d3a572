#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QTimer>

class QStatusBar;

namespace korvesta {

class LabelPlaces;

// A short notice in the free drawing area, beside the panel, where it covers the
// least of the picture and no other label: at the top or the bottom, or in one
// of the four corners.
// It stands in front of the canvas and is no part of the picture; it takes no
// input and no focus, and hides at the next key or button press in the window,
// or after a few seconds. Assistive tools are told of each notice, and of what
// is told to them alone, through a status object that takes no pixel.
class NoticeBanner : public QLabel {
public:
    // panel: the control panel, whose right edge the free area starts from;
    // places: the labels in front of parent's picture, where the notice takes its own.
    NoticeBanner(QWidget& panel, LabelPlaces& places, QWidget* parent);

    void showNotice(const QString& text, int time = showTime);
    // Tells assistive tools text, and shows nothing.
    void tell(const QString& text);

    // How long a notice stays, and a brief one, in milliseconds.
    static constexpr int showTime = 6000;
    static constexpr int briefTime = 3000;

    // The pixels of picture that differ from background.
    [[nodiscard]] static qsizetype inkIn(const QImage& picture, QRgb background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QWidget& m_panel;
    LabelPlaces& m_places;
    QStatusBar* m_status;  // what assistive tools read as the window's status
    QTimer m_hideTimer;
};

}  // namespace korvesta
