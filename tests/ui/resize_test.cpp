// The window's drawing through a resize and through background colour changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "tests/ui/window_fixture.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

using WindowPictureTest = test::WindowTest;

TEST_F(WindowPictureTest, AxesDrawnAfterAResizeCrossAtTheOldVertex) {
    click("Command1");
    window.resize(1250, 900);
    QTRY_COMPARE(window.canvas().size(), QSize(1250, 900));
    click("Command4");
    for (double along : {-4.5, -2.5, 2.5, 4.5}) {
        EXPECT_EQ(plotted(along, 0), black) << "x axis at x = " << along;
        EXPECT_EQ(plotted(0, along), black) << "y axis at y = " << along;
    }
    EXPECT_EQ(plotted(2, 4), black) << "the parabola stays in place";
    EXPECT_EQ(plotted(7, 0), white) << "the axes span the designed view only";
    EXPECT_EQ(window.canvas().picture(window.canvas().rect()).size(), QSize(1250, 900));
}

TEST_F(WindowPictureTest, SixteenBackgroundPressesLeaveTheDrawingAsItWas) {
    click("Command1");
    click("Command4");
    const QRect view(QPoint(0, 0), window.canvas().viewSize());
    const QImage before = window.canvas().picture(view);
    for (int press = 0; press < 16; ++press) click("Command16");
    EXPECT_EQ(window.state().backColorIndex, 15);
    EXPECT_EQ(window.canvas().picture(view), before);
    EXPECT_EQ(plotted(2, 4), black);
}

TEST_F(WindowPictureTest, TheSceneDrawsTheWindowsPictureAgain) {
    for (const char* name : {"Command1", "Command3", "Command16", "Command16", "Command5", "Command4", "Command12",
                             "Command9", "Command3", "Command10", "Command2"})
        click(name);
    Canvas again(window.canvas().viewSize());
    window.scene().replay(again);
    const QRect designed(QPoint(0, 0), window.canvas().viewSize());
    EXPECT_EQ(again.picture(designed), window.canvas().picture(designed));
    click("Command7");
    click("Command2");
    Canvas cleared(window.canvas().viewSize());
    window.scene().replay(cleared);
    EXPECT_EQ(cleared.picture(designed), window.canvas().picture(designed));
}

TEST_F(WindowPictureTest, DrawingSurvivesAMoveToAScreenOfAnotherPixelRatio) {
    click("Command1");
    QScreen* sharp = QGuiApplication::screens().value(1);
    ASSERT_NE(sharp, nullptr);
    ASSERT_EQ(sharp->devicePixelRatio(), 2);
    window.windowHandle()->setScreen(sharp);
    window.move(sharp->geometry().topLeft() + test::designedClientArea().topLeft());
    QTRY_COMPARE(window.canvas().devicePixelRatioF(), 2.0);
    window.canvas().repaint();
    const QImage shown = window.canvas().picture(QRect(QPoint(0, 0), window.canvas().viewSize()));
    EXPECT_EQ(shown.devicePixelRatio(), 2);
    EXPECT_EQ(shown.size(), window.canvas().viewSize() * 2);
    EXPECT_EQ(plotted(2, 4), black) << "the parabola drawn before the move";
    click("Command4");
    EXPECT_EQ(plotted(0, 2.5), black) << "the axes drawn after it";
}

}  // namespace
}  // namespace korvesta
