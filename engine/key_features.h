#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/exact.h"
#include "engine/families.h"
#include "engine/powers.h"
#include "platform/host.h"

namespace korvesta {

// An x or a y of the features: a number, or an infinity.
struct Bound {
    enum class Kind : std::uint8_t { minusInfinity, finite, plusInfinity };
    Kind kind = Kind::finite;
    Number value{};  // for a finite bound

    static Bound at(const Number& n) { return {Kind::finite, n}; }
    static Bound infinite(int sign) { return {sign < 0 ? Kind::minusInfinity : Kind::plusInfinity, {}}; }
    [[nodiscard]] bool finite() const { return kind == Kind::finite; }
    // The bound as a double, an infinity as such.
    [[nodiscard]] double approximate() const;
};

// The numbers from one bound to the other, each end in the interval or not; a
// single number where both ends are the same and in it.
struct Interval {
    Bound from, to;
    bool fromClosed = false, toClosed = false;
};

struct Point {
    Number x, y;
};

// A straight line: x = at where vertical, else y = slope·x + intercept.
struct Line {
    bool vertical = false;
    Number at{}, slope{}, intercept{};
    // For an asymptote that is not vertical, the ends of the x axis it is one at.
    bool towardsMinusInfinity = false, towardsPlusInfinity = false;
};

enum class Direction : std::uint8_t { increasing, decreasing, constant };

// A column of the table of variations: an x where the function starts or ends,
// turns, has no value, or a tangent that is horizontal or vertical; an infinite x
// at either end of an unbounded domain.
struct Column {
    Bound x;
    std::optional<Number> y{};  // the value at x, where the function has one
    // Where it has none: its limits as x is approached from the left and from the
    // right, each where the domain reaches x from that side.
    std::optional<Bound> fromLeft{}, fromRight{};
    bool stationary = false;  // the derivative is zero at x
};

// The table of variations, left to right: directions[i] holds between
// columns[i] and columns[i + 1].
struct Variations {
    std::vector<Column> columns;
    std::vector<Direction> directions;
};

struct Extremum {
    Point at;
    bool maximum = false;
    bool absolute = false;  // the greatest or least value of the whole function
    bool atEnd = false;     // at an end of the domain
};

// What the curve is.
enum class CurveKind : std::uint8_t {
    nothing,      // no x has a value
    constant,     // a horizontal line
    line,         // a slanted straight line
    parabola,     // a curve of the second degree
    cubic,        // a curve of the third degree
    hyperbola,    // c/(x − h) + k
    vShape,       // two half-lines from a vertex
    power,        // c·(a·x − b)^r + k for another exponent
    polynomial,   // of a higher degree
    sumOfPowers,  // powers of x that are not all whole and positive
};

enum class Parity : std::uint8_t { neither, even, odd, both };

// The key features of a Draw's curve, for the values its record keeps: of the
// function its formula defines on the numbers where the Draw's arithmetic gives
// it a value, not only on the drawn part of the domain.
struct KeyFeatures {
    FamilyId family{};
    // Coefficient boxes the Draw never converted, as it stopped before it needed
    // them; where there are any, nothing else is known.
    std::vector<TextBox> missing;
    CurveKind kind = CurveKind::nothing;
    // Where the curve is less than its family's (a constant, a line, nothing), the
    // boxes whose values make it so: a coefficient 0, an exponent 0 or 1.
    std::vector<TextBox> because;
    // The formula as a sum of powers of x, ascending, for a constant, a line and
    // the polynomial family; empty for the others, whose written formula stands.
    std::vector<PowerTerm> simplified;
    std::vector<Interval> domain;  // the domain of definition; empty where no x has a value
    Interval drawn;                // the Draw's domain, from its start to its end
    std::vector<Number> xIntercepts;
    bool onXAxis = false;  // the function is zero wherever it is defined
    std::optional<Point> yIntercept;
    std::optional<Point> vertex;
    std::optional<Point> centre;  // of symmetry
    std::vector<Line> axes;       // of symmetry
    std::vector<Point> inflections;
    std::vector<Line> asymptotes;
    std::vector<Interval> range;
    std::vector<Interval> increasing, decreasing, constant;
    std::vector<Extremum> extrema;
    Parity parity = Parity::neither;
    Variations variations;
};

[[nodiscard]] KeyFeatures keyFeatures(const DrawRecord& record);

}  // namespace korvesta
