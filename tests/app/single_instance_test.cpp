// The key that names a display in the socket's name: one for each display,
// whatever screen of it is named, and none where there is no shared display.
#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

#include "app/single_instance.h"

namespace korvesta {
namespace {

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

}  // namespace
}  // namespace korvesta
