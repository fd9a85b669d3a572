#pragma once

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
// The most samples a Draw takes on; one whose domain holds more is refused before
// its first sample. About ten minutes of the slowest Draw measured (the benchmark
// BM_WideDrawFractionalPolynomial: two library powers a sample, 44 ns each on a
// shared desktop processor, so 1.4e10 samples in ten minutes), rounded down. The
// default-coefficient Draws are three to six times faster.
inline constexpr double drawSampleLimit = 1e10;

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

}  // namespace korvesta
