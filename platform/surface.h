#pragma once

#include <cstdint>

#include "platform/controls.h"

namespace korvesta {

// The client area of the main window, in user coordinates. A failing call throws
// Error of kind platform. Points outside the client area, not finite, or under a
// control draw nothing visible and are no error.
class Surface {
public:
    virtual ~Surface() = default;
    // Maps the client area linearly: its upper-left corner to (x1, y1), its
    // lower-right corner to (x2, y2). Moves and erases nothing already drawn.
    virtual void scale(double x1, double y1, double x2, double y2) = 0;
    // One dot of the current pen width centred at (x, y).
    virtual void pset(float x, float y, Color color) = 0;
    // A straight segment of the current pen width, both ends included.
    virtual void line(float x1, float y1, float x2, float y2, Color color) = 0;
    // Erases everything drawn; the back colour shows.
    virtual void cls() = 0;
    // Pen width in pixels, 1 or 3, for later pset and line calls.
    virtual void setDrawWidth(std::int16_t width) = 0;
    virtual void setBackColor(Color color) = 0;
};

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

// Everything an operation works on besides its state.
struct Platform {
    Surface& surface;
    Controls& controls;
    Host& host;
};

}  // namespace korvesta
