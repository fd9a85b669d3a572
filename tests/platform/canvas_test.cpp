#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/arithmetic.h"
#include "platform/qt/canvas.h"
#include "platform/qt/raster.h"

namespace korvesta {
namespace {

constexpr Color red = 0x0000FF;
constexpr Color yellow = 0x00FFFF;
const QRgb whiteRgb = qRgb(255, 255, 255);
const QRgb redRgb = qRgb(255, 0, 0);
const QRgb yellowRgb = qRgb(255, 255, 0);

// The window's canvas, mapped one unit to one logical pixel with y upwards from
// the bottom: the point (x, y) lies in column floor(x), row floor(576 - y).
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.show();  // a hidden widget hears of its resizes only when shown
        canvas.scale(0, 576, 896, 0);
        canvas.cls();
    }
    QRgb at(int x, int y) const { return canvas.picture(QRect(x, y, 1, 1)).pixel(0, 0); }
    int count(QRgb color) const {
        const QImage shown = canvas.picture(canvas.rect());
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) == color;
        return n;
    }

    Canvas canvas{QSize(896, 576)};
};

TEST_F(CanvasTest, WideDotFillsTheSquareAroundItsPixel) {
    canvas.setDrawWidth(3);
    canvas.pset(10.5f, 565.5f, red);  // column 10, row 10
    EXPECT_EQ(count(redRgb), 9);
    for (int y = 9; y <= 11; ++y)
        for (int x = 9; x <= 11; ++x) EXPECT_EQ(at(x, y), redRgb) << x << "," << y;
    canvas.setDrawWidth(1);
    canvas.pset(50.99f, 0.01f, 0);  // still column 50, bottom row 575
    EXPECT_EQ(at(50, 575), qRgb(0, 0, 0));
}

// A dot just outside the top or left edge is placed by flooring: its pixel is the
// one outside, so a wide dot reaches one pixel in and a thin one shows nothing.
TEST_F(CanvasTest, DotsJustOutsideTheTopAndLeftEdgesAreFloored) {
    canvas.setDrawWidth(3);
    canvas.pset(-0.25f, 300.5f, red);   // column -1, row 275
    canvas.pset(400.5f, 576.25f, red);  // column 400, row -1
    for (int y = 274; y <= 276; ++y) {
        EXPECT_EQ(at(0, y), redRgb) << y;
        EXPECT_EQ(at(1, y), whiteRgb) << y;
    }
    for (int x = 399; x <= 401; ++x) {
        EXPECT_EQ(at(x, 0), redRgb) << x;
        EXPECT_EQ(at(x, 1), whiteRgb) << x;
    }
    EXPECT_EQ(count(redRgb), 6);
    canvas.cls();
    canvas.setDrawWidth(1);
    canvas.pset(-0.25f, 300.5f, red);
    canvas.pset(400.5f, 576.25f, red);
    EXPECT_EQ(count(redRgb), 0);
}

// The sixteen palette entries as the screen shows them, written out by hand.
TEST_F(CanvasTest, PaletteColorsShowTheirRgbValues) {
    constexpr std::array<QRgb, 16> shown{
        qRgb(0x00, 0x00, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x00, 0x80, 0x00), qRgb(0x00, 0x80, 0x80),
        qRgb(0x80, 0x00, 0x00), qRgb(0x80, 0x00, 0x80), qRgb(0x80, 0x80, 0x00), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80), qRgb(0x00, 0x00, 0xFF), qRgb(0x00, 0xFF, 0x00), qRgb(0x00, 0xFF, 0xFF),
        qRgb(0xFF, 0x00, 0x00), qRgb(0xFF, 0x00, 0xFF), qRgb(0xFF, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0xFF),
    };
    canvas.setBackColor(0x563412);  // a back colour outside the palette
    canvas.setDrawWidth(1);
    for (std::int16_t i = 0; i < 16; ++i) canvas.pset(10.5f + i, 565.5f, paletteColor(i));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(at(10 + i, 10), shown[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(at(9, 10), qRgb(0x12, 0x34, 0x56));
    canvas.setBackColor(systemColorFlag | 9);  // the window's first back colour
    EXPECT_EQ(at(9, 10), whiteRgb);
}

TEST_F(CanvasTest, LinesIncludeBothEnds) {
    canvas.setDrawWidth(1);
    canvas.line(10.5f, 566.5f, 20.5f, 566.5f, red);  // row 9, columns 10 to 20
    EXPECT_EQ(count(redRgb), 11);
    EXPECT_EQ(at(10, 9), redRgb);
    EXPECT_EQ(at(20, 9), redRgb);
    canvas.cls();
    canvas.setDrawWidth(3);
    canvas.line(30.5f, 536.5f, 30.5f, 546.5f, red);  // column 30, rows 29 to 39, three wide
    EXPECT_EQ(count(redRgb), 3 * 13);
    EXPECT_EQ(at(29, 28), redRgb);
    EXPECT_EQ(at(31, 40), redRgb);
}

TEST_F(CanvasTest, FarOrNonFiniteCoordinatesDrawNothing) {
    canvas.setDrawWidth(3);
    const float inf = std::numeric_limits<float>::infinity();
    const float big = std::numeric_limits<float>::max();
    canvas.pset(inf, 10, red);
    canvas.pset(10, -inf, red);
    canvas.pset(std::numeric_limits<float>::quiet_NaN(), 10, red);
    canvas.pset(big, -big, red);
    canvas.line(-big, 25, big, 25, red);  // clipped, still drawn across
    EXPECT_EQ(count(redRgb), 3 * 896);
    canvas.line(inf, 0, 0, 0, red);
    canvas.line(-big, -big, -big, big, red);
    EXPECT_EQ(count(redRgb), 3 * 896);
}

TEST_F(CanvasTest, ViewWithoutAreaIsAPlatformFailureAndKeepsTheOldView) {
    for (auto view : {std::array{1e300, 5.0, 1e300, -5.0}, std::array{0.0, 1.0, 10.0, 1.0},
                      std::array{0.0, std::numeric_limits<double>::infinity(), 1.0, 0.0}}) {
        try {
            canvas.scale(view[0], view[1], view[2], view[3]);
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::platform);
            EXPECT_EQ(e.platformFault(), PlatformFault::viewWithoutArea);
        }
    }
    canvas.pset(10.5f, 565.5f, red);
    EXPECT_EQ(at(10, 10), redRgb);
}

// The view maps the designed client area whatever the widget's size, so what is
// drawn before and after a resize lines up and a larger widget shows more.
TEST_F(CanvasTest, ViewKeepsItsScaleThroughResizes) {
    canvas.scale(-10, 5, 5, -5);  // the window's view: 896 / 15 columns and 576 / 10 rows a unit
    canvas.setDrawWidth(1);
    canvas.pset(0, 0, red);  // column 597, row 288
    EXPECT_EQ(at(597, 288), redRgb);
    canvas.resize(1250, 900);
    canvas.scale(-10, 5, 5, -5);
    canvas.pset(0, 0, yellow);
    EXPECT_EQ(at(597, 288), yellowRgb);
    EXPECT_EQ(count(redRgb), 0);
    canvas.pset(9, -9, red);  // beyond the designed area: column 1134, row 806
    EXPECT_EQ(at(1134, 806), redRgb);
    EXPECT_EQ(canvas.userAt(QPointF(0, 0)), QPointF(-10, 5));
    EXPECT_DOUBLE_EQ(canvas.userAt(QPointF(1250, 900)).x(), -10 + 1250 * 15.0 / 896);
    EXPECT_DOUBLE_EQ(canvas.userAt(QPointF(1250, 900)).y(), 5 - 900 * 10.0 / 576);

    canvas.resize(400, 300);  // less shows, and the image holds no more than shows
    canvas.scale(-10, 5, 5, -5);
    canvas.pset(-5, 3, red);  // column 298, row 115
    canvas.pset(3, 0, red);   // column 776, beyond the image: nothing
    EXPECT_EQ(canvas.picture(canvas.rect()).size(), QSize(400, 300));
    EXPECT_EQ(canvas.imageSize(), QSize(400, 300));
    EXPECT_EQ(at(298, 115), redRgb);
    canvas.resize(1250, 900);
    EXPECT_EQ(canvas.imageSize(), QSize(1250, 900));
    // What lay within the smaller image stays; what lay beyond it is gone until
    // the picture is drawn again.
    EXPECT_EQ(at(298, 115), redRgb);
    EXPECT_EQ(at(597, 288), whiteRgb);
    EXPECT_EQ(at(776, 288), whiteRgb);
    EXPECT_EQ(count(redRgb), 1);
}

// Under a camera the designed pixel p shows at p * zoom + offset, widths stay in
// pixels, and what lies beyond the designed area shows where the camera puts it.
TEST_F(CanvasTest, CameraMovesAndZoomsThePlaneAndPixelAtInvertsUserAt) {
    int told = 0;
    QObject::connect(&canvas, &Canvas::mappingChanged, [&] { ++told; });
    const auto draw = [](Surface& s) {
        s.setDrawWidth(3);
        s.pset(100.5f, 565.5f, red);  // designed pixel (100, 10)
        s.pset(-99.5f, 676.5f, red);  // designed pixel (-100, -101), beyond the designed area
        s.setDrawWidth(1);
        s.line(200.5f, 566.5f, 210.5f, 566.5f, yellow);  // designed row 9, columns 200 to 210
    };
    canvas.render({2, QPointF(300, 250)}, draw);
    EXPECT_EQ(told, 1);
    // (100.5, 10.5) * 2 + (300, 250) = (501, 271); the dot is still 3 by 3.
    for (int y = 270; y <= 272; ++y)
        for (int x = 500; x <= 502; ++x) EXPECT_EQ(at(x, y), redRgb) << x << "," << y;
    // (-99.5, -100.5) * 2 + (300, 250) = (101, 49).
    EXPECT_EQ(at(101, 49), redRgb);
    EXPECT_EQ(count(redRgb), 18);
    // The line from (701, 269) to (721, 269), one pixel high.
    EXPECT_EQ(at(701, 269), yellowRgb);
    EXPECT_EQ(at(721, 269), yellowRgb);
    EXPECT_EQ(count(yellowRgb), 21);
    EXPECT_EQ(canvas.pixelAt(QPointF(100.5, 565.5)), QPointF(501, 271));
    EXPECT_EQ(canvas.userAt(QPointF(501, 271)), QPointF(100.5, 565.5));
    EXPECT_EQ(canvas.userAt(QPointF(0, 0)), QPointF(-150, 701));
    canvas.render({2, QPointF(300, 250)}, draw);
    EXPECT_EQ(told, 1) << "the same camera again changes no mapping";
    canvas.render({}, draw);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(at(100, 10), redRgb);
    EXPECT_EQ(count(redRgb), 9) << "back at the identity, the far dot lies outside";
    canvas.scale(0, 576, 896, 0);
    EXPECT_EQ(told, 2) << "the same view";
    canvas.scale(0, 576, 448, 0);
    EXPECT_EQ(told, 3);
}

TEST_F(CanvasTest, BackColorChangeKeepsWhatWasDrawnAndForgetsWhatWasErased) {
    canvas.setDrawWidth(1);
    canvas.pset(10.5f, 565.5f, 0);    // black, as the default curves
    canvas.pset(12.5f, 565.5f, red);  // erased below in the old back colour
    canvas.pset(12.5f, 565.5f, 0xFFFFFF);
    // The background button's sixteen presses: palette 14 down to 0, then 15 again.
    for (int press = 0; press < 16; ++press) {
        const std::int16_t index = static_cast<std::int16_t>(14 - press < 0 ? 15 : 14 - press);
        canvas.setBackColor(paletteColor(index));
        if (index == 14) {
            canvas.line(20.5f, 565.5f, 30.5f, 565.5f, red);
            canvas.line(20.5f, 565.5f, 30.5f, 565.5f, yellow);  // erased in the new back colour
        }
        if (index == 0) canvas.pset(14.5f, 565.5f, 0);  // drawn in the back colour of its time
    }
    EXPECT_EQ(at(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(count(whiteRgb), 896 * 576 - 1) << "no ghost of the erased dot, line or black-on-black dot";
    canvas.setBackColor(yellow);
    EXPECT_EQ(at(25, 10), yellowRgb);
    EXPECT_EQ(at(12, 10), yellowRgb);
    canvas.cls();
    EXPECT_EQ(count(yellowRgb), 896 * 576);
}

// The raster's image is opaque, the background holding the back colour, until a
// new back colour is one that a figure has; then the background is transparent,
// and a clear makes the image opaque again. Shown, it is the same either way.
TEST(RasterTest, TheImageIsOpaqueUntilAFigureHasTheBackColour) {
    Raster raster(QSize(896, 576));
    raster.ensureImage(QSize(896, 576), 1);
    raster.scale(0, 576, 896, 0);
    raster.cls();
    raster.pset(10.5f, 565.5f, red);
    raster.pset(12.5f, 565.5f, 0xFFFFFF);  // in the back colour: background
    const struct {
        Color back;
        bool opaque;
        QRgb background;  // the pixel the background holds
    } steps[] = {
        {yellow, true, yellowRgb},  // no figure is yellow
        {red, false, 0},            // the dot is red
        {0xFFFFFF, false, 0},       // transparent until cleared
    };
    for (const auto& step : steps) {
        raster.setBackColor(step.back);
        SCOPED_TRACE(raster.backColor());
        EXPECT_EQ(raster.opaque(), step.opaque);
        EXPECT_EQ(raster.image().format(), step.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(raster.image().pixel(10, 10), redRgb);
        EXPECT_EQ(raster.image().pixel(12, 10), step.background);
        EXPECT_EQ(raster.image().pixel(0, 0), step.background);
    }
    raster.cls();
    EXPECT_TRUE(raster.opaque());
    EXPECT_EQ(raster.image().pixel(10, 10), whiteRgb);
}

// What was drawn on is told as a region: each dot's square lies in it, but a
// curve across the image is told by narrow boxes along it, not by one box over
// all of it; a line or a clear by its box.
TEST(RasterTest, WhatChangedHoldsEveryDotAndLittleElse) {
    Raster raster(QSize(896, 576));
    raster.ensureImage(QSize(896, 576), 1);
    raster.scale(0, 576, 896, 0);
    raster.cls();
    EXPECT_TRUE(raster.hasChanged());
    EXPECT_EQ(raster.takeChanged(), QRegion(0, 0, 896, 576));
    EXPECT_FALSE(raster.hasChanged());
    raster.setDrawWidth(3);
    std::vector<Surface::Point> diagonal;
    for (int i = 0; i < 890; ++i) diagonal.push_back({i + 0.5f, i * 0.6f + 0.5f});
    raster.psetMany(diagonal, red);
    raster.line(10.5f, 300.5f, 20.5f, 300.5f, red);
    ASSERT_TRUE(raster.hasChanged());
    const QRegion changed = raster.takeChanged();
    for (const Surface::Point& p : diagonal) {
        // The 3 by 3 square around the dot's pixel, cut to the image.
        const QPointF at = raster.pixelAt(QPointF(p.x, p.y), raster.camera());
        const QRect square =
            QRect(static_cast<int>(std::floor(at.x())) - 1, static_cast<int>(std::floor(at.y())) - 1, 3, 3) &
            QRect(0, 0, 896, 576);
        EXPECT_TRUE(changed.contains(square)) << p.x;
    }
    EXPECT_TRUE(changed.contains(QRect(10, 275, 11, 1))) << "the line";
    qint64 area = 0;
    for (const QRect& box : changed) area += qint64{box.width()} * box.height();
    EXPECT_LT(area, qint64{changed.boundingRect().width()} * changed.boundingRect().height() / 8);
    EXPECT_TRUE(raster.takeChanged().isEmpty());
}

// A dot equal to the one before is skipped only while nothing else drew.
TEST_F(CanvasTest, RepeatedDotDrawsAgainAfterALineOrAClear) {
    canvas.setDrawWidth(3);
    canvas.pset(10.5f, 565.5f, red);
    canvas.line(0, 565.5f, 20, 565.5f, yellow);
    canvas.pset(10.5f, 565.5f, red);
    EXPECT_EQ(at(10, 10), redRgb);
    EXPECT_EQ(at(10, 9), redRgb);
    canvas.cls();
    canvas.pset(10.5f, 565.5f, red);
    EXPECT_EQ(count(redRgb), 9);
}

// What a widget standing in front of the canvas covers is painted when it goes:
// a line drawn across it while it shows is whole on the screen once it hides.
TEST(CanvasCoverTest, WhatIsDrawnUnderACoverShowsWhenItGoes) {
    QWidget window;
    window.resize(896, 576);
    Canvas canvas(QSize(896, 576), &window);
    QWidget cover(&window);
    cover.setGeometry(300, 100, 200, 80);
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::darkGreen));
    canvas.addCover(cover);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    canvas.scale(0, 576, 896, 0);
    canvas.cls();
    const auto onScreen = [&] {
        QApplication::processEvents();
        const QPoint corner = window.mapToGlobal(QPoint(0, 0));
        return window.screen()
            ->grabWindow(0, corner.x(), corner.y(), 896, 576)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    onScreen();
    canvas.line(0, 435.5f, 896, 435.5f, red);  // row 140, through the cover
    canvas.showChanges();
    EXPECT_EQ(onScreen().pixel(400, 140), QColor(Qt::darkGreen).rgb());
    cover.hide();
    const QImage shown = onScreen();
    for (int x : {0, 299, 300, 400, 499, 500, 895}) EXPECT_EQ(shown.pixel(x, 140), redRgb) << x;
    EXPECT_EQ(shown, canvas.image().convertToFormat(QImage::Format_RGB32));
}

// Runs of points drawn at once, and thinned first, paint what the same points
// drawn one by one paint, also for points on and a few singles beside the edges
// of pixels, where a placement that rounds otherwise would stray, and under
// views whose coordinates are too coarse for a placement without a division.
TEST(RasterRunTest, ARunOfPointsPaintsWhatItsPointsPaintOneByOne) {
    struct ViewCase {
        const char* name;
        SurfaceView view;
        Camera camera;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (const ViewCase& c : {
             ViewCase{"default", {-10, 5, 5, -5}, {}},
             ViewCase{"zoomed and moved", {-10, 5, 5, -5}, {15.0 / 1100, QPointF(300.3, -12.7)}},
             ViewCase{"one unit a pixel", {0, 576, 896, 0}, {1.64, QPointF(-190.5, 0)}},
             ViewCase{"rows far from zero", {-10, 0x1.d1a94ap39 + 5, 5, 0x1.d1a94ap39 - 5}, {}},
         }) {
        for (const std::int16_t width : {1, 3}) {
            SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
            Raster one{QSize(896, 576)};
            one.allocate(QSize(896, 576), 1);
            one.scale(c.view.x1, c.view.y1, c.view.x2, c.view.y2);
            one.setCamera(c.camera);
            one.setDrawWidth(width);
            Raster run = one.blank(), thinned = one.blank();
            run.allocate(QSize(896, 576), 1);
            thinned.allocate(QSize(896, 576), 1);
            // The singles at and beside the edges of columns and rows near the
            // image's edges and across it, in the order a curve would pass them.
            const auto singlesNear = [](double edge) {
                std::vector<float> v{static_cast<float>(edge)};
                for (int i = 0; i < 2; ++i) v.insert(v.begin(), std::nextafter(v.front(), -inf));
                for (int i = 0; i < 2; ++i) v.push_back(std::nextafter(v.back(), inf));
                return v;
            };
            std::vector<float> xs, ys;
            for (const int e :
                 {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 300, 301, 450, 893, 894, 895, 896, 897, 898, 899, 900}) {
                for (const float x : singlesNear(one.userAt(QPointF(e, 0), c.camera).x())) xs.push_back(x);
                if (e < 600)
                    for (const float y : singlesNear(one.userAt(QPointF(0, e < 300 ? e : e - 320), c.camera).y()))
                        ys.push_back(y);
            }
            std::vector<Surface::Point> points;
            for (const float y : ys)
                for (const float x : xs) points.push_back({x, y});
            for (const float odd : {std::numeric_limits<float>::quiet_NaN(), inf, -inf, 3e38f})
                points.insert(points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2),
                              {{odd, ys[3]}, {xs[3], odd}});
            // Each single beside an edge after a point in the middle of the pixel on
            // either side of it, on a row (or column) of its own: the pixels it
            // paints, if any, nothing else paints.
            const auto user = [&](double column, double row) {
                const QPointF u = one.userAt(QPointF(column, row), c.camera);
                return Surface::Point{static_cast<float>(u.x()), static_cast<float>(u.y())};
            };
            int across = 2;
            for (const int e : {-1, 0, 1, 2, 300, 301, 894, 895, 896, 897})
                for (const float x : singlesNear(one.userAt(QPointF(e, 0), c.camera).x()))
                    for (const int side : {-1, 0}) {
                        points.push_back(user(e + side + 0.5, across + 0.5));
                        points.push_back({x, user(0, across + 0.5).y});
                        across += 5;
                    }
            across = 2;
            for (const int e : {-1, 0, 1, 2, 300, 301, 574, 575, 576, 577})
                for (const float y : singlesNear(one.userAt(QPointF(0, e), c.camera).y()))
                    for (const int side : {-1, 0}) {
                        points.push_back(user(across + 0.5, e + side + 0.5));
                        points.push_back({user(across + 0.5, 0).x, y});
                        across += 8;
                    }
            // And a curve that wanders over the image and past its edges in steps
            // of a fraction of a pixel, back over squares it has drawn.
            std::mt19937 random(7);
            std::uniform_real_distribution<double> stepOf(-0.4, 0.45);
            for (double column = -8, row = 290; points.size() < 40000;) {
                column = column > 905 ? -8 : column + stepOf(random) + 0.05;
                row = std::clamp(row + 4 * stepOf(random), -10.0, 590.0);
                points.push_back(user(column, row));
            }
            for (const Surface::Point& p : points) one.pset(p.x, p.y, red);
            run.psetMany(points, red);
            std::vector<Surface::Point> kept(points.size());
            kept.resize(thinned.thinning()->thin(points, kept.data()));
            thinned.psetMany(kept, red);
            const QImage& drawn = one.image();
            EXPECT_GT(std::count_if(reinterpret_cast<const QRgb*>(drawn.constBits()),
                                    reinterpret_cast<const QRgb*>(drawn.constBits()) + drawn.width() * drawn.height(),
                                    [](QRgb p) { return p != 0; }),
                      0);
            EXPECT_TRUE(run.image() == one.image());
            EXPECT_TRUE(thinned.image() == one.image());
        }
    }
}

// Drawn again on another thread: until it is done the widget shows its image
// moved and scaled to the new camera at once, and then the image the other
// thread drew, the same as one drawn here.
class BackgroundRenderTest : public CanvasTest {
protected:
    static void dot(Surface& s) {
        s.setDrawWidth(1);
        s.pset(100.5f, 565.5f, red);  // designed pixel (100, 10)
    }
    // The picture drawn here under camera.
    static QImage drawnHere(const Camera& camera) {
        Canvas here{QSize(896, 576)};
        here.show();
        here.scale(0, 576, 896, 0);
        here.render(camera, dot);
        return here.image();
    }
    const Camera zoomed{2, QPointF(300, 250)};
    QSignalSpy rendered{&canvas, &Canvas::rendered};
    QSignalSpy abandoned{&canvas, &Canvas::renderAbandoned};
};

TEST_F(BackgroundRenderTest, TheOldImageShowsMovedAndScaledUntilTheNewOneIsDone) {
    canvas.render({}, dot);
    rendered.clear();
    QSignalSpy mapped(&canvas, &Canvas::mappingChanged);
    std::atomic<bool> release = false;
    canvas.renderInBackground(zoomed, [&](Surface& s, const std::atomic<bool>& stop) {
        while (!release && !stop) std::this_thread::yield();
        dot(s);
    });
    EXPECT_EQ(canvas.camera(), zoomed);
    EXPECT_EQ(mapped.count(), 1) << "the readout follows at once";
    EXPECT_EQ(canvas.pixelAt(QPointF(100.5, 565.5)), QPointF(501, 271));
    EXPECT_TRUE(canvas.rendering());
    // Designed pixel (100, 10) scaled by 2 covers columns 500 and 501 of rows 270 and 271.
    EXPECT_EQ(count(redRgb), 4);
    for (int y = 270; y <= 271; ++y)
        for (int x = 500; x <= 501; ++x) EXPECT_EQ(at(x, y), redRgb) << x << "," << y;
    release = true;
    ASSERT_TRUE(rendered.wait(30000));
    EXPECT_FALSE(canvas.rendering());
    EXPECT_EQ(count(redRgb), 1);
    EXPECT_EQ(at(501, 271), redRgb);
    EXPECT_EQ(canvas.image(), drawnHere(zoomed));
    EXPECT_EQ(abandoned.count(), 0);
}

TEST_F(BackgroundRenderTest, ANewCameraStopsTheDrawingUnderWayWhichNeverShows) {
    std::atomic<bool> started = false, stopped = false;
    canvas.renderInBackground({3, QPointF(-100, 0)}, [&](Surface& s, const std::atomic<bool>& stop) {
        started = true;
        while (!stop) std::this_thread::yield();
        stopped = true;
        s.pset(1.5f, 1.5f, yellow);
    });
    while (!started) std::this_thread::yield();
    canvas.renderInBackground(zoomed, [](Surface& s, const std::atomic<bool>&) { dot(s); });
    ASSERT_TRUE(rendered.wait(30000));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(canvas.camera(), zoomed);
    EXPECT_EQ(canvas.image(), drawnHere(zoomed));
    QCoreApplication::processEvents();
    EXPECT_EQ(rendered.count(), 1);
    EXPECT_EQ(count(yellowRgb), 0);
}

// What is drawn on the canvas while another thread draws the picture again goes
// into the image shown, under its camera; the other drawing, which lacks it, stops
// and never shows, and the canvas says it wants drawing again.
TEST_F(BackgroundRenderTest, DrawingMeanwhileAbandonsTheDrawingUnderWayAndKeepsWhatIsDrawn) {
    std::atomic<bool> started = false, release = false, done = false;
    canvas.renderInBackground(zoomed, [&](Surface& s, const std::atomic<bool>&) {
        started = true;
        while (!release) std::this_thread::yield();
        s.pset(1.5f, 1.5f, yellow);
        done = true;
    });
    while (!started) std::this_thread::yield();
    canvas.pset(100.5f, 565.5f, red);
    EXPECT_EQ(abandoned.count(), 1);
    EXPECT_FALSE(canvas.rendering());
    release = true;
    while (!done) std::this_thread::yield();
    QCoreApplication::processEvents();
    EXPECT_EQ(rendered.count(), 0);
    EXPECT_EQ(count(yellowRgb), 0);
    EXPECT_EQ(count(redRgb), 4) << "drawn under the identity, shown zoomed";
    EXPECT_EQ(at(500, 270), redRgb);
}

}  // namespace
}  // namespace korvesta
