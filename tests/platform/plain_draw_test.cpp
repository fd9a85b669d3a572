// The plain loops that the benchmarks measure the Draws against draw the same
// picture as the Draws, pixel for pixel.
#include "tests/engine/plain_draw.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <utility>

#include "engine/operations.h"
#include "platform/qt/canvas.h"
#include "tests/engine/recording_platform.h"

namespace korvesta {
namespace {

struct PlainCase {
    const char* name;
    Operation draw;
    std::function<void(plain::Buffer&)> plainDraw;
};

// The image of a canvas as shown, against a plain buffer composed over white:
// how many pixels differ, and how many the buffer drew.
std::pair<int, int> compare(const Canvas& canvas, const plain::Buffer& buffer) {
    const QImage image = canvas.image();
    EXPECT_EQ(image.size(), QSize(896, 576));
    int differing = 0, drawn = 0;
    for (int y = 0; y < 576; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < 896; ++x) {
            const std::uint32_t stored = buffer.pixels[std::size_t(y) * 896 + x];
            const QRgb expected = stored == 0 ? qRgb(255, 255, 255) : stored;
            differing += (line[x] & 0xFFFFFFu) != (expected & 0xFFFFFFu);
            drawn += stored != 0;
        }
    }
    return {differing, drawn};
}

TEST(PlainDrawTest, EachPlainLoopDrawsTheDefaultDrawsPicture) {
    const plain::Coefficients k{1, 0};
    const double pole = 0;
    constexpr std::uint32_t black = 0xFF000000u;
    for (const PlainCase& c : {
             PlainCase{"power", drawPowerCurve,
                       [&](plain::Buffer& b) { plain::draw(b, -5, 5, 0.0001, nullptr, plain::power(k), black); }},
             PlainCase{"rational", drawRationalCurve,
                       [&](plain::Buffer& b) { plain::draw(b, -5, 5, 0.00007, &pole, plain::rational(k), black); }},
             PlainCase{"modulus", drawModulusCurve,
                       [&](plain::Buffer& b) { plain::draw(b, -5, 5, 0.0001, nullptr, plain::modulus(k), black); }},
             PlainCase{"polynomial", drawPolynomialCurve,
                       [&](plain::Buffer& b) { plain::draw(b, -5, 5, 0.0001, nullptr, plain::polynomial(k), black); }},
         }) {
        SCOPED_TRACE(c.name);
        Canvas canvas{QSize(896, 576)};
        test::RecordingPlatform controls;
        Platform platform{canvas, controls, controls};
        PlotState state;
        initPlotState(state, platform);
        c.draw(state, platform);
        plain::Buffer buffer{plain::defaultMapping()};
        c.plainDraw(buffer);
        const auto [differing, drawn] = compare(canvas, buffer);
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawn, 1000);
    }
}

// Sixty million samples, taken by worker threads and thinned for the canvas
// there, draw what one plain loop draws.
TEST(PlainDrawTest, ALongDrawSpreadOverThreadsDrawsThePlainLoopsPicture) {
    Canvas canvas{QSize(896, 576)};
    test::RecordingPlatform controls;
    controls.setText(TextBox::N, "-3000");
    controls.setText(TextBox::M, "3000");
    Platform platform{canvas, controls, controls};
    PlotState state;
    initPlotState(state, platform);
    drawPowerCurve(state, platform);
    plain::Buffer buffer{plain::defaultMapping()};
    plain::draw(buffer, -3000, 3000, 0.0001, nullptr, plain::power({1, 0}), 0xFF000000u);
    const auto [differing, drawn] = compare(canvas, buffer);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 1000);
}

}  // namespace
}  // namespace korvesta
