#pragma once

#include <cstdint>

namespace korvesta {

// What a grid or axes press drew but cannot show: the surface takes coordinates in
// single precision, which far from zero no longer tells nearby lines apart.
enum class Notice {
    gridLinesMerged,  // lines of the grid, or the two ends of one, fall on one coordinate
    xAxisLost,        // the x axis lies in the view, but its two ends fall on one point
    yAxisLost,        // the y axis lies in the view, but its two ends fall on one point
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
    // Ends the program at once; nothing is saved.
    virtual void quit() = 0;
};

inline constexpr std::uint64_t drawProgressInterval = 65536;

}  // namespace korvesta
