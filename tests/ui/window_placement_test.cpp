// Where the window opens: at its designed place where the screen has room,
// otherwise moved and, at need, shrunk into the screen's available area.
// Run on a screen of 1024 by 600 (KORVESTA_TEST_SCREEN).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ui/window/main_window.h"

namespace korvesta {
namespace {

TEST(WindowPlacementTest, OpensAtTheDesignedPlaceOrAsLittleMovedAsTheScreenAllows) {
    // The input of every case, the window's designed rectangle, written out:
    // each expected place is worked out by hand from it.
    const QRect designed(30, 107, 896, 576);
    const QMargins frame(4, 40, 4, 4);
    struct Case {
        const char* screen;
        QRect available;
        QRect expected;
    };
    for (const Case& c : {
             Case{"1280 by 800", {0, 0, 1280, 800}, designed},
             Case{"1024 by 768", {0, 0, 1024, 768}, designed},
             Case{"1024 by 768 with a 128 pixel panel below", {0, 0, 1024, 640}, {30, 60, 896, 576}},
             Case{"1024 by 600", {0, 0, 1024, 600}, {30, 40, 896, 556}},
             Case{"800 by 600", {0, 0, 800, 600}, {4, 40, 792, 556}},
             Case{"1280 by 800 with a 100 pixel panel above", {0, 100, 1280, 700}, {30, 140, 896, 576}},
         }) {
        EXPECT_EQ(placeWindow(designed, c.available, frame), c.expected) << c.screen;
    }
    EXPECT_EQ(placeWindow(designed, {0, 0, 1024, 600}, {}), QRect(30, 24, 896, 576)) << "without a frame";
}

TEST(WindowPlacementTest, OnASmallScreenEveryButtonOfThePanelCanBeReached) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen, QRect(0, 0, 1024, 600));
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "the window lies inside the screen";
    int buttons = 0;
    for (const ControlSpec& entry : controls) {
        if (entry.kind != Kind::button) continue;
        ++buttons;
        const QWidget* button = window.control(entry.name);
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(screen.contains(onScreen)) << entry.name;
        EXPECT_TRUE(window.geometry().contains(onScreen)) << entry.name;
    }
    EXPECT_EQ(buttons, 14);
}

}  // namespace
}  // namespace korvesta
