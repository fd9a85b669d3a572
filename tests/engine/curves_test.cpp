/*
 * Runs the four curve draws against a recording platform and checks what they plot, read, report
 * and leave in the plot state. A draw reads its domain, end before start, refuses one with too
 * many samples, then reads the coefficients and steps x by repeated addition until it passes the
 * end. Because rounding builds up in x, expected counts and last values are those of the
 * accumulated sum, not of start + i·step. The recorder gathers dots and reads across runs, so
 * tests that draw more than once clear or replace it where they need a fresh count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "tests/engine/engine_test.h"

namespace korvesta::test {
namespace {

using enum TextBox;

// Adds nothing to EngineTest but a suite name of its own for these tests.
class CurvesTest : public EngineTest {};

constexpr Color black = 0x000000;  // palette entry 0, every family's first colour

// The last x and y are kept as doubles, since the state holds them unrounded while a dot is
// narrowed to float.
struct DefaultDraw {
    Operation op;
    std::size_t points;
    double lastX;
    double lastY;
};

TEST_F(CurvesTest, DefaultDrawsPlotEverySampleUpToTheAccumulatedEnd) {
    // This is −5 with 0.0001 added 99999 times, a little above 4.9999. The next sum is
    // 5.0000000000033715, past the end, so the sample at 5 is never plotted and there are 100000
    // points instead of 100001. The rational curve steps by 0.00007: 142857 steps fit into 10,
    // which makes 142858 points.
    const double last = 4.999900000003372;
    for (const DefaultDraw& d : {
             DefaultDraw{drawPowerCurve, 100000, last, last * last},
             DefaultDraw{drawModulusCurve, 100000, last, last},
             DefaultDraw{drawPolynomialCurve, 100000, last, std::pow(last, 3) + (1 + last + std::pow(last, 2))},
             DefaultDraw{drawRationalCurve, 142858, 4.9999900000019215, 1 / 4.9999900000019215},
         }) {
        // Dots pile up from one run to the next, and the count below is for a single draw.
        rec.dots.clear();
        run(d.op);
        ASSERT_EQ(rec.dots.size(), d.points);
        EXPECT_EQ(rec.dots.front().x, -5.0f);
        EXPECT_EQ(rec.dots.back(), (Dot{static_cast<float>(d.lastX), static_cast<float>(d.lastY), black, 3}));
        EXPECT_EQ(state.curY, d.lastY);
        // The rational curve's other step size takes x past 5 by a different amount, so this value
        // holds for the other three.
        if (d.op != drawRationalCurve) {
            EXPECT_EQ(state.curX, 5.0000000000033715);
        }
    }
}

// Here the accumulated x ends just below 1 and the last sample is still inside, giving 10001
// points. Computing x as i·step would give 1 exactly, and the square of the last x shows the
// difference.
TEST_F(CurvesTest, XAdvancesByRepeatedAddition) {
    rec.setText(N, "0");
    rec.setText(M, "1");
    run(drawPowerCurve);
    ASSERT_EQ(rec.dots.size(), 10001u);
    EXPECT_EQ(state.curY, 0.9999999999999062 * 0.9999999999999062);
}

TEST_F(CurvesTest, RationalPointsNearestThePoleArePlottedAsComputed) {
    run(drawRationalCurve);
    bool left = false, right = false;
    // The two samples are neighbours, 0.00007 apart, on either side of the pole at 0. Their
    // heights, about −25000 and 33333, must come through neither clipped nor left out.
    for (const auto& dot : rec.dots) {
        left |= dot.x == static_cast<float>(-3.999999903905429e-05) && dot.y == static_cast<float>(-25000.000600591084);
        right |= dot.x == static_cast<float>(3.0000000960945703e-05) && dot.y == static_cast<float>(33333.33226561592);
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

struct PoleOnTheWay {
    const char* start;
    std::size_t dotsBefore;  // samples before the one on the pole
};

// A sample exactly on the pole is not dropped: x grows by 1 and that point is plotted, and
// stepping goes on from there. Starting at 0, the dots are at 1 and then 1.00007; starting at
// −0.00007, one ordinary dot comes before them.
TEST_F(CurvesTest, RationalXOnThePoleMovesOnByAWholeUnit) {
    // From -0.00007 the second x, -0.00007 + 0.00007, is exactly 0.
    for (const PoleOnTheWay& p : {PoleOnTheWay{"0", 0}, PoleOnTheWay{"-0.00007", 1}}) {
        SCOPED_TRACE(p.start);
        rec.dots.clear();
        rec.setText(n1, p.start);
        run(drawRationalCurve);
        // Guards the indexing below, which reaches one dot beyond the moved one.
        ASSERT_GE(rec.dots.size(), p.dotsBefore + 2);
        if (p.dotsBefore == 1) {
            EXPECT_EQ(rec.dots[0], (Dot{-0.00007f, static_cast<float>(1 / -0.00007), black, 3}));
        }
        EXPECT_EQ(rec.dots[p.dotsBefore], (Dot{1, 1, black, 3}));
        EXPECT_EQ(rec.dots[p.dotsBefore + 1].x, 1.00007f);
    }
}

// The domain is tested before x is moved off the pole, so x = 0 passes, becomes 1 and is plotted
// at 2/1 + 0.5 = 2.5, beyond the end of 0.
TEST_F(CurvesTest, RationalOnePointDomainOnThePolePlotsOutsideTheDomain) {
    rec.setText(n1, "0");
    rec.setText(m1, "0");
    rec.setText(A1, "2");
    rec.setText(A3, "0.5");
    run(drawRationalCurve);
    EXPECT_EQ(rec.dots, (std::vector<Dot>{{1, 2.5f, black, 3}}));
}

TEST_F(CurvesTest, EmptyDomainReadsNoCoefficientAndTouchesNothing) {
    rec.setText(N, "3");
    rec.setText(M, "2");
    rec.setText(a, "");  // would fail if read
    state.curY = 7;
    run(drawPowerCurve);
    EXPECT_TRUE(rec.dots.empty());
    EXPECT_TRUE(rec.log.empty());
    // The start is stored in curX before the loop finds nothing to do, whereas curY keeps the 7
    // set above, as no sample was computed.
    EXPECT_EQ(state.curX, 3);
    EXPECT_EQ(state.curY, 7);
    // Just the domain is read, the end before the start; the empty text in a is never converted.
    EXPECT_EQ(rec.reads, (std::vector<TextBox>{M, N}));
}

// The end belongs to the domain, so equal ends give one sample and not none.
TEST_F(CurvesTest, OnePointDomain) {
    rec.setText(n2, "2.5");
    rec.setText(m2, "2.5");
    run(drawModulusCurve);
    EXPECT_EQ(rec.dots, (std::vector<Dot>{{2.5f, 2.5f, black, 3}}));
}

// Whether the width was set shows on which side of that step the box is converted: the domain and
// the rational curve's A2 come before it, the other coefficients after it.
struct FailingBox {
    Operation op;
    TextBox box;
    bool widthSet;  // the pen width was set before the error
};

TEST_F(CurvesTest, ConversionErrorsAriseWhereTheBoxIsConverted) {
    for (const FailingBox& f : {
             FailingBox{drawPowerCurve, M, false},
             FailingBox{drawPowerCurve, N, false},
             FailingBox{drawPowerCurve, a, true},
             FailingBox{drawPowerCurve, cc, true},
             FailingBox{drawRationalCurve, A2, false},
             FailingBox{drawRationalCurve, A1, true},
             FailingBox{drawModulusCurve, d4, true},
             FailingBox{drawPolynomialCurve, b6, true},
         }) {
        RecordingPlatform fresh;
        // A new recorder restores the default texts and clears the width, so the bad text of one
        // case cannot cause the error of the next.
        rec = fresh;
        state.curX = 42;
        rec.setText(f.box, "abc");
        const Error e = expectError(ErrorKind::conversion, f.op);
        EXPECT_EQ(e.box(), f.box);
        EXPECT_EQ(e.text(), "abc");
        EXPECT_TRUE(rec.dots.empty());
        EXPECT_EQ(rec.width == 3, f.widthSet) << textBoxName(f.box);
        // A domain that fails to convert must leave the old x, here 42. For a coefficient the
        // domain has already been read, so curX is not checked.
        if (f.box == M || f.box == N) {
            EXPECT_EQ(state.curX, 42);
        }
    }
}

TEST_F(CurvesTest, FirstFaultingConversionInEvaluationOrderWins) {
    // The power curve converts r before a, and a before bb.
    rec.setText(a, "x");
    rec.setText(r, "y");
    // Both a and r are bad, and the error names r because it is converted first.
    EXPECT_EQ(expectError(ErrorKind::conversion, drawPowerCurve).box(), r);
    // A floating-point fault in a·x comes before bb is converted.
    rec.setText(r, "2");
    rec.setText(a, "1e308");
    rec.setText(bb, "bad");
    // At the first sample a·x is 1e308·(−5), beyond the largest double of about 1.8e308. The error
    // has to be this overflow and not the text in bb, so reordering the conversions would change
    // what the user is told.
    const Error e = expectError(ErrorKind::floatingPoint, drawPowerCurve);
    EXPECT_EQ(e.floatFault(), FloatFault::overflow);
    EXPECT_EQ(e.x(), -5.0);
}

TEST_F(CurvesTest, FloatingPointFaultStopsBeforeThePointAndKeepsEarlierOnes) {
    // y = 1e308·x² + 0 overflows once x² exceeds about 1.8.
    rec.setText(s, "1e308");
    rec.setText(N, "1");
    rec.setText(M, "2");
    const Error e = expectError(ErrorKind::floatingPoint, drawPowerCurve);
    EXPECT_EQ(e.floatFault(), FloatFault::overflow);
    ASSERT_FALSE(rec.dots.empty());
    // The limit is x = √1.797…, about 1.3408: dots end just before it and the error carries the x
    // just after it.
    EXPECT_LT(rec.dots.back().x, 1.35f);
    EXPECT_GT(*e.x(), 1.34);
    // The overflowed value is not stored, so curY still holds a finite one.
    EXPECT_TRUE(std::isfinite(state.curY));
}

TEST_F(CurvesTest, PowerWithoutRealValueSkipsTheSample) {
    rec.setText(r, "0.5");
    run(drawPowerCurve);
    ASSERT_EQ(rec.dots.size(), 50000u);  // x from about 0.0001 to 4.9999
    EXPECT_GT(rec.dots.front().x, 0.0f);
    // Zero base with a negative exponent has no finite value either.
    rec.dots.clear();
    rec.setText(r, "-1");
    rec.setText(N, "0");
    rec.setText(M, "0.00025");
    run(drawPowerCurve);
    // The samples are 0, 0.0001 and 0.0002; the first is skipped and the draw goes on with the
    // other two.
    EXPECT_EQ(rec.dots.size(), 2u);
}

// Near 1e13 neighbouring doubles are about 0.002 apart, so adding 0.0001 rounds back to the same
// x. Without a check for progress the loop would plot one point for ever; here it ends after the
// first dot.
TEST_F(CurvesTest, XBeyondWhereTheStepTellsEndsWithAnError) {
    rec.setText(N, "1e13");
    rec.setText(M, "10000000000001");
    const Error e = expectError(ErrorKind::noProgress, drawPowerCurve);
    EXPECT_EQ(e.counter(), Counter::sample);
    EXPECT_EQ(rec.dots.size(), 1u);
}

struct WideDomain {
    Operation op;
    TextBox start, end;
    const char* startText;
    const char* endText;
    // Counts such as 1e312 are beyond the range of double, hence long double.
    long double samples;
};

// The count is the width divided by the step, plus one: 3000000/0.0001 + 1 = 30000000001, while
// the rational step of 0.00007 accounts for the division by 0.7. In the third case the width
// itself, 2e308, no longer fits a double.
TEST_F(CurvesTest, DomainWithTooManySamplesIsRefusedBeforeAnythingIsSetOrDrawn) {
    for (const WideDomain& w : {
             WideDomain{drawPowerCurve, N, M, "-5", "1e308", 1e312L},
             WideDomain{drawRationalCurve, n1, m1, "-5", "1e308", 1e312L / 0.7L},
             WideDomain{drawModulusCurve, n2, m2, "-1e308", "1e308", 2e312L},       // end - start beyond double
             WideDomain{drawPolynomialCurve, n4, m4, "0", "3000000", 30000000001},  // one beyond the limit
         }) {
        SCOPED_TRACE(std::string(w.startText) + " to " + w.endText);
        RecordingPlatform fresh;
        rec = fresh;
        rec.stopAfter = 1;  // a Draw that starts stops at its first progress report
        rec.setText(w.start, w.startText);
        rec.setText(w.end, w.endText);
        state.curX = 42;
        const PlotState before = state;
        const Error e = expectError(ErrorKind::tooManySamples, w.op);
        // Compared as a ratio, as the counts differ so widely in size. One sample in 3×10^10
        // shifts it by about 3×10^-11, so the tolerance still tells the limit from one beyond it.
        // An error without a count gives 0 and fails.
        EXPECT_NEAR(static_cast<double>(e.samples().value_or(0) / w.samples), 1, 1e-12);
        EXPECT_EQ(state, before);
        EXPECT_TRUE(rec.log.empty());
        EXPECT_EQ(rec.reads, (std::vector<TextBox>{w.end, w.start}));
    }
    // The box that does not convert is named first, as for any domain.
    rec.setText(N, "x");
    EXPECT_EQ(expectError(ErrorKind::conversion, drawPowerCurve).box(), N);
}

TEST_F(CurvesTest, DomainUpToTheSampleLimitIsDrawn) {
    rec.setText(n4, "0");
    rec.setText(m4, "2999999.9999");  // 3×10^10 samples, the limit itself
    // Stops at the first progress report, after 65536 samples; drawing to the end would record
    // 3×10^10 dots.
    rec.stopAfter = 1;
    expectError(ErrorKind::cancelled, drawPolynomialCurve);
    EXPECT_EQ(rec.progress, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{65536, drawSampleLimit}}));
    EXPECT_EQ(rec.dots.size(), 65536u);
    // An empty domain holds no samples, however far apart its ends.
    rec.dots.clear();
    rec.setText(N, "1e308");
    rec.setText(M, "-1e308");
    run(drawPowerCurve);
    EXPECT_TRUE(rec.dots.empty());
    EXPECT_EQ(state.curX, 1e308);
}

TEST_F(CurvesTest, ProgressIsReportedAndCanStopTheDraw) {
    rec.stopAfter = 65536;
    expectError(ErrorKind::cancelled, drawPowerCurve);
    EXPECT_EQ(rec.dots.size(), 65536u);
    // The total is worked out beforehand as 10/0.0001 + 1, one more than the 100000 samples that
    // the accumulated x reaches in a full draw.
    EXPECT_EQ(rec.progress, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{65536, 100001}}));
}

TEST_F(CurvesTest, CoefficientTextsAreReadInFormulaOrderOnce) {
    rec.setText(N, "0");
    rec.setText(M, "0.001");
    run(drawPolynomialCurve);
    // About eleven samples are drawn, yet a coefficient's text appears once, so the reads do not
    // repeat for each sample. This order also decides which bad box is reported first.
    EXPECT_EQ(rec.reads, (std::vector<TextBox>{m4, n4, b2, b3, b5, b4, b6, b1}));
    rec.reads.clear();
    run(drawRationalCurve);
    // A2 is listed twice, the one exception, and the list pins that as well.
    EXPECT_EQ(rec.reads, (std::vector<TextBox>{m1, n1, A2, A2, A3, A1}));
}

TEST_F(CurvesTest, DrawsOverlayAndUseTheirFamilysColor) {
    state.modulusColorIndex = 4;
    run(drawPowerCurve);
    run(drawModulusCurve);
    // Nothing is cleared between the two draws: the second adds its 100000 dots to those of the
    // first, and no scale is set in between.
    ASSERT_EQ(rec.dots.size(), 200000u);
    EXPECT_EQ(rec.dots.front().color, black);
    EXPECT_EQ(rec.dots.back().color, 0x000080u) << "palette entry 4, dark red";
    EXPECT_TRUE(rec.scales.empty());
}

// What became of the samples, as a Draw counts it for the notice that tells it.
TEST_F(CurvesTest, SummaryCountsPointsSkippedSamplesThoseOutsideAndThePole) {
    struct BoxText {
        TextBox box;
        const char* text;
    };
    // The first three counts are of samples taken, of those without a real power, and of zeros
    // raised to a negative one; the last is of points beyond the shown area. For a = 2, (2x)²
    // exceeds 5 from |x| = 1.1181 on: 38820 samples on the left and 38819 on the right make 77639.
    struct Case {
        const char* what;
        Operation op;
        std::vector<BoxText> texts;
        bool shown;  // the window shows -5 <= x, y <= 5
        std::uint64_t samples, noRealPower, zeroToNegative, outside;
        double lowY, highY;  // of the points outside, where there are any
        std::optional<double> pole;
    };
    // An empty range has its low end at +infinity and its high end at −infinity, so a first point
    // would replace both.
    const double none = std::numeric_limits<double>::infinity();
    for (const Case& c : {
             Case{"all shown", drawModulusCurve, {}, true, 100000, 0, 0, 0, none, -none, std::nullopt},
             Case{"all outside", drawPowerCurve, {{cc, "25"}}, true, 100000, 0, 0, 100000, 25, 50, std::nullopt},
             Case{"nothing shown to count against",
                  drawPowerCurve,
                  {{cc, "25"}},
                  false,
                  100000,
                  0,
                  0,
                  0,
                  none,
                  -none,
                  std::nullopt},
             Case{"part outside", drawPowerCurve, {{a, "2"}}, true, 100000, 0, 0, 77639, 5.0006, 100, std::nullopt},
             Case{"no real root below zero",
                  drawPowerCurve,
                  {{r, "0.5"}},
                  true,
                  100000,
                  50000,
                  0,
                  0,
                  none,
                  -none,
                  std::nullopt},
             Case{"odd root", drawPowerCurve, {{r, "1/3"}}, true, 100000, 0, 0, 0, none, -none, std::nullopt},
             Case{"all undefined",
                  drawPolynomialCurve,
                  {{n4, "-3"}, {m4, "-1"}, {b5, "0.25"}},
                  true,
                  20000,
                  20000,
                  0,
                  0,
                  none,
                  -none,
                  std::nullopt},
             Case{"zero to a negative power",
                  drawPowerCurve,
                  {{r, "-1"}, {N, "0"}, {M, "0.00025"}},
                  true,
                  3,
                  0,
                  1,
                  2,
                  5000,
                  10000,
                  std::nullopt},
             Case{"on the pole", drawRationalCurve, {{n1, "0"}, {m1, "1"}}, true, 1, 0, 0, 0, none, -none, 0.0},
             Case{
                 "reversed domain", drawPowerCurve, {{N, "5"}, {M, "-5"}}, true, 0, 0, 0, 0, none, -none, std::nullopt},
         }) {
        SCOPED_TRACE(c.what);
        RecordingPlatform fresh;
        rec = fresh;
        if (c.shown) rec.shown = ShownArea{-5, 5, -5, 5};
        for (const BoxText& t : c.texts) rec.setText(t.box, t.text);
        run(c.op);
        // A reversed domain still leaves one record, with no samples in it.
        ASSERT_EQ(rec.draws.size(), 1u);
        const DrawRecord& d = rec.draws.front();
        EXPECT_EQ(d.samples, c.samples);
        EXPECT_EQ(d.summary.skippedFor(NoValue::noRealPower), c.noRealPower);
        EXPECT_EQ(d.summary.skippedFor(NoValue::zeroToNegative), c.zeroToNegative);
        // Skipped samples are not points, but those outside the shown area are, and they are
        // plotted too.
        EXPECT_EQ(d.points(), rec.dots.size());
        EXPECT_EQ(d.summary.outside, c.outside);
        // Infinity minus infinity is NaN, which a test for nearness cannot accept, so the empty
        // range is compared exactly.
        if (std::isinf(c.lowY)) {
            EXPECT_EQ(d.summary.outsideLowY, c.lowY);
        } else {
            // The lowest y is found near a crossing or a turning point, where the accumulated x is
            // slightly off, as with 25 near x = 0. The highest comes from a sample that rounding
            // has not yet shifted, so it is compared exactly.
            EXPECT_NEAR(d.summary.outsideLowY, c.lowY, 1e-4);
        }
        EXPECT_EQ(d.summary.outsideHighY, c.highY);
        EXPECT_EQ(d.summary.pole, c.pole);
    }
}

// Points left and right of the shown area count as outside it whatever their y,
// in blocks wholly beside it and in those that cross its edges.
TEST_F(CurvesTest, PointsBesideTheShownAreaCountAsOutside) {
    rec.shown = ShownArea{-5, 5, -5, 5};
    rec.setText(s, "0");  // y = 0 everywhere
    rec.setText(N, "-6");
    rec.setText(M, "6");
    run(drawPowerCurve);
    std::uint64_t beside = 0;
    // Repeats the draw's own additions, so that samples at the edges fall on the same side as in
    // the draw; a count by division could be one off.
    for (double x = -6; x <= 6; x += 0.0001) beside += x < -5 || x > 5;
    ASSERT_EQ(rec.draws.size(), 1u);
    const DrawSummary& summary = rec.draws.front().summary;
    EXPECT_EQ(summary.outside, beside);
    EXPECT_GT(beside, 19000u);
    // The range covers points that are outside by x alone, even though their y of 0 lies within
    // the shown heights.
    EXPECT_EQ(summary.outsideLowY, 0);
    EXPECT_EQ(summary.outsideHighY, 0);
    ASSERT_FALSE(rec.dots.empty());
    EXPECT_EQ(rec.dots.front().x, -6.0f);
}

// A negative base to an exponent that stands for an odd root has the real root.
TEST_F(CurvesTest, OddRootsOfNegativeXAreDrawn) {
    // Equal ends make each draw a single sample. The cube root of −8 is −2 and its square is 4;
    // with a = 4 the base is −32, whose fifth root is −2 again, while the dot stays at x = −8.
    rec.setText(r, "1/3");
    rec.setText(N, "-8");
    rec.setText(M, "-8");
    run(drawPowerCurve);
    rec.setText(r, "2/3");
    run(drawPowerCurve);
    rec.setText(a, "4");
    rec.setText(r, "0.2");
    run(drawPowerCurve);
    EXPECT_EQ(rec.dots, (std::vector<Dot>{{-8, -2, black, 3}, {-8, 4, black, 3}, {-8, -2, black, 3}}));
}

}  // namespace
}  // namespace korvesta::test
