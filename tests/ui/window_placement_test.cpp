// Where the window opens: at its designed place where the screen has room,
// otherwise moved and, at need, shrunk into the screen's available area.
// Run on a screen of 1024 by 600 (KORVESTA_TEST_SCREEN).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <vector>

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

TEST(WindowPlacementTest, OnASmallScreenTheWholeGridShowsWithItsBottomLine) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_LT(window.height(), 576) << "lower than designed";
    EXPECT_GE(window.height(), window.minimumHeight());
    QTest::mouseClick(qobject_cast<QPushButton*>(window.control("Command3")), Qt::LeftButton);
    // The grid's lines, eleven each way from -5 to 5, as rows and columns of the free area at least half black.
    const QRect free = window.freeArea();
    const QImage shown = window.canvas().picture(free);
    const auto black = [&](int x, int y) { return shown.pixel(x, y) == qRgb(0, 0, 0); };
    std::vector<double> rows, columns;
    for (int y = 0; y < shown.height(); ++y) {
        int n = 0;
        for (int x = 0; x < shown.width(); ++x) n += black(x, y);
        if (n > shown.width() / 2) rows.push_back(window.canvas().userAt(QPointF(free.left(), y + 0.5)).y());
    }
    for (int x = 0; x < shown.width(); ++x) {
        int n = 0;
        for (int y = 0; y < shown.height(); ++y) n += black(x, y);
        if (n > shown.height() / 2) columns.push_back(window.canvas().userAt(QPointF(free.left() + x + 0.5, 0)).x());
    }
    ASSERT_EQ(rows.size(), 11u);
    ASSERT_EQ(columns.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(rows[i], 5 - i, 0.02) << "the line of y = " << 5 - i;
        EXPECT_NEAR(columns[i], i - 5, 0.02) << "the line of x = " << i - 5;
    }
}

}  // namespace
}  // namespace korvesta
