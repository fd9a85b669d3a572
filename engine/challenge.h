#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/families.h"
#include "engine/key_features.h"
#include "engine/transformation.h"

namespace korvesta {

// A curve to match: a family and its coefficients, small integers and halves,
// chosen from a seed so that the same seed gives the same curve everywhere, with
// its vertex or centre in the middle of the view the window opens with.
struct Challenge {
    std::uint32_t seed = 0;
    FamilyId family = FamilyId::power;
    BoxValues values{};  // the family's coefficients and domain; NaN elsewhere
    double start = -5, end = 5;
};

// The challenge of seed: the same one for the same seed on every machine.
[[nodiscard]] Challenge makeChallenge(std::uint32_t seed);

// What a curve shares with the one to match, where it does not match it.
enum class ChallengeFeature : std::uint8_t {
    vertex,      // the turning point of a parabola or a V
    centre,      // of symmetry: a cubic's, a hyperbola's
    asymptotes,  // every asymptote
    direction,   // where the curve rises and falls, so which way it opens
    stretch,     // how far it rises or falls one unit away from its vertex or centre
};
struct FeatureMatch {
    ChallengeFeature feature;
    bool matches = false;
    bool operator==(const FeatureMatch&) const = default;
};
struct ChallengeVerdict {
    bool matches = false;  // the same y at every point compared
    // The features of the target, each with whether the curve has it; empty where the curve matches.
    std::vector<FeatureMatch> features;
};

// The points of the challenge's domain compared.
inline constexpr int challengePoints = 200;
// How far apart two y may be, relative to the larger of them and 1.
inline constexpr double challengeTolerance = 1e-6;

// Whether the curve of family with values is the challenge's: the same y, or no
// y for both, at challengePoints points evenly spread over the challenge's
// domain, so that a form written otherwise counts; where not, which of the
// target's key features it has.
[[nodiscard]] ChallengeVerdict checkChallenge(const Challenge& challenge, FamilyId family, const BoxValues& values);

// The verdict in one line, in the words wording gives: Arabic as marked unless told otherwise.
[[nodiscard]] std::string describeVerdict(const ChallengeVerdict& verdict, const Wording& wording = arabicWording());

// What a student predicts before a Draw: where its curve turns, its vertex, or
// else, for a curve without one, its centre of symmetry. Neither for a curve with
// neither, such as a line.
struct PredictedPoint {
    Point at;
    bool vertex = false;  // else the centre
};
[[nodiscard]] std::optional<PredictedPoint> predictedPointOf(const DrawRecord& record);

}  // namespace korvesta
