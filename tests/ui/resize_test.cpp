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

// The designed free area, 599 by 576 right of the 297 pixel panel, grows as far
// as the free area of 953 by 900 allows, 900 / 576 = 1.5625 times, centred:
// a designed pixel p shows at p * 1.5625 + (-158.53125, 0). Drawn again, not
// stretched: the axes stay 3 pixels wide.
TEST_F(WindowPictureTest, AnEnlargedWindowShowsTheWholeGridLargerDrawnAgain) {
    click("Command1");
    window.resize(1250, 900);
    QTRY_COMPARE(window.canvas().size(), QSize(1250, 900));
    click("Command4");
    const auto at = [this](int column, int row) {
        return window.canvas().picture(QRect(column, row, 1, 1)).pixel(0, 0);
    };
    // The vertex, designed at (597.33, 288), now at (774.80, 450), where the axes cross.
    EXPECT_EQ(at(774, 450), black);
    for (int across : {-1, 1}) {
        EXPECT_EQ(at(774 + across, 450), black) << "the x axis";
        EXPECT_EQ(at(774, 450 + across), black) << "the y axis";
    }
    EXPECT_EQ(at(961, 90), black) << "the parabola at (2, 4)";
    // The x axis at x = 2.5, column 1008: three rows wide.
    EXPECT_EQ(at(1008, 448), white);
    for (int row = 449; row <= 451; ++row) EXPECT_EQ(at(1008, row), black) << row;
    EXPECT_EQ(at(1008, 452), white);
    // The axes span the grid, x and y from -5 to 5: from column 308 to 1241 and over every row.
    EXPECT_EQ(at(308, 450), black);
    EXPECT_EQ(at(305, 450), white);
    EXPECT_EQ(at(1241, 450), black);
    EXPECT_EQ(at(1244, 450), white);
    EXPECT_EQ(at(774, 0), black);
    EXPECT_EQ(at(774, 899), black);
    EXPECT_EQ(window.canvas().picture(window.canvas().rect()).size(), QSize(1250, 900));
    window.resize(896, 576);
    QTRY_COMPARE(window.canvas().size(), QSize(896, 576));
    EXPECT_EQ(window.canvas().camera(), Camera{}) << "back at the designed size, the designed view";
    EXPECT_EQ(plotted(2.5, 0), black);
    EXPECT_EQ(plotted(0, -2.5), black);
    EXPECT_EQ(plotted(2, 4), black);
    EXPECT_EQ(plotted(2, 3), white);
}

// The canvas's image is no larger than the canvas: made smaller, the window
// gives the larger image's memory back, and made larger again it draws its
// scene again, to the same picture, pixel for pixel, at each size.
TEST_F(WindowPictureTest, AWindowMadeSmallerKeepsNoLargerImageAndShowsTheSamePictureAtEachSize) {
    for (const char* name : {"Command3", "Command4", "Command1", "Command5"}) click(name);
    Canvas& canvas = window.canvas();
    const auto resizeTo = [&](QSize size) {
        window.resize(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return canvas.size() == size && !canvas.rendering(); })) << size.width();
        EXPECT_EQ(canvas.imageSize(), (QSizeF(size) * canvas.devicePixelRatioF()).toSize());
        return canvas.image();
    };
    const QSize designed = window.size(), large(1250, 900);
    const QImage atDesigned = resizeTo(designed);
    const QImage atLarge = resizeTo(large);
    EXPECT_EQ(resizeTo(designed), atDesigned);
    EXPECT_EQ(resizeTo(large), atLarge) << "what lay beyond the smaller image is drawn again";
    EXPECT_EQ(resizeTo(designed), atDesigned);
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

// Moved to a screen of another pixel ratio, the window draws its scene again at
// that ratio: the picture is the one drawn there, not the old one scaled.
TEST_F(WindowPictureTest, AMoveToAScreenOfAnotherPixelRatioDrawsThePictureAgainThere) {
    click("Command1");
    click("Command3");
    const QRect designed(QPoint(0, 0), window.canvas().viewSize());
    for (const char* name : {"soft", "sharp"}) {
        SCOPED_TRACE(name);
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == name) screen = s;
        ASSERT_NE(screen, nullptr);
        window.windowHandle()->setScreen(screen);
        window.move(screen->geometry().topLeft() + test::designedClientArea().topLeft());
        QTRY_COMPARE(window.canvas().devicePixelRatioF(), screen->devicePixelRatio());
        window.canvas().repaint();
        const QImage shown = window.canvas().picture(designed);
        EXPECT_EQ(shown.devicePixelRatio(), screen->devicePixelRatio());
        EXPECT_EQ(shown.size(), (QSizeF(window.canvas().viewSize()) * screen->devicePixelRatio()).toSize());
        Canvas there(window.canvas().viewSize());
        there.winId();
        there.windowHandle()->setScreen(screen);
        there.move(screen->geometry().topLeft());
        there.show();
        QTRY_COMPARE(there.devicePixelRatioF(), screen->devicePixelRatio());
        there.render(window.canvas().camera(), [this](Surface& surface) { window.scene().replay(surface); });
        EXPECT_EQ(shown, there.picture(designed));
    }
    EXPECT_EQ(plotted(2, 4), black) << "the parabola drawn before the moves";
    click("Command4");
    EXPECT_EQ(plotted(0, 2.5), black) << "the axes drawn after them";
}

}  // namespace
}  // namespace korvesta
