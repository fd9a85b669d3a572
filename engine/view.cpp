#include "engine/view.h"

#include <cmath>
#include <limits>

#include "engine/operations.h"
#include "platform/runtime.h"

namespace korvesta {

double fieldValue(const Platform& platform, TextBox box) { return toDouble(box, platform.controls.text(box)); }

float toSingle(double v) {
    // Halfway between the largest float and 2^128: from there on, rounding gives infinity.
    constexpr double overflowsFloat = 0x1.ffffffp+127;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::fabs(v) >= overflowsFloat) return std::signbit(v) ? -infinity : infinity;
    return static_cast<float>(v);
}

Centre setView(Platform& platform) {
    const std::string bText = platform.controls.text(TextBox::b);
    const std::string cText = platform.controls.text(TextBox::c);
    const Centre centre{toDouble(TextBox::b, bText), toDouble(TextBox::c, cText)};
    const Checked fp;
    const double bottom = fp.sub(centre.c, 5);
    const double right = fp.add(centre.b, 5);
    const double top = fp.add(centre.c, 5);
    const double left = fp.sub(fp.sub(centre.b, 5), 5);
    platform.surface.scale(left, top, right, bottom);
    return centre;
}

void initPlotState(PlotState& state, Platform& platform) {
    state.gridShown = 0;
    state.axesShown = 0;
    state.gridColorIndex = 0;
    state.powerColorIndex = 0;
    state.rationalColorIndex = 0;
    state.modulusColorIndex = 0;
    state.polynomialColorIndex = 0;
    state.backColorIndex = 15;
    applyView(state, platform);
}

void applyView(PlotState&, Platform& platform) { setView(platform); }

void markViewChanged(PlotState& state, Platform&) { state.viewChanged = 1; }

}  // namespace korvesta
