#pragma once

#include <cstddef>
#include <vector>

#include "engine/families.h"
#include "engine/transformation.h"

namespace korvesta {

// A curve of a family as the preview shows it: the same formula as a Draw,
// sampled at evenly spaced x and joined into lines, in user coordinates. A line
// ends where the formula has no value, at a pole of the family, and where the
// curve jumps from beyond one edge of the band of y to beyond the other; each
// line is cut to the band, so that no point lies far outside what is shown.
// A domain of one x gives a line of one point.
struct PreviewPoint {
    double x, y;
    bool operator==(const PreviewPoint&) const = default;
};
using PreviewLine = std::vector<PreviewPoint>;

struct PreviewSpan {
    double from = 0, to = 0;     // the x sampled, from and to both included; none if from > to
    std::size_t intervals = 1;   // between the samples, at least 1
    double yLow = 0, yHigh = 0;  // the band of y the lines are cut to
};

[[nodiscard]] std::vector<PreviewLine> previewCurve(FamilyId family, const BoxValues& values, const PreviewSpan& span);

}  // namespace korvesta
