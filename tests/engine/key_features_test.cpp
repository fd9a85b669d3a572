// The key features of a Draw's curve, from the values its record keeps, and the
// value of its formula at any x, computed as the Draw computes it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/key_features.h"
#include "tests/engine/engine_test.h"

namespace korvesta::test {
namespace {

using enum TextBox;

// A record of a Draw of family with these coefficients, in the family's reading
// order (power s a bb r cc; rational A1 A2 A3; modulus d1 d2 d3 d4; polynomial
// b1 b2 b3 b5 b4 b6), drawn from -5 to 5.
DrawRecord drawn(FamilyId family, std::vector<double> values) {
    DrawRecord record{.family = static_cast<std::uint8_t>(family), .start = -5, .end = 5};
    const FamilySpec& entry = familyOf(family);
    // Each value goes to the slot of its box, not to slot i: {2, 1/3, -1} for the rational family
    // fills the slots of A1, A2 and A3. The list may be no longer than the family's coefficients,
    // and samples is left unset, since these tests do not walk the record.
    for (std::size_t i = 0; i < values.size(); ++i)
        record.values[static_cast<std::size_t>(entry.coefficients[i].box)] = values[i];
    return record;
}

// An expected x-intercept. The flag also picks the tolerance: a root marked exact must equal value
// to the bit, any other may differ by one part in 10^12.
struct Exact {
    double value;
    bool exact;  // found exactly, as the fraction whose nearest double value is
};

// One curve and the features it must have. The cases fill the fields by position, and three
// optional doubles stand side by side, so two of them swapped would still compile. The last field
// lists the boxes whose values make the curve simpler than its family, as A1 = 0 turns a hyperbola
// into a constant; it is empty for an ordinary curve.
struct KeyCase {
    const char* what;
    FamilyId family;
    std::vector<double> values;
    CurveKind kind;
    std::vector<Exact> xIntercepts;
    std::optional<Point> vertex;
    std::optional<double> verticalAsymptote, horizontalAsymptote, axis;  // of symmetry, vertical
    std::size_t extrema, inflections;
    std::vector<TextBox> because;
};

// Lets gtest name a failing case by its description instead of dumping the bytes of the struct. It
// has to stand in the namespace of KeyCase to be found.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.what; }

// Number::of looks for a small fraction behind the double, so the integers given here carry an
// exact form, which the vertex check compares.
Point at(double x, double y) { return {Number::of(x), Number::of(y)}; }

constexpr std::nullopt_t none = std::nullopt;

// The cases a student's homework asks about, and the degenerate ones.
const std::vector<KeyCase> keyCases = {
    {"rational (2, 1/3, -1)",
     FamilyId::rational,
     {2, 1.0 / 3, -1},
     CurveKind::hyperbola,
     {{7.0 / 3, true}},
     none,
     1.0 / 3,
     -1,
     none,
     0,
     0,
     {}},
    {"modulus (2, 3, 6, 1)", FamilyId::modulus, {2, 3, 6, 1}, CurveKind::vShape, {}, at(2, 1), none, none, 2, 1, 0, {}},
    {"power 1·(2x − 4)² − 3",
     FamilyId::power,
     {1, 2, 4, 2, -3},
     CurveKind::parabola,
     {{2 - std::sqrt(3.0) / 2, false}, {2 + std::sqrt(3.0) / 2, false}},
     at(2, -3),
     none,
     none,
     2,
     1,
     0,
     {}},
    {"power (x − 1)³ + 2",
     FamilyId::power,
     {1, 1, 1, 3, 2},
     CurveKind::cubic,
     {{1 - std::cbrt(2.0), false}},
     none,
     none,
     none,
     none,
     0,
     1,
     {}},
    {"polynomial 1 + x + x² + x³",
     FamilyId::polynomial,
     {1, 1, 1, 2, 1, 3},
     CurveKind::cubic,
     {{-1, true}},
     none,
     none,
     none,
     none,
     0,
     1,
     {}},
    {"polynomial x³ − 3x − 2, a double root",
     FamilyId::polynomial,
     {-2, -3, 0, 2, 1, 3},
     CurveKind::cubic,
     {{-1, true}, {2, true}},
     none,
     none,
     none,
     none,
     2,
     1,
     {}},
    {"polynomial 4x² − x⁴",
     FamilyId::polynomial,
     {0, 0, 4, 2, -1, 4},
     CurveKind::polynomial,
     {{-2, true}, {0, true}, {2, true}},
     none,
     none,
     none,
     0,
     3,
     2,
     {}},
    {"polynomial 1 + x + 1/x",
     FamilyId::polynomial,
     {1, 1, 1, -1, 0, 3},
     CurveKind::sumOfPowers,
     {},
     none,
     0,
     none,
     none,
     2,
     0,
     {}},
    {"power x^(−2)", FamilyId::power, {1, 1, 0, -2, 0}, CurveKind::power, {}, none, 0, 0, 0, 0, 0, {}},
    {"power √x", FamilyId::power, {1, 1, 0, 0.5, 0}, CurveKind::power, {{0, true}}, none, none, none, none, 1, 0, {}},
    {"A1 = 0: a constant", FamilyId::rational, {0, 0, -1}, CurveKind::constant, {}, none, none, none, none, 0, 0, {A1}},
    {"d1 = 0", FamilyId::modulus, {0, 3, 6, 1}, CurveKind::constant, {}, none, none, none, none, 0, 0, {d1}},
    {"d2 = 0", FamilyId::modulus, {2, 0, 6, 1}, CurveKind::constant, {}, none, none, none, none, 0, 0, {d2}},
    {"a = 0", FamilyId::power, {1, 0, 2, 2, 1}, CurveKind::constant, {}, none, none, none, none, 0, 0, {a}},
    {"a = 0, no real power",
     FamilyId::power,
     {1, 0, 2, 0.5, 1},
     CurveKind::nothing,
     {},
     none,
     none,
     none,
     none,
     0,
     0,
     {a}},
    {"s = 0", FamilyId::power, {0, 1, 0, 2, 3}, CurveKind::constant, {}, none, none, none, none, 0, 0, {s}},
    {"r = 0", FamilyId::power, {2, 1, 0, 0, 3}, CurveKind::constant, {}, none, none, none, none, 0, 0, {r}},
    {"r = 1", FamilyId::power, {2, 3, 1, 1, 5}, CurveKind::line, {{-0.5, true}}, none, none, none, none, 0, 0, {r}},
    {"b3 = b4 = 0",
     FamilyId::polynomial,
     {1, 1, 0, 2, 0, 3},
     CurveKind::line,
     {{-1, true}},
     none,
     none,
     none,
     none,
     0,
     0,
     {b3, b4}},
    {"b2 = b3 = b4 = 0",
     FamilyId::polynomial,
     {4, 0, 0, 2, 0, 3},
     CurveKind::constant,
     {},
     none,
     none,
     none,
     none,
     0,
     0,
     {b2, b3, b4}},
    {"b5 = b6 = 2",
     FamilyId::polynomial,
     {0, 0, 1, 2, 1, 2},
     CurveKind::parabola,
     {{0, true}},
     at(0, 0),
     none,
     none,
     0,
     1,
     0,
     {}},
};

// A suite name apart from the plain KeyFeatures tests below, as gtest does not let TEST and TEST_P
// share one.
class KeyFeaturesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFeaturesTest, AreThoseOfTheCurveAsDrawn) {
    const KeyCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const KeyFeatures f = keyFeatures(drawn(c.family, c.values));
    // A box listed as missing would leave the other features untold, so this comes before them.
    EXPECT_TRUE(f.missing.empty());
    EXPECT_EQ(f.kind, c.kind);
    EXPECT_EQ(f.because, c.because);
    // Fatal on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(f.xIntercepts.size(), c.xIntercepts.size());
    for (std::size_t i = 0; i < c.xIntercepts.size(); ++i) {
        EXPECT_EQ(f.xIntercepts[i].exact.has_value(), c.xIntercepts[i].exact) << i;
        const double expected = c.xIntercepts[i].value;
        // A tolerance of 0 asks for equality. For the inexact root 1 − ∛2 ≈ −0.26 the tolerance is
        // about 2.6e-13; fabs keeps it positive for negative roots.
        EXPECT_NEAR(f.xIntercepts[i].value, expected, c.xIntercepts[i].exact ? 0 : 1e-12 * std::fabs(expected)) << i;
    }
    ASSERT_EQ(f.vertex.has_value(), c.vertex.has_value());
    if (c.vertex) {
        // The vertex is compared by its fractions, not its double values, so a case must give
        // coordinates that have an exact form.
        EXPECT_EQ(f.vertex->x.exact, c.vertex->x.exact);
        EXPECT_EQ(f.vertex->y.exact, c.vertex->y.exact);
    }
    // Sorts the asymptotes into one vertical and one horizontal value, a later line replacing an
    // earlier one. A slanted line is neither: 1 + x + 1/x nears y = 1 + x far out, yet its case
    // expects no horizontal asymptote, just the vertical one at 0.
    std::optional<double> vertical, horizontal, axis;
    for (const Line& line : f.asymptotes) {
        if (line.vertical) vertical = line.at.value;
        else if (line.slope.isZero()) horizontal = line.intercept.value;
    }
    // Axes that are not vertical are passed over. The hyperbola 2/(x − 1/3) − 1 is symmetric about
    // lines of slope 1 and −1, and its case still expects none here.
    for (const Line& line : f.axes)
        if (line.vertical) axis = line.at.value;
    EXPECT_EQ(vertical, c.verticalAsymptote);
    EXPECT_EQ(horizontal, c.horizontalAsymptote);
    EXPECT_EQ(axis, c.axis);
    EXPECT_EQ(f.extrema.size(), c.extrema);
    EXPECT_EQ(f.inflections.size(), c.inflections);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyFeaturesTest, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // The index serves as the name because gtest takes only letters,
                             // digits and underscores there, and the descriptions hold spaces and
                             // signs. Counting starts at 0, so case1 is the modulus curve.
                             return "case" + std::to_string(info.index);
                         });

// Checks the exact fraction, not the double beside it. The ASSERT ends this helper alone: with no
// fraction the test is marked failed, the comparison is skipped and the caller carries on.
void expectExact(const Number& n, std::int64_t p, std::int64_t q = 1) {
    ASSERT_TRUE(n.exact.has_value()) << n.value;
    EXPECT_EQ(*n.exact, (Rational{p, q})) << n.value;
}

const Bound minusInfinity = Bound::infinite(-1), plusInfinity = Bound::infinite(1);

void expectBound(const Bound& b, const Bound& expected) {
    EXPECT_EQ(b.kind, expected.kind);
    // An infinite bound is settled by its kind, so its value is not looked at.
    if (expected.finite()) {
        EXPECT_EQ(b.value.value, expected.value.value);
    }
}

TEST(KeyFeatures, RationalCurveHasItsCentreAsymptotesAndTableExactly) {
    const KeyFeatures f = keyFeatures(drawn(FamilyId::rational, {2, 1.0 / 3, -1}));
    ASSERT_TRUE(f.centre);
    expectExact(f.centre->x, 1, 3);
    expectExact(f.centre->y, -1);
    ASSERT_TRUE(f.yIntercept);
    expectExact(f.yIntercept->y, -7);  // 2/(0 − 1/3) − 1
    // The pole cuts the line into (−∞, 1/3) and (1/3, +∞), open at 1/3. The value −1 is not
    // reached either, since 2/(x − 1/3) is not 0 for a finite x, and so the range falls into two
    // parts as well.
    ASSERT_EQ(f.domain.size(), 2u);
    expectExact(f.domain[0].to.value, 1, 3);
    EXPECT_FALSE(f.domain[0].toClosed);
    ASSERT_EQ(f.range.size(), 2u);
    expectExact(f.range[0].to.value, -1);
    EXPECT_EQ(f.increasing.size(), 0u);
    // Two intervals, not one: the curve falls on either side of the pole but jumps from −∞ to +∞
    // across it, so it is not decreasing over the whole domain.
    EXPECT_EQ(f.decreasing.size(), 2u);
    EXPECT_EQ(f.parity, Parity::neither);
    // −∞ → −1 ↘ −∞ ‖ +∞ ↘ −1 ← +∞
    const Variations& v = f.variations;
    // The columns stand for −∞, the pole and +∞, with one direction between each two neighbours.
    // An outer column has a limit on its inner side; the pole has a different limit on each side
    // and no y of its own.
    ASSERT_EQ(v.columns.size(), 3u);
    EXPECT_EQ(v.directions, (std::vector{Direction::decreasing, Direction::decreasing}));
    expectBound(*v.columns[0].fromRight, Bound::at(Number(-1)));
    expectBound(*v.columns[1].fromLeft, minusInfinity);
    expectBound(*v.columns[1].fromRight, plusInfinity);
    EXPECT_FALSE(v.columns[1].y);
    expectBound(*v.columns[2].fromLeft, Bound::at(Number(-1)));
    // A negative numerator turns both branches round.
    const KeyFeatures turned = keyFeatures(drawn(FamilyId::rational, {-1, 0, 0}));
    // −1/x has the derivative 1/x², which is positive on both branches, and its centre is the
    // origin, which makes it odd.
    EXPECT_EQ(turned.variations.directions, (std::vector{Direction::increasing, Direction::increasing}));
    EXPECT_EQ(turned.parity, Parity::odd);
}

TEST(KeyFeatures, ParabolaIsReadFromItsTable) {
    const KeyFeatures f = keyFeatures(drawn(FamilyId::power, {1, 2, 4, 2, -3}));
    ASSERT_EQ(f.extrema.size(), 1u);
    EXPECT_FALSE(f.extrema[0].maximum);
    EXPECT_TRUE(f.extrema[0].absolute);
    ASSERT_EQ(f.range.size(), 1u);
    expectExact(f.range[0].from.value, -3);
    EXPECT_TRUE(f.range[0].fromClosed);
    EXPECT_EQ(f.range[0].to.kind, Bound::Kind::plusInfinity);
    ASSERT_EQ(f.decreasing.size(), 1u);
    EXPECT_EQ(f.decreasing[0].from.kind, Bound::Kind::minusInfinity);
    expectExact(f.decreasing[0].to.value, 2);
    EXPECT_TRUE(f.decreasing[0].toClosed);
    ASSERT_EQ(f.yIntercept.has_value(), true);
    // At x = 0 the curve (2x − 4)² − 3 gives 16 − 3 = 13.
    expectExact(f.yIntercept->y, 13);
    // With a negative factor of x inside, the same parabola: the table runs the other way round in u.
    const KeyFeatures mirrored = keyFeatures(drawn(FamilyId::power, {1, -2, -4, 2, -3}));
    ASSERT_TRUE(mirrored.vertex);
    // The third value is subtracted, so a = −2 and bb = −4 give (−2x + 4)² − 3, the same curve
    // with its vertex where −2x + 4 = 0. As x grows the inner term shrinks, so the directions must
    // be put back in the order of x to match.
    expectExact(mirrored.vertex->x, 2);
    EXPECT_EQ(mirrored.variations.directions, f.variations.directions);
}

TEST(KeyFeatures, PolynomialRootsAndExtremaAreRefinedToTheLastDigits) {
    // x³ − 3x + 1: its roots are 2·cos(2πk/9).
    const KeyFeatures f = keyFeatures(drawn(FamilyId::polynomial, {1, -3, 0, 2, 1, 3}));
    ASSERT_EQ(f.xIntercepts.size(), 3u);
    // Listed from left to right, as the intercepts are expected: k = 4, 2, 1 gives about −1.879,
    // 0.347 and 1.532.
    const double roots[] = {2 * std::cos(8 * std::numbers::pi / 9), 2 * std::cos(4 * std::numbers::pi / 9),
                            2 * std::cos(2 * std::numbers::pi / 9)};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(f.xIntercepts[i].value, roots[i], 1e-12 * std::fabs(roots[i]));
    ASSERT_EQ(f.extrema.size(), 2u);
    // The derivative 3x² − 3 is 0 at ±1, and the value at −1 is −1 + 3 + 1 = 3. It is a maximum
    // near that point and not an absolute one, because the cubic rises without limit on the right.
    expectExact(f.extrema[0].at.x, -1);
    expectExact(f.extrema[0].at.y, 3);
    EXPECT_TRUE(f.extrema[0].maximum);
    EXPECT_FALSE(f.extrema[0].absolute);
    // Of the default, the one real root, exactly; and no extremum, its derivative being positive.
    const KeyFeatures first = keyFeatures(drawn(FamilyId::polynomial, {1, 1, 1, 2, 1, 3}));
    ASSERT_EQ(first.xIntercepts.size(), 1u);
    EXPECT_NEAR(first.xIntercepts[0].value, -1, 1e-9);
    EXPECT_TRUE(first.extrema.empty());
    ASSERT_TRUE(first.centre);  // a cubic is symmetric about its point of inflection
    // The second derivative 2 + 6x is 0 at −1/3, where the curve has the value 1 − 1/3 + 1/9 −
    // 1/27 = 20/27.
    expectExact(first.centre->x, -1, 3);
    expectExact(first.centre->y, 20, 27);
    // A high power, whose terms pass the double range far out: x¹⁰⁰ − 2 has ±2^(1/100).
    const KeyFeatures high = keyFeatures(drawn(FamilyId::polynomial, {-2, 0, 0, 2, 1, 100}));
    // x¹⁰⁰ passes the double range near |x| = 1210, so a search that starts far out meets
    // infinities. The roots lie near ±1.00696, and the tolerance of 1e-15 allows just a few of the
    // last binary digits.
    ASSERT_EQ(high.xIntercepts.size(), 2u);
    EXPECT_NEAR(high.xIntercepts[1].value, std::pow(2.0, 0.01), 1e-15);
    EXPECT_NEAR(high.xIntercepts[0].value, -std::pow(2.0, 0.01), 1e-15);
}

TEST(KeyFeatures, FractionalExponentsLeaveOnlyThePositiveSide) {
    // x^0.5 + x^1.5 − 2: defined from 0, rising from −2 through its root at 1.
    const KeyFeatures f = keyFeatures(drawn(FamilyId::polynomial, {-2, 0, 1, 0.5, 1, 1.5}));
    EXPECT_EQ(f.kind, CurveKind::sumOfPowers);
    ASSERT_EQ(f.domain.size(), 1u);
    expectExact(f.domain[0].from.value, 0);
    EXPECT_TRUE(f.domain[0].fromClosed);
    EXPECT_EQ(f.domain[0].to.kind, Bound::Kind::plusInfinity);
    ASSERT_EQ(f.xIntercepts.size(), 1u);
    expectExact(f.xIntercepts[0], 1);
    ASSERT_EQ(f.extrema.size(), 1u);
    // The curve rises all the way from x = 0, so its one extremum is the least value −2 at the
    // closed end of the domain, not a point where the slope is 0.
    EXPECT_TRUE(f.extrema[0].atEnd);
    EXPECT_EQ(f.parity, Parity::neither);
    // A zero coefficient still leaves its power's domain: the Draw takes the power first.
    const KeyFeatures hidden = keyFeatures(drawn(FamilyId::polynomial, {1, 1, 0, 0.5, 0, 3}));
    // The formula comes down to 1 + x, a line, but the power 0.5 still confines it to x ≥ 0.
    EXPECT_EQ(hidden.kind, CurveKind::line);
    ASSERT_EQ(hidden.domain.size(), 1u);
    EXPECT_TRUE(hidden.domain[0].fromClosed);
    EXPECT_EQ(hidden.xIntercepts.size(), 0u);  // −1 is not in it
    // A negative fractional exponent leaves 0 out as well: x^(−1/2) + 1 from its asymptote x = 0.
    const KeyFeatures root = keyFeatures(drawn(FamilyId::power, {1, 1, 0, -0.5, 1}));
    ASSERT_EQ(root.domain.size(), 1u);
    EXPECT_FALSE(root.domain[0].fromClosed);
    ASSERT_EQ(root.asymptotes.size(), 2u);
    // x^(−1/2) + 1 nears y = 1 as x grows, and has no points left of 0 to near it there. The test
    // counts on that line being second in the list.
    EXPECT_TRUE(root.asymptotes[1].towardsPlusInfinity);
    EXPECT_FALSE(root.asymptotes[1].towardsMinusInfinity);
}

TEST(KeyFeatures, AnOddRootIsDefinedOnBothSidesAsTheDrawDrawsIt) {
    // x^(1/3): the real cube root, odd, through the origin, rising everywhere.
    const KeyFeatures f = keyFeatures(drawn(FamilyId::power, {1, 1, 0, 1.0 / 3, 0}));
    // The double nearest 1/3 is a binary fraction with an even denominator, so taken literally it
    // has no real power left of 0. A domain on both sides needs the exponent read as the fraction
    // 1/3.
    ASSERT_EQ(f.domain.size(), 1u);
    EXPECT_EQ(f.domain[0].from.kind, Bound::Kind::minusInfinity);
    EXPECT_EQ(f.domain[0].to.kind, Bound::Kind::plusInfinity);
    EXPECT_EQ(f.parity, Parity::odd);
    EXPECT_TRUE(f.extrema.empty());
    // x^(2/3): even, its least value 0 at the origin.
    const KeyFeatures even = keyFeatures(drawn(FamilyId::power, {1, 1, 0, 2.0 / 3, 0}));
    ASSERT_EQ(even.domain.size(), 1u);
    EXPECT_EQ(even.domain[0].from.kind, Bound::Kind::minusInfinity);
    // x^(2/3) is the cube root of x², the same for x and −x.
    EXPECT_EQ(even.parity, Parity::even);
}

TEST(KeyFeatures, ParityNeedsASymmetricDomain) {
    // Less plain among these: (x − 1)² is symmetric about x = 1 and not about 0; 0/(x − 1) is 0
    // throughout but lacks x = 1 while it has x = −1, so it is neither; the modulus curve with d1
    // = 0 is 0 everywhere, which is even and odd at once.
    const struct {
        FamilyId family;
        std::vector<double> values;
        Parity parity;
    } cases[] = {
        {FamilyId::power, {1, 1, 0, 2, 0}, Parity::even},      {FamilyId::power, {1, 1, 0, 3, 0}, Parity::odd},
        {FamilyId::power, {1, 1, 0, 3, 1}, Parity::neither},   {FamilyId::power, {1, 1, 1, 2, 0}, Parity::neither},
        {FamilyId::power, {1, 1, 0, 0.5, 0}, Parity::neither}, {FamilyId::rational, {1, 0, 0}, Parity::odd},
        {FamilyId::rational, {0, 1, 0}, Parity::neither},      {FamilyId::modulus, {1, 1, 0, 0}, Parity::even},
        {FamilyId::modulus, {0, 1, 0, 0}, Parity::both},       {FamilyId::polynomial, {1, 0, 1, 2, 1, 4}, Parity::even},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyFeatures(drawn(c.family, c.values)).parity, c.parity) << static_cast<int>(c.family);
}

TEST(KeyFeatures, ADrawThatStoppedBeforeABoxTellsNothingElse) {
    DrawRecord record = drawn(FamilyId::rational, {1, 0, 0});
    // NaN in a slot stands for a box the Draw did not get to; the features then name that box and
    // the table stays empty.
    record.values[static_cast<std::size_t>(A1)] = std::numeric_limits<double>::quiet_NaN();
    const KeyFeatures f = keyFeatures(record);
    EXPECT_EQ(f.missing, std::vector{A1});
    EXPECT_TRUE(f.variations.columns.empty());
}

TEST(KeyFeatures, SmallFractionsAreThoseWhoseNearestDoubleIsTheValue) {
    // 1/97 is found and 1/101 is not, so the largest denominator tried lies from 97 to 100. That
    // rules out 0.333, which is 333/1000. The double 0.1 is not one tenth, but it is the nearest
    // double to it, which is enough. 1e300 is whole and still gets no fraction.
    const struct {
        double v;
        std::optional<Rational> fraction;
    } cases[] = {
        {1.0 / 3, Rational{1, 3}},
        {-7.0 / 3, Rational{-7, 3}},
        {0.1, Rational{1, 10}},
        {0.2, Rational{1, 5}},
        {1.0 / 97, Rational{1, 97}},
        {1.0 / 101, std::nullopt},
        {std::numbers::pi, std::nullopt},
        {5, Rational{5, 1}},
        {0.333, std::nullopt},
        {1e300, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(smallFraction(c.v), c.fraction) << c.v;
    expectExact(Number::of(1.0 / 3) + Number::of(2), 7, 3);
    // The cube root of 8 is 2 and its square 4, so the fraction survives; √2 has none.
    expectExact(power(Number(8), Number::of(2.0 / 3)), 4);
    EXPECT_FALSE(power(Number(2), Number::of(0.5)).exact);
}

// The values of the table of values are the Draw's own: the same formula and
// arithmetic at the x the Draw sampled give each point it plotted, and no value
// where it skipped one.
class ValueAtTest : public EngineTest {};

TEST_F(ValueAtTest, GivesEveryPointTheDrawPlotted) {
    const struct {
        Operation draw;
        std::vector<std::pair<TextBox, const char*>> texts;
    } cases[] = {
        {drawPolynomialCurve, {{n4, "-1"}, {m4, "1"}}},
        {drawPowerCurve, {{N, "-1"}, {M, "1"}, {r, "0.5"}, {a, "1/3"}}},  // no value for x < 0
        {drawRationalCurve, {{n1, "0"}, {m1, "0.5"}, {A1, "2"}}},         // at the pole, on by a unit
        {drawModulusCurve, {{n2, "-0.7"}, {m2, "0.3"}, {d2, "3"}, {d3, "1/7"}}},
    };
    for (const auto& c : cases) {
        // Puts the boxes back to their defaults and drops the earlier dots, so one case's texts do
        // not reach the next. The new double has lost its link to state, which is set again; state
        // itself carries over.
        rec = RecordingPlatform();
        rec.state = &state;
        for (const auto& [box, text] : c.texts) rec.setText(box, text);
        run(c.draw);
        ASSERT_EQ(rec.draws.size(), 1u);
        const DrawRecord& record = rec.draws.front();
        const FamilySpec& family = families[record.family];
        std::vector<Dot> values;
        double x = record.start;
        // x grows by repeated addition because start + i·step would round differently, and the
        // dots are compared exactly. The sample count ends the loop, not the end of the interval:
        // the rational case starts on its pole at 0, moves to 1 and is past its end of 0.5 from
        // then on.
        for (std::uint64_t i = 0; i < record.samples; ++i, x += family.step) {
            if (family.pole && record.values[static_cast<std::size_t>(*family.pole)] == x) {
                EXPECT_FALSE(valueAt(record, x)) << "the pole";
                x += 1;
            }
            if (const std::optional<double> y = valueAt(record, x))
                values.push_back({toSingle(x), toSingle(*y), record.color, 3});
        }
        // Without this, a Draw that plotted nothing would match an empty list.
        EXPECT_GT(values.size(), 0u);
        EXPECT_EQ(values, rec.dots) << record.family;
    }
}

TEST_F(ValueAtTest, HasNoValueWhereAStepFails) {
    DrawRecord record = drawn(FamilyId::power, {1, 1, 0, 2, 0});
    EXPECT_EQ(valueAt(record, 3), 9);
    // The square would be 1e400, and the largest double is about 1.8e308.
    EXPECT_FALSE(valueAt(record, 1e200));  // beyond the double range
    record = drawn(FamilyId::power, {1, 1, 0, 0.5, 0});
    EXPECT_FALSE(valueAt(record, -4));
    EXPECT_EQ(valueAt(record, 4), 2);
    record = drawn(FamilyId::rational, {1, 2, 0});
    // x equals A2 here. valueAt reports no value at the pole; moving on by a unit is left to the
    // loop that walks the samples.
    EXPECT_FALSE(valueAt(record, 2));
    EXPECT_EQ(valueAt(record, 3), 1);
}

}  // namespace
}  // namespace korvesta::test
