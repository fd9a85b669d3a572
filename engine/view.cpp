/*
 * Converts the boxes b and c, sets the surface's coordinates from them, and resets the plot state
 * before applying that view.
 */
#include "engine/view.h"

#include "engine/operations.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"

namespace korvesta {

Centre applyView(Platform& platform) {
    const std::string bText = platform.controls.text(TextBox::b);
    const std::string cText = platform.controls.text(TextBox::c);
    const Centre centre{toDouble(TextBox::b, bText), toDouble(TextBox::c, cText)};
    const Checked fp;
    const double bottom = fp.sub(centre.c, 5);
    const double right = fp.add(centre.b, 5);
    const double top = fp.add(centre.c, 5);
    const double left = fp.sub(fp.sub(centre.b, 5), 5);
    // With b = 2 and c = 1 the corners are (−8, 6) and (7, −4). Top is passed before bottom, so y
    // grows upwards.
    platform.surface.scale(left, top, right, bottom);
    return centre;
}

void initPlotState(PlotState& state, Platform& platform) {
    state.gridShown = 0;
    state.axesShown = 0;
    state.gridColorIndex = 0;
    for (const FamilySpec& family : families) state.*family.colorIndex = 0;
    state.backColorIndex = 15;
    applyView(platform);
}

void markViewChanged(PlotState& state, Platform&) { state.viewChanged = 1; }

}  // namespace korvesta
