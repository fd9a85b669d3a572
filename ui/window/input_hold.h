#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

class QEvent;
class QWidget;

namespace korvesta {

// The input a window is given while one of its operations runs: held back, and
// delivered in order once the operation has ended, as if it came then. Clicks
// and keys, shortcuts, context-menu requests, drags, the wheel and typed text wait; a drop,
// which cannot wait, is refused. Escape asks the operation to stop, and the exit
// control takes its clicks and Space at once, as the exit keys do. The windows of the operation itself
// (its progress) work as usual.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget& window);
    ~InputHold() override;

    // The control whose input is never held: it ends the program.
    void setExitControl(QWidget* control) { m_exit = control; }
    // The keys that end the program: pressed while the hold lasts, they run exit at once.
    void setExitKeys(QList<QKeySequence> keys, std::function<void()> exit) {
        m_exitKeys = std::move(keys);
        m_exitCommand = std::move(exit);
    }
    // A window of the running operation, which takes its own input; cleared as the hold ends.
    void setOperationWindow(QWidget* window) { m_operationWindow = window; }

    // Holds from now on, until end.
    void begin();
    void end();
    [[nodiscard]] bool holding() const { return m_holding; }
    // Whether Escape was pressed since the hold began.
    [[nodiscard]] bool stopRequested() const { return m_stopRequested; }

    // Runs command now, or, while the hold lasts, after the input before it.
    void later(std::function<void()> command);
    // Delivers what was held, in order; an operation that a delivered event runs
    // holds what comes after it, which this delivery then goes on with.
    void deliver();
    // Forgets what was held: the program ends.
    void discard() { m_waiting.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A copy of an event and its target, or a command that came without an event.
    struct Waiting {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
        std::function<void()> command;
    };
    void deliverFromSystem(QObject* target, QEvent* event, QPointer<QWidget>& pressed);

    QWidget& m_window;
    QPointer<QWidget> m_exit;
    QList<QKeySequence> m_exitKeys;
    std::function<void()> m_exitCommand;
    QPointer<QWidget> m_operationWindow;
    std::deque<Waiting> m_waiting;
    bool m_holding = false;
    bool m_stopRequested = false;
    bool m_delivering = false;
};

}  // namespace korvesta
