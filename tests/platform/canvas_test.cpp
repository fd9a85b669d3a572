#include <gtest/gtest.h>

#include <QApplication>
#include <limits>

#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/qt/canvas.h"

namespace korvesta {
namespace {

constexpr Color red = 0x0000FF;
const QRgb white = qRgb(255, 255, 255);
const QRgb redRgb = qRgb(255, 0, 0);

// A 100 by 50 canvas mapped one unit to one pixel, y upwards from the bottom.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.resize(100, 50);
        canvas.scale(0, 50, 100, 0);
        canvas.cls();
    }
    QRgb at(int x, int y) const { return canvas.image().pixel(x, y); }
    int count(QRgb color) const {
        int n = 0;
        for (int y = 0; y < canvas.image().height(); ++y)
            for (int x = 0; x < canvas.image().width(); ++x) n += canvas.image().pixel(x, y) == color;
        return n;
    }

    Canvas canvas;
};

TEST_F(CanvasTest, WideDotFillsTheSquareAroundItsPixel) {
    canvas.setDrawWidth(3);
    canvas.pset(10.5f, 39.5f, red);  // the pixel column 10, row 10
    EXPECT_EQ(count(redRgb), 9);
    for (int y = 9; y <= 11; ++y)
        for (int x = 9; x <= 11; ++x) EXPECT_EQ(at(x, y), redRgb) << x << "," << y;
    canvas.setDrawWidth(1);
    canvas.pset(50.99f, 0.01f, 0);  // still column 50, bottom row 49
    EXPECT_EQ(at(50, 49), qRgb(0, 0, 0));
}

TEST_F(CanvasTest, LinesIncludeBothEnds) {
    canvas.setDrawWidth(1);
    canvas.line(10.5f, 40.5f, 20.5f, 40.5f, red);  // row 9, columns 10 to 20
    EXPECT_EQ(count(redRgb), 11);
    EXPECT_EQ(at(10, 9), redRgb);
    EXPECT_EQ(at(20, 9), redRgb);
    canvas.cls();
    canvas.setDrawWidth(3);
    canvas.line(30.5f, 10.5f, 30.5f, 20.5f, red);  // column 30, rows 29 to 39, three wide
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
    const int across = 3 * canvas.image().width();
    EXPECT_EQ(count(redRgb), across);
    canvas.line(inf, 0, 0, 0, red);
    canvas.line(-big, -big, -big, big, red);
    EXPECT_EQ(count(redRgb), across);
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
    canvas.pset(10.5f, 39.5f, red);
    EXPECT_EQ(at(10, 10), redRgb);
}

TEST_F(CanvasTest, DrawingSurvivesResizeAndTheScaleStays) {
    canvas.setDrawWidth(1);
    canvas.pset(90.5f, 5.5f, red);  // column 90, row 44
    canvas.resize(40, 20);
    canvas.resize(200, 100);
    EXPECT_EQ(at(90, 44), redRgb);
    EXPECT_EQ(at(150, 80), white);
    canvas.pset(150.5f, -29.5f, red);  // same units per pixel, same top-left corner
    EXPECT_EQ(at(150, 79), redRgb);
}

TEST_F(CanvasTest, BackColourChangeKeepsTheDrawing) {
    canvas.setDrawWidth(1);
    canvas.pset(10.5f, 39.5f, red);
    canvas.pset(12.5f, 39.5f, paletteColor(15));  // an erase in the old back colour
    canvas.setBackColor(paletteColor(14));
    const QRgb yellow = qRgb(255, 255, 0);
    EXPECT_EQ(at(10, 10), redRgb);
    EXPECT_EQ(at(12, 10), yellow);
    EXPECT_EQ(at(0, 0), yellow);
    canvas.cls();
    EXPECT_EQ(count(yellow), canvas.image().width() * canvas.image().height());
}

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
