/*
 * Steps a colour index through the palette for a colour button and shows the new colour on that
 * button. The grid, back and family buttons share cycleColor, steered by a ColorButton row; the
 * index lives in PlotState, where later drawing can read it. colorTarget looks up the index that
 * belongs to a button.
 */
#include <array>
#include <utility>

#include "engine/operations.h"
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
constexpr ColorButton backColor{Button::Command16, &PlotState::backColorIndex, -1, true, true};

void cycleColor(const ColorButton& row, PlotState& state, Platform& platform) {
    std::int16_t& index = state.*row.index;
    // Only the sign of step is used, and the index moves by one. Starting within 0 to 15 it stays
    // there: forward, 15 becomes 16 and wraps to 0; backward, 0 becomes -1 and wraps to 15.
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
template <FamilyId id>
void cycleFamilyColor(PlotState& state, Platform& platform) {
    const FamilySpec& family = familyOf(id);
    cycleColor({family.colorButton, family.colorIndex, +1, false, false}, state, platform);
}

// Entry i cycles the colour of the family whose id is i, so the table is to be indexed by
// FamilyId.
const std::array<Operation, familyCount> familyColorCycles = []<std::size_t... i>(std::index_sequence<i...>) {
    return std::array<Operation, familyCount>{&cycleFamilyColor<static_cast<FamilyId>(i)>...};
}
(std::make_index_sequence<familyCount>{});
void cycleBackColor(PlotState& state, Platform& platform) { cycleColor(backColor, state, platform); }

std::optional<ColorTarget> colorTarget(Button button) {
    for (const ColorButton& row : {gridColor, backColor})
        if (row.button == button) return ColorTarget{row.index, row.paintsWindow};
    for (const FamilySpec& family : families)
        if (family.colorButton == button) return ColorTarget{family.colorIndex, false};
    return std::nullopt;
}

}  // namespace korvesta
