#include "engine/operations.h"

#include <array>

#include "platform/arithmetic.h"

namespace korvesta {

namespace {

// One colour button: the index it steps through the palette, and what follows.
struct ColorButton {
    Button button;
    std::int16_t PlotState::*index;
    std::int16_t step;    // +1 forward, -1 backward
    bool paintsWindow;    // the window's back colour follows the index
    bool resetsOverlays;  // both overlays are marked as not drawn
};

constexpr ColorButton gridColor{Button::Command10, &PlotState::gridColorIndex, +1, false, true};
constexpr ColorButton powerColor{Button::Command11, &PlotState::powerColorIndex, +1, false, false};
constexpr ColorButton rationalColor{Button::Command12, &PlotState::rationalColorIndex, +1, false, false};
constexpr ColorButton modulusColor{Button::Command13, &PlotState::modulusColorIndex, +1, false, false};
constexpr ColorButton polynomialColor{Button::Command15, &PlotState::polynomialColorIndex, +1, false, false};
constexpr ColorButton backColor{Button::Command16, &PlotState::backColorIndex, -1, true, true};
constexpr std::array colorButtons{gridColor, powerColor, rationalColor, modulusColor, polynomialColor, backColor};

void cycleColor(const ColorButton& row, PlotState& state, Platform& platform) {
    std::int16_t& index = state.*row.index;
    if (row.step > 0) {
        index = add16(index, 1);
        if (index == 16) index = 0;
    } else {
        index = sub16(index, 1);
        if (index == -1) index = 15;
    }
    const Color color = paletteColor(index);
    platform.controls.setBackColor(row.button, color);
    if (row.paintsWindow) platform.surface.setBackColor(color);
    if (row.resetsOverlays) {
        resetGridToggle(state, platform);
        resetAxesToggle(state, platform);
    }
}

}  // namespace

void cycleGridColor(PlotState& state, Platform& platform) { cycleColor(gridColor, state, platform); }
void cyclePowerColor(PlotState& state, Platform& platform) { cycleColor(powerColor, state, platform); }
void cycleRationalColor(PlotState& state, Platform& platform) { cycleColor(rationalColor, state, platform); }
void cycleModulusColor(PlotState& state, Platform& platform) { cycleColor(modulusColor, state, platform); }
void cyclePolynomialColor(PlotState& state, Platform& platform) { cycleColor(polynomialColor, state, platform); }
void cycleBackColor(PlotState& state, Platform& platform) { cycleColor(backColor, state, platform); }

std::optional<ColorTarget> colorTarget(Button button) {
    for (const ColorButton& row : colorButtons)
        if (row.button == button) return ColorTarget{row.index, row.paintsWindow};
    return std::nullopt;
}

}  // namespace korvesta
