#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace korvesta {

class MainWindow;

// Owns the program's window with its features, and builds it again when
// another language is chosen in its menu: the texts of a window are read as it
// is built, so the new window speaks the language in full, in the direction
// it reads. The new one takes the old one's place on the screen and its
// lesson, the boxes, the colours, the state, the camera and the picture, and
// what can be undone and redone.
class WindowHost : public QObject {
    Q_OBJECT

public:
    // Builds the window, not shown yet, in the language in use.
    WindowHost();
    ~WindowHost() override;

    // The window of the moment; a reference to it holds until the window is built again.
    [[nodiscard]] MainWindow& window() const { return *m_window; }

    // Builds the window again in the language in use, once the running
    // operation has ended, in place of the one of the moment, which is deleted
    // once control is back in the event loop.
    void rebuild();

private:
    void attach();
    void replace();

    std::unique_ptr<MainWindow> m_window;
    QPointer<MainWindow> m_leaving;  // the window replaced, until it is deleted
};

}  // namespace korvesta
