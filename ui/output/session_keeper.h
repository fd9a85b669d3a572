#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

namespace korvesta {

class MainWindow;
class RenderThread;

// Keeps what the window holds, as a lesson, in the user's state folder
// ($XDG_STATE_HOME/korvesta, else ~/.local/state/korvesta) after every change:
// each operation, undo and redo, each edit of a box, each move of the camera.
// It is written on a thread of its own, whole or not at all, so that a run
// killed at any moment leaves the last change kept or the one before it. The
// window's ending keeps what is left to keep at once. The next run starts
// as designed and brings the kept session back when asked (previousSession).
class SessionKeeper : public QObject {
    Q_OBJECT

public:
    explicit SessionKeeper(MainWindow& window);
    ~SessionKeeper() override;

    // The folder of the sessions, the file the running program keeps, and the
    // one that the run before it kept.
    [[nodiscard]] static QString folder();
    [[nodiscard]] static QString currentSession();
    [[nodiscard]] static QString previousSession();
    // Once, as a run starts: the session of the run before becomes the one to
    // bring back, unless that run kept none.
    static void startRun();

    // Writes what the window holds now, on this thread, once what was handed to
    // the writer is written; for the program's end.
    void keepNow();

private:
    void changed();
    void hand(QByteArray lesson);

    MainWindow& m_window;
    bool m_waiting = false;                     // a write waits for the event loop
    std::mutex m_mutex;                         // the writes, one after another, the newest last
    std::uint64_t m_handed = 0, m_written = 0;  // guarded by m_mutex
    QByteArray m_newest;                        // the last handed, likewise
    std::unique_ptr<RenderThread> m_writer;
};

}  // namespace korvesta
