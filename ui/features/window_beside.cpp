#include "ui/features/window_beside.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace korvesta {

namespace {

constexpr int narrowest = 420;  // pixels across, for the Arabic text and its tables to stay legible

}  // namespace

void placeBeside(QWidget& window, const QWidget& main, const QRect& keep) {
    const QScreen* screen = main.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // The frame the window system adds to a window, as main has it.
    const QSize decoration = main.frameGeometry().size() - main.geometry().size();
    const int wanted = window.width() + decoration.width();
    const int right = room.right() - keep.right(), left = keep.left() - room.left();
    int x = 0;
    if (std::max(right, left) >= narrowest) {
        const int across = std::min(wanted, std::max(right, left));
        window.resize(across - decoration.width(), window.height());
        x = right >= left ? keep.right() + 1 : keep.left() - across;
    } else {
        // Either edge of the screen; the one that leaves more of keep in sight.
        const int atLeft = room.left(), atRight = room.right() + 1 - wanted;
        const auto hidden = [&](int from) { return QRect(from, keep.top(), wanted, 1).intersected(keep).width(); };
        x = hidden(atLeft) <= hidden(atRight) ? atLeft : atRight;
    }
    const int height = window.height() + decoration.height();
    const int y = std::clamp(main.frameGeometry().top(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
    window.move(x, y);
}

}  // namespace korvesta
