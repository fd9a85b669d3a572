#include <optional>
#include <string_view>

#include "engine/operations.h"
#include "engine/overlays.h"
#include "engine/view.h"
#include "platform/arithmetic.h"

namespace korvesta {

namespace {

// A toggle's flag, its button and the button's captions.
struct Toggle {
    std::int16_t PlotState::*flag;
    Button button;
    ToggleCaptions captions;
};

constexpr Toggle gridToggle{&PlotState::gridShown, Button::Command3, gridCaptions};
constexpr Toggle axesToggle{&PlotState::axesShown, Button::Command4, axesCaptions};

// The flag first, then the caption that shows it.
void setToggle(const Toggle& toggle, std::int16_t value, PlotState& state, Platform& platform) {
    state.*toggle.flag = value;
    platform.controls.setCaption(toggle.button, value == 0 ? toggle.captions.draw : toggle.captions.erase);
}

// Unit lines from centre - 5 to centre + 5 along one axis, each spanning the other
// axis from its centre - 5 to centre + 5. The counter advances by adding 1.
template <class DrawLine>
void unitLines(double centre, DrawLine drawLine) {
    const Checked fp;
    const double limit = fp.add(centre, 5);
    for (double counter = fp.sub(centre, 5); loopGoesOn(counter, limit);) {
        drawLine(counter);
        const double next = fp.add(counter, 1);
        if (next == counter) throw Error::noProgress(Counter::gridLine, counter);
        counter = next;
    }
}

// The lines of one pass of the grid; true where single precision puts two of
// its lines on one coordinate.
bool gridLines(Centre centre, Color color, Surface& surface) {
    const Checked fp;
    const float left = toSingle(fp.sub(centre.b, 5)), right = toSingle(fp.add(centre.b, 5));
    const float bottom = toSingle(fp.sub(centre.c, 5)), top = toSingle(fp.add(centre.c, 5));
    bool merged = false;
    std::optional<float> previous;  // the line before in the same direction; rounding keeps their order
    const auto place = [&](double at) {
        const float single = toSingle(at);
        merged = merged || previous == single;
        previous = single;
        return single;
    };
    unitLines(centre.b, [&](double x) {
        surface.setDrawWidth(1);
        const float at = place(x);
        surface.line(at, bottom, at, top, color);
    });
    previous.reset();
    unitLines(centre.c, [&](double y) {
        surface.setDrawWidth(1);
        const float at = place(y);
        surface.line(left, at, right, at, color);
    });
    return merged;
}

// The lines of one pass of the axes, at the pen width the caller has set. Gives
// the axis that lies across the grid's square but whose two ends single precision
// puts on one point; an axis outside the square is simply not in the view.
std::optional<Notice> axesLines(Centre centre, Color color, Surface& surface) {
    const Checked fp;
    const double left = fp.sub(centre.b, 5), right = fp.add(centre.b, 5);
    const double bottom = fp.sub(centre.c, 5), top = fp.add(centre.c, 5);
    surface.line(toSingle(left), 0, toSingle(right), 0, color);
    surface.line(0, toSingle(bottom), 0, toSingle(top), color);
    if (bottom <= 0 && 0 <= top && toSingle(left) == toSingle(right)) return Notice::xAxisLost;
    if (left <= 0 && 0 <= right && toSingle(bottom) == toSingle(top)) return Notice::yAxisLost;
    return std::nullopt;
}

// A pass of the grid, told to the host as its record.
bool drawGrid(std::int16_t colorIndex, Centre centre, Platform& platform) {
    const Color color = paletteColor(colorIndex);
    const bool merged = gridLines(centre, color, platform.surface);
    platform.host.drewLines({LinesRecord::Kind::grid, centre.b, centre.c, color});
    return merged;
}

// A pass of the axes, likewise.
std::optional<Notice> drawAxes(std::int16_t colorIndex, Centre centre, Platform& platform) {
    const Color color = paletteColor(colorIndex);
    const std::optional<Notice> lost = axesLines(centre, color, platform.surface);
    platform.host.drewLines({LinesRecord::Kind::axes, centre.b, centre.c, color});
    return lost;
}

}  // namespace

void replayLines(const LinesRecord& record, Surface& surface) {
    const Centre centre{record.b, record.c};
    if (record.kind == LinesRecord::Kind::grid) gridLines(centre, record.color, surface);
    else axesLines(centre, record.color, surface);
}

void toggleGrid(PlotState& state, Platform& platform) {
    const Centre centre = applyView(platform);
    const bool merged = drawGrid(state.gridColorIndex, centre, platform);
    if (state.gridShown == 0) {
        setToggle(gridToggle, 1, state, platform);
        if (merged) platform.host.notice(Notice::gridLinesMerged);
        return;
    }
    setToggle(gridToggle, 0, state, platform);
    drawGrid(state.backColorIndex, centre, platform);
}

void toggleAxes(PlotState& state, Platform& platform) {
    const Centre centre = applyView(platform);
    if (state.viewChanged == 1) {
        platform.surface.cls();
        resetGridToggle(state, platform);
        state.viewChanged = 0;
    }
    platform.surface.setDrawWidth(3);
    const std::optional<Notice> lost = drawAxes(state.gridColorIndex, centre, platform);
    if (state.axesShown == 0) {
        setToggle(axesToggle, 1, state, platform);
        if (lost) platform.host.notice(*lost);
        return;
    }
    setToggle(axesToggle, 0, state, platform);
    drawAxes(state.backColorIndex, centre, platform);
}

void clearDrawing(PlotState& state, Platform& platform) {
    resetGridToggle(state, platform);
    resetAxesToggle(state, platform);
    platform.surface.cls();
}

void resetGridToggle(PlotState& state, Platform& platform) { setToggle(gridToggle, 0, state, platform); }
void resetAxesToggle(PlotState& state, Platform& platform) { setToggle(axesToggle, 0, state, platform); }

}  // namespace korvesta
