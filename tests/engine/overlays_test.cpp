#include <gtest/gtest.h>

#include "engine/operations.h"
#include "tests/engine/recording_platform.h"

namespace korvesta::test {
namespace {

using enum TextBox;

class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        rec.state = &state;
        run(initPlotState);
        rec.log.clear();
        rec.scales.clear();
    }
    void run(Operation op) {
        Platform p = rec.platform();
        op(state, p);
    }

    RecordingPlatform rec;
    PlotState state;
};

TEST_F(OverlaysTest, StartStateAndFirstView) {
    RecordingPlatform fresh;
    PlotState s;
    Platform p = fresh.platform();
    initPlotState(s, p);
    EXPECT_EQ(s, (PlotState{.backColorIndex = 15}));
    ASSERT_EQ(fresh.scales.size(), 1u);
    EXPECT_EQ(fresh.scales[0].x1, -10);
    EXPECT_EQ(fresh.scales[0].y1, 5);
    EXPECT_EQ(fresh.scales[0].x2, 5);
    EXPECT_EQ(fresh.scales[0].y2, -5);
    EXPECT_EQ(fresh.log, std::vector<std::string>{"scale"});
}

TEST_F(OverlaysTest, ViewFollowsTheCentreBoxesOnlyAtTheToggles) {
    rec.setText(b, "2.5");
    rec.setText(c, "-1");
    run(markViewChanged);
    run(drawModulusCurve);
    EXPECT_TRUE(rec.scales.empty());
    run(toggleGrid);
    ASSERT_EQ(rec.scales.size(), 1u);
    EXPECT_EQ(rec.scales[0].x1, -7.5);
    EXPECT_EQ(rec.scales[0].y1, 4);
    EXPECT_EQ(rec.scales[0].x2, 7.5);
    EXPECT_EQ(rec.scales[0].y2, -6);
    EXPECT_EQ(state.viewChanged, 1) << "only the axes toggle takes note";
}

TEST_F(OverlaysTest, GridHasElevenLinesEachWayAndTheAxesLieOnZero) {
    run(toggleGrid);
    ASSERT_EQ(rec.segments.size(), 22u);
    EXPECT_EQ(rec.segments[0].x1, -5);
    EXPECT_EQ(rec.segments[10].x1, 5);
    EXPECT_EQ(rec.segments[11].y1, -5);
    EXPECT_EQ(rec.segments[21].y2, 5);
    for (const auto& seg : rec.segments) EXPECT_EQ(seg.width, 1);
    rec.segments.clear();
    run(toggleAxes);
    ASSERT_EQ(rec.segments.size(), 2u);
    EXPECT_EQ(rec.segments[0].x1, -5);
    EXPECT_EQ(rec.segments[0].y1, 0);
    EXPECT_EQ(rec.segments[0].x2, 5);
    EXPECT_EQ(rec.segments[1].y1, -5);
    EXPECT_EQ(rec.segments[1].width, 3);
}

TEST_F(OverlaysTest, FractionalCentreCanGiveTenVerticalLines) {
    rec.setText(b, "-15.9");
    run(toggleGrid);
    ASSERT_EQ(rec.segments.size(), 21u);
    EXPECT_FLOAT_EQ(rec.segments[9].x1, -11.9f);
    rec.segments.clear();
    run(toggleGrid);  // draw and erase pass, the same ten each
    EXPECT_EQ(rec.segments.size(), 42u);
}

TEST_F(OverlaysTest, TogglesWriteTheFlagBeforeItsCaption) {
    state.gridColorIndex = 2;
    run(toggleGrid);
    run(toggleGrid);
    run(toggleAxes);
    run(toggleAxes);
    ASSERT_EQ(rec.captions.size(), 4u);
    EXPECT_EQ(rec.captions[0].text, "مسح الشبكة");
    EXPECT_EQ(rec.captions[0].gridShown, 1);
    EXPECT_EQ(rec.captions[1].text, "رسم الشبكة");
    EXPECT_EQ(rec.captions[1].gridShown, 0);
    EXPECT_EQ(rec.captions[2].button, Button::Command4);
    EXPECT_EQ(rec.captions[2].text, "مسح المحاور");
    EXPECT_EQ(rec.captions[2].axesShown, 1);
    EXPECT_EQ(rec.captions[3].text, "رسم المحاور");
    EXPECT_EQ(rec.captions[3].axesShown, 0);
    // The second press of each draws in the grid colour, then erases in the back colour.
    ASSERT_EQ(rec.segments.size(), 22u * 3 + 2 * 3);
    EXPECT_EQ(rec.segments[22].color, paletteColor(2));
    EXPECT_EQ(rec.segments[44].color, paletteColor(15));
    EXPECT_EQ(rec.segments.back().color, paletteColor(15));
    EXPECT_EQ(rec.segments.back().width, 3);
}

TEST_F(OverlaysTest, AxesPressAfterAViewChangeClearsOnce) {
    run(toggleGrid);
    run(markViewChanged);
    rec.log.clear();
    run(toggleAxes);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"scale", "cls", "caption", "width 3", "line", "line", "caption"}));
    EXPECT_EQ(state.viewChanged, 0);
    EXPECT_EQ(state.gridShown, 0);
    EXPECT_EQ(rec.captions[1].text, "رسم الشبكة");
    rec.log.clear();
    run(toggleAxes);
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "cls"), 0);
}

TEST_F(OverlaysTest, ClearKeepsTheViewChangeForTheNextAxesPress) {
    run(markViewChanged);
    run(clearDrawing);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"caption", "caption", "cls"}));
    EXPECT_EQ(state.viewChanged, 1);
    run(drawPowerCurve);
    rec.log.clear();
    run(toggleAxes);
    EXPECT_EQ(rec.log[1], "cls");
}

TEST_F(OverlaysTest, BadCentreEndsTheToggleBeforeAnythingChanges) {
    rec.setText(b, "");
    run(markViewChanged);
    for (Operation op : {toggleGrid, toggleAxes}) {
        const PlotState before = state;
        rec.log.clear();
        try {
            run(op);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::conversion);
            EXPECT_EQ(e.box(), b);
        }
        EXPECT_TRUE(rec.log.empty());
        EXPECT_EQ(state, before);
    }
}

TEST_F(OverlaysTest, FarCentreWithoutUnitStepsEndsTheGridWithAnError) {
    rec.setText(b, "1e17");
    try {
        run(toggleGrid);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::noProgress);
        EXPECT_EQ(e.counter(), Counter::gridLine);
    }
    EXPECT_EQ(rec.segments.size(), 1u);
}

TEST_F(OverlaysTest, ColourButtonsWrapBothWays) {
    for (int press = 1; press <= 16; ++press) {
        run(cyclePowerColor);
        EXPECT_EQ(state.powerColorIndex, press % 16);
        EXPECT_EQ(rec.buttonBacks.back(), std::make_pair(Button::Command11, paletteColor(press % 16)));
    }
    run(cycleBackColor);
    EXPECT_EQ(state.backColorIndex, 14);
    EXPECT_EQ(rec.windowBack, paletteColor(14));
    for (int press = 0; press < 14; ++press) run(cycleBackColor);
    EXPECT_EQ(state.backColorIndex, 0);
    run(cycleBackColor);
    EXPECT_EQ(state.backColorIndex, 15);
    EXPECT_EQ(rec.buttonBacks.back(), std::make_pair(Button::Command16, paletteColor(15)));
}

TEST_F(OverlaysTest, GridAndBackColourMarkBothOverlaysNotDrawn) {
    for (Operation op : {cycleGridColor, cycleBackColor}) {
        run(toggleGrid);
        run(toggleAxes);
        rec.log.clear();
        run(op);
        EXPECT_EQ(state.gridShown, 0);
        EXPECT_EQ(state.axesShown, 0);
        EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "line"), 0);
        EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "cls"), 0);
        EXPECT_EQ(rec.captions.back().text, "رسم المحاور");
    }
    run(cycleRationalColor);
    EXPECT_EQ(rec.log.back(), "button back");
}

}  // namespace
}  // namespace korvesta::test
