#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/draw_count.h"
#include "engine/families.h"
#include "engine/operations.h"
#include "engine/view.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"

namespace korvesta {

namespace {

// The coefficient boxes of one Draw. Nothing can reach the boxes while a Draw
// runs, so each box is read on the first sample and converted where the formula
// first needs it; later samples take the same double.
class Coefficients {
public:
    explicit Coefficients(const Platform& platform) : m_platform(platform) {}

    void read(std::span<const TextBox> boxes) {
        for (const TextBox box : boxes) slot(box).text = m_platform.controls.text(box);
    }

    double operator()(TextBox box) {
        Slot& s = slot(box);
        if (!s.converted) [[unlikely]] {
            s.value = toDouble(box, s.text);
            s.converted = true;
        }
        return s.value;
    }

    // The values converted so far, NaN for the others, as a Draw's record keeps them.
    void store(std::array<double, textBoxCount>& values) const {
        for (std::size_t i = 0; i < textBoxCount; ++i)
            if (m_slots[i].converted) values[i] = m_slots[i].value;
    }

    // Whether every one of these boxes has been converted.
    [[nodiscard]] bool converted(std::span<const TextBox> boxes) const {
        for (const TextBox box : boxes)
            if (!m_slots[static_cast<std::size_t>(box)].converted) return false;
        return true;
    }

    // The converted values, for the samples after every box has been converted.
    class Values {
    public:
        explicit Values(const Coefficients& k) {
            for (std::size_t i = 0; i < textBoxCount; ++i) m_values[i] = k.m_slots[i].value;
        }
        double operator()(TextBox box) const { return m_values[static_cast<std::size_t>(box)]; }

    private:
        std::array<double, textBoxCount> m_values;
    };

private:
    struct Slot {
        std::string text;
        double value = 0;
        bool converted = false;
    };
    Slot& slot(TextBox box) { return m_slots[static_cast<std::size_t>(box)]; }

    const Platform& m_platform;
    std::array<Slot, textBoxCount> m_slots{};
};

// The checked steps of a sample and its power routine: the portable one, or the
// one of fused multiply-adds in the sampling loop built for processors that have
// them. roots: the odd roots of the Draw's exponents; noValue: why the last power
// without a value had none.
template <bool fused>
struct SampleArithmetic : Checked {
    ExponentRoots* roots;
    mutable NoValue noValue = NoValue::noRealPower;

    [[nodiscard]] std::optional<double> power(double base, double exponent, double x) const {
        const std::optional<double> p =
            fused ? fusedPower(base, exponent, x, roots) : korvesta::power(base, exponent, x, roots);
        if (!p) [[unlikely]]
            noValue = base == 0 ? NoValue::zeroToNegative : NoValue::noRealPower;
        return p;
    }
};

using enum TextBox;

// The samples from start to end at the step, (end - start) / step + 1 rounded
// down; where that passes the double range, in long double, whose range holds it.
long double samplesFrom(double start, double end, double step) {
    const double n = std::floor((end - start) / step) + 1;
    if (std::isfinite(n)) return n;
    return std::floor((static_cast<long double>(end) - start) / step) + 1;
}

// Points on their way to the surface, handed over in batches. A Draw flushes them
// before each progress report and before an error leaves it, so that the surface
// then holds every point plotted so far.
class PendingDots {
public:
    PendingDots(Surface& surface, Color color) : m_surface(surface), m_color(color) {}
    void add(float x, float y) {
        m_points[m_count++] = {x, y};
        if (m_count == m_points.size()) [[unlikely]]
            flush();
    }
    void flush() {
        const std::size_t count = std::exchange(m_count, 0);
        if (count > 0) m_surface.psetMany(std::span(m_points).first(count), m_color);
    }

private:
    Surface& m_surface;
    Color m_color;
    std::array<Surface::Point, 512> m_points;
    std::size_t m_count = 0;
};

// The sampling loop of a Draw, from curX to the end, with the coefficients of k.
// samples: how many samples had their formula computed, also when the loop
// leaves by an error; tally: what became of them.
template <bool fused, class Formula>
void sample(const Family<Formula>& family, double end, std::uint64_t total, PlotState& state, Platform& platform,
            Coefficients& k, PendingDots& dots, std::uint64_t& samples, DrawCount& tally) {
    ExponentRoots roots;
    std::uint64_t done = 0;
    struct Count {
        std::uint64_t& out;
        const std::uint64_t& done;
        ~Count() { out = done; }
    } count{samples, done};
    // The two halves of a sample at curX, with the coefficients of k or, once all
    // are converted, of values.
    const auto moveOffPole = [&](auto& coefficients) {
        if (family.spec.pole && coefficients(*family.spec.pole) == state.curX) {
            tally.pole(state.curX);
            state.curX = Checked{state.curX}.add(state.curX, 1);
        }
    };
    const auto plot = [&](auto& coefficients) {
        const SampleArithmetic<fused> fp{{state.curX}, &roots};
        if (const std::optional<double> y = family.formula(state.curX, coefficients, fp)) {
            state.curY = *y;
            dots.add(toSingle(state.curX), toSingle(state.curY));
            tally.point(state.curX, state.curY);
        } else {
            tally.skipped(fp.noValue);
        }
        ++done;
        const double next = fp.add(state.curX, family.spec.step);
        if (next == state.curX) throw Error::noProgress(Counter::sample, state.curX);
        state.curX = next;
        if (done % drawProgressInterval == 0) [[unlikely]] {
            dots.flush();
            if (!platform.host.drawProgress(done, total)) throw Error(ErrorKind::cancelled);
        }
    };
    if (state.curX > end) return;
    if (family.spec.pole) k.read(std::span(&*family.spec.pole, 1));
    moveOffPole(k);
    platform.surface.setDrawWidth(3);
    k.read(family.spec.reads);
    plot(k);
    // A power without a value skips the rest of its formula, so a box may wait for
    // a later sample to be converted.
    while (!k.converted(family.spec.reads)) {
        if (state.curX > end) return;
        moveOffPole(k);
        plot(k);
    }
    const Coefficients::Values values(k);
    while (!(state.curX > end)) {
        moveOffPole(values);
        plot(values);
    }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__FMA__)
// The sampling loop compiled for processors with fused multiply-add, everything it
// calls inlined so that the cube's fused steps become single instructions.
template <class Formula>
[[gnu::target("fma"), gnu::flatten]] void sampleFused(const Family<Formula>& family, double end, std::uint64_t total,
                                                      PlotState& state, Platform& platform, Coefficients& k,
                                                      PendingDots& dots, std::uint64_t& samples, DrawCount& tally) {
    sample<true>(family, end, total, state, platform, k, dots, samples, tally);
}

// The loop for this processor, chosen once; the fused one only for the family
// whose default Draw it speeds up, as the other loops run a little slower in it.
template <class Formula>
void sampleHere(const Family<Formula>& family, double end, std::uint64_t total, PlotState& state, Platform& platform,
                Coefficients& k, PendingDots& dots, std::uint64_t& samples, DrawCount& tally) {
    static const bool hasFma = __builtin_cpu_supports("fma");
    if (family.spec.cubes && hasFma) sampleFused(family, end, total, state, platform, k, dots, samples, tally);
    else sample<false>(family, end, total, state, platform, k, dots, samples, tally);
}
#else
template <class Formula>
void sampleHere(const Family<Formula>& family, double end, std::uint64_t total, PlotState& state, Platform& platform,
                Coefficients& k, PendingDots& dots, std::uint64_t& samples, DrawCount& tally) {
#ifdef FP_FAST_FMA
    sample<true>(family, end, total, state, platform, k, dots, samples,
                 tally);  // built for a processor with fused multiply-add
#else
    sample<false>(family, end, total, state, platform, k, dots, samples, tally);
#endif
}
#endif

// The one sampling procedure: from the domain start to its end at the family's
// step, x advanced by repeated addition, one dot of width 3 per sample.
template <class Formula>
void drawCurve(const Family<Formula>& family, PlotState& state, Platform& platform) {
    const double end = fieldValue(platform.controls, family.spec.end.box);
    const double start = fieldValue(platform.controls, family.spec.start.box);
    // A Draw that could not end in reasonable time is refused before anything is set or drawn.
    const long double samples = samplesFrom(start, end, family.spec.step);
    if (samples > drawSampleLimit) throw Error::tooManySamples(samples);
    state.curX = start;
    const auto total = static_cast<std::uint64_t>(std::max(samples, 1.0L));  // for progress reports

    DrawRecord record{.family = static_cast<std::uint8_t>(family.spec.id),
                      .start = start,
                      .end = end,
                      .color = paletteColor(state.*family.spec.colorIndex)};
    Coefficients k(platform);
    PendingDots dots(platform.surface, record.color);
    DrawCount tally(record.summary, platform.host.shownArea());
    // What was drawn is told as the Draw ends, however it ends.
    const auto tell = [&] {
        dots.flush();
        k.store(record.values);
        platform.host.drew(record);
    };
    try {
        sampleHere(family, end, total, state, platform, k, dots, record.samples, tally);
    } catch (...) {
        tell();
        throw;
    }
    tell();
}

// A Draw's points again, from its record: the samples it computed, with the
// values it converted, in the same arithmetic (the fused cube gives the same
// values as the portable one), each check passing as it passed then.
template <class Formula>
void replayDraw(const Family<Formula>& family, const DrawRecord& record, Surface& surface,
                const std::atomic<bool>* stop) {
    constexpr std::uint64_t stopInterval = 4096;  // samples between looks at stop
    const auto k = [&record](TextBox box) { return record.values[static_cast<std::size_t>(box)]; };
    PendingDots dots(surface, record.color);
    ExponentRoots roots;
    double x = record.start;
    for (std::uint64_t i = 0; i < record.samples; ++i) {
        if (stop && i % stopInterval == 0 && stop->load(std::memory_order_relaxed)) [[unlikely]]
            return;
        if (family.spec.pole && k(*family.spec.pole) == x) x += 1;
        const SampleArithmetic<false> fp{{x}, &roots};
        if (const std::optional<double> y = family.formula(x, k, fp)) dots.add(toSingle(x), toSingle(*y));
        x += family.spec.step;
    }
    dots.flush();
}

// y at x as the Draw of the record computes it.
template <class Formula>
std::optional<double> valueAt(const Family<Formula>& family, const DrawRecord& record, double x) {
    const auto k = [&record](TextBox box) { return record.values[static_cast<std::size_t>(box)]; };
    ExponentRoots roots;
    try {
        return family.formula(x, k, SampleArithmetic<false>{{x}, &roots});
    } catch (const Error&) {
        return std::nullopt;  // a step that failed: the Draw would have stopped there
    }
}

}  // namespace

std::optional<double> valueAt(const DrawRecord& record, double x) {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        std::optional<double> y;
        ((record.family == i ? void(y = valueAt(std::get<i>(familyRows), record, x)) : void()), ...);
        return y;
    }
    (std::make_index_sequence<familyCount>{});
}

void replayDraw(const DrawRecord& record, Surface& surface, const std::atomic<bool>* stop) {
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        ((record.family == i ? replayDraw(std::get<i>(familyRows), record, surface, stop) : void()), ...);
    }
    (std::make_index_sequence<familyCount>{});
}

template <FamilyId id>
void drawFamilyCurve(PlotState& state, Platform& platform) {
    drawCurve(std::get<static_cast<std::size_t>(id)>(familyRows), state, platform);
}

const std::array<Operation, familyCount> familyDraws = []<std::size_t... i>(std::index_sequence<i...>) {
    return std::array<Operation, familyCount>{&drawFamilyCurve<static_cast<FamilyId>(i)>...};
}
(std::make_index_sequence<familyCount>{});

}  // namespace korvesta
