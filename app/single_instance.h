#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

namespace korvesta {

// Which display a window platform shows on, as a name fit for a file: the X
// display without its screen (":0" for ":0.1"), or the Wayland socket. None
// for a platform that shows on no shared display (offscreen, VNC, ...).
[[nodiscard]] std::optional<QString> displayKey(const QString& platform, const QString& x11Display,
                                                const QString& waylandDisplay);

// One window for each user and display. The first launch on a display holds a
// lock and listens on a local socket beside it, in the user's runtime folder;
// a later launch asks it over the socket to bring its window forward, and
// ends once it is answered. The lock names the process that holds it, so a
// lock or socket left behind by a killed instance is taken over by the next
// launch, as is a lock that names no process at all; of two launches at the
// same moment one takes the lock and the other waits for it to listen.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The most connections answered at once; one more is closed at once, so
    // that connections left open cannot use up the files this process may open.
    static constexpr int maxConnections = 16;

    // For the display of key, in folder (the user's runtime folder). A
    // connection that sends no full request within idleLimit is dropped.
    SingleInstance(const QString& folder, const QString& key,
                   std::chrono::milliseconds idleLimit = std::chrono::seconds(1));

    // Whether a running instance on this display answered the request to come
    // forward, in which case this process ends; else this one is the first and
    // listens for later launches. startupToken is the desktop's token for
    // bringing a window forward (XDG_ACTIVATION_TOKEN), passed on.
    [[nodiscard]] bool forwardToRunning(const QByteArray& startupToken);

    // The socket's path, for the tests.
    [[nodiscard]] QString socketPath() const { return m_socketPath; }

signals:
    // A later launch asked for the window, with its startup token (maybe empty).
    void comeForward(const QByteArray& startupToken);

private:
    [[nodiscard]] bool askRunning(const QByteArray& startupToken) const;
    [[nodiscard]] bool takeNamelessLock();
    void listen();
    void answer();

    QString m_socketPath;
    QLockFile m_lock;
    std::chrono::milliseconds m_idleLimit;
    // Connections being answered, at most maxConnections.
    int m_open = 0;
    QLocalServer m_server;
};

}  // namespace korvesta
