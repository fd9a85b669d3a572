#include "engine/sample_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace korvesta {
namespace {

// Fills the sequence from start in blocks whose sizes cycle through sizes and
// checks each x against repeated addition, up to the first x past end, limit x,
// or the first x whose addition gives no finite x above it; returns how many.
std::size_t compareWithAddition(double start, double end, double step, std::size_t limit,
                                std::initializer_list<std::size_t> sizes) {
    SampleSequence sequence(start, step);
    std::vector<double> block(std::max(sizes));
    double x = start;
    std::size_t count = 0;
    for (std::size_t round = 0;; ++round) {
        const std::size_t size = sizes.begin()[round % sizes.size()];
        const std::size_t written = sequence.fill(block.data(), size);
        for (std::size_t i = 0; i < size; ++i, ++count) {
            const double next = x + step;
            const bool goesOn = next > x && std::isfinite(next);
            if (x > end || count == limit) return count;
            if (i == written) {
                EXPECT_FALSE(goesOn) << "stopped early at " << x;
                EXPECT_EQ(sequence.current(), x);
                return count;
            }
            if (std::bit_cast<std::uint64_t>(block[i]) != std::bit_cast<std::uint64_t>(x)) {
                ADD_FAILURE() << "sample " << count << ": " << block[i] << " for " << x;
                return count;
            }
            EXPECT_TRUE(goesOn) << "went on after " << x;
            x = next;
        }
    }
}

struct Domain {
    double start, end, step;
    std::size_t limit;
};

TEST(SampleSequenceTest, BlocksGiveTheXOfRepeatedAdditionBitForBit) {
    for (const Domain& d : {
             Domain{-5, 5, 0.0001, 200000},
             Domain{-5, 5, 0.00007, 200000},
             Domain{0, 1, 0.0001, 20000},
             Domain{-3000, 3000, 0.0001, 60000001},
             Domain{-500, 500, 0.00007, 15000000},
             Domain{1e-300, 1e-299, 1e-303, 100000},      // many binades, each few samples long
             Domain{-1e-3, 1e-3, 1e-320, 100000},         // subnormal steps
             Domain{0x1p40 - 1, 0x1p40, 0.0001, 100000},  // up to where the step no longer moves x
             Domain{-0x1p40, -0x1p40 + 1, 0.0001, 100000},
             Domain{1, 3, 3 * 0x1p-53, 3000000},  // every addition a tie in [1, 2)
             Domain{-3, -1, 3 * 0x1p-53, 3000000},
             Domain{1 + 0x1p-52, 3, 3 * 0x1p-53, 3000000},  // from an odd x the first tie goes the other way
             Domain{-2 + 0x1p-52, -1, 3 * 0x1p-53, 3000000},
             Domain{1, 2, 0x1p-53, 100},              // half a unit: ties that go back to x
             Domain{1e300, 1.79e308, 1e304, 100000},  // up to the double range
             Domain{-1, 1, 0.3, 100},
         }) {
        SCOPED_TRACE(testing::Message() << d.start << " .. " << d.end << " by " << d.step);
        for (const auto& sizes : {std::initializer_list<std::size_t>{4096}, {1, 7, 1000, 3}, {65536}})
            compareWithAddition(d.start, d.end, d.step, d.limit, sizes);
    }
}

TEST(SampleSequenceTest, SkippingLandsOnTheXOfRepeatedAddition) {
    for (const Domain& d : {Domain{-3000, 3000, 0.0001, 0}, Domain{-5, 5, 0.00007, 0},
                            Domain{1 + 0x1p-52, 3, 3 * 0x1p-53, 0}, Domain{0x1p40 - 1, 0x1p40, 0.0001, 0}}) {
        SCOPED_TRACE(testing::Message() << d.start << " by " << d.step);
        SampleSequence sequence(d.start, d.step);
        double x = d.start;
        std::uint64_t count = 0;
        for (const std::uint64_t n : {1u, 65536u, 7u, 1000000u, 3u, 20000000u}) {
            std::uint64_t moved = 0;
            while (moved < n && x + d.step > x) {
                x += d.step;
                ++moved;
            }
            ASSERT_EQ(sequence.skip(n), moved);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(sequence.current()), std::bit_cast<std::uint64_t>(x))
                << "after " << (count += moved);
        }
    }
}

// The samples a Draw takes from start to end: x while it is not past end, the x
// whose addition fails counted before the Draw fails there.
std::uint64_t countByAddition(double start, double end, double step, std::uint64_t limit) {
    std::uint64_t count = 0;
    for (double x = start; count < limit && !(x > end);) {
        ++count;
        const double next = x + step;
        if (!(next > x) || !std::isfinite(next)) break;
        x = next;
    }
    return count;
}

TEST(SampleSequenceTest, CountsTheSamplesUpToAnEndAsRepeatedAdditionTakesThem) {
    for (const Domain& d : {
             Domain{-5, 5, 0.0001, 1000000}, Domain{-5, 5, 0.00007, 1000000}, Domain{-3000, 3000, 0.0001, 100000000},
             Domain{5, -5, 0.0001, 10},  // nothing: the start lies past the end
             Domain{1, 1, 0.0001, 10},
             Domain{1 + 0x1p-52, 3, 3 * 0x1p-53, 3000000},   // ties, each a whole unit off the step
             Domain{0x1p40 - 1, 0x1p41, 0.0001, 100000000},  // ends where the step no longer moves x
             Domain{1e300, 1.79e308, 1e304, 100000},         // ends where the sum overflows
             Domain{-5, 5, 0.0001, 77},                      // stops at the limit
         }) {
        SCOPED_TRACE(testing::Message() << d.start << " .. " << d.end << " by " << d.step);
        EXPECT_EQ(SampleSequence(d.start, d.step).skipUpTo(d.end, d.limit),
                  countByAddition(d.start, d.end, d.step, d.limit));
    }
}

TEST(SampleSequenceTest, StopsBeforeAnXWhoseAdditionFails) {
    double block[8];
    SampleSequence stuck(0x1p40, 0.0001);  // 2^40 + 0.0001 rounds back to 2^40
    EXPECT_EQ(stuck.fill(block, 8), 0u);
    EXPECT_EQ(stuck.current(), 0x1p40);

    SampleSequence overflowing(0x1.fffffffffffffp1023 - 0x1p971, 0x1p971);
    EXPECT_EQ(overflowing.fill(block, 8), 1u);
    EXPECT_EQ(overflowing.current(), 0x1.fffffffffffffp1023);
}

}  // namespace
}  // namespace korvesta
