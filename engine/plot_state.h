#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

// Every field of the state record by its name, for what keeps the record
// elsewhere (a lesson's file): the flags and palette indices with the largest
// value each takes, then the current point.
struct PlotStateFlag {
    std::string_view name;
    std::int16_t PlotState::*field;
    std::int16_t max;
};
struct PlotStateReal {
    std::string_view name;
    double PlotState::*field;
};
inline constexpr auto plotStateFlags = std::to_array<PlotStateFlag>({
    {"viewChanged", &PlotState::viewChanged, 1},
    {"gridShown", &PlotState::gridShown, 1},
    {"axesShown", &PlotState::axesShown, 1},
    {"gridColorIndex", &PlotState::gridColorIndex, 15},
    {"powerColorIndex", &PlotState::powerColorIndex, 15},
    {"rationalColorIndex", &PlotState::rationalColorIndex, 15},
    {"modulusColorIndex", &PlotState::modulusColorIndex, 15},
    {"polynomialColorIndex", &PlotState::polynomialColorIndex, 15},
    {"backColorIndex", &PlotState::backColorIndex, 15},
});
inline constexpr auto plotStateReals = std::to_array<PlotStateReal>({
    {"curX", &PlotState::curX},
    {"curY", &PlotState::curY},
});

namespace plot_state_detail {
// Converts to any field's type, to count the fields an aggregate is made of.
struct AnyField {
    template <class T>
    constexpr operator T() const {
        return T{};
    }
};
template <class T, class... Fields>
constexpr std::size_t fieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; }) return fieldCount<T, Fields..., AnyField>();
    else return sizeof...(Fields);
}
}  // namespace plot_state_detail

static_assert(plot_state_detail::fieldCount<PlotState>() == plotStateFlags.size() + plotStateReals.size(),
              "every field of the state record is in the tables above");

}  // namespace korvesta
