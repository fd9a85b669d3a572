#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <unistd.h>

namespace korvesta {

namespace {

// What a later launch says, and what it hears back.
constexpr QByteArrayView request = "come-forward";
constexpr QByteArrayView answered = "ok\n";
// The longest request line read: the request, a space and a startup token.
constexpr qint64 longestRequest = 512;

// How long a later launch waits for the first one, which holds the lock, to
// listen (it may have started at the same moment), and for its answer.
constexpr int waitForListener = 5000;  // ms
constexpr int waitForAnswer = 2000;    // ms
constexpr int retryAfter = 50;         // ms

// A startup token as the desktop gives it: printable ASCII without spaces.
bool isToken(QByteArrayView token) {
    return token.size() <= 256 && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

QString fileNamePart(const QString& key) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.:-]"));
    QString part = key;
    part.replace(unsafe, QStringLiteral("_"));
    // A socket's path has room for 107 bytes; a long Wayland path is shortened to its digest.
    if (part.size() > 40)
        part = QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return part;
}

}  // namespace

std::optional<QString> displayKey(const QString& platform, const QString& x11Display, const QString& waylandDisplay) {
    if (platform == QLatin1String("xcb")) {
        static const QRegularExpression display(QStringLiteral("^(.*:\\d+)(\\.\\d+)?$"));
        const QRegularExpressionMatch match = display.match(x11Display);
        if (!match.hasMatch()) return std::nullopt;
        return QStringLiteral("x11-") + match.captured(1);
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("wayland-") + (waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay);
    return std::nullopt;
}

SingleInstance::SingleInstance(const QString& folder, const QString& key)
    : m_socketPath(QDir(folder).filePath(QStringLiteral("korvesta-%1-%2").arg(::getuid()).arg(fileNamePart(key)))),
      m_lock(m_socketPath + QStringLiteral(".lock")) {
    // Only a lock whose process has ended is stale, however long it was held.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

bool SingleInstance::forwardToRunning(const QByteArray& startupToken) {
    const QDeadlineTimer deadline(waitForListener);
    while (true) {
        if (m_lock.tryLock(0)) {
            listen();
            return false;
        }
        // A lock that cannot be made at all leaves this launch on its own.
        if (m_lock.error() != QLockFile::LockFailedError) return false;
        if (askRunning(startupToken)) return true;
        // The holder of the lock does not listen (yet): a window of its own
        // rather than none, once it has had time enough.
        if (deadline.hasExpired()) return false;
        QThread::msleep(retryAfter);
    }
}

bool SingleInstance::askRunning(const QByteArray& startupToken) const {
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(waitForAnswer)) return false;
    QByteArray line = request.toByteArray();
    if (!startupToken.isEmpty() && isToken(startupToken)) line += ' ' + startupToken;
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(waitForAnswer)) return false;
    // The running instance took the request once it answers; one that is busy
    // answers when it is free, and comes forward then.
    while (socket.bytesAvailable() < answered.size() && socket.waitForReadyRead(waitForAnswer)) {
    }
    return true;
}

void SingleInstance::listen() {
    // What is left at the socket's place is a socket of an instance that ended
    // without removing it: the lock is this process's now.
    QLocalServer::removeServer(m_socketPath);
    m_server.listen(m_socketPath);
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestRequest) socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(longestRequest).trimmed();
            const qsizetype space = line.indexOf(' ');
            const QByteArrayView word = QByteArrayView(line).first(space < 0 ? line.size() : space);
            if (word == request) {
                const QByteArray token = space < 0 ? QByteArray() : line.mid(space + 1);
                socket->write(answered.data(), answered.size());
                socket->flush();
                emit comeForward(isToken(token) ? token : QByteArray());
            }
            socket->disconnectFromServer();
        });
    }
}

}  // namespace korvesta
