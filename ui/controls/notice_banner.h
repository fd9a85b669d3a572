#pragma once

#include <QLabel>
#include <QTimer>

namespace korvesta {

// A short notice at the top of the free drawing area, beside the panel, for a
// few seconds. It stands in front of the canvas and is no part of the picture;
// it takes no input and no focus, and assistive tools are told of each notice.
class NoticeBanner : public QLabel {
public:
    // panel: the control panel, whose right edge the free area starts from.
    NoticeBanner(QWidget& panel, QWidget* parent);

    void showNotice(const QString& text, int time = showTime);

    // How long a notice stays, and a brief one, in milliseconds.
    static constexpr int showTime = 8000;
    static constexpr int briefTime = 3000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QWidget& m_panel;
    QTimer m_hideTimer;
};

}  // namespace korvesta
