#include "ui/window/input_hold.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace korvesta {

InputHold::InputHold(QWidget& window) : QObject(&window), m_window(window) {}

InputHold::~InputHold() {
    if (m_holding) QCoreApplication::instance()->removeEventFilter(this);
}

void InputHold::begin() {
    m_holding = true;
    m_stopRequested = false;
    QCoreApplication::instance()->installEventFilter(this);
}

void InputHold::end() {
    QCoreApplication::instance()->removeEventFilter(this);
    m_holding = false;
    m_operationWindow = nullptr;
}

void InputHold::later(std::function<void()> command) {
    if (m_holding) m_waiting.push_back({nullptr, nullptr, std::move(command)});
    else command();
}

void InputHold::deliver() {
    if (m_delivering) return;  // an operation started by a waiting event: the outer loop goes on
    m_delivering = true;
    QPointer<QWidget> pressed;  // the control a waiting press went to takes its release
    while (!m_waiting.empty() && !m_holding) {
        const Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.command) next.command();
        else if (next.target) deliverFromSystem(next.target, next.event.get(), pressed);
    }
    m_delivering = false;
}

void InputHold::deliverFromSystem(QObject* target, QEvent* event, QPointer<QWidget>& pressed) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || target != m_window.windowHandle()) {
        QCoreApplication::sendEvent(target, event);
        return;
    }
    // A click from the window system goes to the control now under the point, as
    // a click on that control: a copy sent back to the window itself can be lost
    // against the pointer's later state.
    QWidget* control = pressed && mouse->type() == QEvent::MouseButtonRelease ? pressed.data() : nullptr;
    if (!control) control = m_window.childAt(mouse->position().toPoint());
    if (!control) control = &m_window;
    if (mouse->type() != QEvent::MouseButtonRelease) {
        pressed = control;
        // Qt gives the focus only on a press that comes from the window system.
        for (QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
    }
    QMouseEvent copy(mouse->type(), control->mapFrom(&m_window, mouse->position()), mouse->scenePosition(),
                     mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                     mouse->pointingDevice());
    QCoreApplication::sendEvent(control, &copy);
    // The window asks for a context menu on a right press, as Qt does on X11 and Wayland.
    if (copy.type() == QEvent::MouseButtonPress && copy.button() == Qt::RightButton) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, copy.position().toPoint(), copy.globalPosition().toPoint(),
                                  copy.modifiers());
        QCoreApplication::sendEvent(control, &request);
    }
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    if (!m_holding) return false;
    // Input from the window system reaches the window's QWindow before Qt picks
    // the control it is for; held there, it goes to the control under the
    // pointer or with the focus when it is delivered. Input sent to a control
    // directly is held for that control.
    const bool fromSystem = watched == m_window.windowHandle();
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool toWindow = fromSystem || (widget && (widget == &m_window || m_window.isAncestorOf(widget)));
    const bool toOperation =
        widget && m_operationWindow && (widget == m_operationWindow || m_operationWindow->isAncestorOf(widget));
    if (!toWindow && !toOperation) return false;
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress ||
                       event->type() == QEvent::KeyRelease;
    if (isKey && toWindow && m_exitCommand &&
        m_exitKeys.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        if (event->type() == QEvent::KeyPress) m_exitCommand();
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken here, a key that is a shortcut comes as a key press, which waits
        // and triggers the shortcut when it is delivered.
        if (!toWindow) return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress) m_stopRequested = true;
            return true;
        }
        if (!toWindow) return false;  // the operation's window works as usual
        const QWidget* target = fromSystem ? m_window.focusWidget() : widget;
        if (key == Qt::Key_Space && target && target == m_exit) return false;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        if (!toWindow) return false;
        const QWidget* target =
            fromSystem ? m_window.childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) : widget;
        if (target && target == m_exit) return false;
        break;
    }
    case QEvent::MouseMove:  // a drag waits; plain movement only hovers
        if (!toWindow || static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) return false;
        break;
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        if (!toWindow) return false;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:  // a drop cannot wait: it is refused
        if (!toWindow) return false;
        event->ignore();
        return true;
    default: return false;
    }
    m_waiting.push_back({watched, std::unique_ptr<QEvent>(event->clone()), {}});
    return true;
}

}  // namespace korvesta
