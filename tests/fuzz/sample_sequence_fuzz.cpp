// libFuzzer target for the x of a Draw's samples taken in blocks. Built and run
// by scripts/fuzz.sh with AddressSanitizer and UndefinedBehaviorSanitizer.
//
// The input gives a start, a step and the sizes of the blocks asked for. The
// start is taken either as it stands or moved to just below a power of two, a
// few steps before a change of spacing, so that crossings of every kind come
// often. Property: every x the blocks give is, bit for bit, the x of repeated
// addition, and the blocks stop exactly before the first x whose addition gives
// no finite x above it; skipping as many x lands on the same x.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/sample_sequence.h"

namespace {

void require(bool ok) {
    if (!ok) __builtin_trap();
}

// Skipping count x from start passes them all and stops at x.
void requireSkipLandsOn(double start, double step, std::size_t count, double x) {
    korvesta::SampleSequence skipper(start, step);
    require(skipper.skip(count) == count);
    require(std::bit_cast<std::uint64_t>(skipper.current()) == std::bit_cast<std::uint64_t>(x));
}

double doubleAt(const std::uint8_t* data) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    return std::bit_cast<double>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 18) return 0;
    double start = doubleAt(data);
    const double step = std::fabs(doubleAt(data + 8));
    const std::uint8_t mode = data[16];
    if (!std::isfinite(start) || !std::isfinite(step) || step == 0) return 0;
    if (mode & 1) {
        // Just below ±2^e, about steps steps away.
        const int e = static_cast<int>(data[17]) * 8 - 1024;
        const double edge = std::ldexp(mode & 2 ? -1.0 : 1.0, e);
        const double steps = static_cast<double>(mode >> 2);
        start = edge - steps * step;
        if (!std::isfinite(start)) return 0;
    }
    const std::uint8_t* sizes = data + 18;
    const std::size_t sizeCount = size - 18;

    constexpr std::size_t limit = 1 << 16;  // samples compared per input
    korvesta::SampleSequence sequence(start, step);
    std::vector<double> block;
    double x = start;
    std::size_t count = 0;
    for (std::size_t round = 0; count < limit; ++round) {
        // Block sizes from 1 to 4096, cycling through the input's bytes.
        const std::size_t want = sizeCount == 0 ? 4096 : 1 + (std::size_t{sizes[round % sizeCount]} << 4);
        block.assign(want, 0);
        const std::size_t written = sequence.fill(block.data(), want);
        for (std::size_t i = 0; i < want && count < limit; ++i, ++count) {
            const double next = x + step;
            const bool goesOn = next > x && std::isfinite(next);
            if (i == written) {
                require(!goesOn);
                require(std::bit_cast<std::uint64_t>(sequence.current()) == std::bit_cast<std::uint64_t>(x));
                requireSkipLandsOn(start, step, count, x);
                return 0;
            }
            require(std::bit_cast<std::uint64_t>(block[i]) == std::bit_cast<std::uint64_t>(x));
            require(goesOn);
            x = next;
        }
    }
    requireSkipLandsOn(start, step, count, x);
    return 0;
}
