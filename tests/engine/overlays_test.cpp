/*
 * Runs the grid, axes, clear and colour operations on the fixture's state and compares what the
 * recorder rec and that state hold afterwards. A test sets box texts or state fields first, then
 * presses through run or expectError. The log gives the order of the calls, while the segments and
 * captions carry their values. The recorder keeps growing, so tests clear its lists where only the
 * next press counts.
 */
#include <gtest/gtest.h>

#include "tests/engine/engine_test.h"

namespace korvesta::test {
namespace {

using enum TextBox;

constexpr Color black = 0x000000;  // palette entry 0, the first grid colour

class OverlaysTest : public EngineTest {};

TEST_F(OverlaysTest, StartStateAndFirstView) {
    RecordingPlatform fresh;
    PlotState s;
    Platform p = fresh.platform();
    initPlotState(s, p);
    EXPECT_EQ(s, (PlotState{.backColorIndex = 15}));
    EXPECT_EQ(fresh.scales, (std::vector<Scale>{{-10, 5, 5, -5}}));
    EXPECT_EQ(fresh.log, std::vector<std::string>{"scale"});
}

// The view reaches from b - 10 to b + 5 across and from c + 5 down to c - 5, so b = 2.5 and c = -1
// give -7.5, 4, 7.5 and -6.
TEST_F(OverlaysTest, ViewFollowsTheCentreBoxesOnlyAtTheToggles) {
    rec.setText(b, "2.5");
    rec.setText(c, "-1");
    run(markViewChanged);
    run(drawModulusCurve);
    EXPECT_TRUE(rec.scales.empty());
    run(toggleGrid);
    EXPECT_EQ(rec.scales, (std::vector<Scale>{{-7.5, 4, 7.5, -6}}));
    EXPECT_EQ(state.viewChanged, 1) << "only the axes toggle takes note";
}

TEST_F(OverlaysTest, GridHasElevenLinesEachWayAndTheAxesLieOnZero) {
    run(toggleGrid);
    std::vector<Segment> grid;
    // Counting in float is exact for these whole numbers, so both ends are reached; the order,
    // vertical lines first, is part of the check.
    for (float x = -5; x <= 5; ++x) grid.push_back({x, -5, x, 5, black, 1});
    for (float y = -5; y <= 5; ++y) grid.push_back({-5, y, 5, y, black, 1});
    EXPECT_EQ(rec.segments, grid);
    rec.segments.clear();
    run(toggleAxes);
    EXPECT_EQ(rec.segments, (std::vector<Segment>{{-5, 0, 5, 0, black, 3}, {0, -5, 0, 5, black, 3}}));
}

// The vertical lines start at b - 5 = -20.9 and go up by 1; rounding puts the eleventh just past
// -10.9, so it is left out. Ten and eleven lines make 21, and the last vertical one, index 9,
// stands at -11.9.
TEST_F(OverlaysTest, FractionalCentreCanGiveTenVerticalLines) {
    rec.setText(b, "-15.9");
    run(toggleGrid);
    ASSERT_EQ(rec.segments.size(), 21u);
    EXPECT_FLOAT_EQ(rec.segments[9].x1, -11.9f);
    rec.segments.clear();
    run(toggleGrid);  // draw and erase pass, the same ten each
    EXPECT_EQ(rec.segments.size(), 42u);
}

// A flag set after its caption would show its old value in the recorded caption. The two grid
// presses make three passes of 22 segments, the second press drawing from index 22 and erasing
// from 44; the axes add three passes of 2.
TEST_F(OverlaysTest, TogglesWriteTheFlagBeforeItsCaption) {
    state.gridColorIndex = 2;
    run(toggleGrid);
    run(toggleGrid);
    run(toggleAxes);
    run(toggleAxes);
    EXPECT_EQ(rec.captions, (std::vector<Caption>{
                                {Button::Command3, "مسح الشبكة", 1, 0},
                                {Button::Command3, "رسم الشبكة", 0, 0},
                                {Button::Command4, "مسح المحاور", 0, 1},
                                {Button::Command4, "رسم المحاور", 0, 0},
                            }));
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
    // The clear wipes the grid as well, so its flag and caption are reset before the axes are
    // drawn.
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
    // A curve drawn in between does not use up the mark, so the next axes press clears it away
    // too.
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
        EXPECT_EQ(expectError(ErrorKind::conversion, op).box(), b);
        // An empty log shows that the box is converted before the scale, a clear or a caption, so
        // a failed press leaves nothing half done.
        EXPECT_TRUE(rec.log.empty());
        EXPECT_EQ(state, before);
    }
}

TEST_F(OverlaysTest, FarCentreWithoutUnitStepsEndsTheGridWithAnError) {
    rec.setText(b, "1e17");
    // Near 1e17 doubles lie 16 apart, so adding 1 gives the same number back. The first line is
    // drawn before that shows, hence one segment.
    EXPECT_EQ(expectError(ErrorKind::noProgress, toggleGrid).counter(), Counter::gridLine);
    EXPECT_EQ(rec.segments.size(), 1u);
}

struct FarCentre {
    const char* b;
    const char* c;
    std::optional<Notice> grid;  // the grid press's notice
    std::optional<Notice> axes;  // the axes press's notice
    bool gridAdvances = true;    // false: the grid's counter no longer advances by 1
};

TEST_F(OverlaysTest, LinesThatSinglePrecisionMergesAreDrawnAsEverAndNoticed) {
    using enum Notice;
    // From 2^23 singles lie 1 apart, so for b = 10000000.5 the lines at 9999995.5 and 9999996.5
    // both round to 9999996. At 1e8 they lie 8 apart: b - 5 and b + 5 become 99999992 and
    // 100000008, still two ends, but at 1e15 both give one single and the axis shrinks to a point.
    // At -1e16 even doubles lie 2 apart, and adding 1 rounds back.
    for (const FarCentre& f : {
             FarCentre{"0", "0", std::nullopt, std::nullopt},
             FarCentre{"1e7", "0", std::nullopt, std::nullopt},            // single precision still holds every unit
             FarCentre{"10000000.5", "0", gridLinesMerged, std::nullopt},  // halves round to even units
             FarCentre{"1e8", "0", gridLinesMerged, std::nullopt},         // the x axis still spans the view
             FarCentre{"1e15", "0", gridLinesMerged, xAxisLost}, FarCentre{"0", "-1e15", gridLinesMerged, yAxisLost},
             FarCentre{"0", "-1e16", std::nullopt, yAxisLost, false},
             FarCentre{"1e15", "1e15", gridLinesMerged, std::nullopt},  // neither axis lies in the view
         }) {
        SCOPED_TRACE(std::string("b = ") + f.b + ", c = " + f.c);
        RecordingPlatform fresh;
        // The copy also sets rec.state to null, so captions record -1 for their flags here; no
        // check below reads them.
        rec = fresh;
        state = PlotState{.backColorIndex = 15};
        rec.setText(b, f.b);
        rec.setText(c, f.c);
        if (f.gridAdvances) {
            run(toggleGrid);
            EXPECT_EQ(rec.segments.size(), 22u) << "every line is drawn";
            EXPECT_EQ(rec.notices, f.grid ? std::vector{*f.grid} : std::vector<Notice>{});
            EXPECT_EQ(rec.log.back(), f.grid ? "notice" : "caption") << "once the press is done";
        } else {
            expectError(ErrorKind::noProgress, toggleGrid);
        }
        rec.notices.clear();
        run(toggleAxes);
        EXPECT_EQ(rec.notices, f.axes ? std::vector{*f.axes} : std::vector<Notice>{});
        // The presses that erase say nothing more.
        rec.notices.clear();
        run(toggleAxes);
        // With gridShown at 0 a press would draw instead of erase and could raise the notice
        // again.
        if (state.gridShown == 1) run(toggleGrid);
        EXPECT_TRUE(rec.notices.empty());
    }
}

TEST_F(OverlaysTest, ColorButtonsWrapBothWays) {
    for (int press = 1; press <= 16; ++press) {
        run(cyclePowerColor);
        EXPECT_EQ(state.powerColorIndex, press % 16);
        EXPECT_EQ(rec.buttonBacks.back(), std::make_pair(Button::Command11, paletteColor(press % 16)));
    }
    run(cycleBackColor);
    EXPECT_EQ(state.backColorIndex, 14);
    EXPECT_EQ(rec.windowBack, paletteColor(14));
    // The back colour counts down, unlike the power colour: 14 presses lead from 14 to 0, and the
    // next wraps to 15.
    for (int press = 0; press < 14; ++press) run(cycleBackColor);
    EXPECT_EQ(state.backColorIndex, 0);
    run(cycleBackColor);
    EXPECT_EQ(state.backColorIndex, 15);
    EXPECT_EQ(rec.buttonBacks.back(), std::make_pair(Button::Command16, paletteColor(15)));
}

TEST_F(OverlaysTest, GridAndBackColorMarkBothOverlaysNotDrawn) {
    for (Operation op : {cycleGridColor, cycleBackColor}) {
        // The operation of the first round left both flags at 0, so in the second round these
        // presses draw again rather than erase.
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
