/*
 * Checks how a drawn curve is judged against a target curve, and how targets are made from seeds.
 * A target is a family with its box values, and the same box values describe the pupil's answer,
 * so checkChallenge can be asked whether two sets of coefficients, even of different families,
 * give one curve. When they do not, its verdict lists the features that already agree, and
 * describeVerdict turns that into a sentence. The later tests put coefficients into a DrawRecord,
 * from which the vertex or centre is worked out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/challenge.h"
#include "engine/key_features.h"

namespace korvesta {
namespace {

using enum TextBox;

// The enumerator's number is the box's index in the array, here as in target, so a value is
// written and read at the same place.
double valueOf(const BoxValues& values, TextBox box) { return values[static_cast<std::size_t>(box)]; }

// A challenge of family with the coefficients given and the domain from −5 to 5.
Challenge target(FamilyId family, std::initializer_list<std::pair<TextBox, double>> coefficients) {
    // The seed and the domain keep the values a new Challenge has; just the family and the
    // coefficients are set here.
    Challenge challenge;
    challenge.family = family;
    // A box that is not listed holds NaN, which equals nothing, not even itself, so a comparison
    // that used such a box by mistake could not pass as a match.
    challenge.values.fill(std::nan(""));
    for (const auto& [box, value] : coefficients) challenge.values[static_cast<std::size_t>(box)] = value;
    return challenge;
}
BoxValues valuesOf(std::initializer_list<std::pair<TextBox, double>> coefficients) {
    // The family is arbitrary here, as target puts it beside the values and never into them.
    return target(FamilyId::power, coefficients).values;
}

// The accepted rows are algebraic rewritings of one curve. 0.5(2x − 2)² is 0.5·4(x − 1)², again
// 2(x − 1)²; as a polynomial it is 1 − 4x + 2x², with b4 = 0 dropping the cube. Likewise −(x + 2)³
// is (−x − 2)³, and |2x − 3| is 2|x − 1.5|.
TEST(ChallengeTest, AcceptsEquivalentFormsAndRefusesANearMiss) {
    using enum FamilyId;
    // The bracket is a·x − bb, so bb = 1 puts the vertex at 1 and bb = −2 in the cubic gives x +
    // 2. The cases below refer to these four objects, which must outlive the loop.
    const Challenge parabola = target(power, {{s, 2}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1}});  // 2(x − 1)² − 1
    const Challenge cubic = target(power, {{s, -1}, {a, 1}, {bb, -2}, {r, 3}, {cc, 0.5}});  // −(x + 2)³ + 1/2
    const Challenge vee = target(modulus, {{d1, 1}, {d2, 2}, {d3, 3}, {d4, 1}});            // |2x − 3| + 1
    const Challenge hyperbola = target(rational, {{A1, -2}, {A2, 1.5}, {A3, 2}});
    const struct {
        const char* what;
        const Challenge& challenge;
        FamilyId family;
        BoxValues values;
        bool matches;
    } cases[] = {
        {"as chosen", parabola, power, valuesOf({{s, 2}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1}}), true},
        {"a factor moved into the bracket", parabola, power, valuesOf({{s, 0.5}, {a, 2}, {bb, 2}, {r, 2}, {cc, -1}}),
         true},
        {"the bracket turned round", parabola, power, valuesOf({{s, 2}, {a, -1}, {bb, -1}, {r, 2}, {cc, -1}}), true},
        {"as a polynomial", parabola, polynomial, valuesOf({{b1, 1}, {b2, -4}, {b3, 2}, {b5, 2}, {b4, 0}, {b6, 3}}),
         true},
        {"the sign moved into the cube", cubic, power, valuesOf({{s, 1}, {a, -1}, {bb, 2}, {r, 3}, {cc, 0.5}}), true},
        {"a negative factor in the modulus", vee, modulus, valuesOf({{d1, 1}, {d2, -2}, {d3, -3}, {d4, 1}}), true},
        {"a factor taken out of the modulus", vee, modulus, valuesOf({{d1, 2}, {d2, 1}, {d3, 1.5}, {d4, 1}}), true},
        {"the same hyperbola", hyperbola, rational, valuesOf({{A1, -2}, {A2, 1.5}, {A3, 2}}), true},
        {"a near miss of the vertex", parabola, power, valuesOf({{s, 2}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1.00001}}),
         false},
        {"a near miss of the stretch", vee, modulus, valuesOf({{d1, 1.0001}, {d2, 2}, {d3, 3}, {d4, 1}}), false},
        {"the cube for the square", parabola, power, valuesOf({{s, 2}, {a, 1}, {bb, 1}, {r, 3}, {cc, -1}}), false},
        {"the pole a half off", hyperbola, rational, valuesOf({{A1, -2}, {A2, 1}, {A3, 2}}), false},
    };
    // The near misses bound the tolerance from above: 0.00001 in the height of the vertex and
    // 0.0001 in the stretch must still be told apart, while rewritten forms must pass.
    for (const auto& c : cases) EXPECT_EQ(checkChallenge(c.challenge, c.family, c.values).matches, c.matches) << c.what;
}

// Direction goes by the sign of the leading factor and stretch by its size: −2 for 2 fails the
// first and keeps the second. With s = 0 the answer is the line y = −1, which has no vertex, so
// nothing matches. Moving the pole from 1.5 to 1 fails the asymptotes as one feature, though y = 2
// still fits.
TEST(ChallengeTest, SaysWhichFeaturesAlreadyMatch) {
    using enum FamilyId;
    using enum ChallengeFeature;
    const Challenge parabola = target(power, {{s, 2}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1}});
    const Challenge hyperbola = target(rational, {{A1, -2}, {A2, 1.5}, {A3, 2}});
    const Challenge vee = target(modulus, {{d1, -1}, {d2, 1}, {d3, 0}, {d4, 2}});
    const struct {
        const char* what;
        const Challenge& challenge;
        FamilyId family;
        BoxValues values;
        // Compared as a whole vector, so the order counts too: vertex or centre first, then
        // asymptotes where there are some, direction and stretch.
        std::vector<FeatureMatch> features;
    } cases[] = {
        {"only the stretch wrong",
         parabola,
         power,
         valuesOf({{s, 1}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1}}),
         {{vertex, true}, {direction, true}, {stretch, false}}},
        {"upside down",
         parabola,
         power,
         valuesOf({{s, -2}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1}}),
         {{vertex, true}, {direction, false}, {stretch, true}}},
        {"moved",
         parabola,
         power,
         valuesOf({{s, 2}, {a, 1}, {bb, 0}, {r, 2}, {cc, 0}}),
         {{vertex, false}, {direction, true}, {stretch, true}}},
        {"a line",
         parabola,
         power,
         valuesOf({{s, 0}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1}}),
         {{vertex, false}, {direction, false}, {stretch, false}}},
        {"the asymptotes right, the branches wrong",
         hyperbola,
         rational,
         valuesOf({{A1, 2}, {A2, 1.5}, {A3, 2}}),
         {{centre, true}, {asymptotes, true}, {direction, false}, {stretch, true}}},
        {"the vertical asymptote wrong",
         hyperbola,
         rational,
         valuesOf({{A1, -2}, {A2, 1}, {A3, 2}}),
         {{centre, false}, {asymptotes, false}, {direction, true}, {stretch, true}}},
        {"a V opening up",
         vee,
         modulus,
         valuesOf({{d1, 1}, {d2, 1}, {d3, 0}, {d4, 2}}),
         {{vertex, true}, {direction, false}, {stretch, true}}},
    };
    for (const auto& c : cases) {
        const ChallengeVerdict verdict = checkChallenge(c.challenge, c.family, c.values);
        EXPECT_FALSE(verdict.matches) << c.what;
        EXPECT_EQ(verdict.features, c.features) << c.what;
    }
    // The upside-down case again, now as text: the features that are right come first, then the
    // wrong ones.
    EXPECT_EQ(describeVerdict(checkChallenge(parabola, power, valuesOf({{s, -2}, {a, 1}, {bb, 1}, {r, 2}, {cc, -1}}))),
              "لا يطابق المنحنى المطلوب بعد. صحيح: الرأس، التمدد الرأسي. غير صحيح: اتجاه المنحنى.");
    // A match is told without naming features, so an empty list is enough.
    EXPECT_EQ(describeVerdict({.matches = true, .features = {}}), "أحسنت! المنحنى يطابق المنحنى المطلوب.");
}

// The point is where the bracket is zero, at the height of the added constant: 2x − 3 gives x =
// 3/2 and −x − 1 gives x = −1. The hyperbola takes A2 and A3 directly. A cube has a centre and no
// vertex, which the flag tells, and an exponent of 1 leaves no point to predict.
TEST(ChallengeTest, APredictionIsOfTheVertexElseTheCentre) {
    using enum FamilyId;
    const struct {
        Challenge curve;
        std::optional<std::pair<double, double>> at;
        bool vertex;
    } cases[] = {
        {target(power, {{s, -1}, {a, 2}, {bb, 3}, {r, 2}, {cc, 1}}), {{1.5, 1}}, true},
        {target(modulus, {{d1, 2}, {d2, -1}, {d3, 1}, {d4, -2}}), {{-1, -2}}, true},
        {target(rational, {{A1, 3}, {A2, -2}, {A3, 0.5}}), {{-2, 0.5}}, false},
        {target(power, {{s, 1}, {a, 1}, {bb, 1}, {r, 3}, {cc, 2}}), {{1, 2}}, false},
        {target(power, {{s, 1}, {a, 1}, {bb, 1}, {r, 1}, {cc, 2}}), std::nullopt, false},  // a line
    };
    for (const auto& c : cases) {
        DrawRecord record;
        // The record keeps the family as a plain byte, hence the cast from the enumeration.
        record.family = static_cast<std::uint8_t>(c.curve.family);
        record.values = c.curve.values;
        record.start = -5;
        record.end = 5;
        const std::optional<PredictedPoint> point = predictedPointOf(record);
        ASSERT_EQ(point.has_value(), c.at.has_value());
        // Having no point is the expected result for the line, and the assertion above has already
        // made sure that both sides agree on it.
        if (!point) continue;
        EXPECT_EQ(point->at.x.value, c.at->first);
        EXPECT_EQ(point->at.y.value, c.at->second);
        EXPECT_EQ(point->vertex, c.vertex);
    }
}

TEST(ChallengeTest, TheSameSeedGivesTheSameChallengeEverywhere) {
    // The generator's raw output is the same on every machine, so these are too.
    const Challenge first = makeChallenge(1);
    EXPECT_EQ(first.seed, 1u);
    const Challenge again = makeChallenge(1);
    EXPECT_EQ(again.family, first.family);
    // Boxes outside the family may hold NaN, and NaN == NaN is false, so a pair of them has to be
    // accepted separately.
    for (std::size_t i = 0; i < textBoxCount; ++i)
        EXPECT_TRUE(again.values[i] == first.values[i] || (std::isnan(again.values[i]) && std::isnan(first.values[i])));
    // A challenge must be solved by its own values, boxes that the family does not use included.
    EXPECT_TRUE(checkChallenge(first, first.family, again.values).matches);
    const struct {
        std::uint32_t seed;
        FamilyId family;
        std::vector<double> coefficients;  // in the family's reading order
    } pinned[] = {
        {1, FamilyId::power, {2, 1, -2.5, 3, 0}},
        {42, FamilyId::rational, {2, -1, -1}},
        {99999, FamilyId::modulus, {1, 1, -1, 1.5}},
    };
    // Fixed results catch a change in how the seed is turned into a curve, which two calls in the
    // same run would not show.
    for (const auto& p : pinned) {
        const Challenge challenge = makeChallenge(p.seed);
        ASSERT_EQ(challenge.family, p.family) << "seed " << p.seed;
        std::vector<double> coefficients;
        for (const FamilyBox& coefficient : familyOf(p.family).coefficients)
            coefficients.push_back(valueOf(challenge.values, coefficient.box));
        EXPECT_EQ(coefficients, p.coefficients) << "seed " << p.seed;
    }

    std::set<FamilyId> families;
    std::set<double> exponents;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        const Challenge challenge = makeChallenge(seed);
        families.insert(challenge.family);
        const FamilySpec& family = familyOf(challenge.family);
        // The domain stands in the value array too, under the family's own start and end boxes.
        EXPECT_EQ(valueOf(challenge.values, family.start.box), -5);
        EXPECT_EQ(valueOf(challenge.values, family.end.box), 5);
        for (const FamilyBox& coefficient : family.coefficients) {
            const double value = valueOf(challenge.values, coefficient.box);
            // Doubling is exact in binary, so −2.5 becomes −5 and stays the same when rounded,
            // while 0.3 would become 0.6 and round to 1.
            EXPECT_EQ(value * 2, std::round(value * 2)) << "seed " << seed;  // integers and halves
        }
        if (challenge.family == FamilyId::power) exponents.insert(valueOf(challenge.values, r));
        // Its vertex or centre lies well inside the view the window opens with.
        DrawRecord record;
        record.family = static_cast<std::uint8_t>(challenge.family);
        record.values = challenge.values;
        record.start = challenge.start;
        record.end = challenge.end;
        const KeyFeatures features = keyFeatures(record);
        // Parabolas and modulus curves offer a vertex; cubes and hyperbolas fall back to the
        // centre.
        const std::optional<Point> middle = features.vertex ? features.vertex : features.centre;
        // It must stop here when there is neither, since the next lines dereference the optional.
        ASSERT_TRUE(middle) << "seed " << seed;
        EXPECT_LE(std::fabs(middle->x.value), 3) << "seed " << seed;
        EXPECT_LE(std::fabs(middle->y.value), 3) << "seed " << seed;
    }
    // Equality works both ways: 500 seeds must reach all three families, and must never give a
    // polynomial.
    EXPECT_EQ(families, (std::set{FamilyId::power, FamilyId::rational, FamilyId::modulus}));
    EXPECT_EQ(exponents, (std::set{2.0, 3.0}));
}

}  // namespace
}  // namespace korvesta
