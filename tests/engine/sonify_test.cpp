// The sound of a curve: pitch, balance and timbre of a point's note, and the
// sweep of a Draw across the view with its blips and silences, measured on the
// PCM as a listener would hear it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/families.h"
#include "engine/sonify.h"
#include "tests/engine/engine_test.h"

namespace korvesta::test {
namespace {

using enum TextBox;

// The window's designed view: x from -10 to 5, y from 5 down to -5.
constexpr SurfaceView designed{-10, 5, 5, -5};

// One channel (0 left, 1 right) of frames [from, from + count) of sound, in full scale.
std::vector<double> channel(const Sound& sound, int side, std::size_t from, std::size_t count) {
    std::vector<double> out;
    for (std::size_t i = from; i < from + count && i < sound.frames(); ++i)
        out.push_back(sound.samples[2 * i + side] / 32767.0);
    return out;
}
std::vector<double> both(const Sound& sound, std::size_t from, std::size_t count) {
    std::vector<double> left = channel(sound, 0, from, count), right = channel(sound, 1, from, count);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] += right[i];
    return left;
}

double rms(const std::vector<double>& v) {
    double sum = 0;
    for (const double s : v) sum += s * s;
    return v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
}

// The dominant frequency, in Hz, from the rising zero crossings.
double frequencyOf(const std::vector<double>& v) {
    std::vector<double> crossings;  // in frames, interpolated
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i - 1] < 0 && v[i] >= 0) crossings.push_back(static_cast<double>(i - 1) + v[i - 1] / (v[i - 1] - v[i]));
    if (crossings.size() < 2) return 0;
    return (static_cast<double>(crossings.size()) - 1) / (crossings.back() - crossings.front()) * Sound::rate;
}

// The amplitude of the component at frequency hz, through a Hann window.
double amplitudeAt(const std::vector<double>& v, double hz) {
    double re = 0, im = 0, weights = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double w =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(v.size()));
        const double angle = 2 * std::numbers::pi * hz * static_cast<double>(i) / Sound::rate;
        re += w * v[i] * std::cos(angle);
        im += w * v[i] * std::sin(angle);
        weights += w;
    }
    return 2 * std::hypot(re, im) / weights;
}

// The part of the third harmonic in a steady stretch of tone.
double thirdHarmonic(const std::vector<double>& v) {
    const double f = frequencyOf(v);
    return amplitudeAt(v, 3 * f) / amplitudeAt(v, f);
}

constexpr auto sweepFrames = static_cast<std::size_t>(sweepSeconds * Sound::rate);
constexpr std::size_t window = Sound::rate / 100;  // 10 ms

// The frame of the sweep of the designed view at x.
std::size_t frameAt(double x) { return static_cast<std::size_t>((x + 10) / 15 * sweepFrames); }
double xAt(std::size_t frame) { return -10 + (static_cast<double>(frame) + 0.5) / sweepFrames * 15; }

// Where the sweep blips: the x of the start of each run of 10 ms windows, 5 ms
// apart, whose blip stands out.
std::vector<double> blipsOf(const Sound& sound) {
    std::vector<double> found;
    bool inBlip = false;
    for (std::size_t at = 0; at + window <= sound.frames(); at += window / 2) {
        const bool blip = amplitudeAt(both(sound, at, window), markPitch) > 0.02;
        if (blip && !inBlip) found.push_back(xAt(at + window / 2));
        inBlip = blip;
    }
    return found;
}

class SonifyTest : public EngineTest {
protected:
    // The record of a Draw of family with boxes set, the others at their first texts.
    DrawRecord drawn(FamilyId family, std::vector<std::pair<TextBox, std::string>> boxes) {
        for (const auto& [box, text] : boxes) rec.setText(box, text);
        run(familyDraws[static_cast<std::size_t>(family)]);
        EXPECT_EQ(rec.draws.size(), 1u);
        return rec.draws.empty() ? DrawRecord{} : rec.draws.back();
    }
};

TEST(SonifyNoteTest, PitchRisesWithYAndTheBalanceFollowsX) {
    // From 220 Hz at the bottom of the view to 880 at its top, an octave for every 5 of y.
    struct Case {
        double y, hz;
    };
    for (const Case c : {Case{-5, 220}, Case{-2.5, 311.127}, Case{0, 440}, Case{1, 505.43}, Case{5, 880}, Case{40, 880},
                         Case{-1e300, 220}}) {
        SCOPED_TRACE(c.y);
        EXPECT_NEAR(pitchAt(c.y, designed), c.hz, 0.01);
        const Sound note = pointNote(-2.5, c.y, designed, false);
        EXPECT_EQ(note.frames(), static_cast<std::size_t>(noteSeconds * Sound::rate));
        // The steady middle of the note, away from its fades.
        EXPECT_NEAR(frequencyOf(channel(note, 0, 600, 4000)), c.hz, c.hz * 0.01);
    }
    EXPECT_LT(frequencyOf(channel(pointNote(0, -1, designed, false), 0, 600, 4000)),
              frequencyOf(channel(pointNote(0, 1, designed, false), 0, 600, 4000)));

    struct Side {
        double x, leftOverRight;  // the balance as the two channels' RMS
    };
    for (const Side s :
         {Side{-10, INFINITY}, Side{-8, 4.705}, Side{-2.5, 1}, Side{4, 0.1051}, Side{5, 0}, Side{99, 0}}) {
        SCOPED_TRACE(s.x);
        const Sound note = pointNote(s.x, 2, designed, false);
        const double left = rms(channel(note, 0, 600, 4000)), right = rms(channel(note, 1, 600, 4000));
        EXPECT_GT(left + right, 0.2);
        if (std::isinf(s.leftOverRight)) EXPECT_EQ(right, 0);
        else EXPECT_NEAR(left / right, s.leftOverRight, s.leftOverRight * 0.05 + 1e-4);
    }
}

TEST(SonifyNoteTest, BelowTheXAxisTheToneIsReedierAndAKeyPointBlips) {
    const std::vector<double> above = channel(pointNote(-2.5, 1, designed, false), 0, 600, 4000);
    const std::vector<double> below = channel(pointNote(-2.5, -1, designed, false), 0, 600, 4000);
    EXPECT_LT(thirdHarmonic(above), 0.01);
    EXPECT_NEAR(thirdHarmonic(below), 0.5, 0.05);
    EXPECT_NEAR(rms(above), rms(below), rms(above) * 0.25);  // about as loud

    const Sound plain = pointNote(-2.5, 1, designed, false), marked = pointNote(-2.5, 1, designed, true);
    EXPECT_LT(amplitudeAt(both(plain, 0, window), markPitch), 0.002);
    EXPECT_GT(amplitudeAt(both(marked, 0, window), markPitch), 0.05);
    EXPECT_LT(amplitudeAt(both(marked, 2000, window), markPitch), 0.002);  // short
    // The note fades in and out: no click at either end.
    EXPECT_LT(std::abs(marked.samples.front()), 200);
    EXPECT_EQ(plain.samples.front(), 0);
    EXPECT_LT(std::abs(plain.samples[plain.samples.size() - 2]), 100);
}

TEST(SonifyNoteTest, AMoveReachesAKeyPointItCrossesOrStopsOn) {
    const std::vector<KeyMark> marks{{-2, 0}, {0, -2}, {2, 0}};
    struct Move {
        double from, to;
        bool reaches;
    };
    for (const Move m : {Move{-3, -1, true}, Move{-1, -3, true}, Move{-1.5, -1, false}, Move{-2.5, -2.00004, true},
                         Move{-2, -1.9, false}, Move{-2.00002, -1.99995, false}, Move{0, 0, true},
                         Move{0.00004, 0.00004, true}, Move{0.5, 0.5, false}, Move{-5, 5, true}}) {
        SCOPED_TRACE(std::to_string(m.from) + " -> " + std::to_string(m.to));
        EXPECT_EQ(reachesMark(marks, m.from, m.to, 0.0001), m.reaches);
    }
}

TEST_F(SonifyTest, TheSweepSoundsTheCurveInTheViewBlipsAtItsKeyPointsAndIsSilentElsewhere) {
    struct Heard {
        double x, y;  // y < 0: the reedier tone
    };
    struct Curve {
        const char* what;
        FamilyId family;
        std::vector<std::pair<TextBox, std::string>> boxes;
        std::vector<double> blips;   // the x of each key point heard
        std::vector<Heard> heard;    // points sounded
        std::vector<double> silent;  // x where nothing sounds: outside the domain, the view, the pole
    };
    const std::vector<Curve> curves{
        {"y = x²", FamilyId::power, {}, {0}, {{-2, 4}, {-1, 1}, {0.5, 0.25}, {2, 4}}, {-9, -6, -3, 2.5, 4.5}},
        {"y = -x", FamilyId::power, {{s, "-1"}, {r, "1"}}, {0}, {{-4, 4}, {-1, 1}, {1, -1}, {4.5, -4.5}}, {-7}},
        {"y = 1/x",
         FamilyId::rational,
         {},
         {},
         {{-4, -0.25}, {-0.5, -2}, {0.5, 2}, {3, 1.0 / 3}},
         {-7, -0.15, -0.05, 0.05, 0.15}},
        {"y = |x| - 2", FamilyId::modulus, {{d4, "-2"}}, {-2, 0, 2}, {{-4, 2}, {-1, -1}, {1, -1}, {3, 1}}, {-9, -5.2}},
        {"y = |x| - 2 from 0", FamilyId::modulus, {{d4, "-2"}, {n2, "0"}}, {0, 2}, {{1, -1}, {4, 2}}, {-4, -2, -0.5}},
    };
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.what);
        rec.draws.clear();
        const Sound sound = sweep(drawn(c.family, c.boxes), designed);
        ASSERT_EQ(sound.frames(), sweepFrames);

        const std::vector<double> blips = blipsOf(sound);
        ASSERT_EQ(blips.size(), c.blips.size());
        for (std::size_t i = 0; i < blips.size(); ++i) EXPECT_NEAR(blips[i], c.blips[i], 0.1);

        for (const Heard& h : c.heard) {
            SCOPED_TRACE(h.x);
            // 20 ms about x, away from any blip.
            const std::vector<double> left = channel(sound, 0, frameAt(h.x) - window, 2 * window),
                                      right = channel(sound, 1, frameAt(h.x) - window, 2 * window);
            EXPECT_NEAR(frequencyOf(left), pitchAt(h.y, designed), pitchAt(h.y, designed) * 0.03);
            EXPECT_EQ(rms(left) > rms(right), h.x < -2.5);  // left of the view's middle, louder on the left
            EXPECT_EQ(thirdHarmonic(left) > 0.3, h.y < 0);
        }
        for (const double x : c.silent) {
            SCOPED_TRACE(x);
            const std::size_t at = frameAt(x) - window / 2;
            for (std::size_t i = 2 * at; i < 2 * (at + window); ++i) ASSERT_EQ(sound.samples[i], 0) << i / 2;
        }
    }
}

TEST_F(SonifyTest, TheSweepIsTheSameEveryTime) {
    const DrawRecord record = drawn(FamilyId::modulus, {{d4, "-2"}});
    EXPECT_EQ(sweep(record, designed).samples, sweep(record, designed).samples);
    // Nothing drawn, nothing heard.
    for (const std::int16_t s : sweep(DrawRecord{}, designed).samples) ASSERT_EQ(s, 0);
}

}  // namespace
}  // namespace korvesta::test
