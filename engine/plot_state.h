#pragma once

#include <cstdint>

namespace korvesta {

// The window's state record: the only state that outlives an event. Flags hold
// 0 or 1; palette indices 0 to 15.
struct PlotState {
    std::int16_t viewChanged = 0;  // 1 after b or c was edited, until the axes toggle takes note
    std::int16_t gridShown = 0;
    std::int16_t axesShown = 0;
    std::int16_t gridColorIndex = 0;  // grid and axes
    std::int16_t powerColorIndex = 0;
    std::int16_t rationalColorIndex = 0;
    std::int16_t modulusColorIndex = 0;
    std::int16_t polynomialColorIndex = 0;
    std::int16_t backColorIndex = 0;  // window background and the erase passes
    double curY = 0;                  // y of the point being plotted
    double curX = 0;                  // x of the point being plotted, the sampling counter

    friend bool operator==(const PlotState&, const PlotState&) = default;
};

}  // namespace korvesta
