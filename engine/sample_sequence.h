#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace korvesta {

// The x of a Draw's samples: from a start, each x the one before plus the step,
// rounded, exactly as repeated addition makes them, but a block at a time
// without the chain of dependent additions.
//
// Why that is exact: inside a stretch of doubles spaced evenly by u (a binade,
// its two ends included), x + step rounds to x plus a multiple of u that depends
// on x only through the parity of x / u (the parity decides a tie, which rounds
// to even). Two consecutive increments that agree therefore agree for every
// later x whose addition stays in the stretch, whatever the parities, and each
// x there is x0 + j * increment, computed exactly: j * increment and the sum are
// multiples of u inside the stretch. Where the stretch ends, or an addition
// gives no new finite x, the sequence takes single additions until the next
// stretch has begun.
class SampleSequence {
public:
    // step: finite and above 0; x: finite.
    SampleSequence(double x, double step) : m_x(x), m_step(step) {}

    // The next x, the first that fill writes.
    [[nodiscard]] double current() const { return m_x; }

    // Writes the next x values of the sequence to out, at most n of them, and
    // moves on past them. Each x written is followed in the sequence by a finite
    // x above it; where the addition after the current x gives none (no progress
    // or no finite sum), fill stops before that x and leaves it current, for the
    // caller to take on its own. Returns how many it wrote.
    std::size_t fill(double* out, std::size_t n) {
        std::size_t i = 0;
        while (i < n) {
            if (m_run == 0 && !startRun()) {
                // One plain addition, where no stretch can be relied on.
                const double next = m_x + m_step;
                if (!(next > m_x) || !std::isfinite(next)) return i;
                out[i++] = m_x;
                m_x = next;
                continue;
            }
            const std::size_t count = n - i < m_run ? n - i : m_run;
            const double x0 = m_x, increment = m_increment;
            double* const o = out + i;
            for (std::size_t first = 0; first < count; first += runPiece) {
                const auto piece = static_cast<std::int32_t>(std::min(count - first, runPiece));
                writeRun(o + first, piece, x0 + static_cast<double>(first) * increment, increment);
            }
            i += count;
            m_run -= count;
            m_x = x0 + static_cast<double>(count) * increment;
        }
        return i;
    }

    // Moves on past the next n x without writing them, as fill would; stops, as
    // fill does, before an x whose addition fails. Returns how many it passed.
    std::uint64_t skip(std::uint64_t n) {
        std::uint64_t i = 0;
        while (i < n) {
            if (m_run == 0 && !startRun()) {
                const double next = m_x + m_step;
                if (!(next > m_x) || !std::isfinite(next)) return i;
                ++i;
                m_x = next;
                continue;
            }
            const std::uint64_t count = std::min<std::uint64_t>(n - i, m_run);
            m_x += static_cast<double>(count) * m_increment;  // exact, as in fill
            m_run -= count;
            i += count;
        }
        return i;
    }

    // Moves on past the x from the current one on that lie at or below end, at
    // most limit of them, as repeated addition takes them, and returns how many
    // it passed: how many samples a Draw from here to end takes. An x whose
    // addition fails counts, and the count ends after it, as a Draw fails there.
    std::uint64_t skipUpTo(double end, std::uint64_t limit) {
        std::uint64_t i = 0;
        while (i < limit && !(m_x > end)) {
            if (m_run == 0 && !startRun()) {
                const double next = m_x + m_step;
                ++i;
                if (!(next > m_x) || !std::isfinite(next)) return i;
                m_x = next;
                continue;
            }
            // The x of the run are exact multiples of the increment away: the
            // quotient is off by a little at most, which the two loops mend.
            const double room = std::floor((end - m_x) / m_increment) + 1;
            const double most = static_cast<double>(std::min<std::uint64_t>(limit - i, m_run));
            auto count = static_cast<std::uint64_t>(std::clamp(room, 0.0, most));
            while (count > 0 && m_x + static_cast<double>(count - 1) * m_increment > end) --count;
            while (count < m_run && count < limit - i && !(m_x + static_cast<double>(count) * m_increment > end))
                ++count;
            m_x += static_cast<double>(count) * m_increment;
            m_run -= count;
            i += count;
            if (count == 0) break;  // the next x lies past end
        }
        return i;
    }

private:
    static constexpr std::size_t runPiece = std::size_t{1} << 30;

    // base + j * increment for j from 0 to n - 1, j counted in 32 bits, which
    // the vector units convert to double.
    static void writeRunHere(double* out, std::int32_t n, double base, double increment) {
        for (std::int32_t j = 0; j < n; ++j) out[j] = base + static_cast<double>(j) * increment;
    }
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX2__)
    // The same four to an instruction, for processors with AVX2.
    [[gnu::target("avx2")]] static void writeRunWide(double* out, std::int32_t n, double base, double increment) {
        for (std::int32_t j = 0; j < n; ++j) out[j] = base + static_cast<double>(j) * increment;
    }
    static void writeRun(double* out, std::int32_t n, double base, double increment) {
        static const bool wide = __builtin_cpu_supports("avx2");
        if (wide) writeRunWide(out, n, base, increment);
        else writeRunHere(out, n, base, increment);
    }
#else
    static void writeRun(double* out, std::int32_t n, double base, double increment) {
        writeRunHere(out, n, base, increment);
    }
#endif

    // Sets m_run to how many x from m_x on, m_x itself among them, are followed by
    // m_x + j * m_increment; false where that is fewer than a few.
    bool startRun() {
        const double x = m_x;
        const double magnitude = std::fabs(x);
        // Subnormal and tiny values, infinities, NaN: single additions.
        if (!(magnitude >= 0x1p-1000 && magnitude <= 0x1p1000)) return false;
        int exponent = 0;
        const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
        // The stretch [low, high] that holds x and the x just above it, spaced by unit.
        double low, high, unit;
        if (x > 0) {
            low = std::ldexp(1.0, exponent - 1);
            high = std::ldexp(1.0, exponent);
            unit = std::ldexp(1.0, exponent - 53);
        } else if (fraction == 0.5) {  // -2^(exponent-1): above it the doubles lie closer
            low = -std::ldexp(1.0, exponent - 1);
            high = -std::ldexp(1.0, exponent - 2);
            unit = std::ldexp(1.0, exponent - 54);
        } else {
            low = -std::ldexp(1.0, exponent);
            high = -std::ldexp(1.0, exponent - 1);
            unit = std::ldexp(1.0, exponent - 53);
        }
        // The last x whose addition surely lands inside the stretch: the margin of
        // four steps (or units) outweighs the rounding of this subtraction, at most
        // one unit.
        const double margin = 4 * (m_step > unit ? m_step : unit);
        const double last = high - margin;
        const double x1 = x + m_step;
        if (!(x >= low && x1 <= last)) return false;
        const double x2 = x1 + m_step;
        const double increment = x1 - x;  // exact: both are multiples of unit in the stretch
        if (!(increment > 0) || x2 - x1 != increment) return false;
        // x + j * increment <= last for j = 0 .. run - 1: the quotient, off by a
        // few parts in 2^52 at most, is taken down by more than that.
        const double quotient = std::floor((last - x) / increment);
        const double span = quotient - std::ceil(quotient * 0x1p-50) - 1;
        if (!(span >= 2)) return false;
        m_increment = increment;
        m_run = static_cast<std::size_t>(span);
        return true;
    }

    double m_x, m_step;
    double m_increment = 0;
    std::size_t m_run = 0;  // x still to come as m_x + j * m_increment
};

}  // namespace korvesta
