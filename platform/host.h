#pragma once

#include <cstdint>

namespace korvesta {

// What the program's host offers an operation besides drawing and controls.
class Host {
public:
    virtual ~Host() = default;
    // Called by a Draw at least every drawProgressInterval samples with the samples
    // done and the expected total; false asks the Draw to stop.
    [[nodiscard]] virtual bool drawProgress(std::uint64_t done, std::uint64_t total) = 0;
    // Ends the program at once; nothing is saved.
    virtual void quit() = 0;
};

inline constexpr std::uint64_t drawProgressInterval = 65536;

}  // namespace korvesta
