#include "engine/draw_samples.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/families.h"
#include "engine/operations.h"

namespace korvesta {

namespace {

struct RunLength {
    std::uint64_t samples;  // 1 at least
    double increment;
};

// How many samples from x on, at most remaining, the Draw reaches by adding the
// same increment. x and every sum up to the run's last stay between the same two
// powers of two, where the doubles are multiples of one spacing u, so each
// addition of step adds the multiple of u nearest to step; unless step lies
// halfway between two, where the rounding to even alternates. Two increments of
// margin keep the sums clear of the power of two they approach.
RunLength runFrom(double x, double step, std::uint64_t remaining) {
    const double increment = (x + step) - x;
    if (remaining <= 1 || x == 0 || !std::isfinite(x) || !(increment > 0)) return {1, increment};
    const int e = std::ilogb(x);  // 2^e <= |x| < 2^(e + 1)
    if (e < std::numeric_limits<double>::min_exponent) return {1, increment};
    const double u = std::ldexp(1.0, e - (std::numeric_limits<double>::digits - 1));
    if (std::abs(step - increment) == u / 2) return {1, increment};
    // From x to where the spacing changes, exact: both lie in the same binade.
    const double room = x > 0 ? std::ldexp(1.0, e + 1) - x : -std::ldexp(1.0, e) - x;
    const double additions = std::floor((room - step) / increment) - 2;  // each of them adds increment
    if (!(additions >= 1)) return {1, increment};
    const auto samples = static_cast<std::uint64_t>(std::min(additions + 1, static_cast<double>(remaining)));
    return {samples, increment};
}

}  // namespace

DrawSamples::DrawSamples(const DrawRecord& record) : m_record(record), m_count(record.samples) {
    const FamilySpec& family = families[record.family];
    const double pole =
        family.pole ? record.values[static_cast<std::size_t>(*family.pole)] : std::numeric_limits<double>::quiet_NaN();
    double x = record.start;
    std::uint64_t index = 0;
    while (index < m_count) {
        if (pole == x) x += 1;  // as the Draw moves off the pole, once
        RunLength run = runFrom(x, family.step, m_count - index);
        // The sample on the pole starts a run of its own.
        if (run.samples > 1 && pole > x) {
            const double last = x + static_cast<double>(run.samples - 1) * run.increment;
            if (pole <= last) {
                const double before = (pole - x) / run.increment;
                if (before == std::floor(before) && x + before * run.increment == pole)
                    run.samples = static_cast<std::uint64_t>(before);
            }
        }
        m_runs.push_back({index, x, run.increment});
        index += run.samples;
        x = (x + static_cast<double>(run.samples - 1) * run.increment) + family.step;
    }
}

const DrawSamples::Run& DrawSamples::runOf(std::uint64_t index) const {
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), index,
                                        [](std::uint64_t i, const Run& r) { return i < r.first; });
    return *std::prev(after);
}

double DrawSamples::x(std::uint64_t index) const {
    const Run& run = runOf(index);
    return run.x + static_cast<double>(index - run.first) * run.increment;
}

std::optional<double> DrawSamples::y(std::uint64_t index) const { return valueAt(m_record, x(index)); }

std::uint64_t DrawSamples::nearest(double x) const {
    if (std::isnan(x) || m_runs.empty()) return 0;
    auto after = std::upper_bound(m_runs.begin(), m_runs.end(), x, [](double v, const Run& r) { return v < r.x; });
    if (after == m_runs.begin()) return 0;
    const Run& run = *std::prev(after);
    const std::uint64_t end = after == m_runs.end() ? m_count : after->first;
    const double steps =
        std::clamp(std::round((x - run.x) / run.increment), 0.0, static_cast<double>(end - 1 - run.first));
    const std::uint64_t guess = run.first + static_cast<std::uint64_t>(steps);
    std::uint64_t best = guess;
    for (const std::uint64_t i : {guess == 0 ? guess : guess - 1, guess + 1}) {
        if (i >= m_count) continue;
        const double d = std::abs(this->x(i) - x), bestD = std::abs(this->x(best) - x);
        if (d < bestD || (d == bestD && i < best)) best = i;
    }
    return best;
}

std::optional<std::uint64_t> DrawSamples::plottedFrom(std::uint64_t index, bool up, std::uint64_t limit) const {
    for (std::uint64_t looked = 0; looked < limit && index < m_count; ++looked) {
        if (y(index)) return index;
        if (!up && index == 0) break;
        index = up ? index + 1 : index - 1;
    }
    return std::nullopt;
}

}  // namespace korvesta
