#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/draw_samples.h"
#include "engine/families.h"
#include "tests/engine/engine_test.h"

namespace korvesta::test {
namespace {

using enum TextBox;

class DrawSamplesTest : public EngineTest {
protected:
    // The record of one Draw of family from start to end, the other boxes at their defaults.
    DrawRecord drawn(FamilyId family, const std::string& start, const std::string& end) {
        const FamilySpec& entry = familyOf(family);
        rec.setText(entry.start.box, start);
        rec.setText(entry.end.box, end);
        rec.draws.clear();
        run(familyDraws[static_cast<std::size_t>(family)]);
        EXPECT_EQ(rec.draws.size(), 1u);
        return rec.draws.empty() ? DrawRecord{} : rec.draws.back();
    }
};

// Every x of a Draw, walked as its loop walks them.
std::vector<double> walked(const DrawRecord& record) {
    const FamilySpec& family = families[record.family];
    const double pole = family.pole ? record.values[static_cast<std::size_t>(*family.pole)] : NAN;
    std::vector<double> xs;
    double x = record.start;
    for (std::uint64_t i = 0; i < record.samples; ++i) {
        if (x == pole) x += 1;
        xs.push_back(x);
        x += family.step;
    }
    return xs;
}

std::uint64_t nearestByWalking(const std::vector<double>& xs, double x) {
    std::uint64_t best = 0;
    for (std::uint64_t i = 1; i < xs.size(); ++i)
        if (std::abs(xs[i] - x) < std::abs(xs[best] - x)) best = i;
    return best;
}

struct Domain {
    FamilyId family;
    const char* start;
    const char* end;
    const char* pole = "0";  // A2, for the rational curve
};

TEST_F(DrawSamplesTest, EveryXIsTheDrawsOwnAndTheNearestIsFoundWithoutWalking) {
    std::mt19937_64 random(7);
    for (const Domain& d : {
             Domain{FamilyId::power, "-5", "5"},
             Domain{FamilyId::rational, "-5", "5"},
             Domain{FamilyId::rational, "0", "5"},                // on the pole at the first sample
             Domain{FamilyId::rational, "-0.00007", "3"},         // on the pole at the second
             Domain{FamilyId::rational, "-2", "3", "-1.3"},       // a pole that no sample meets
             Domain{FamilyId::modulus, "0.9", "4.1"},             // across 1, 2 and 4
             Domain{FamilyId::modulus, "-3e-4", "3e-4"},          // through the tiny doubles about 0
             Domain{FamilyId::polynomial, "1000000", "1000050"},  // a step far from what it adds
             Domain{FamilyId::power, "-1e9", "-999999990"},
             Domain{FamilyId::modulus, "2", "2"},
         }) {
        SCOPED_TRACE(std::string(d.start) + " .. " + d.end);
        rec.setText(A2, d.pole);
        const DrawRecord record = drawn(d.family, d.start, d.end);
        const std::vector<double> xs = walked(record);
        const DrawSamples samples(record);
        ASSERT_EQ(samples.count(), xs.size());
        EXPECT_LT(samples.runs(), 200u);
        for (std::uint64_t i = 0; i < xs.size(); ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(samples.x(i)), std::bit_cast<std::uint64_t>(xs[i]))
                << "sample " << i;
        // The last y as the Draw left it, bit for bit.
        EXPECT_EQ(samples.y(xs.size() - 1), state.curY);
        std::uniform_real_distribution<double> within(xs.front() - 0.01, xs.back() + 0.01);
        for (int k = 0; k < 40; ++k) {
            const double x = k == 0 ? xs.front() : k == 1 ? xs.back() : k == 2 ? 0.5 : within(random);
            EXPECT_EQ(samples.nearest(x), nearestByWalking(xs, x)) << x;
        }
    }
}

TEST_F(DrawSamplesTest, YIsWhatTheDrawPlottedAndNoneWhereItPlottedNothing) {
    rec.setText(r, "0.5");  // no real square root left of 0
    const DrawRecord record = drawn(FamilyId::power, "-1", "1");
    const DrawSamples samples(record);
    std::size_t plotted = 0;
    for (std::uint64_t i = 0; i < samples.count(); ++i) {
        const std::optional<double> y = samples.y(i);
        EXPECT_EQ(y.has_value(), samples.x(i) >= 0) << samples.x(i);
        if (!y) continue;
        ASSERT_LT(plotted, rec.dots.size());
        EXPECT_EQ(rec.dots[plotted].x, static_cast<float>(samples.x(i)));
        EXPECT_EQ(rec.dots[plotted].y, static_cast<float>(*y));
        ++plotted;
    }
    EXPECT_EQ(plotted, rec.dots.size());
    const std::uint64_t zero = samples.nearest(0);
    EXPECT_EQ(samples.plottedFrom(0, true), samples.x(zero) >= 0 ? zero : zero + 1);
    EXPECT_EQ(samples.plottedFrom(zero - 5, false, 100), std::nullopt);
    EXPECT_EQ(samples.plottedFrom(samples.count() - 1, true), samples.count() - 1);
}

}  // namespace
}  // namespace korvesta::test
