// The window tests run on Qt's offscreen platform, with the application set
// up as the program sets it up.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korvesta::configureApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
