/*
 * Makes a curve to match from a seed, judges an attempt at it and puts the verdict into words.
 * makeChallenge fills in the coefficients of one family; checkChallenge turns target and attempt
 * into Draw records over the same domain and compares their y, and only after a mismatch compares
 * their key features. describeVerdict sorts those features into right and wrong ones for its line.
 * No state is kept here between calls.
 */
#include "engine/challenge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

#include "engine/key_features.h"
#include "engine/operations.h"
#include "engine/text_mark.h"

namespace korvesta {

namespace {

using enum TextBox;

// The values a challenge chooses from.
constexpr std::array leadingFactors{-2.0, -1.0, -0.5, 0.5, 1.0, 2.0};
constexpr std::array innerFactors{1.0, 2.0, 0.5, -1.0};
constexpr int farthest = 3;  // of the vertex or centre from the origin, on either axis

// The shapes a challenge draws, each a family and, for the power family, an exponent.
struct ChallengeShape {
    FamilyId family;
    double exponent;
};
constexpr std::array shapes{ChallengeShape{FamilyId::power, 2}, ChallengeShape{FamilyId::power, 3},
                            ChallengeShape{FamilyId::rational, 0}, ChallengeShape{FamilyId::modulus, 0}};

// Choices from the generator's raw output, which the standard fixes for every
// machine (unlike its distributions'); the slight bias of the remainder does not matter here.
class Choices {
public:
    explicit Choices(std::uint32_t seed) : m_generator(seed) {}
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(m_generator() % n); }
    template <class T, std::size_t n>
    T among(const std::array<T, n>& values) {
        return values[below(n)];
    }
    // A whole number, or a half where halves is set, from −farthest to farthest.
    double upToFarthest(bool halves) {
        const int steps = halves ? 2 : 1;
        // With halves, below(13) gives 0 to 12, less 6 is −6 to 6, and halved is −3 to 3 in steps
        // of 0.5; without, below(7) less 3 gives −3 to 3.
        return (static_cast<double>(below(2 * farthest * steps + 1)) - farthest * steps) / steps;
    }

private:
    std::mt19937 m_generator;
};

// NaN marks a box as not set, since 0 is a coefficient a challenge can have.
BoxValues noValues() {
    BoxValues values;
    values.fill(std::numeric_limits<double>::quiet_NaN());
    return values;
}

// The tolerance is relative for large values and absolute below 1: 1000 and 1000.0005 are close,
// as 0.0005 is under 0.001, while 0 and 0.0005 are not. NaN is close to nothing, itself included.
bool close(double u, double v) {
    return std::fabs(u - v) <= challengeTolerance * std::max({1.0, std::fabs(u), std::fabs(v)});
}
bool close(const Number& u, const Number& v) { return close(u.value, v.value); }
// Two missing points do not count as close.
bool close(const std::optional<Point>& p, const std::optional<Point>& q) {
    return p && q && close(p->x, q->x) && close(p->y, q->y);
}
bool close(const Line& l, const Line& m) {
    if (l.vertical != m.vertical) return false;
    return l.vertical ? close(l.at, m.at) : close(l.slope, m.slope) && close(l.intercept, m.intercept);
}

// The domain comes from the arguments, not from the boxes in values, so that an attempt is judged
// over the challenge's domain even where its own differs.
DrawRecord recordOf(FamilyId family, const BoxValues& values, double start, double end) {
    DrawRecord record;
    record.family = static_cast<std::uint8_t>(family);
    const FamilySpec& entry = familyOf(family);
    for (const FamilyBox& coefficient : entry.coefficients)
        record.values[static_cast<std::size_t>(coefficient.box)] = values[static_cast<std::size_t>(coefficient.box)];
    record.start = start;
    record.end = end;
    return record;
}

// The point a curve turns at or is symmetric about, whichever the target has.
std::optional<Point> referenceOf(const KeyFeatures& features, bool vertex) {
    return vertex ? features.vertex : features.centre;
}

// How far the curve rises or falls one unit to the right of its reference point.
std::optional<double> riseOf(const DrawRecord& record, const std::optional<Point>& reference) {
    if (!reference) return std::nullopt;
    const std::optional<double> y = valueAt(record, reference->x.value + 1);
    if (!y) return std::nullopt;
    // The sign is dropped, as direction is judged apart: with a vertex at (1, 3) and y = 1 at x =
    // 2, the rise is 2.
    return std::fabs(*y - reference->y.value);
}

constexpr const char* featureName(ChallengeFeature feature) {
    switch (feature) {
    case ChallengeFeature::vertex: return KORVESTA_TEXT("Challenge", "الرأس");
    case ChallengeFeature::centre: return KORVESTA_TEXT("Challenge", "مركز التماثل");
    case ChallengeFeature::asymptotes: return KORVESTA_TEXT("Challenge", "خطا التقارب");
    case ChallengeFeature::direction: return KORVESTA_TEXT("Challenge", "اتجاه المنحنى");
    case ChallengeFeature::stretch: return KORVESTA_TEXT("Challenge", "التمدد الرأسي");
    }
    return "";
}

}  // namespace

// Each choice takes one number from the generator, in the order shape, leading, inner, x, y.
// Reordering them, or adding one before another, changes the curves that existing seeds give.
Challenge makeChallenge(std::uint32_t seed) {
    Choices choose(seed);
    Challenge challenge;
    challenge.seed = seed;
    const ChallengeShape shape = choose.among(shapes);
    challenge.family = shape.family;
    const double leading = choose.among(leadingFactors);
    const double inner = choose.among(innerFactors);
    // Where the inner factor is a half, a whole x keeps the number subtracted a half.
    const double x = choose.upToFarthest(std::fabs(inner) != 0.5);
    const double y = choose.upToFarthest(true);
    BoxValues& v = challenge.values;
    v = noValues();
    const auto set = [&v](TextBox box, double value) { v[static_cast<std::size_t>(box)] = value; };
    // The inner factor multiplies x too, so that the bracket is zero at the chosen x: with inner
    // −1 and x 2, bb is −2 and −x + 2 is zero at 2. The rational family stores no inner factor;
    // there the choice only settles whether x may be a half.
    switch (shape.family) {
    case FamilyId::power: set(s, leading), set(a, inner), set(bb, inner * x), set(r, shape.exponent), set(cc, y); break;
    case FamilyId::rational: set(A1, leading), set(A2, x), set(A3, y); break;
    case FamilyId::modulus: set(d1, leading), set(d2, inner), set(d3, inner * x), set(d4, y); break;
    case FamilyId::polynomial: break;
    }
    const FamilySpec& family = familyOf(challenge.family);
    set(family.start.box, challenge.start);
    set(family.end.box, challenge.end);
    return challenge;
}

ChallengeVerdict checkChallenge(const Challenge& challenge, FamilyId family, const BoxValues& values) {
    const DrawRecord target = recordOf(challenge.family, challenge.values, challenge.start, challenge.end);
    const DrawRecord tried = recordOf(family, values, challenge.start, challenge.end);
    ChallengeVerdict verdict;
    verdict.matches = true;
    for (int i = 0; i < challengePoints && verdict.matches; ++i) {
        // Both ends are compared, as i runs to 199 and the divisor is 199. With the domain from −5
        // to 5, no whole or half x strictly between the ends is hit, so the points miss the pole
        // of a rational target.
        const double x = challenge.start + (challenge.end - challenge.start) * i / (challengePoints - 1);
        const std::optional<double> want = valueAt(target, x), got = valueAt(tried, x);
        // A point where neither curve has a y counts as equal; the first difference ends the loop.
        verdict.matches = want.has_value() == got.has_value() && (!want || close(*want, *got));
    }
    if (verdict.matches) return verdict;

    const KeyFeatures wanted = keyFeatures(target), found = keyFeatures(tried);
    const bool vertex = wanted.vertex.has_value();
    // The attempt is asked for the same kind of point as the target, so a hyperbola tried against
    // a parabola has none to offer and the vertex counts as wrong.
    const std::optional<Point> reference = referenceOf(wanted, vertex), theirs = referenceOf(found, vertex);
    if (reference)
        verdict.features.push_back(
            {vertex ? ChallengeFeature::vertex : ChallengeFeature::centre, close(reference, theirs)});
    // The lines must agree in number and in order.
    if (!wanted.asymptotes.empty())
        verdict.features.push_back({ChallengeFeature::asymptotes,
                                    std::ranges::equal(wanted.asymptotes, found.asymptotes,
                                                       [](const Line& l, const Line& m) { return close(l, m); })});
    verdict.features.push_back({ChallengeFeature::direction,
                                found.missing.empty() && wanted.variations.directions == found.variations.directions});
    if (const std::optional<double> rise = riseOf(target, reference)) {
        // Measured from the attempt's own reference point, so a curve that is only shifted has the
        // wrong vertex but the right stretch.
        const std::optional<double> theirRise = riseOf(tried, theirs);
        verdict.features.push_back({ChallengeFeature::stretch, theirRise && close(*rise, *theirRise)});
    }
    return verdict;
}

std::optional<PredictedPoint> predictedPointOf(const DrawRecord& record) {
    const KeyFeatures features = keyFeatures(record);
    if (features.vertex) return PredictedPoint{*features.vertex, true};
    if (features.centre) return PredictedPoint{*features.centre, false};
    return std::nullopt;
}

std::string describeVerdict(const ChallengeVerdict& verdict, const Wording& wording) {
    const auto say = [&wording](const char* text, std::initializer_list<std::string_view> values = {}) {
        return wording.phrase("Challenge", text, values);
    };
    if (verdict.matches) return say(KORVESTA_TEXT("Challenge", "أحسنت! المنحنى يطابق المنحنى المطلوب."));
    std::string same, other;
    for (const FeatureMatch& match : verdict.features) {
        std::string& list = match.matches ? same : other;
        const std::string name = say(featureName(match.feature));
        list = list.empty() ? name : say(KORVESTA_TEXT("Challenge", "%1، %2"), {list, name});
    }
    std::string line = say(KORVESTA_TEXT("Challenge", "لا يطابق المنحنى المطلوب بعد."));
    // The line so far goes in as %1, so the wording decides how the sentences are joined; an empty
    // list adds no sentence.
    if (!same.empty()) line = say(KORVESTA_TEXT("Challenge", "%1 صحيح: %2."), {line, same});
    if (!other.empty()) line = say(KORVESTA_TEXT("Challenge", "%1 غير صحيح: %2."), {line, other});
    return line;
}

}  // namespace korvesta
