#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "platform/host.h"

namespace korvesta {

// Counts what becomes of a Draw's samples into its summary, as the sampling loop
// plots or skips each one: a few comparisons for a point, nothing more unless
// the point lies outside the shown area.
class DrawCount {
public:
    // area: what the window shows as the Draw starts; without one, every point counts as shown.
    DrawCount(DrawSummary& summary, std::optional<ShownArea> area)
        : m_summary(summary), m_area(area.value_or(everywhere)) {}

    void point(double x, double y) {
        if (!m_area.contains(x, y)) outside(y);
    }
    void skipped(NoValue why) { ++m_summary.skipped[static_cast<std::size_t>(why)]; }
    // x fell on the pole, and the Draw goes on from x + 1.
    void pole(double x) { m_summary.pole = x; }

private:
    static constexpr double infinity = std::numeric_limits<double>::infinity();
    static constexpr ShownArea everywhere{-infinity, infinity, -infinity, infinity};

    void outside(double y) {
        ++m_summary.outside;
        m_summary.outsideLowY = std::min(m_summary.outsideLowY, y);
        m_summary.outsideHighY = std::max(m_summary.outsideHighY, y);
    }

    DrawSummary& m_summary;
    ShownArea m_area;
};

}  // namespace korvesta
