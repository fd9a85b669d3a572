#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/controls.h"

namespace korvesta {

// What a grid or axes press drew but cannot show: the surface takes coordinates in
// single precision, which far from zero no longer tells nearby lines apart.
enum class Notice {
    gridLinesMerged,  // lines of the grid, or the two ends of one, fall on one coordinate
    xAxisLost,        // the x axis lies in the view, but its two ends fall on one point
    yAxisLost,        // the y axis lies in the view, but its two ends fall on one point
};

// The part of the plane that the window shows, in user coordinates, left <= right
// and bottom <= top.
struct ShownArea {
    double left, right, bottom, top;
    [[nodiscard]] bool contains(double x, double y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// Why a sample of a Draw has no point: a power without a value.
enum class NoValue : std::uint8_t {
    noRealPower,     // a negative base raised to a fractional exponent that is no odd root
    zeroToNegative,  // zero raised to a negative exponent
};

// What became of a Draw's samples, for the host to tell the user.
struct DrawSummary {
    std::array<std::uint64_t, 2> skipped{};  // samples without a value, by NoValue
    std::uint64_t outside = 0;               // points plotted outside the shown area
    // The lowest and highest y of those points; infinities of the wrong sign while there are none.
    double outsideLowY = std::numeric_limits<double>::infinity();
    double outsideHighY = -std::numeric_limits<double>::infinity();
    // The x that fell on the rational curve's pole, from which the Draw went on at x + 1.
    std::optional<double> pole;

    [[nodiscard]] std::uint64_t skippedFor(NoValue why) const { return skipped[static_cast<std::size_t>(why)]; }
    [[nodiscard]] std::uint64_t allSkipped() const { return skipped[0] + skipped[1]; }
};

// What a Draw needs to draw its points again exactly, without its points: the
// values it converted, where it started and how many samples it took, whether
// it ended, failed or was stopped.
struct DrawRecord {
    std::uint8_t family = 0;  // the row of the engine's family table
    // The value each box of the family converted to; NaN for a box the Draw
    // never needed (it stopped before), and for the boxes of other families.
    std::array<double, textBoxCount> values = [] {
        std::array<double, textBoxCount> v{};
        v.fill(std::numeric_limits<double>::quiet_NaN());
        return v;
    }();
    double start = 0, end = 0;  // the domain as converted
    Color color = 0;
    // Samples whose formula was computed, with or without a value; the points
    // of those with a value are the Draw's points.
    std::uint64_t samples = 0;
    DrawSummary summary{};

    // The points plotted: the samples that had a value.
    [[nodiscard]] std::uint64_t points() const { return samples - summary.allSkipped(); }
};

// A pass of the grid or of the axes as what draws its lines again: the centre
// of the view it was drawn around, as converted, and its colour. A grid pass
// sets its own pen width; an axes pass draws at the one in force.
struct LinesRecord {
    enum class Kind : std::uint8_t { grid, axes };
    Kind kind = Kind::grid;
    double b = 0, c = 0;
    Color color = 0;
};

// What the program's host offers an operation besides drawing and controls.
class Host {
public:
    virtual ~Host() = default;
    // Called by a Draw at least every drawProgressInterval samples with the samples
    // done and the expected total; false asks the Draw to stop.
    [[nodiscard]] virtual bool drawProgress(std::uint64_t done, std::uint64_t total) = 0;
    // Tells the user, without stopping anything, what an operation could not show.
    virtual void notice(Notice notice) = 0;
    // Called by a Draw as it ends, whether it ended, failed or was stopped.
    virtual void drew(const DrawRecord&) {}
    // What the window shows of the plane as a Draw starts, for the Draw to count
    // its points outside it; none counts every point as shown.
    [[nodiscard]] virtual std::optional<ShownArea> shownArea() const { return std::nullopt; }
    // Called by a grid or axes pass once it has drawn all its lines.
    virtual void drewLines(const LinesRecord&) {}
    // Ends the program at once; nothing is saved.
    virtual void quit() = 0;
};

inline constexpr std::uint64_t drawProgressInterval = 65536;

}  // namespace korvesta
