#include "app/window_host.h"

#include <QTimer>

#include "ui/features/features.h"
#include "ui/features/picture_actions.h"
#include "ui/output/session_keeper.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

std::unique_ptr<MainWindow> builtWindow() {
    auto window = std::make_unique<MainWindow>();
    addFeatures(*window);
    new SessionKeeper(*window);
    return window;
}

}  // namespace

WindowHost::WindowHost() : m_window(builtWindow()) { attach(); }

WindowHost::~WindowHost() {
    // A window replaced just before the program ends is not left to the event loop.
    delete m_leaving.data();
}

void WindowHost::attach() {
    if (auto* actions = m_window->findChild<PictureActions*>())
        connect(actions, &PictureActions::languageChanged, this, &WindowHost::rebuild);
}

void WindowHost::rebuild() {
    // The choice comes from inside the old window's menu: the window is built
    // again once that has returned, and after a Draw that may have begun since.
    QTimer::singleShot(0, this, [this] { m_window->whenFree([this] { replace(); }); });
}

void WindowHost::replace() {
    MainWindow* old = m_window.get();
    // What the old window holds is kept before the new one keeps its own.
    if (auto* keeper = old->findChild<SessionKeeper*>()) keeper->keepNow();
    std::unique_ptr<MainWindow> fresh = builtWindow();
    fresh->restoreGeometry(old->saveGeometry());
    fresh->setWindowState(old->windowState());
    // Shown first, as a lesson named at start is opened: the picture is drawn at the canvas's size.
    if (old->isVisible()) {
        fresh->show();
        fresh->raise();
        fresh->activateWindow();
    }
    fresh->takeOver(*old);
    // The old window goes once its menu and whatever runs for it have returned;
    // hidden first, so that it takes no more input.
    old->hide();
    old->deleteLater();
    m_leaving = old;
    (void)m_window.release();
    m_window = std::move(fresh);
    attach();
}

}  // namespace korvesta
