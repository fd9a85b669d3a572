#pragma once

#include <optional>

#include "engine/plot_state.h"
#include "platform/platform.h"

namespace korvesta {

// Every event operation: no result, works on the window's state and platform,
// runs to its end or throws Error.
using Operation = void (*)(PlotState&, Platform&);

// View (start-up and the centre boxes b and c)
void initPlotState(PlotState& state, Platform& platform);
void applyView(PlotState& state, Platform& platform);
void markViewChanged(PlotState& state, Platform& platform);

// Curve families
void drawPowerCurve(PlotState& state, Platform& platform);
void drawRationalCurve(PlotState& state, Platform& platform);
void drawModulusCurve(PlotState& state, Platform& platform);
void drawPolynomialCurve(PlotState& state, Platform& platform);

// Grid and axes overlays
void toggleGrid(PlotState& state, Platform& platform);
void toggleAxes(PlotState& state, Platform& platform);
void clearDrawing(PlotState& state, Platform& platform);
void resetGridToggle(PlotState& state, Platform& platform);
void resetAxesToggle(PlotState& state, Platform& platform);

// Colour cycling
void cycleGridColor(PlotState& state, Platform& platform);
void cyclePowerColor(PlotState& state, Platform& platform);
void cycleRationalColor(PlotState& state, Platform& platform);
void cycleModulusColor(PlotState& state, Platform& platform);
void cyclePolynomialColor(PlotState& state, Platform& platform);
void cycleBackColor(PlotState& state, Platform& platform);

// The palette index of the state that a colour button steps through, and
// whether it is the window's back colour; none for the other buttons.
struct ColorTarget {
    std::int16_t PlotState::*index;
    bool paintsWindow;
};
[[nodiscard]] std::optional<ColorTarget> colorTarget(Button button);

}  // namespace korvesta
