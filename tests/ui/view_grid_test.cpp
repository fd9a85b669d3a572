// The grid that fills the view: over the picture at any zoom and move while it
// is switched on and the grid is drawn, lying on the drawn grid, behind the
// numbers of the axes, and kept between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <cmath>

#include "tests/ui/window_fixture.h"
#include "ui/menu/user_settings.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/overlays/view_grid.h"
#include "ui/window/camera_control.h"

namespace korvesta {
namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb line = qRgb(191, 191, 191);  // black at a quarter over white

class ViewGridTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QTest::mouseMove(control("Picture1"), QPoint(5, 5));  // the readout hidden
        grid = window.findChild<ViewGrid*>();
        ASSERT_NE(grid, nullptr);
    }

    // The free area as the window shows it, overlays and all, and as the canvas holds it.
    QImage shown() { return window.grab(window.freeArea()).toImage().convertToFormat(QImage::Format_RGB32); }
    QImage picture() { return window.canvas().picture(window.freeArea()).convertToFormat(QImage::Format_RGB32); }
    // What is shown at user (x, y) in the view in force, under the camera.
    QRgb shownAt(const QImage& image, double x, double y) {
        const QPointF p = window.canvas().pixelAt({x, y}) - QPointF(window.freeArea().topLeft());
        return image.pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }

    ViewGrid* grid = nullptr;
};

TEST_F(ViewGridTest, ItFillsAViewZoomedOutOrMovedAndLiesOnTheDrawnGrid) {
    grid->switchOn(true);
    click("Command3");  // the grid, over the designed square
    ASSERT_TRUE(grid->isVisible());
    // In the designed view it lies exactly on the drawn lines, one a unit apart;
    // the rows go on across the one column left of x = -5, where the drawn grid starts.
    EXPECT_EQ(grid->lines().columns.size(), 10u);
    EXPECT_EQ(grid->lines().rows.size(), 10u);
    const QRect right(1, 0, window.freeArea().width() - 1, window.freeArea().height());
    EXPECT_EQ(shown().copy(right), picture().copy(right));
    for (const int row : grid->lines().rows) EXPECT_EQ(shown().pixel(0, row), line) << row;

    window.camera().zoomOut();  // x and y from -10 to 10, the drawn square in the middle
    const QImage zoomed = shown();
    EXPECT_EQ(shownAt(zoomed, 8, 1), line);  // beyond the square, at the step of the numbers: 2
    EXPECT_EQ(shownAt(zoomed, 1, -8), line);
    EXPECT_EQ(shownAt(zoomed, 8, 8), line);  // no darker where two lines cross
    EXPECT_EQ(shownAt(zoomed, 7, 7), white);
    EXPECT_EQ(shownAt(zoomed, 1, 1.5), qRgb(0, 0, 0));  // the drawn grid, a unit apart inside the square

    // Moved anywhere, the lines stand evenly across the whole free area.
    window.camera().setView(0.3, QPointF(1234.5, -678.9));
    const QRect free = window.freeArea();
    const ViewGrid::Lines moved = grid->lines();
    for (const auto& [at, from, to] :
         {std::tuple{moved.columns, free.left(), free.right()}, std::tuple{moved.rows, free.top(), free.bottom()}}) {
        ASSERT_GE(at.size(), 3u);
        const int spacing = at[1] - at[0];
        EXPECT_GE(spacing, static_cast<int>(minSpacing) - 1);
        for (std::size_t i = 1; i < at.size(); ++i) EXPECT_LE(std::abs(at[i] - at[i - 1] - spacing), 1);
        EXPECT_LE(at.front() - from, spacing);
        EXPECT_LE(to - at.back(), spacing);
    }
    grid->switchOn(false);
}

TEST_F(ViewGridTest, OffOrWithoutTheGridItAddsNothing) {
    window.camera().zoomOut();
    click("Command3");
    ASSERT_FALSE(grid->switchedOn());  // as the window starts
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(shown(), picture());
    click("Command3");  // the grid erased
    grid->switchOn(true);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(grid->lines().columns.empty());
    EXPECT_EQ(shown(), picture());
    grid->switchOn(false);
}

TEST_F(ViewGridTest, TheNumbersOfTheAxesStandInFrontOfIt) {
    grid->switchOn(true);
    click("Command3");
    click("Command4");
    window.camera().zoomOut();
    const QImage image = shown();
    // The label of 8 on the horizontal axis stands across the line at x = 8, on the back colour.
    const AxisNumbers numbers = axisNumbersOf(window);
    const auto eight = std::ranges::find_if(
        numbers.labels, [](const AxisLabel& l) { return l.kind == LabelKind::xNumber && l.value == 8; });
    ASSERT_NE(eight, numbers.labels.end());
    const int column = static_cast<int>(std::floor(window.canvas().pixelAt({8, 0}).x()));
    ASSERT_GT(eight->box.right, column);
    ASSERT_LE(eight->box.left, column);
    // Above the digit, inside the room of its text, and below the label.
    EXPECT_EQ(image.pixel(column - window.freeArea().left(), static_cast<int>(eight->box.top) + 4), white);
    EXPECT_EQ(image.pixel(column - window.freeArea().left(), static_cast<int>(eight->box.bottom) + 2), line);
    grid->switchOn(false);
}

TEST_F(ViewGridTest, TheMenuSwitchIsKeptForTheNextWindow) {
    auto* action = window.canvas().findChild<QAction*>(QStringLiteral("fillingGridSwitch"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(window.canvas().actions().contains(action));
    EXPECT_EQ(action->text(), QStringLiteral("شبكة تملأ العرض"));
    action->trigger();
    EXPECT_TRUE(grid->switchedOn());
    EXPECT_TRUE(UserSettings::fillingGrid());
    {
        MainWindow next;
        addFeatures(next);
        EXPECT_TRUE(next.findChild<ViewGrid*>()->switchedOn());
    }
    action->trigger();
    EXPECT_FALSE(UserSettings::fillingGrid());
    MainWindow next;
    addFeatures(next);
    EXPECT_FALSE(next.findChild<ViewGrid*>()->switchedOn());
}

}  // namespace
}  // namespace korvesta
