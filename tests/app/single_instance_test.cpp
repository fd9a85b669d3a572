// The key that names a display in the socket's name: one for each display,
// whatever screen of it is named, and none where there is no shared display;
// and launches on one display, each in a thread of its own, as separate
// processes would be: a later one hands over only when it is answered, a lock
// left naming no process is taken over, idle connections do not keep a launch
// from being answered.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

#include "app/single_instance.h"

namespace korvesta {
namespace {

using namespace std::chrono_literals;

TEST(DisplayKeyTest, NamesTheDisplayWithoutItsScreen) {
    const struct {
        const char* platform;
        const char* x11;
        const char* wayland;
        std::optional<QString> key;
    } cases[] = {
        {"xcb", ":0", "", "x11-:0"},
        {"xcb", ":0.1", "", "x11-:0"},
        {"xcb", ":10", "", "x11-:10"},
        {"xcb", "localhost:10.0", "", "x11-localhost:10"},
        {"xcb", "", "", std::nullopt},
        {"xcb", "nonsense", "", std::nullopt},
        {"wayland", ":0", "wayland-1", "wayland-wayland-1"},
        {"wayland", "", "", "wayland-wayland-0"},
        {"wayland-egl", "", "/run/user/1000/w", "wayland-/run/user/1000/w"},
        {"offscreen", ":0", "wayland-0", std::nullopt},
        {"vnc", ":0", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayKey(c.platform, c.x11, c.wayland), c.key) << c.platform << " " << c.x11 << " " << c.wayland;
}

// The socket of a display lies in the folder given, under a name that holds the
// user and fits a socket's path however long the display's name.
TEST(SingleInstanceTest, SocketNamesTheUserAndTheDisplay) {
    const SingleInstance x11("/run/user/1000", "x11-:0");
    EXPECT_TRUE(x11.socketPath().startsWith("/run/user/1000/korvesta-"));
    EXPECT_TRUE(x11.socketPath().endsWith("-x11-:0")) << x11.socketPath().toStdString();
    EXPECT_TRUE(x11.socketPath().contains(QStringLiteral("-%1-").arg(::getuid())));
    const SingleInstance other("/run/user/1000", "x11-:1");
    EXPECT_NE(other.socketPath(), x11.socketPath());
    const QString longName = "wayland-/" + QString(200, 'w');
    const SingleInstance wayland("/run/user/1000", longName);
    EXPECT_LT(wayland.socketPath().toUtf8().size(), 108);
    EXPECT_NE(wayland.socketPath(), SingleInstance("/run/user/1000", longName + "2").socketPath());
}

// Connections need an application; one serves every test.
void makeApplication() {
    static int argc = 1;
    static char name[] = "single_instance_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// Runs this thread's events until done() holds, or a generous while has
// passed so that a fault fails the test rather than hangs it; whether it held.
bool runUntil(const std::function<bool()>& done) {
    const QDeadlineTimer enough(20s);
    while (!done() && !enough.hasExpired()) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return done();
}

bool connected(const QLocalSocket& socket) { return socket.state() == QLocalSocket::ConnectedState; }

struct Launch {
    bool handedOver = false;
    // Whether its socket takes a connection once it is done: where nothing
    // else listens, whether it went on to listen for later launches itself.
    bool listens = false;
};

// A later launch, in a thread of its own, while this thread answers it.
Launch launch(const QString& folder, const QString& key, const QByteArray& token = {}) {
    Launch result;
    const std::unique_ptr<QThread> later(QThread::create([&] {
        SingleInstance instance(folder, key);
        result.handedOver = instance.forwardToRunning(token);
        QLocalSocket probe;
        probe.connectToServer(instance.socketPath());
        result.listens = probe.waitForConnected(1000);
    }));
    later->start();
    runUntil([&] { return later->isFinished(); });
    later->wait();
    return result;
}

class SingleInstanceLaunchTest : public ::testing::Test {
protected:
    SingleInstanceLaunchTest() { makeApplication(); }

    // Connections to the socket that send nothing, or half a request.
    std::vector<std::unique_ptr<QLocalSocket>> connectIdle(int count) const {
        std::vector<std::unique_ptr<QLocalSocket>> sockets;
        for (int i = 0; i < count; ++i) {
            auto& socket = sockets.emplace_back(std::make_unique<QLocalSocket>());
            socket->connectToServer(socketPath());
            EXPECT_TRUE(socket->waitForConnected(2000)) << i;
            if (i % 2 != 0) {
                socket->write("come-for");
                socket->flush();
            }
        }
        return sockets;
    }

    QString socketPath() const { return SingleInstance(m_folder.path(), key).socketPath(); }
    QString lockPath() const { return socketPath() + ".lock"; }

    QTemporaryDir m_folder;
    const QString key = QStringLiteral("x11-:7");
};

// An instance killed after it took the request, before it answered: the launch
// that asked must not end, but take the lock the killed one held and listen.
TEST_F(SingleInstanceLaunchTest, LaunchThatIsNotAnsweredIsNotHandedOver) {
    auto holder = std::make_unique<QLockFile>(lockPath());
    ASSERT_TRUE(holder->tryLock(0));
    QLocalServer killed;
    ASSERT_TRUE(killed.listen(socketPath()));
    bool asked = false;
    QObject::connect(&killed, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = killed.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [&, socket] {
            if (!socket->canReadLine()) return;
            asked = true;
            socket->abort();
            killed.close();
            holder.reset();
        });
    });
    const Launch later = launch(m_folder.path(), key);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(later.handedOver);
    EXPECT_TRUE(later.listens);
}

// A lock file whose maker ended before it wrote its name, or that holds
// something else, is taken over at once; a lock whose process runs is never
// taken, however old.
TEST_F(SingleInstanceLaunchTest, TakesOverALockThatNamesNoProcess) {
    const struct {
        const char* contents;
        bool taken;
    } cases[] = {
        {"", true},
        {"\n\n\n", true},
        {"not a process\nkorvesta\nhost\n", true},
        {nullptr, false},  // held by this process
    };
    for (const auto& c : cases) {
        QLockFile holder(lockPath());
        QFile lock(lockPath());
        if (c.contents) {
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            lock.write(c.contents);
            lock.flush();
        } else {
            ASSERT_TRUE(holder.tryLock(0));
            ASSERT_TRUE(lock.open(QIODevice::Append));
        }
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lock.close();

        SingleInstance later(m_folder.path(), key);
        EXPECT_FALSE(later.forwardToRunning({})) << c.contents;
        QLocalSocket probe;
        probe.connectToServer(later.socketPath());
        EXPECT_EQ(probe.waitForConnected(1000), c.taken) << (c.contents ? c.contents : "held");
        qint64 pid = 0;
        QString host;
        QString application;
        EXPECT_TRUE(QLockFile(lockPath()).getLockInfo(&pid, &host, &application));
        EXPECT_EQ(pid, ::getpid());
    }
}

// Connections that never send a request are dropped, so a launch made while
// they are open is still answered, with its startup token.
TEST_F(SingleInstanceLaunchTest, DropsIdleConnectionsAndAnswersALaunch) {
    SingleInstance running(m_folder.path(), key);
    ASSERT_FALSE(running.forwardToRunning({}));
    QByteArray heard;
    QObject::connect(&running, &SingleInstance::comeForward, [&](const QByteArray& token) { heard = token; });
    const auto idle = connectIdle(2 * SingleInstance::maxConnections);

    const Launch later = launch(m_folder.path(), key, "token-1");
    EXPECT_TRUE(later.handedOver);
    EXPECT_EQ(heard, "token-1");
    EXPECT_TRUE(runUntil([&] { return std::ranges::none_of(idle, [](const auto& s) { return connected(*s); }); }));
}

// However long a connection may stay, one beyond the cap is closed at once,
// and a place given up is taken by the next launch.
TEST_F(SingleInstanceLaunchTest, ClosesAConnectionBeyondTheCap) {
    SingleInstance running(m_folder.path(), key, 1h);
    ASSERT_FALSE(running.forwardToRunning({}));
    const auto idle = connectIdle(SingleInstance::maxConnections + 1);
    ASSERT_TRUE(runUntil([&] { return !connected(*idle.back()); }));
    EXPECT_TRUE(std::ranges::all_of(idle.begin(), idle.end() - 1, [](const auto& s) { return connected(*s); }));

    idle.front()->abort();
    EXPECT_TRUE(launch(m_folder.path(), key).handedOver);
    EXPECT_TRUE(std::ranges::all_of(idle.begin() + 1, idle.end() - 1, [](const auto& s) { return connected(*s); }));
}

}  // namespace
}  // namespace korvesta
