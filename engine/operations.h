#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

#include "engine/families.h"
#include "engine/plot_state.h"
#include "platform/platform.h"

namespace korvesta {

// Every event operation: no result, works on the window's state and platform,
// runs to its end or throws Error.
using Operation = void (*)(PlotState&, Platform&);

// View (start-up and the centre boxes b and c)
void initPlotState(PlotState& state, Platform& platform);
void markViewChanged(PlotState& state, Platform& platform);

// Curve families
// The most samples a Draw takes on; one whose domain holds more is refused before
// its first sample. About ten minutes of the default Draws, the slowest of which
// takes 14 ns a sample (BM_DrawPolynomial on a shared desktop processor: 4e10 in
// ten minutes), rounded down. A Draw whose powers have fractional exponents is
// up to three times slower (BM_WideDrawFractionalPolynomial, 44 ns), and Escape
// stops it.
inline constexpr double drawSampleLimit = 3e10;

// Draws a Draw's points again from its record, at the surface's pen width and
// in its view. A stop set, from any thread, ends it within a few thousand samples.
void replayDraw(const DrawRecord& record, Surface& surface, const std::atomic<bool>* stop = nullptr);

// Draws a grid or axes pass again from its record, in the surface's view.
void replayLines(const LinesRecord& record, Surface& surface);

// y at x as the Draw of record computes it, in the same checked arithmetic, from
// the values it converted; none where a step has no value or fails: a power
// without a real or a finite result, the division at the rational curve's pole, a
// result beyond the double range. x is taken as it is, not moved off the pole.
[[nodiscard]] std::optional<double> valueAt(const DrawRecord& record, double x);

// The Draw of each row of engine/families.h.
template <FamilyId id>
void drawFamilyCurve(PlotState& state, Platform& platform);
inline constexpr Operation drawPowerCurve = &drawFamilyCurve<FamilyId::power>;
inline constexpr Operation drawRationalCurve = &drawFamilyCurve<FamilyId::rational>;
inline constexpr Operation drawModulusCurve = &drawFamilyCurve<FamilyId::modulus>;
inline constexpr Operation drawPolynomialCurve = &drawFamilyCurve<FamilyId::polynomial>;

// Grid and axes overlays
void toggleGrid(PlotState& state, Platform& platform);
void toggleAxes(PlotState& state, Platform& platform);
void clearDrawing(PlotState& state, Platform& platform);
void resetGridToggle(PlotState& state, Platform& platform);
void resetAxesToggle(PlotState& state, Platform& platform);

// Colour cycling
void cycleGridColor(PlotState& state, Platform& platform);
// The colour button of each row of engine/families.h.
template <FamilyId id>
void cycleFamilyColor(PlotState& state, Platform& platform);
inline constexpr Operation cyclePowerColor = &cycleFamilyColor<FamilyId::power>;
inline constexpr Operation cycleRationalColor = &cycleFamilyColor<FamilyId::rational>;
inline constexpr Operation cycleModulusColor = &cycleFamilyColor<FamilyId::modulus>;
inline constexpr Operation cyclePolynomialColor = &cycleFamilyColor<FamilyId::polynomial>;
void cycleBackColor(PlotState& state, Platform& platform);

// The operations of every family, in the order of FamilyId; each is defined
// where its template is.
extern const std::array<Operation, familyCount> familyDraws;
extern const std::array<Operation, familyCount> familyColorCycles;

// The palette index of the state that a colour button steps through, and
// whether it is the window's back colour; none for the other buttons.
struct ColorTarget {
    std::int16_t PlotState::*index;
    bool paintsWindow;
};
[[nodiscard]] std::optional<ColorTarget> colorTarget(Button button);

}  // namespace korvesta
