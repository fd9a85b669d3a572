// Long Draws are spread over worker threads; what reaches the surface, in what
// order, and where a Draw stops must be what one thread taking every sample in
// turn gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/operations.h"
#include "platform/error.h"
#include "tests/engine/engine_test.h"

namespace korvesta::test {
namespace {

using enum TextBox;

// Keeps of the points it is given how many there were and a hash of them in order.
struct HashingSurface : Surface {
    std::uint64_t hash = 0xcbf29ce484222325u, count = 0;
    void add(float x, float y) {
        for (const std::uint32_t bits : {std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y)}) {
            hash ^= bits;
            hash *= 0x100000001b3u;
        }
        ++count;
    }
    void scale(double, double, double, double) override {}
    void pset(float x, float y, Color) override { add(x, y); }
    void psetMany(std::span<const Point> points, Color) override {
        for (const Point& p : points) add(p.x, p.y);
    }
    void line(float, float, float, float, Color) override {}
    void cls() override {}
    void setDrawWidth(std::int16_t) override {}
    void setBackColor(Color) override {}
};

// The power curve y = cc + s·(a·x − bb)² with a = 1, bb = cc = 0 from start on, x
// by repeated addition, in the engine's order of operations: the points up to
// end, or up to the first sample whose product overflows.
struct Expected {
    HashingSurface points;
    double lastX = 0, lastY = 0, faultX = 0;
    bool fault = false;
    // Points outside the square of side 10 about the origin, and their y.
    std::uint64_t outside = 0;
    double outsideLowY = INFINITY, outsideHighY = -INFINITY;
};
Expected powerCurve(double start, double end, double s) {
    Expected e;
    double x = start;
    for (; !(x > end); x += 0.0001) {
        const double t = 1 * x - 0;
        const double product = s * (t * t);
        if (!std::isfinite(product)) {
            e.fault = true;
            e.faultX = x;
            return e;
        }
        e.lastY = 0 + product;
        e.points.add(toSingle(x), toSingle(e.lastY));
        if (!(x >= -5 && x <= 5 && e.lastY >= -5 && e.lastY <= 5)) {
            ++e.outside;
            e.outsideLowY = std::min(e.outsideLowY, e.lastY);
            e.outsideHighY = std::max(e.outsideHighY, e.lastY);
        }
    }
    e.lastX = x;
    return e;
}

struct SpreadDrawTest : ::testing::Test {
    RecordingPlatform controls;
    HashingSurface surface;
    Platform platform{surface, controls, controls};
    PlotState state;
    void SetUp() override { initPlotState(state, platform); }
};

TEST_F(SpreadDrawTest, SixtyMillionSamplesArriveAsOneThreadTakesThem) {
    controls.setText(N, "-3000");
    controls.setText(M, "3000");
    controls.shown = ShownArea{-5, 5, -5, 5};
    drawPowerCurve(state, platform);
    const Expected expected = powerCurve(-3000, 3000, 1);
    EXPECT_EQ(surface.count, expected.points.count);
    EXPECT_EQ(surface.hash, expected.points.hash);
    EXPECT_EQ(state.curX, expected.lastX);
    EXPECT_EQ(state.curY, expected.lastY);
    ASSERT_EQ(controls.draws.size(), 1u);
    EXPECT_EQ(controls.draws[0].samples, expected.points.count);
    EXPECT_EQ(controls.draws[0].summary.outside, expected.outside);
    EXPECT_EQ(controls.draws[0].summary.outsideLowY, expected.outsideLowY);
    EXPECT_EQ(controls.draws[0].summary.outsideHighY, expected.outsideHighY);
    // A report at every interval, in order, as a Draw alone makes them.
    ASSERT_EQ(controls.progress.size(), expected.points.count / drawProgressInterval);
    for (std::size_t i = 0; i < controls.progress.size(); ++i)
        ASSERT_EQ(controls.progress[i].first, (i + 1) * drawProgressInterval);
}

TEST_F(SpreadDrawTest, AFaultFarIntoALongDrawNamesItsXWithEveryPointBeforeIt) {
    // 1e306·x² overflows from x ≈ 13.4 on, some 134,000 samples in.
    controls.setText(N, "0");
    controls.setText(M, "3000");
    controls.setText(s, "1e306");
    const Expected expected = powerCurve(0, 3000, 1e306);
    ASSERT_TRUE(expected.fault);
    const Error e = expectError(ErrorKind::floatingPoint, [&] { drawPowerCurve(state, platform); });
    EXPECT_EQ(e.floatFault(), FloatFault::overflow);
    EXPECT_EQ(e.x(), expected.faultX);
    EXPECT_EQ(surface.count, expected.points.count);
    EXPECT_EQ(surface.hash, expected.points.hash);
    EXPECT_EQ(state.curY, expected.lastY);
    ASSERT_EQ(controls.draws.size(), 1u);
    EXPECT_EQ(controls.draws[0].samples, expected.points.count);
}

TEST_F(SpreadDrawTest, StoppedAtAReportALongDrawHasDrawnExactlyUpToIt) {
    controls.setText(N, "-3000");
    controls.setText(M, "3000");
    controls.stopAfter = 40 * drawProgressInterval;
    expectError(ErrorKind::cancelled, [&] { drawPowerCurve(state, platform); });
    EXPECT_EQ(surface.count, controls.stopAfter);
    ASSERT_EQ(controls.draws.size(), 1u);
    EXPECT_EQ(controls.draws[0].samples, controls.stopAfter);
    EXPECT_EQ(controls.progress.size(), 40u);
}

}  // namespace
}  // namespace korvesta::test
