#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace korvesta::test {

// The window a test waits for: the open popup menu, else the active modal dialog.
inline QWidget* openDialog() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

// The active modal dialog of type D, else a shown one of owner's children.
template <class D>
std::function<QWidget*()> shown(const QWidget& owner) {
    return [&owner]() -> QWidget* {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) return dialog;
        return owner.findChild<D*>();
    };
}

// Hands the windows that come up while an action runs to the test, one step
// for each, in order. A window counts once from the moment it shows until it
// is closed or destroyed; what find gives is looked for every 10 ms, and in
// each local event loop of a dialog or of a running operation.
class DialogScript {
public:
    using Step = std::function<void(QWidget*)>;
    using Finder = std::function<QWidget*()>;
    explicit DialogScript(std::deque<Step> steps, Finder find = openDialog)
        : m_steps(std::move(steps)), m_find(std::move(find)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
        m_poll.start(10);
    }
    // Hands every window that shows to the same step, for as long as the script lives.
    struct EveryOne {};
    DialogScript(EveryOne, Step step, Finder find = openDialog) : DialogScript({std::move(step)}, std::move(find)) {
        m_repeat = true;
    }

    // Looks at once, where a window that is not modal may have opened since.
    void look() {
        QWidget* window = m_find();
        if (!window || !window->isVisible()) {
            m_last = nullptr;
            return;
        }
        if (window == m_last || m_steps.empty()) return;
        m_last = window;  // a window made where the last one was destroyed is another
        ++m_handled;
        const Step step = m_repeat ? m_steps.front() : std::move(m_steps.front());
        if (!m_repeat) m_steps.pop_front();
        step(window);
    }
    // Whether every step has had its window.
    [[nodiscard]] bool done() const { return !m_repeat && m_steps.empty(); }
    // How many windows the steps have had.
    [[nodiscard]] int handled() const { return m_handled; }

private:
    std::deque<Step> m_steps;
    Finder m_find;
    bool m_repeat = false;
    int m_handled = 0;
    QPointer<QWidget> m_last;
    QTimer m_poll;
};

}  // namespace korvesta::test
