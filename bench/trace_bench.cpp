// Finding the sample of a Draw nearest to an x, as a click on a curve does: from
// the runs of equal increments, and, as the baseline, by walking the samples from
// the domain's start as the Draw did. Both give the same sample.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "engine/draw_samples.h"
#include "engine/families.h"

namespace korvesta {
namespace {

// A rational curve's Draw over a domain of width units from -5, as its record keeps it.
DrawRecord rationalDraw(double width) {
    DrawRecord record{.family = static_cast<std::uint8_t>(FamilyId::rational), .start = -5, .end = -5 + width};
    record.values[static_cast<std::size_t>(TextBox::A1)] = 1;
    record.values[static_cast<std::size_t>(TextBox::A2)] = 0;
    record.values[static_cast<std::size_t>(TextBox::A3)] = 0;
    double x = record.start;
    while (!(x > record.end)) {
        if (x == 0) x += 1;
        ++record.samples;
        x += familyOf(FamilyId::rational).step;
    }
    return record;
}

// The x looked for: three quarters of the way along the domain.
double target(const DrawRecord& record) { return record.start + 0.75 * (record.end - record.start); }

void BM_NearestSampleFromRuns(benchmark::State& st) {
    const DrawRecord record = rationalDraw(static_cast<double>(st.range(0)));
    const double x = target(record);
    for (auto _ : st) {
        const DrawSamples samples(record);
        benchmark::DoNotOptimize(samples.nearest(x));
    }
    st.counters["samples"] = static_cast<double>(record.samples);
}

void BM_NearestSampleByWalking(benchmark::State& st) {
    const DrawRecord record = rationalDraw(static_cast<double>(st.range(0)));
    const double x = target(record), step = familyOf(FamilyId::rational).step;
    for (auto _ : st) {
        double at = record.start, bestDistance = INFINITY;
        std::uint64_t best = 0;
        for (std::uint64_t i = 0; i < record.samples; ++i) {
            if (at == 0) at += 1;
            if (const double d = std::abs(at - x); d < bestDistance) {
                bestDistance = d;
                best = i;
            }
            at += step;
        }
        benchmark::DoNotOptimize(best);
    }
    st.counters["samples"] = static_cast<double>(record.samples);
}

BENCHMARK(BM_NearestSampleFromRuns)->Arg(10)->Arg(1000);
BENCHMARK(BM_NearestSampleByWalking)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

BENCHMARK_MAIN();
