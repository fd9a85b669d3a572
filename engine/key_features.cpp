#include "engine/key_features.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "platform/arithmetic.h"

namespace korvesta {

namespace {

using enum TextBox;

// How u^e behaves for u < 0: |u|^e, −|u|^e, or without a value.
enum class Negative : std::uint8_t { even, odd, none };

// A number of a family's shape: a box's value or a fixed one.
struct Operand {
    std::optional<TextBox> box;
    double fixed = 0;
};
constexpr Operand from(TextBox box) { return {box, 0}; }
constexpr Operand fixedAt(double v) { return {std::nullopt, v}; }

// A term c·u^e of a formula: u^e by the engine's power, or |u|^e where absolute.
struct ShapeTerm {
    Operand c, e;
    bool absolute = false;
};

// Each family's formula as a sum of terms c·u^e of one u = α·x − β: the four
// families are all sums of powers of one linear expression in x.
struct Shape {
    FamilyId id;
    Operand alpha, beta;
    std::array<ShapeTerm, 4> terms;
    std::size_t count;
};

// clang-format off
constexpr std::array<Shape, familyCount> shapes{{
    {FamilyId::power, from(a), from(bb), {{{from(s), from(r)}, {from(cc), fixedAt(0)}}}, 2},
    {FamilyId::rational, fixedAt(1), from(A2), {{{from(A1), fixedAt(-1)}, {from(A3), fixedAt(0)}}}, 2},
    {FamilyId::modulus, from(d2), from(d3), {{{from(d1), fixedAt(1), true}, {from(d4), fixedAt(0)}}}, 2},
    {FamilyId::polynomial, fixedAt(1), fixedAt(0),
     {{{from(b1), fixedAt(0)}, {from(b2), fixedAt(1)}, {from(b3), from(b5)}, {from(b4), from(b6)}}}, 4},
}};
// clang-format on
static_assert(
    [] {
        for (std::size_t i = 0; i < familyCount; ++i)
            if (static_cast<std::size_t>(shapes[i].id) != i) return false;
        return true;
    }(),
    "one shape per family, in the order of FamilyId");

constexpr double infinity = std::numeric_limits<double>::infinity();

// What the engine's power does with a negative base for this exponent, as a Draw
// meets it: the sign of (−1)^e, or no value.
Negative negativeOf(double exponent) {
    const std::optional<double> p = power(-1.0, exponent, 0);
    if (!p) return Negative::none;
    return *p > 0 ? Negative::even : Negative::odd;
}

struct Term {
    Number c, e;
    Negative negative;
};

Direction flipped(Direction d) {
    return d == Direction::increasing ? Direction::decreasing : d == Direction::decreasing ? Direction::increasing : d;
}

bool same(const Number& a, const Number& b) { return a.exact && b.exact ? *a.exact == *b.exact : a.value == b.value; }

// The formula on one side of u = 0, as a sum of powers of t = |u| > 0.
struct Side {
    std::vector<PowerTerm> terms;
    std::vector<Root> roots, turns, bends;  // of the sum, its derivative, its second derivative
    std::vector<Direction> directions;      // in t, between 0, each turn and infinity
    Bound atZero, atInfinity;               // the limits of the sum

    Side(std::span<const Term> merged, bool negative) {
        for (const Term& term : merged)
            terms.push_back({negative && term.negative == Negative::odd ? -term.c : term.c, term.e});
        const std::vector<PowerTerm> slope = derivative(terms);
        roots = positiveRoots(terms);
        turns = positiveRoots(slope);
        for (const Root& bend : positiveRoots(derivative(slope)))
            if (bend.crosses) bends.push_back(bend);
        for (std::size_t i = 0; i <= turns.size(); ++i) {
            const double lo = i == 0 ? 0 : turns[i - 1].t.value;
            const double hi = i == turns.size() ? infinity : turns[i].t.value;
            const double t = lo == 0 ? (hi == infinity ? 1 : hi / 2) : hi == infinity ? 2 * lo : std::sqrt(lo * hi);
            const int sign = slope.empty() ? 0 : signOf(slope, t);
            directions.push_back(sign > 0   ? Direction::increasing
                                 : sign < 0 ? Direction::decreasing
                                            : Direction::constant);
        }
        atZero = limit(terms.empty() ? nullptr : &terms.front(), true);
        atInfinity = limit(terms.empty() ? nullptr : &terms.back(), false);
    }

    // The limit of the sum where the term dominates: its own power's limit, or the
    // constant term where the powers that remain vanish.
    [[nodiscard]] Bound limit(const PowerTerm* dominant, bool atZeroSide) const {
        if (dominant && dominant->e.value != 0 && ((dominant->e.value < 0) == atZeroSide))
            return Bound::infinite(dominant->c.value > 0 ? 1 : -1);
        return Bound::at(constant());
    }
    [[nodiscard]] Number constant() const {
        for (const PowerTerm& term : terms)
            if (term.e.isZero()) return term.c;
        return Number(0);
    }
    [[nodiscard]] Number at(const Number& t) const { return valueOf(terms, t); }
    // The sign of the second derivative as t tends to 0, where the sum bends.
    [[nodiscard]] int bendNearZero() const {
        const std::vector<PowerTerm> second = derivative(derivative(terms));
        return second.empty() ? 0 : (second.front().c.value > 0) - (second.front().c.value < 0);
    }
};

double compareKey(const Bound& b) { return b.approximate(); }

// The intervals sorted and joined where they overlap or meet at a number one holds.
std::vector<Interval> joined(std::vector<Interval> intervals) {
    std::ranges::sort(intervals, [](const Interval& x, const Interval& y) {
        return compareKey(x.from) < compareKey(y.from) ||
               (compareKey(x.from) == compareKey(y.from) && x.fromClosed && !y.fromClosed);
    });
    std::vector<Interval> out;
    for (const Interval& next : intervals) {
        if (!out.empty()) {
            Interval& last = out.back();
            const double end = compareKey(last.to), start = compareKey(next.from);
            if (start < end || (start == end && (last.toClosed || next.fromClosed))) {
                const double nextEnd = compareKey(next.to);
                if (nextEnd > end) last.to = next.to, last.toClosed = next.toClosed;
                else if (nextEnd == end) last.toClosed = last.toClosed || next.toClosed;
                continue;
            }
        }
        out.push_back(next);
    }
    return out;
}

bool symmetric(std::span<const Interval> set) {
    for (std::size_t i = 0, j = set.size(); i < set.size(); ++i) {
        const Interval &x = set[i], &y = set[--j];
        if (compareKey(x.from) != -compareKey(y.to) || x.fromClosed != y.toClosed) return false;
    }
    return true;
}

bool contains(std::span<const Interval> set, double v) {
    return std::ranges::any_of(set, [v](const Interval& i) {
        const double lo = compareKey(i.from), hi = compareKey(i.to);
        return (lo < v || (lo == v && i.fromClosed)) && (v < hi || (v == hi && i.toClosed));
    });
}

// What the table of variations tells: the domain, the range, where the function
// increases and decreases, its extrema.
void readTable(KeyFeatures& f) {
    const std::vector<Column>& columns = f.variations.columns;
    const std::vector<Direction>& directions = f.variations.directions;
    if (columns.empty()) return;
    const auto defined = [](const Column& c) { return c.y.has_value(); };
    const auto valueAt = [](const Column& c, bool fromTheRight) {
        return c.y ? Bound::at(*c.y) : fromTheRight ? c.fromRight.value_or(Bound{}) : c.fromLeft.value_or(Bound{});
    };
    // The domain breaks where a column inside it has no value.
    Interval piece{columns.front().x, {}, defined(columns.front()), false};
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const Column& c = columns[i];
        if (defined(c) && i + 1 < columns.size()) continue;
        piece.to = c.x;
        piece.toClosed = defined(c);
        f.domain.push_back(piece);
        piece = {c.x, {}, false, false};
    }

    std::vector<Interval> images;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const Column &left = columns[i], &right = columns[i + 1];
        const Bound from = valueAt(left, true), to = valueAt(right, false);
        switch (directions[i]) {
        case Direction::constant:
            images.push_back({from.finite() ? from : to, from.finite() ? from : to, true, true});
            break;
        case Direction::increasing: images.push_back({from, to, defined(left), defined(right)}); break;
        case Direction::decreasing: images.push_back({to, from, defined(right), defined(left)}); break;
        }
    }
    f.range = joined(std::move(images));

    // Runs of one direction, joined across the columns where the function has a value.
    for (std::size_t i = 0; i < directions.size();) {
        std::size_t j = i + 1;
        while (j < directions.size() && directions[j] == directions[i] && defined(columns[j])) ++j;
        const Interval run{columns[i].x, columns[j].x, defined(columns[i]), defined(columns[j])};
        (directions[i] == Direction::increasing   ? f.increasing
         : directions[i] == Direction::decreasing ? f.decreasing
                                                  : f.constant)
            .push_back(run);
        i = j;
    }

    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        if (!c.y || !c.x.finite()) continue;
        // The directions on either side; at an end of the domain, the one side's.
        const bool first = i == 0, last = i == directions.size();
        const Direction before = first ? directions[i] : directions[i - 1];
        const Direction after = last ? directions[i - 1] : directions[i];
        if (before == Direction::constant || after == Direction::constant || (first && last)) continue;
        const bool maximum = (first || before == Direction::increasing) && (last || after == Direction::decreasing);
        const bool minimum = (first || before == Direction::decreasing) && (last || after == Direction::increasing);
        if (!maximum && !minimum) continue;
        Extremum e{{c.x.value, *c.y}, maximum, false, first || last};
        const Interval& edge = e.maximum ? f.range.back() : f.range.front();
        const Bound& extreme = e.maximum ? edge.to : edge.from;
        e.absolute =
            (e.maximum ? edge.toClosed : edge.fromClosed) && extreme.finite() && extreme.value.value == c.y->value;
        f.extrema.push_back(e);
    }
}

}  // namespace

double Bound::approximate() const {
    return kind == Kind::finite ? value.value : kind == Kind::plusInfinity ? infinity : -infinity;
}

KeyFeatures keyFeatures(const DrawRecord& record) {
    KeyFeatures f;
    const Shape& shape = shapes[record.family];
    f.family = shape.id;
    const auto valueOfBox = [&record](TextBox box) { return record.values[static_cast<std::size_t>(box)]; };
    for (const FamilyBox& box : familyOf(shape.id).coefficients)
        if (std::isnan(valueOfBox(box.box))) f.missing.push_back(box.box);
    f.drawn = {Bound::at(Number::of(record.start)), Bound::at(Number::of(record.end)), true, true};
    if (!f.missing.empty()) return f;
    const auto number = [&](Operand o) { return Number::of(o.box ? valueOfBox(*o.box) : o.fixed); };

    // The terms as the Draw computes them, and the domain of u they leave: a power
    // without a value for a negative base takes u < 0 away, a negative exponent u = 0.
    const std::span<const ShapeTerm> shapeTerms(shape.terms.data(), shape.count);
    bool negativeDefined = true, zeroDefined = true;
    std::vector<Term> merged;
    for (const ShapeTerm& st : shapeTerms) {
        const Term term{number(st.c), number(st.e), st.absolute ? Negative::even : negativeOf(number(st.e).value)};
        negativeDefined = negativeDefined && term.negative != Negative::none;
        zeroDefined = zeroDefined && term.e.value >= 0;
        if (term.c.isZero()) continue;
        const auto match = std::ranges::find_if(
            merged, [&](const Term& m) { return m.e.value == term.e.value && m.negative == term.negative; });
        if (match == merged.end()) merged.push_back(term);
        else match->c = match->c + term.c;
    }
    std::erase_if(merged, [](const Term& t) { return t.c.isZero(); });
    std::ranges::sort(merged, {}, [](const Term& t) { return t.e.value; });
    const auto nonConstant = std::ranges::count_if(merged, [](const Term& t) { return !t.e.isZero(); });
    const auto top = std::ranges::find_if(merged.rbegin(), merged.rend(), [](const Term& t) { return !t.e.isZero(); });
    const Term* highestPower = top == merged.rend() ? nullptr : &*top;
    const auto low = std::ranges::find_if(merged, [](const Term& t) { return !t.e.isZero(); });
    const Term* lowestPower = low == merged.end() ? nullptr : &*low;
    const Number alpha = number(shape.alpha), beta = number(shape.beta);
    const Side positive(merged, false), negative(merged, true);
    const Number constant = positive.constant();
    // f where u has the value given, if it has one there.
    const auto atU = [&](const Number& u) -> std::optional<Number> {
        if (u.value > 0) return positive.at(u);
        if (u.value < 0) return negativeDefined ? std::optional(negative.at(-u)) : std::nullopt;
        return zeroDefined ? std::optional(constant) : std::nullopt;
    };
    const auto xOf = [&](const Number& u) { return (u + beta) / alpha; };
    const Number vertexX = alpha.isZero() ? Number(0) : xOf(Number(0));

    Variations& table = f.variations;
    if (alpha.isZero()) {
        // u is −β for every x: a constant wherever that has a value.
        if (const std::optional<Number> y = atU(-beta)) {
            table.columns = {{Bound::infinite(-1), std::nullopt, std::nullopt, Bound::at(*y)},
                             {Bound::infinite(1), std::nullopt, Bound::at(*y), std::nullopt}};
            table.directions = {Direction::constant};
        }
    } else {
        // The table in u, ascending, then turned into x.
        std::vector<Column> columns;
        std::vector<Direction> directions;
        const Direction towardZero = flipped(negative.directions.front()), fromZero = positive.directions.front();
        if (negativeDefined) {
            columns.push_back({Bound::infinite(-1), std::nullopt, std::nullopt, negative.atInfinity});
            for (std::size_t i = negative.turns.size(); i-- > 0;) {
                directions.push_back(flipped(negative.directions[i + 1]));
                const Number& t = negative.turns[i].t;
                columns.push_back({Bound::at(-t), negative.at(t), std::nullopt, std::nullopt, true});
            }
            directions.push_back(towardZero);
        }
        // A column at u = 0 where the domain or the direction changes, or the
        // tangent there is horizontal or vertical; where no column stands, the runs
        // on either side are one.
        const double lowest = lowestPower ? lowestPower->e.value : 1;
        if (!negativeDefined || !zeroDefined || towardZero != fromZero || lowest != 1) {
            Column zero{Bound::at(Number(0))};
            if (zeroDefined) {
                zero.y = constant;
                zero.stationary = lowest > 1;
            } else {
                if (negativeDefined) zero.fromLeft = negative.atZero;
                zero.fromRight = positive.atZero;
            }
            columns.push_back(zero);
            directions.push_back(fromZero);
        }
        for (std::size_t i = 0; i < positive.turns.size(); ++i) {
            const Number& t = positive.turns[i].t;
            columns.push_back({Bound::at(t), positive.at(t), std::nullopt, std::nullopt, true});
            directions.push_back(positive.directions[i + 1]);
        }
        columns.push_back({Bound::infinite(1), std::nullopt, positive.atInfinity, std::nullopt});
        const bool reversed = alpha.value < 0;
        for (Column& c : columns) {
            c.x = c.x.finite() ? Bound::at(xOf(c.x.value))
                               : Bound::infinite((c.x.approximate() > 0) != reversed ? 1 : -1);
            if (reversed) std::swap(c.fromLeft, c.fromRight);
        }
        if (reversed) {
            std::ranges::reverse(columns);
            std::ranges::reverse(directions);
            std::ranges::transform(directions, directions.begin(), flipped);
        }
        table = {std::move(columns), std::move(directions)};

        for (const Root& root : positive.roots) f.xIntercepts.push_back(xOf(root.t));
        if (negativeDefined)
            for (const Root& root : negative.roots) f.xIntercepts.push_back(xOf(-root.t));
        if (zeroDefined && nonConstant > 0 && constant.isZero()) f.xIntercepts.push_back(vertexX);
        std::ranges::sort(f.xIntercepts, {}, &Number::value);

        const auto pointAtU = [&](const Number& u) { return Point{xOf(u), *atU(u)}; };
        for (const Root& bend : positive.bends) f.inflections.push_back(pointAtU(bend.t));
        if (negativeDefined)
            for (const Root& bend : negative.bends) f.inflections.push_back(pointAtU(-bend.t));
        const int bendRight = positive.bendNearZero(), bendLeft = negative.bendNearZero();
        if (negativeDefined && zeroDefined && bendLeft != 0 && bendRight != 0 && bendLeft != bendRight)
            f.inflections.push_back(pointAtU(Number(0)));
        std::ranges::sort(f.inflections, {}, [](const Point& p) { return p.x.value; });

        // A vertical asymptote where u = 0 has no value and f grows without bound;
        // a line y = m·u + k at an end where every other power vanishes there.
        if (!zeroDefined && ((negativeDefined && !negative.atZero.finite()) || !positive.atZero.finite()))
            f.asymptotes.push_back({.vertical = true, .at = vertexX});
        const bool vanishing =
            std::ranges::any_of(merged, [](const Term& t) { return t.e.value < 0; }) &&
            std::ranges::all_of(merged, [](const Term& t) { return t.e.value <= 0 || t.e.value == 1; });
        if (vanishing) {
            for (const Side* side : {&positive, &negative}) {
                if (side == &negative && !negativeDefined) continue;
                Number slope(0);
                for (const PowerTerm& term : side->terms)
                    if (term.e.value == 1) slope = side == &negative ? -term.c : term.c;  // in u
                Line line{.at = {}, .slope = slope * alpha, .intercept = constant - slope * beta};
                const bool plus = (side == &positive) == (alpha.value > 0);
                auto existing = std::ranges::find_if(f.asymptotes, [&](const Line& l) {
                    return !l.vertical && same(l.slope, line.slope) && same(l.intercept, line.intercept);
                });
                if (existing == f.asymptotes.end()) existing = f.asymptotes.insert(f.asymptotes.end(), line);
                (plus ? existing->towardsPlusInfinity : existing->towardsMinusInfinity) = true;
            }
        }
    }
    readTable(f);
    if (f.domain.empty()) {
        f.kind = CurveKind::nothing;
    } else if (alpha.isZero() || nonConstant == 0) {
        f.kind = CurveKind::constant;
    } else {
        const Number& e = highestPower->e;
        switch (shape.id) {
        case FamilyId::power:
            f.kind = e.value == 1    ? CurveKind::line
                     : e.value == 2  ? CurveKind::parabola
                     : e.value == 3  ? CurveKind::cubic
                     : e.value == -1 ? CurveKind::hyperbola
                                     : CurveKind::power;
            break;
        case FamilyId::rational: f.kind = CurveKind::hyperbola; break;
        case FamilyId::modulus: f.kind = CurveKind::vShape; break;
        case FamilyId::polynomial: {
            const bool whole =
                std::ranges::all_of(merged, [](const Term& t) { return t.e.isInteger() && t.e.value >= 0; });
            f.kind = !whole         ? CurveKind::sumOfPowers
                     : e.value == 1 ? CurveKind::line
                     : e.value == 2 ? CurveKind::parabola
                     : e.value == 3 ? CurveKind::cubic
                                    : CurveKind::polynomial;
            break;
        }
        }
    }

    // What makes the curve less than its family's.
    if (f.kind == CurveKind::nothing || f.kind == CurveKind::constant || f.kind == CurveKind::line) {
        const auto add = [&](TextBox box) {
            if (std::ranges::find(f.because, box) == f.because.end()) f.because.push_back(box);
        };
        if (shape.alpha.box && alpha.isZero()) add(*shape.alpha.box);
        for (const ShapeTerm& st : shapeTerms) {
            if (!st.e.box && st.e.fixed == 0) continue;  // the constant term
            if (number(st.c).isZero()) add(*st.c.box);
            const double e = number(st.e).value;
            if (st.e.box && (e == 0 || (e == 1 && f.kind == CurveKind::line))) add(*st.e.box);
        }
    }

    const Number c = alpha.isZero() ? (f.domain.empty() ? Number(0) : *atU(-beta)) : constant;
    if (f.kind == CurveKind::constant) {
        f.simplified = {{c, Number(0)}};
        f.onXAxis = c.isZero();
    } else if (shape.id == FamilyId::polynomial) {
        for (const Term& t : merged) f.simplified.push_back({t.c, t.e});
    } else if (f.kind == CurveKind::line) {
        const Number slope = highestPower->c;  // of u, whose own slope is α
        f.simplified = {{c - slope * beta, Number(0)}, {slope * alpha, Number(1)}};
    }

    if (contains(f.domain, 0)) f.yIntercept = Point{Number(0), alpha.isZero() ? c : *atU(-beta)};

    // Symmetry: about x where u = 0 when every power is even in u, through its
    // point when every power is odd; a parabola about its vertex, a cubic through
    // its inflection point, a hyperbola also about its two diagonals.
    if (f.kind != CurveKind::nothing && f.kind != CurveKind::constant && f.kind != CurveKind::line) {
        const auto every = [&](Negative n) {
            return negativeDefined &&
                   std::ranges::all_of(merged, [n](const Term& t) { return t.e.isZero() || t.negative == n; });
        };
        if (every(Negative::even)) f.axes.push_back({.vertical = true, .at = vertexX});
        if (every(Negative::odd)) f.centre = Point{vertexX, constant};
        if (shape.id == FamilyId::polynomial && f.kind == CurveKind::parabola && !f.extrema.empty() &&
            (f.axes.empty() || !same(f.axes.front().at, f.extrema.front().at.x)))
            f.axes = {{.vertical = true, .at = f.extrema.front().at.x}};
        if (shape.id == FamilyId::polynomial && f.kind == CurveKind::cubic && f.inflections.size() == 1)
            f.centre = f.inflections.front();
        if (f.kind == CurveKind::hyperbola)
            for (const Number& slope : {Number(1), Number(-1)})
                f.axes.push_back({.slope = slope, .intercept = constant - slope * vertexX});
        if (f.kind == CurveKind::parabola || f.kind == CurveKind::vShape || f.kind == CurveKind::power)
            for (const Extremum& e : f.extrema)
                for (const Line& axis : f.axes)
                    if (axis.vertical && same(axis.at, e.at.x)) f.vertex = e.at;
    }

    if (!f.domain.empty() && symmetric(f.domain)) {
        const auto every = [&](Negative n) {
            return std::ranges::all_of(merged, [n](const Term& t) { return t.e.isZero() || t.negative == n; });
        };
        if (f.kind == CurveKind::constant) f.parity = c.isZero() ? Parity::both : Parity::even;
        else if (beta.isZero() && every(Negative::even)) f.parity = Parity::even;
        else if (beta.isZero() && every(Negative::odd) && constant.isZero()) f.parity = Parity::odd;
    }
    return f;
}

}  // namespace korvesta
