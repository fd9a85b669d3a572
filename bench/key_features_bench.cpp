// The key features of one Draw's curve, as the features window asks for them
// after each operation: the time of one, for the families' default curves and
// for polynomials whose roots and extrema are found by bisection.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/key_features.h"

namespace korvesta {
namespace {

// A record of family with these coefficients in the family's reading order.
DrawRecord drawn(FamilyId family, const std::vector<double>& values) {
    DrawRecord record{.family = static_cast<std::uint8_t>(family), .start = -5, .end = 5};
    const FamilySpec& entry = familyOf(family);
    for (std::size_t i = 0; i < values.size(); ++i)
        record.values[static_cast<std::size_t>(entry.coefficients[i].box)] = values[i];
    return record;
}

void features(benchmark::State& st, const DrawRecord& record) {
    for (auto _ : st) benchmark::DoNotOptimize(keyFeatures(record));
}

BENCHMARK_CAPTURE(features, parabola, drawn(FamilyId::power, {1, 1, 0, 2, 0}));
BENCHMARK_CAPTURE(features, hyperbola, drawn(FamilyId::rational, {2, 1.0 / 3, -1}));
BENCHMARK_CAPTURE(features, vShape, drawn(FamilyId::modulus, {2, 3, 6, 1}));
BENCHMARK_CAPTURE(features, cubicOneRoot, drawn(FamilyId::polynomial, {1, 1, 1, 2, 1, 3}));
BENCHMARK_CAPTURE(features, cubicThreeRoots, drawn(FamilyId::polynomial, {1, -3, 0, 2, 1, 3}));
BENCHMARK_CAPTURE(features, power100, drawn(FamilyId::polynomial, {-2, 0, 0, 2, 1, 100}));
BENCHMARK_CAPTURE(features, fractionalPowers, drawn(FamilyId::polynomial, {-2, 0, 1, 0.5, 1, 1.5}));

}  // namespace
}  // namespace korvesta

BENCHMARK_MAIN();
