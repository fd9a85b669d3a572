#include "ui/menu/window_beside.h"

#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/window/main_window.h"

namespace korvesta {

namespace {

constexpr int narrowest = 420;  // pixels across, for the Arabic text and its tables to stay legible

}  // namespace

void placeBeside(QWidget& window, const QWidget& main, const QRect& keep) {
    const QScreen* screen = main.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // The layout gives the window its minimum size now rather than when it shows.
    if (window.layout()) window.layout()->activate();
    // The frame the window system adds to a window, as main has it.
    const QSize decoration = main.frameGeometry().size() - main.geometry().size();
    const QSize wanted = (window.size() + decoration).boundedTo(room.size());
    const int legible = narrowest + decoration.width();
    // Beside main, on the side with more room, narrowed to it.
    const QRect whole = main.frameGeometry();
    const int right = room.right() - whole.right(), left = whole.left() - room.left();
    int across = wanted.width(), x = 0;
    if (std::max(right, left) >= legible) {
        across = std::min(across, std::max(right, left));
        x = right >= left ? whole.right() + 1 : whole.left() - across;
    } else if (keep.left() - whole.left() >= whole.right() - keep.right()) {
        // Over the rest of main beside keep, its panel, hiding no more of keep than a legible width needs.
        across = std::min(across, std::max(legible, keep.left() - room.left()));
        x = keep.left() - across;
    } else {
        across = std::min(across, std::max(legible, room.right() - keep.right()));
        x = keep.right() + 1;
    }
    window.resize(across - decoration.width(), wanted.height() - decoration.height());
    // Inside the screen, also where it keeps a minimum size larger than asked for, if it fits.
    const QSize framed = window.size() + decoration;
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - framed.width()));
    const int y =
        std::clamp(main.frameGeometry().top(), room.top(), std::max(room.top(), room.bottom() + 1 - framed.height()));
    window.move(x, y);
}

void placeBesidePicture(QWidget& window, MainWindow& main) {
    const QRect picture = main.freeArea();  // in the canvas's logical pixels
    placeBeside(window, main, QRect(main.canvas().mapToGlobal(picture.topLeft()), picture.size()));
}

}  // namespace korvesta
