#pragma once

#include <functional>
#include <span>
#include <vector>

namespace korvesta {

// Where the numbers of the axes stand over the drawing area, worked out apart
// from any toolkit. Positions are in logical pixels of the canvas: columns grow
// to the right, rows downwards.

// A rectangle of pixels, from left and top up to, not including, right and bottom.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    [[nodiscard]] bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    [[nodiscard]] bool contains(const Box& other) const {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
    [[nodiscard]] Box grownBy(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    friend bool operator==(const Box&, const Box&) = default;
};

struct TextSize {
    double width = 0, height = 0;  // pixels, room for the ink of the whole text
};

// The step between two numbers: mantissa × 10^exponent, the mantissa 1, 2 or 5.
struct LabelStep {
    int mantissa = 1;
    int exponent = 0;

    // n steps, rounded once: 0.3 for three steps of 0.1.
    [[nodiscard]] double times(double n) const;
    [[nodiscard]] double value() const { return times(1); }
    // The decimals a number at this step needs: 1 for 0.5, 0 for 20.
    [[nodiscard]] int decimals() const { return exponent < 0 ? -exponent : 0; }
    // The step after this one: 1, 2, 5, 10, 20, …
    [[nodiscard]] LabelStep next() const;
    friend bool operator==(const LabelStep&, const LabelStep&) = default;
};

// The smallest step whose numbers stand at least spacing pixels apart; both
// arguments are positive.
[[nodiscard]] LabelStep stepFor(double pixelsPerUnit, double spacing);

// The multiples of step between first and last, in either order, from the
// lowest up; none where there would be more than a hundred thousand, or where
// two neighbours might no longer differ in a double.
[[nodiscard]] std::vector<double> multiplesBetween(double first, double last, LabelStep step);

// One direction of the view.
struct ViewAxis {
    // The user values at the two ends of the area: its left and right edges for
    // x, its top and bottom edges for y.
    double first = 0, last = 0;
    // The column of a user x, or the row of a user y, before flooring.
    std::function<double(double)> pixelOf;
};

enum class LabelKind {
    xNumber,  // a number on the horizontal axis
    yNumber,  // a number on the vertical axis
    origin,   // the one 0, beside the origin
    xName,    // «س», at the positive end of the horizontal axis
    yName,    // «ص», at the top of the vertical axis
};

struct AxisLabel {
    LabelKind kind;
    double value;  // the number shown, 0 for a name
    int decimals;  // of the number
    Box box;       // the whole label; its text is centred in it
};

// A short mark across an axis at a number, from (x0, y0) to (x1, y1).
struct Tick {
    double x0, y0, x1, y1;
};

struct AxisNumbersInput {
    Box area;  // the drawing area the labels stay inside
    ViewAxis x, y;
    // The room a number takes, written with that many decimals.
    std::function<TextSize(double value, int decimals)> measure;
    TextSize xName, yName;           // the room «س» and «ص» take
    std::span<const Box> keepClear;  // what stands in front of the area, that no label may cover
};

struct AxisNumbers {
    LabelStep xStep, yStep;
    std::vector<AxisLabel> labels;  // no two overlap
    std::vector<Tick> ticks;        // one at each step of an axis that lies in the area
};

// The labels of both axes. Numbers stand at every step of the visible part of
// each axis, x numbers below the axis and y numbers left of it where there is
// room, else on the other side; an axis outside the area keeps its numbers at
// the edge of the area nearest to it. No number is written 0: a single 0 stands
// beside the origin while the origin lies in the area. A label that would leave
// the area or touch another label or a box kept clear is left out, a number
// before a name.
[[nodiscard]] AxisNumbers layOutAxisNumbers(const AxisNumbersInput& input);

// Pixels between neighbouring numbers, at least: the designed view, about 60
// pixels to the unit, keeps a number at every unit while it is zoomed by less
// than about 1.4 either way.
inline constexpr double minSpacing = 40;

}  // namespace korvesta
