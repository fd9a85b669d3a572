// The window tests run on Qt's offscreen platform, with the application set
// up as the program sets it up, on a screen of 1280 by 800 pixels, room
// enough for the window's designed place; KORVESTA_TEST_SCREEN ("1024x600")
// sets another size. A second screen of the same size, at twice the pixel
// ratio, lies to its right, and a third, at one and a half times, right of that.
// What the program remembers goes to a configuration folder of the run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "ui/window/main_window.h"

int main(int argc, char** argv) {
    const QList<QByteArray> size = qEnvironmentVariable("KORVESTA_TEST_SCREEN", "1280x800").toLatin1().split('x');
    QTemporaryFile screens;
    if (size.size() != 2 || !screens.open()) return 2;
    const QByteArray extent = R"("width": )" + size[0] + R"(, "height": )" + size[1];
    const QByteArray third = QByteArray::number(2 * size[0].toInt());
    screens.write(R"({"screens": [{"name": "screen", )" + extent + R"(}, {"name": "sharp", "x": )" + size[0] + ", " +
                  extent + R"(, "dpr": 2}, {"name": "soft", "x": )" + third + ", " + extent + R"(, "dpr": 1.5}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    // The settings and the kept sessions of each test run are its own.
    const QTemporaryDir config, state;
    if (!config.isValid() || !state.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication app(argc, argv);
    korvesta::configureApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
