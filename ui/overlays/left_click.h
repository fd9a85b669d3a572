#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QPointF>
#include <optional>

namespace korvesta {

// Tells a left click on the canvas from a left drag, which moves the picture.
// Fed the canvas's mouse events, it gives the place where the button came up
// after a press that moved no more than a few pixels. It takes no event away.
class LeftClick {
public:
    static constexpr int slack = 3;  // pixels a click may move and stay one

    [[nodiscard]] std::optional<QPointF> clickedAt(const QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_pressedAt = mouse->position();
                m_moved = false;
            }
            return std::nullopt;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            if (m_pressedAt && (mouse->position() - *m_pressedAt).manhattanLength() > slack) m_moved = true;
            return std::nullopt;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !m_pressedAt) return std::nullopt;
            const bool click = !m_moved;
            m_pressedAt.reset();
            return click ? std::optional(mouse->position()) : std::nullopt;
        }
        // A double click is the camera's: back to the designed view.
        case QEvent::MouseButtonDblClick: m_pressedAt.reset(); return std::nullopt;
        default: return std::nullopt;
        }
    }

private:
    std::optional<QPointF> m_pressedAt;  // while the left button is held
    bool m_moved = false;
};

}  // namespace korvesta
