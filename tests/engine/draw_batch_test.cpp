// A Draw hands its points to the surface in batches; the surface must still hold
// every point plotted when the Draw reports progress or ends with an error.
#include <gtest/gtest.h>

#include "engine/operations.h"
#include "tests/engine/recording_platform.h"

namespace korvesta::test {
namespace {

using enum TextBox;

// Notes how many dots the surface holds at each progress report.
class ProgressRecorder : public RecordingPlatform {
public:
    bool drawProgress(std::uint64_t done, std::uint64_t total) override {
        dotsAtProgress.push_back(dots.size());
        return RecordingPlatform::drawProgress(done, total);
    }
    std::vector<std::size_t> dotsAtProgress;
};

TEST(DrawBatchTest, EveryPointIsOnTheSurfaceAtEachProgressReport) {
    ProgressRecorder rec;
    Platform platform = rec.platform();
    PlotState state;
    initPlotState(state, platform);
    drawPowerCurve(state, platform);
    EXPECT_EQ(rec.dotsAtProgress, (std::vector<std::size_t>{65536}));
    EXPECT_EQ(rec.dots.size(), 100000u);
}

TEST(DrawBatchTest, EveryPointBeforeAnErrorIsOnTheSurface) {
    struct Case {
        Operation draw;
        TextBox box;
        const char* text;
        double step;
    };
    // Each overflows part of the way through its domain: 1e308·x² from x = 1.3408
    // on, x^1e6 from x = 1.0007, 1/x·1e308 − 1e308 from x = −1.2536 on.
    for (const Case& c : {Case{drawPowerCurve, s, "1e308", 0.0001}, Case{drawPolynomialCurve, b6, "1e6", 0.0001},
                          Case{drawRationalCurve, A1, "1e308", 0.00007}}) {
        RecordingPlatform rec;
        Platform platform = rec.platform();
        PlotState state;
        initPlotState(state, platform);
        rec.setText(N, "1");
        rec.setText(n4, "1");
        rec.setText(n1, "-2");
        rec.setText(A3, "-1e308");
        rec.setText(c.box, c.text);
        EXPECT_THROW(c.draw(state, platform), Error);
        EXPECT_GT(rec.dots.size(), 5u);
        ASSERT_FALSE(rec.dots.empty());
        EXPECT_NEAR(rec.dots.back().x, state.curX - c.step, 1e-6) << "the sample just before the fault";
    }
}

}  // namespace
}  // namespace korvesta::test
