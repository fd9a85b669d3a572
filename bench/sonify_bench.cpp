// The curve heard: what one move of the trace computes before its note plays
// (the key points of the curve and the note), and the sweep of the whole
// designed view that P plays, for the families' default curves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/families.h"
#include "engine/sample_sequence.h"
#include "engine/sonify.h"

namespace korvesta {
namespace {

constexpr SurfaceView designed{-10, 5, 5, -5};

// The record of a Draw of family's default curve from -5 to 5, every sample taken.
DrawRecord drawn(FamilyId id) {
    DrawRecord record{.family = static_cast<std::uint8_t>(id), .start = -5, .end = 5};
    const FamilySpec& family = familyOf(id);
    for (const FamilyBox& box : family.coefficients) {
        const std::size_t i = static_cast<std::size_t>(box.box);
        record.values[i] = std::stod(std::string(textBoxes[i].firstText));
    }
    // As many samples as the Draw takes, its x added up step by step.
    record.samples = SampleSequence(record.start, family.step).skipUpTo(record.end, UINT64_MAX);
    return record;
}

void move(benchmark::State& st, FamilyId id) {
    const DrawRecord record = drawn(id);
    for (auto _ : st) {
        const bool mark = reachesMark(keyMarks(record), -1, -0.98, familyOf(id).step);
        benchmark::DoNotOptimize(pointNote(-0.98, 1, designed, mark));
    }
}

void wholeCurve(benchmark::State& st, FamilyId id) {
    const DrawRecord record = drawn(id);
    for (auto _ : st) benchmark::DoNotOptimize(sweep(record, designed));
}

BENCHMARK_CAPTURE(move, power, FamilyId::power)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(move, rational, FamilyId::rational)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(move, polynomial, FamilyId::polynomial)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeCurve, power, FamilyId::power)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeCurve, rational, FamilyId::rational)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeCurve, polynomial, FamilyId::polynomial)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

BENCHMARK_MAIN();
