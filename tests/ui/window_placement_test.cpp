// Where the window opens: at its designed place where the screen has room,
// otherwise moved and, at need, shrunk into the screen's available area.
// Run on a screen of 1024 by 600 (KORVESTA_TEST_SCREEN); the test of scrolling
// also at twice the pixel ratio on 1920 by 1080, which the window sees as 960 by 540.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <set>
#include <string_view>
#include <vector>

#include "engine/families.h"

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

TEST(WindowPlacementTest, EveryControlCanBeScrolledIntoSightAndTakesAClickThere) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "the window lies inside the screen";
    auto* area = window.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(window.freeArea().left(), area->geometry().right() + 1) << "the bar stands beside the panel";
    // The controls that show whole and take a click where they show, at the top and after the wheel turned to the end.
    std::set<std::string_view> reached;
    int clickable = 0;
    const auto look = [&] {
        clickable = 0;
        for (const ControlSpec& entry : controls) {
            if (entry.kind != Kind::button && entry.kind != Kind::textBox) continue;
            ++clickable;
            QWidget* control = window.control(entry.name);
            const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
            if (window.rect().contains(shown) && window.childAt(shown.center()) == control) reached.insert(entry.name);
        }
    };
    look();
    QScrollBar* bar = area->verticalScrollBar();
    // The wheel turned over the panel, where no control takes it.
    const QPoint over(10, 10);
    for (int turn = 0; turn < 50 && bar->value() < bar->maximum(); ++turn) {
        QWheelEvent down(over, area->viewport()->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &down);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    look();
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(clickable));
    // The polynomial's colour and its Draw, clicked where they show now.
    const FamilySpec& polynomial = families[static_cast<std::size_t>(FamilyId::polynomial)];
    for (std::string_view name : {controlName(polynomial.colorButton), polynomial.drawButton}) {
        const QWidget* control = window.control(name);
        const QPoint centre = control->mapTo(&window, control->rect().center());
        QWidget* target = window.childAt(centre);
        ASSERT_EQ(target, control) << name;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, centre));
    }
    // Tab brings each control it gives the focus to into sight.
    for (std::size_t i = 0; i < tabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focused = QApplication::focusWidget();
        if (focused == window.control("Picture1")) continue;  // higher than the window
        EXPECT_TRUE(window.rect().contains(QRect(focused->mapTo(&window, QPoint(0, 0)), focused->size())))
            << focused->objectName().toStdString();
    }
    EXPECT_NE(window.state().polynomialColorIndex, PlotState{}.polynomialColorIndex);
    ASSERT_EQ(window.scene().draws().size(), 1u);
    EXPECT_EQ(window.scene().draws().front().family, static_cast<std::uint8_t>(FamilyId::polynomial));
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
