#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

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
    struct Point {
        float x, y;
    };
    // One dot of the current pen width centred at (x, y).
    virtual void pset(float x, float y, Color color) = 0;
    // A dot for each point, in order, all in one colour: the same as pset for each.
    virtual void psetMany(std::span<const Point> points, Color color) {
        for (const Point& p : points) pset(p.x, p.y, color);
    }
    // A straight segment of the current pen width, both ends included.
    virtual void line(float x1, float y1, float x2, float y2, Color color) = 0;
    // Erases everything drawn; the back colour shows.
    virtual void cls() = 0;
    // Pen width in pixels, 1 or 3, for later pset and line calls.
    virtual void setDrawWidth(std::int16_t width) = 0;
    virtual void setBackColor(Color color) = 0;
};

// A view as Surface::scale takes it: the user coordinates of the client area's
// upper-left and lower-right corners.
struct SurfaceView {
    double x1, y1, x2, y2;
    bool operator==(const SurfaceView&) const = default;
};

// A coordinate for the surface, rounded to single precision; beyond that range
// it becomes an infinity of its sign.
[[nodiscard]] inline float toSingle(double v) {
    // Halfway between the largest float and 2^128: from there on, rounding gives infinity.
    constexpr double overflowsFloat = 0x1.ffffffp+127;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::fabs(v) >= overflowsFloat) return std::signbit(v) ? -infinity : infinity;
    return static_cast<float>(v);
}

}  // namespace korvesta
