// The camera over the picture: the designed view at the start, zoom and move by
// the wheel, a drag, the keys and the menu, back to the designed view, the
// readout and the copy following it, and its input held during a Draw.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <functional>

#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/features/picture_actions.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/window/camera_control.h"

namespace korvesta {
namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// In the designed view x runs from -10 to 5 over 896 columns and y from 5 to -5
// over 576 rows: the origin at (597.33, 288), (1, 1) at (657.07, 230.4). The free
// area, right of the panel, is 599 by 576 from column 297; its centre (596.5, 288).
class CameraTest : public test::WindowTest {
protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        QApplication::setActiveWindow(&window);
    }
    Canvas& canvas() { return window.canvas(); }
    QRgb at(int column, int row) { return canvas().picture(QRect(column, row, 1, 1)).pixel(0, 0); }
    void turnWheel(QObject* target, QPointF where, int delta) {
        QWheelEvent wheel(where, canvas().mapToGlobal(where), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    // A drag with the left button as the window system gives it.
    void drag(QPoint from, QPoint to) {
        QWindow* system = window.windowHandle();
        QTest::mousePress(system, Qt::LeftButton, {}, from);
        QTest::mouseMove(system, (from + to) / 2);
        QTest::mouseMove(system, to);
        QTest::mouseRelease(system, Qt::LeftButton, {}, to);
    }
    QAction* command(const char* text) {
        for (QAction* action : canvas().actions())
            if (action->text() == QString::fromUtf8(text)) return action;
        return nullptr;
    }
    // The scene drawn afresh on a canvas of the window's size under its camera.
    QImage drawnAgain() {
        Canvas again(canvas().viewSize());
        again.resize(canvas().size());
        again.show();
        again.render(canvas().camera(), [this](Surface& surface) { window.scene().replay(surface); });
        return again.image();
    }
};

TEST_F(CameraTest, AZoomByTwoAboutTheOriginPutsOneOneTwiceAsFarWithWidthsInPixels) {
    EXPECT_EQ(canvas().camera(), Camera{}) << "the designed view at the start";
    click("Command3");
    click("Command4");
    click("Command1");
    const QPointF origin = canvas().pixelAt({0, 0});
    EXPECT_NEAR(origin.x(), 597.33, 0.01);
    EXPECT_NEAR(origin.y(), 288, 0.01);
    window.camera().zoomBy(2, origin);
    const QPointF one = canvas().pixelAt({1, 1}) - canvas().pixelAt({0, 0});
    EXPECT_NEAR(one.x(), 2 * 59.73, 1);
    EXPECT_NEAR(one.y(), 2 * -57.6, 1);
    // Drawn again at the new scale: (1.5, 2.25) of the parabola at (776.5, 28.8).
    EXPECT_EQ(at(776, 28), black);
    EXPECT_EQ(at(776, 40), white);
    // The x axis, 3 pixels wide, at x = 1.5 (column 776); the grid line x = 1, 1 pixel, at y = -1.5 (row 460).
    EXPECT_EQ(at(776, 286), white);
    for (int row = 287; row <= 289; ++row) EXPECT_EQ(at(776, row), black) << row;
    EXPECT_EQ(at(776, 290), white);
    EXPECT_EQ(at(715, 460), white);
    EXPECT_EQ(at(716, 460), black);
    EXPECT_EQ(at(717, 460), white);
}

// A scene drawn again on another thread gives the picture drawn here; a Draw
// made while it is drawn is in it once, and of zooms in a row the last shows.
TEST_F(CameraTest, DrawnAgainOnAnotherThreadThePictureHoldsTheDrawsMadeMeanwhile) {
    window.setRenderHereUpTo(0);
    QSignalSpy rendered(&canvas(), &Canvas::rendered);
    const auto waitForRender = [&] {
        while (canvas().rendering()) ASSERT_TRUE(rendered.wait(30000));
    };
    click("Command3");
    click("Command4");
    click("Command1");
    window.camera().zoomBy(2, canvas().pixelAt({0, 0}));
    ASSERT_TRUE(canvas().rendering()) << "done only once the window takes the image";
    button("Command2")->click();  // a Draw while the scene is drawn again
    waitForRender();
    EXPECT_EQ(window.scene().draws().size(), 2u);
    EXPECT_EQ(canvas().image(), drawnAgain());
    for (int notch = 0; notch < 5; ++notch) turnWheel(&canvas(), QPointF(700 - 20 * notch, 200), 120);
    waitForRender();
    EXPECT_EQ(canvas().image(), drawnAgain());
    window.camera().reset();
    waitForRender();
    window.setRenderHereUpTo(MainWindow::renderHereUpTo);
    const QImage fromThere = canvas().image();
    window.camera().zoomIn();
    window.camera().reset();
    EXPECT_EQ(canvas().image(), fromThere) << "the designed picture, drawn there or here";
}

TEST_F(CameraTest, AWindowLowerThanDesignedShowsTheWholeGridDownToItsBottomLine) {
    click("Command3");
    window.resize(canvas().viewSize().width(), 556);
    ASSERT_EQ(canvas().height(), 556);
    const QPointF bottom = canvas().pixelAt({0, -5});
    EXPECT_LT(bottom.y(), 556) << "the line y = -5 lies in the window";
    const int row = static_cast<int>(std::floor(bottom.y()));
    EXPECT_EQ(at(static_cast<int>(canvas().pixelAt({-2.5, 0}).x()), row), black);
    EXPECT_EQ(canvas().pixelAt({0, 5}).y(), 0) << "and the top line in its first row";
}

TEST_F(CameraTest, PointsComputedOutsideTheDesignedAreaShowWhenTheCameraShowsThem) {
    box("N")->setText("-4");
    box("M")->setText("4");
    click("Command1");
    // (3, 9) lies above the designed area; zoomed out by 2 about (596.5, 288) it shows at (686.5, 28.8).
    EXPECT_EQ(at(686, 28), white);
    window.camera().zoomOut();
    EXPECT_EQ(at(686, 28), black);
}

TEST_F(CameraTest, ZoomedAndMovedThenBackInTheDesignedViewThePictureIsTheDesignedOne) {
    click("Command3");
    click("Command4");
    click("Command1");
    const QImage designed = canvas().image();
    const std::vector<std::pair<const char*, std::function<void()>>> waysBack{
        {"«العرض الأصلي» of the menu", [&] { command("العرض الأصلي")->trigger(); }},
        {"Home",
         [&] {
             canvas().setFocus();
             QTest::keyClick(&canvas(), Qt::Key_Home);
         }},
        {"a double click", [&] { QTest::mouseDClick(&canvas(), Qt::LeftButton, {}, QPoint(650, 300)); }},
    };
    for (const auto& [name, back] : waysBack) {
        SCOPED_TRACE(name);
        turnWheel(&canvas(), QPointF(700, 200), 120);
        drag(QPoint(600, 300), QPoint(655, 262));
        EXPECT_NE(canvas().camera(), Camera{});
        EXPECT_NE(canvas().image(), designed);
        back();
        EXPECT_EQ(canvas().camera(), Camera{});
        EXPECT_EQ(canvas().image(), designed);
    }
}

TEST_F(CameraTest, TheWheelADragAndTheKeysMoveTheCamera) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(600, 300));
    ASSERT_TRUE(canvas().hasFocus()) << "a click gives the drawing area the focus";
    // Its focus frame, black outside and white inside, runs along the free area from column 297.
    const QImage focused = window.grab().toImage();
    EXPECT_EQ(focused.pixel(297, 100), black);
    EXPECT_EQ(focused.pixel(298, 100), white);
    EXPECT_EQ(focused.pixel(895, 100), black);
    const QPointF centre(596.5, 288);
    struct Case {
        const char* name;
        std::function<void()> give;
        double zoom;
        QPointF from, to;  // the user point under from before shows under to after
        QPointF moved;     // and is moved by this, in user units
    };
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(&canvas(), k); }; };
    const std::vector<Case> cases{
        {"a wheel notch up",
         [&] {
             turnWheel(&canvas(), {700, 200}, 120);
         },
         1.25,
         {700, 200},
         {700, 200},
         {}},
        {"two notches down",
         [&] {
             turnWheel(&canvas(), {700, 200}, -240);
         },
         0.64,
         {700, 200},
         {700, 200},
         {}},
        {"a drag",
         [&] {
             drag({600, 300}, {650, 280});
         },
         1,
         {600, 300},
         {650, 280},
         {}},
        {"+", key(Qt::Key_Plus), 2, centre, centre, {}},
        {"=", key(Qt::Key_Equal), 2, centre, centre, {}},
        {"-", key(Qt::Key_Minus), 0.5, centre, centre, {}},
        // A tenth of the free area: 59.9 columns of 59.73 a unit, 57.6 rows of 57.6.
        {"the right arrow", key(Qt::Key_Right), 1, centre, centre, {59.9 / (896 / 15.0), 0}},
        {"the left arrow", key(Qt::Key_Left), 1, centre, centre, {-59.9 / (896 / 15.0), 0}},
        {"the up arrow", key(Qt::Key_Up), 1, centre, centre, {0, 1}},
        {"the down arrow", key(Qt::Key_Down), 1, centre, centre, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.camera().reset();
        const QPointF user = canvas().userAt(c.from);
        c.give();
        EXPECT_DOUBLE_EQ(window.camera().zoom(), c.zoom);
        const QPointF shown = canvas().userAt(c.to) - c.moved;
        EXPECT_NEAR(shown.x(), user.x(), 1e-9);
        EXPECT_NEAR(shown.y(), user.y(), 1e-9);
    }
    window.camera().reset();
    for (int press = 0; press < 10; ++press) QTest::keyClick(&canvas(), Qt::Key_Plus);
    EXPECT_EQ(window.camera().zoom(), CameraControl::maxZoom);
    for (int press = 0; press < 20; ++press) QTest::keyClick(&canvas(), Qt::Key_Minus);
    EXPECT_EQ(window.camera().zoom(), CameraControl::minZoom);
    QTest::keyClick(&canvas(), Qt::Key_Home);
    EXPECT_EQ(canvas().camera(), Camera{});
}

TEST_F(CameraTest, TheReadoutAndTheCopyFollowTheCamera) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    click("Command1");
    auto* readout = window.findChild<CoordinateReadout*>();
    ASSERT_NE(readout, nullptr);
    const auto shown = [readout] {
        QString text = readout->text();
        text.remove(QChar(0x2066));
        text.remove(QChar(0x2069));
        text.remove(QChar(0x2067));
        text.remove(QChar(0x2068));
        return text;
    };
    QTest::mouseMove(&canvas(), QPoint(717, 230));
    EXPECT_EQ(shown(), "س = 2.00   ص = 1.01");
    window.camera().zoomBy(2, canvas().pixelAt({0, 0}));
    EXPECT_EQ(shown(), "س = 1.00   ص = 0.50") << "under the pointer that stayed";
    window.findChild<PictureActions*>()->copy();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, canvas().picture(window.freeArea()));
    EXPECT_EQ(copied.pixel(716 - window.freeArea().left(), 172), black) << "(1, 1) of the parabola, zoomed";
    QLocale::setDefault(QLocale::system());
}

// Draws the power curve over a domain of 40000 and, once its progress shows,
// turns the wheel, drags and presses + on the drawing area, then stops it.
TEST_F(CameraTest, TheWheelADragAndKeysDuringADrawMoveTheCameraAfterIt) {
    box("N")->setText("-20000");
    box("M")->setText("20000");
    canvas().setFocus();
    test::DialogScript script({[&](QWidget*) {
                                  QApplication::setActiveWindow(&window);
                                  turnWheel(&canvas(), {700, 200}, 120);
                                  turnWheel(window.windowHandle(), {700, 200}, 120);
                                  drag({600, 300}, {640, 300});
                                  QTest::keyClick(&canvas(), Qt::Key_Plus);
                                  EXPECT_EQ(window.camera().zoom(), 1) << "nothing moves during the Draw";
                                  EXPECT_EQ(canvas().camera(), Camera{});
                                  QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
                              }},
                              test::shown<QProgressDialog>(window));
    click("Command1");
    ASSERT_TRUE(script.done()) << "the Draw ended before its progress showed";
    EXPECT_FALSE(window.busy());
    EXPECT_DOUBLE_EQ(window.camera().zoom(), 1.25 * 1.25 * 2);
    EXPECT_NE(canvas().camera(), Camera{});
    EXPECT_EQ(canvas().image(), drawnAgain()) << "drawn again after the Draw, with its points";
}

}  // namespace
}  // namespace korvesta
