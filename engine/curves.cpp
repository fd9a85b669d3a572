#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/draw_count.h"
#include "engine/families.h"
#include "engine/operations.h"
#include "engine/sample_sequence.h"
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

// Samples are taken a block at a time where they can be.
constexpr std::size_t blockSize = 1024;

// Points on their way to the surface, handed over in batches of about a block. A
// Draw flushes them before each progress report and before an error leaves it,
// so that the surface then holds every point plotted so far.
class PendingDots {
public:
    PendingDots(Surface& surface, Color color) : m_surface(surface), m_color(color) {}
    void add(float x, float y) {
        m_points[m_count++] = {x, y};
        if (m_count == m_points.size()) [[unlikely]]
            flush();
    }
    // Room for n points, at most a block, to be written and then kept by commit.
    [[nodiscard]] Surface::Point* room(std::size_t n) {
        if (m_count + n > m_points.size()) flush();
        return m_points.data() + m_count;
    }
    void commit(std::size_t n) {
        m_count += n;
        if (m_count == m_points.size()) flush();
    }
    [[nodiscard]] Color color() const { return m_color; }
    void flush() {
        const std::size_t count = std::exchange(m_count, 0);
        if (count > 0) m_surface.psetMany(std::span(m_points).first(count), m_color);
    }

private:
    Surface& m_surface;
    Color m_color;
    std::array<Surface::Point, blockSize> m_points;
    std::size_t m_count = 0;
};

// The arithmetic of a sample taken in a block: the same operations as the checked
// steps, in the same order, without a throw. A sample whose steps the checks
// would refuse, or whose value the block cannot vouch for, is marked, and then
// taken again alone, checked, so that an error names its x. Every step of a
// formula leads into its y, and a result that is not finite leaves every sum,
// difference, product and absolute value that takes it not finite; only a
// quotient can turn it finite again (by an infinite divisor). So the checks of
// a block are the divisors and the y (evaluateLanes looks at y). Powers only
// with the whole exponents 2 and 3 (powersOf finds them), each without a
// branch: where cubes is false the formula has no cube and every power is a
// square; otherwise both are computed and one taken. The cube is the one the
// checked power takes, correctly rounded; a cube near the ends of the double
// range marks the sample.
template <bool fused, bool cubes>
struct LaneArithmetic {
    mutable bool marked = false;

    [[nodiscard]] double add(double a, double b) const { return a + b; }
    [[nodiscard]] double sub(double a, double b) const { return a - b; }
    [[nodiscard]] double mul(double a, double b) const { return a * b; }
    [[nodiscard]] double div(double a, double b) const {
        marked |= !(std::fabs(b) <= std::numeric_limits<double>::max());  // also NaN
        return a / b;
    }
    [[nodiscard]] std::optional<double> power(double base, double exponent, double) const {
        const double square = base * base;
        if constexpr (!cubes) {
            return square;
        } else {
            const double product = square * base;
            double cube;
            if constexpr (fused) {
                cube = std::fma(square, base, std::fma(base, base, -square) * base);
            } else {
                const detail::Split b = detail::split(base);
                cube = product + (detail::productError(b, b, square) * base +
                                  detail::productError(detail::split(square), b, product));
            }
            const bool cubed = exponent == 3;
            marked |= cubed & !((std::fabs(product) >= 0x1p-900) & (std::fabs(product) <= 0x1p900) &
                                (std::fabs(cube) >= 0x1p-900) & (std::fabs(cube) <= 0x1p900));
            return cubed ? cube : square;
        }
    }
};

// The least magnitude that a single takes as an infinity.
constexpr double overflowsFloat = 0x1.ffffffp+127;

// A coordinate for the surface as toSingle makes it, without a branch.
inline float laneSingle(double v) {
    return static_cast<float>(std::fabs(v) >= overflowsFloat ? std::copysign(HUGE_VAL, v) : v);
}

// With these coefficients, whether the formula takes a cube, as LaneArithmetic
// needs to know; none where a power has an exponent other than 2 and 3.
template <class Formula, class K>
std::optional<bool> powersOf(const Formula& formula, const K& k) {
    struct Probe {
        mutable bool whole = true, cubes = false;
        double add(double a, double b) const { return a + b; }
        double sub(double a, double b) const { return a - b; }
        double mul(double a, double b) const { return a * b; }
        double div(double a, double b) const { return a / b; }
        std::optional<double> power(double, double exponent, double) const {
            whole &= exponent == 2 || exponent == 3;
            cubes |= exponent == 3;
            return 1.0;
        }
    } probe;
    (void)formula(1.0, k, probe);
    if (!probe.whole) return std::nullopt;
    return probe.cubes;
}

// What the points of blocks add to a Draw: the y of the last of them, and how
// many lie outside the shown area, with their lowest and highest y.
struct BlockPoints {
    ShownArea area;
    double lastY = 0;
    std::uint64_t outside = 0;
    double outsideLowY = std::numeric_limits<double>::infinity();
    double outsideHighY = -std::numeric_limits<double>::infinity();
    void addTo(DrawCount& tally) const { tally.outside(outside, outsideLowY, outsideHighY); }
};

// The formula for n x of a block: the points into points, counted into counts;
// gives how many samples come before the first that must be taken alone.
// inside: every x lies across the shown area and inside the range of singles.
template <bool fused, bool cubes, bool inside, class Formula, class Values>
std::size_t evaluateLanes(const Formula& formula, const Values& values, const double* xs, std::size_t n,
                          Surface::Point* points, BlockPoints& counts) {
    const Values k = values;  // a copy that nothing written here can alias
    const ShownArea area = counts.area;
    std::array<double, blockSize> outsideY;  // y of a point outside the area, NaN for the others
    std::uint32_t any = 0;                   // an integer, as the vector units take it
    std::uint64_t outside = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const LaneArithmetic<fused, cubes> fp;
        const std::optional<double> y = formula(xs[j], k, fp);
        const double v = y.value_or(0);
        points[j] = {inside ? static_cast<float>(xs[j]) : laneSingle(xs[j]), laneSingle(v)};
        // Or'ed as integers, not as conditions, so that the loop has no branch.
        any |= static_cast<std::uint32_t>(fp.marked) | static_cast<std::uint32_t>(!y) |
               static_cast<std::uint32_t>(!(std::fabs(v) <= std::numeric_limits<double>::max()));
        const bool across = inside || ((xs[j] >= area.left) & (xs[j] <= area.right));
        const bool out = !(across & (v >= area.bottom) & (v <= area.top));
        outsideY[j] = out ? v : std::numeric_limits<double>::quiet_NaN();
        outside += out;
    }
    // Again, one sample at a time, for the first marked one.
    const auto alone = [&](std::size_t j, double& y) {
        const LaneArithmetic<fused, cubes> fp;
        const std::optional<double> v = formula(xs[j], k, fp);
        y = v.value_or(0);
        return fp.marked || !v || !std::isfinite(y);
    };
    std::size_t taken = n;
    double y;
    if (any) [[unlikely]] {
        for (std::size_t j = 0; j < n; ++j)
            if (alone(j, y)) {
                taken = j;
                break;
            }
        outside = 0;
        for (std::size_t j = 0; j < taken; ++j) outside += !std::isnan(outsideY[j]);
    }
    if (taken > 0) {
        (void)alone(taken - 1, y);
        counts.lastY = y;
    }
    if (outside > 0) {
        counts.outside += outside;
        for (std::size_t j = 0; j < taken; ++j) {
            const double v = outsideY[j];
            if (v < counts.outsideLowY) counts.outsideLowY = v;  // never for NaN
            if (v > counts.outsideHighY) counts.outsideHighY = v;
        }
    }
    return taken;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
// The same, compiled for processors with AVX2 and fused multiply-add: four
// samples to an instruction.
template <bool cubes, bool inside, class Formula, class Values>
[[gnu::target("avx2,fma"), gnu::flatten]] std::size_t evaluateWide(const Formula& formula, const Values& values,
                                                                   const double* xs, std::size_t n,
                                                                   Surface::Point* points, BlockPoints& counts) {
    return evaluateLanes<true, cubes, inside>(formula, values, xs, n, points, counts);
}

template <bool cubes, bool inside, class Formula, class Values>
std::size_t evaluateHere(const Formula& formula, const Values& values, const double* xs, std::size_t n,
                         Surface::Point* points, BlockPoints& counts) {
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return wide ? evaluateWide<cubes, inside>(formula, values, xs, n, points, counts)
                : evaluateLanes<false, cubes, inside>(formula, values, xs, n, points, counts);
}
#else
template <bool cubes, bool inside, class Formula, class Values>
std::size_t evaluateHere(const Formula& formula, const Values& values, const double* xs, std::size_t n,
                         Surface::Point* points, BlockPoints& counts) {
#ifdef FP_FAST_FMA
    return evaluateLanes<true, cubes, inside>(formula, values, xs, n, points, counts);
#else
    return evaluateLanes<false, cubes, inside>(formula, values, xs, n, points, counts);
#endif
}
#endif

// The block loop for what powersOf found, and for whether the x of the block,
// which rise, all lie across the shown area and inside the range of singles.
template <class Formula, class Values>
std::size_t evaluateBlock(bool cubes, const Formula& formula, const Values& values, const double* xs, std::size_t n,
                          Surface::Point* points, BlockPoints& counts) {
    const bool inside = n > 0 && xs[0] >= counts.area.left && xs[n - 1] <= counts.area.right &&
                        std::fabs(xs[0]) < overflowsFloat && std::fabs(xs[n - 1]) < overflowsFloat;
    if (cubes)
        return inside ? evaluateHere<true, true>(formula, values, xs, n, points, counts)
                      : evaluateHere<true, false>(formula, values, xs, n, points, counts);
    return inside ? evaluateHere<false, true>(formula, values, xs, n, points, counts)
                  : evaluateHere<false, false>(formula, values, xs, n, points, counts);
}

// How a block of samples ended: taken, the samples taken in it, whose points are
// with the pending dots; next, the x of the sample after them; and whether that
// sample, if it lies in the domain, is to be taken alone (it is on the pole, or
// marked, or its addition fails).
struct BlockEnd {
    std::size_t taken;
    double next;
    bool alone;
};

// How many of the n rising x come before the first past end: all of them but in
// the block where the Draw ends.
inline std::size_t upToEnd(const double* xs, std::size_t n, double end) {
    if (n == 0 || !(xs[n - 1] > end)) return n;
    std::size_t j = 0;
    while (!(xs[j] > end)) ++j;
    return j;
}

// Takes up to want samples (at most a block) from the sequence, up to the first
// x past end; cubes as powersOf found. The points taken are counted into counts.
template <class Formula, class Values>
BlockEnd takeBlock(const Family<Formula>& family, const Values& values, bool cubes, SampleSequence& sequence,
                   std::size_t want, double end, PendingDots& dots, BlockPoints& counts) {
    std::array<double, blockSize> xs;
    const std::size_t filled = sequence.fill(xs.data(), want);
    std::size_t n = upToEnd(xs.data(), filled, end);
    if (family.entry.pole) {
        // Only a pole between the first x and the last can be among them.
        const double pole = values(*family.entry.pole);
        if (n > 0 && pole >= xs[0] && pole <= xs[n - 1])
            for (std::size_t j = 0; j < n; ++j)
                if (xs[j] == pole) {
                    n = j;
                    break;
                }
    }
    const std::size_t taken = evaluateBlock(cubes, family.formula, values, xs.data(), n, dots.room(n), counts);
    dots.commit(taken);
    return {taken, taken == filled ? sequence.current() : xs[taken], taken < want};
}

// A long Draw spread over worker threads. The samples are cut into chunks of
// one progress interval each, in order; the start of each chunk is found by
// skipping along the sequence, which knows its x without taking them one by one,
// so every chunk takes exactly the x the additions make. Workers take a chunk at
// a time: its blocks, and, where the surface offers a thinning, the points that
// can change the picture. The Draw's own thread hands the chunks to the surface
// in order, reports the progress after each, as a Draw alone would, and stops
// the workers before it leaves, however it leaves.
constexpr std::uint64_t spreadSamples = 4'000'000;  // a Draw is spread from this many samples on
constexpr unsigned spreadWorkers = 4;               // at most, besides the Draw's own thread

struct Chunk {
    double start = 0;
    std::vector<Surface::Point> points, kept;
    std::shared_ptr<const Surface::Thinning> thinning;
    std::size_t taken = 0, keptCount = 0;
    double next = 0;
    BlockPoints counts;
    bool ready = false;
};

// Workers that take chunks from a queue until they are stopped.
class ChunkWorkers {
public:
    template <class Work>
    ChunkWorkers(unsigned count, Work work) {
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this, work] {
                for (;;) {
                    Chunk* chunk;
                    {
                        std::unique_lock lock(m_mutex);
                        m_work.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                        if (m_stopping) return;
                        chunk = m_queue.front();
                        m_queue.pop_front();
                    }
                    work(*chunk);
                    {
                        const std::lock_guard lock(m_mutex);
                        chunk->ready = true;
                    }
                    m_done.notify_all();
                }
            });
    }
    ChunkWorkers(const ChunkWorkers&) = delete;
    ChunkWorkers& operator=(const ChunkWorkers&) = delete;
    ~ChunkWorkers() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_work.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }
    void add(Chunk& chunk) {
        {
            const std::lock_guard lock(m_mutex);
            chunk.ready = false;
            m_queue.push_back(&chunk);
        }
        m_work.notify_one();
    }
    void wait(const Chunk& chunk) {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&chunk] { return chunk.ready; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_work, m_done;
    std::deque<Chunk*> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// Whether a Draw from x with samples left is spread, and over how many workers.
template <class Formula, class Values>
unsigned spreadOver(const Family<Formula>& family, const Values& values, double x, double end, std::uint64_t left) {
    if (left < spreadSamples) return 0;
    // A pole in the domain moves x off the sequence; such a Draw stays whole.
    if (family.entry.pole && values(*family.entry.pole) >= x && values(*family.entry.pole) <= end) return 0;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? std::min(spreadWorkers, cores - 1) : 0;
}

// Takes the samples from x on in chunks over workers, up to the end or up to a
// sample that is to be taken alone. done counts the samples taken, from a
// multiple of the progress interval; lastY and x follow the samples taken, and
// tally counts their points.
template <class Formula, class Values>
[[gnu::noinline]] void spreadDraw(const Family<Formula>& family, const Values& values, bool cubes, double end,
                                  std::uint64_t total, unsigned workerCount, Surface& surface, Host& host, Color color,
                                  DrawCount& tally, double& x, double& lastY, std::uint64_t& done) {
    constexpr std::size_t chunkSize = drawProgressInterval;
    const std::shared_ptr<const Surface::Thinning> thinning = surface.thinning();
    const double step = family.entry.step;
    const ShownArea area = tally.area();
    const auto work = [&family, &values, cubes, end, step, area](Chunk& chunk) {
        chunk.points.resize(chunkSize);
        chunk.counts = BlockPoints{area};
        SampleSequence sequence(chunk.start, step);
        std::array<double, blockSize> xs;
        chunk.taken = 0;
        chunk.next = chunk.start;
        while (chunk.taken < chunkSize) {
            const std::size_t want = std::min(blockSize, chunkSize - chunk.taken);
            const std::size_t filled = sequence.fill(xs.data(), want);
            const std::size_t n = upToEnd(xs.data(), filled, end);
            const std::size_t taken = evaluateBlock(cubes, family.formula, values, xs.data(), n,
                                                    chunk.points.data() + chunk.taken, chunk.counts);
            chunk.taken += taken;
            chunk.next = taken == filled ? sequence.current() : xs[taken];
            if (taken < want) break;
        }
        if (chunk.thinning) {
            chunk.kept.resize(chunkSize);
            chunk.keptCount = chunk.thinning->thin(std::span(chunk.points).first(chunk.taken), chunk.kept.data());
        }
    };
    // The chunks in flight, a few for each worker, planned in order; the workers,
    // declared after them, stop before they go.
    std::vector<Chunk> ring(2 * workerCount + 2);
    ChunkWorkers workers(workerCount, work);
    SampleSequence planner(x, step);
    bool planning = true;
    std::size_t planned = 0;
    const auto plan = [&](Chunk& chunk) {
        if (!planning || planner.current() > end) return false;
        chunk.start = planner.current();
        chunk.thinning = thinning;
        planning = planner.skip(chunkSize) == chunkSize;
        workers.add(chunk);
        ++planned;
        return true;
    };
    for (Chunk& chunk : ring)
        if (!plan(chunk)) break;
    for (std::size_t i = 0; i < planned; ++i) {
        Chunk& chunk = ring[i % ring.size()];
        workers.wait(chunk);
        // Thinned for the surface as it still is, or drawn whole.
        if (chunk.thinning && chunk.thinning == surface.thinning())
            surface.psetMany(std::span(chunk.kept).first(chunk.keptCount), color);
        else surface.psetMany(std::span(chunk.points).first(chunk.taken), color);
        done += chunk.taken;
        x = chunk.next;
        chunk.counts.addTo(tally);
        if (chunk.taken > 0) lastY = chunk.counts.lastY;
        if (chunk.taken < chunkSize) return;  // the end, or a sample to take alone
        if (!host.drawProgress(done, total)) throw Error(ErrorKind::cancelled);
        plan(chunk);
    }
}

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
        if (family.entry.pole && coefficients(*family.entry.pole) == state.curX) {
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
        const double next = fp.add(state.curX, family.entry.step);
        if (next == state.curX) throw Error::noProgress(Counter::sample, state.curX);
        state.curX = next;
        if (done % drawProgressInterval == 0) [[unlikely]] {
            dots.flush();
            if (!platform.host.drawProgress(done, total)) throw Error(ErrorKind::cancelled);
        }
    };
    if (state.curX > end) return;
    if (family.entry.pole) k.read(std::span(&*family.entry.pole, 1));
    moveOffPole(k);
    platform.surface.setDrawWidth(3);
    k.read(family.entry.reads);
    plot(k);
    // A power without a value skips the rest of its formula, so a box may wait for
    // a later sample to be converted.
    while (!k.converted(family.entry.reads)) {
        if (state.curX > end) return;
        moveOffPole(k);
        plot(k);
    }
    const Coefficients::Values values(k);
    const std::optional<bool> cubes = powersOf(family.formula, values);
    if (!cubes) {
        while (!(state.curX > end)) {
            moveOffPole(values);
            plot(values);
        }
        return;
    }
    SampleSequence sequence(state.curX, family.entry.step);
    bool spread = false;
    while (!(state.curX > end)) {
        if (!spread && done % drawProgressInterval == 0)
            if (const unsigned workers = spreadOver(family, values, state.curX, end, total - std::min(total, done))) {
                spread = true;  // once: what stops it is taken alone, and the rest here
                dots.flush();
                spreadDraw(family, values, *cubes, end, total, workers, platform.surface, platform.host, dots.color(),
                           tally, state.curX, state.curY, done);
                sequence = SampleSequence(state.curX, family.entry.step);
                continue;
            }
        // Blocks end where the progress is reported.
        const auto want = static_cast<std::size_t>(
            std::min<std::uint64_t>(blockSize, drawProgressInterval - done % drawProgressInterval));
        BlockPoints counts{tally.area()};
        const BlockEnd block = takeBlock(family, values, *cubes, sequence, want, end, dots, counts);
        done += block.taken;
        state.curX = block.next;
        counts.addTo(tally);
        if (block.taken > 0) state.curY = counts.lastY;
        if (block.taken > 0 && done % drawProgressInterval == 0) {
            dots.flush();
            if (!platform.host.drawProgress(done, total)) throw Error(ErrorKind::cancelled);
        }
        if (block.alone && !(state.curX > end)) {
            moveOffPole(values);
            plot(values);
            sequence = SampleSequence(state.curX, family.entry.step);
        }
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
    if (family.entry.cubes && hasFma) sampleFused(family, end, total, state, platform, k, dots, samples, tally);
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
    const double end = fieldValue(platform.controls, family.entry.end.box);
    const double start = fieldValue(platform.controls, family.entry.start.box);
    // A Draw that could not end in reasonable time is refused before anything is set or drawn.
    const long double samples = samplesFrom(start, end, family.entry.step);
    if (samples > drawSampleLimit) throw Error::tooManySamples(samples);
    state.curX = start;
    const auto total = static_cast<std::uint64_t>(std::max(samples, 1.0L));  // for progress reports

    DrawRecord record{.family = static_cast<std::uint8_t>(family.entry.id),
                      .start = start,
                      .end = end,
                      .color = paletteColor(state.*family.entry.colorIndex)};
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
// values as the portable one), each check passing as it passed then. Like the
// Draw, it ends at the first x past the end of the domain, whatever count the
// record claims.
template <class Formula>
void replayDraw(const Family<Formula>& family, const DrawRecord& record, Surface& surface,
                const std::atomic<bool>* stop) {
    constexpr std::uint64_t stopInterval = 4096;  // samples between looks at stop
    const auto k = [&record](TextBox box) { return record.values[static_cast<std::size_t>(box)]; };
    PendingDots dots(surface, record.color);
    ExponentRoots roots;
    double x = record.start;
    // One sample alone, as the Draw took it.
    const auto sampleAlone = [&] {
        if (family.entry.pole && k(*family.entry.pole) == x) x += 1;
        const SampleArithmetic<false> fp{{x}, &roots};
        if (const std::optional<double> y = family.formula(x, k, fp)) dots.add(toSingle(x), toSingle(*y));
        x += family.entry.step;
    };
    const std::optional<bool> cubes = powersOf(family.formula, k);
    if (record.samples == 0 || !cubes) {
        for (std::uint64_t i = 0; i < record.samples && !(x > record.end); ++i) {
            if (stop && i % stopInterval == 0 && stop->load(std::memory_order_relaxed)) [[unlikely]]
                return;
            sampleAlone();
        }
        dots.flush();
        return;
    }
    // The same samples a block at a time, the blocks ending where the Draw's did
    // not matter: a block takes exactly the x that the additions make.
    SampleSequence sequence(x, family.entry.step);
    // Nothing is counted here: the area holds every point.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    BlockPoints counts{{-infinity, infinity, -infinity, infinity}};
    for (std::uint64_t i = 0, look = 0; i < record.samples;) {
        if (stop && i >= look) {
            if (stop->load(std::memory_order_relaxed)) [[unlikely]]
                return;
            look = (i / stopInterval + 1) * stopInterval;
        }
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(blockSize, record.samples - i));
        const BlockEnd block = takeBlock(family, k, *cubes, sequence, want, record.end, dots, counts);
        i += block.taken;
        x = block.next;
        if (x > record.end) break;
        if (block.alone) {
            sampleAlone();
            ++i;
            sequence = SampleSequence(x, family.entry.step);
        }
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
