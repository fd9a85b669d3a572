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
    for (double counter = fp.sub(centre, 5); loopGoesOn(counter, limit, 1);) {
        drawLine(counter);
        const double next = fp.add(counter, 1);
        if (next == counter) throw Error::noProgress(Counter::gridLine, counter);
        counter = next;
    }
}

void drawGrid(std::int16_t colorIndex, Centre centre, Platform& platform) {
    const Checked fp;
    const float left = toSingle(fp.sub(centre.b, 5)), right = toSingle(fp.add(centre.b, 5));
    const float bottom = toSingle(fp.sub(centre.c, 5)), top = toSingle(fp.add(centre.c, 5));
    Surface& surface = platform.surface;
    unitLines(centre.b, [&](double x) {
        surface.setDrawWidth(1);
        surface.line(toSingle(x), bottom, toSingle(x), top, paletteColor(colorIndex));
    });
    unitLines(centre.c, [&](double y) {
        surface.setDrawWidth(1);
        surface.line(left, toSingle(y), right, toSingle(y), paletteColor(colorIndex));
    });
}

// At the pen width the caller has set.
void drawAxes(std::int16_t colorIndex, Centre centre, Platform& platform) {
    const Checked fp;
    const Color color = paletteColor(colorIndex);
    platform.surface.line(toSingle(fp.sub(centre.b, 5)), 0, toSingle(fp.add(centre.b, 5)), 0, color);
    platform.surface.line(0, toSingle(fp.sub(centre.c, 5)), 0, toSingle(fp.add(centre.c, 5)), color);
}

}  // namespace

void toggleGrid(PlotState& state, Platform& platform) {
    const Centre centre = setView(platform);
    drawGrid(state.gridColorIndex, centre, platform);
    if (state.gridShown == 0) {
        setToggle(gridToggle, 1, state, platform);
        return;
    }
    setToggle(gridToggle, 0, state, platform);
    drawGrid(state.backColorIndex, centre, platform);
}

void toggleAxes(PlotState& state, Platform& platform) {
    const Centre centre = setView(platform);
    if (state.viewChanged == 1) {
        platform.surface.cls();
        resetGridToggle(state, platform);
        state.viewChanged = 0;
    }
    platform.surface.setDrawWidth(3);
    drawAxes(state.gridColorIndex, centre, platform);
    if (state.axesShown == 0) {
        setToggle(axesToggle, 1, state, platform);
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
