#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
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
// A lock's maker writes its name into the file right after making it; a lock
// that names no process this long after it was made was left by a process that
// ended in between.
constexpr qint64 namelessAfter = 1000;  // ms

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

SingleInstance::SingleInstance(const QString& folder, const QString& key, std::chrono::milliseconds idleLimit)
    : m_socketPath(QDir(folder).filePath(QStringLiteral("korvesta-%1-%2").arg(::getuid()).arg(fileNamePart(key)))),
      m_lock(m_socketPath + QStringLiteral(".lock")),
      m_idleLimit(idleLimit) {
    // Only a lock whose process has ended is stale, however long it was held
    // (or one that names no process: takeNamelessLock).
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
        if (takeNamelessLock()) continue;
        if (askRunning(startupToken)) return true;
        // The holder of the lock does not listen (yet): a window of its own
        // rather than none, once it has had time enough.
        if (deadline.hasExpired()) return false;
        QThread::msleep(retryAfter);
    }
}

bool SingleInstance::takeNamelessLock() {
    const auto namesNoProcess = [this] {
        const QFileInfo file(m_lock.fileName());
        qint64 pid = 0;
        QString host;
        QString application;
        if (!file.exists() || m_lock.getLockInfo(&pid, &host, &application)) return false;
        // However the clock was set since.
        return std::abs(file.lastModified().msecsTo(QDateTime::currentDateTime())) > namelessAfter;
    };
    if (!namesNoProcess()) return false;
    // One launch at a time removes it, and only after looking again, so that
    // none removes the lock another has just made in its place. The removal
    // itself fails while a process holds the lock.
    QLockFile removing(m_lock.fileName() + QStringLiteral(".rmlock"));
    return removing.tryLock(0) && namesNoProcess() && m_lock.removeStaleLockFile();
}

bool SingleInstance::askRunning(const QByteArray& startupToken) const {
    const QDeadlineTimer deadline(waitForAnswer);
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) return false;
    QByteArray line = request.toByteArray();
    if (!startupToken.isEmpty() && isToken(startupToken)) line += ' ' + startupToken;
    socket.write(line + '\n');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return false;
    while (socket.bytesAvailable() < answered.size() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    // Only the answer says the request was taken: an instance that was killed
    // before it answered, or that closed a connection too many, took nothing.
    return socket.read(answered.size()) == answered;
}

void SingleInstance::listen() {
    // What is left at the socket's place is a socket of an instance that ended
    // without removing it: the lock is this process's now.
    QLocalServer::removeServer(m_socketPath);
    m_server.listen(m_socketPath);
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        const auto drop = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        if (m_open >= maxConnections) {
            drop();
            continue;
        }
        ++m_open;
        // Counted off with the server as context: the server disconnects it
        // before it deletes the connections it still has, when this ends.
        connect(socket, &QObject::destroyed, &m_server, [this] { --m_open; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, drop);
        idle->start(m_idleLimit);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, idle, drop] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestRequest) drop();
                return;
            }
            idle->stop();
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
