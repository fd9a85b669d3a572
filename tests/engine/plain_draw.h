#pragma once

// A Draw written as one plain scalar loop, for the benchmarks to measure the
// engine against and for the tests to hold it to the same picture: the x of
// repeated addition with its checks, the formula in the engine's arithmetic
// (whole powers by multiplication, the cube correctly rounded, every result
// checked for finiteness), and the canvas's dot of width 3 at a device pixel
// ratio of 1: the same off-screen rejection before any division, the same
// mapping, clipping and skip of a dot equal to the one before, into a plain
// buffer of premultiplied ARGB, 0 where nothing is drawn.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/arithmetic.h"
#include "platform/surface.h"

namespace korvesta::plain {

// The canvas's mapping of user coordinates to the pixels of an image of width by
// height logical pixels, with the view of scale(x1, y1, x2, y2) and no camera.
struct Mapping {
    int width, height;
    double left, top, perPixelX, perPixelY;
    double xLow, xHigh, yLow, yHigh;  // the reach: beyond it a dot draws nothing

    Mapping(int width, int height, double x1, double y1, double x2, double y2)
        : width(width), height(height), left(x1), top(y1), perPixelX((x2 - x1) / width), perPixelY((y2 - y1) / height) {
        constexpr double margin = 64 + 2;
        const double ux0 = left + (-margin - 0.0) * perPixelX, uy0 = top + (-margin - 0.0) * perPixelY;
        const double ux1 = left + (width + margin - 0.0) * perPixelX, uy1 = top + (height + margin - 0.0) * perPixelY;
        xLow = std::min(ux0, ux1);
        xHigh = std::max(ux0, ux1);
        yLow = std::min(uy0, uy1);
        yHigh = std::max(uy0, uy1);
    }
};

// The default view of the window's designed client area.
inline Mapping defaultMapping() { return {896, 576, -10, 5, 5, -5}; }

struct Buffer {
    Mapping map;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(map.width) * map.height, 0);
    int lastX0 = 0, lastY0 = 0, lastX1 = 0, lastY1 = 0;
    bool lastValid = false;

    void dot(float x, float y, std::uint32_t stored) {
        if (!(x >= map.xLow && x <= map.xHigh && y >= map.yLow && y <= map.yHigh)) return;
        const double cx = (x - map.left) / map.perPixelX + 0.0, cy = (y - map.top) / map.perPixelY + 0.0;
        if (!(cx > -3 && cx < map.width + 3 && cy > -3 && cy < map.height + 3)) return;
        const int fx = static_cast<int>(cx), fy = static_cast<int>(cy);
        int x0 = (fx > cx ? fx - 1 : fx) - 1, y0 = (fy > cy ? fy - 1 : fy) - 1;
        int x1 = x0 + 3, y1 = y0 + 3;
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, map.width);
        y1 = std::min(y1, map.height);
        if (x0 >= x1 || y0 >= y1) return;
        if (lastValid && x0 == lastX0 && y0 == lastY0 && x1 == lastX1 && y1 == lastY1) return;
        lastValid = true;
        lastX0 = x0, lastY0 = y0, lastX1 = x1, lastY1 = y1;
        for (int j = y0; j < y1; ++j)
            std::fill(&pixels[std::size_t(j) * map.width + x0], &pixels[std::size_t(j) * map.width + x1], stored);
    }
};

[[nodiscard]] inline double finite(double v) {
    if (!std::isfinite(v)) [[unlikely]]
        throw std::runtime_error("not finite");
    return v;
}

// Samples from start to end at step, an x equal to pole (if any) moved on by 1,
// each point of formula(x) drawn in stored.
template <class Formula>
void draw(Buffer& buffer, double start, double end, double step, const double* pole, Formula formula,
          std::uint32_t stored) {
    for (double x = start; !(x > end);) {
        if (pole && x == *pole) x = finite(x + 1);
        buffer.dot(toSingle(x), toSingle(formula(x)), stored);
        const double next = finite(x + step);
        if (next == x) throw std::runtime_error("no progress");
        x = next;
    }
}

// The four default formulas with their coefficients, which the caller keeps
// where the compiler cannot fold them.
struct Coefficients {
    double one, zero;
};

inline auto power(Coefficients k) {
    return [s = k.one, a = k.one, bb = k.zero, cc = k.zero](double x) {
        const double t = finite(finite(a * x) - bb);
        return finite(cc + finite(s * finite(t * t)));
    };
}
inline auto rational(Coefficients k) {
    return [a1 = k.one, a2 = k.zero, a3 = k.zero](double x) { return finite(a3 + finite(a1 / finite(x - a2))); };
}
inline auto modulus(Coefficients k) {
    return [d1 = k.one, d2 = k.one, d3 = k.zero, d4 = k.zero](double x) {
        return finite(d4 + finite(d1 * std::fabs(finite(finite(d2 * x) - d3))));
    };
}
inline auto polynomial(Coefficients k) {
    return [b1 = k.one, b2 = k.one, b3 = k.one, b4 = k.one](double x) {
        const double square = finite(x * x), cube = finite(detail::cube(x));
        const double u = finite(finite(b1 + finite(b2 * x)) + finite(b3 * square));
        return finite(finite(b4 * cube) + u);
    };
}

}  // namespace korvesta::plain
