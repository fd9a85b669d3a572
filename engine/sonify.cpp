#include "engine/sonify.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/draw_samples.h"
#include "engine/families.h"
#include "engine/key_features.h"

namespace korvesta {

namespace {

constexpr double toneLevel = 0.3, markLevel = 0.35;  // of full scale; together they never clip
constexpr double fadeFrames = 0.005 * Sound::rate;   // a tone starts and stops over 5 ms, without a click
constexpr auto markFrames = static_cast<std::size_t>(0.03 * Sound::rate);
// Below the x axis the tone carries its third harmonic at this part of the
// fundamental: under 1, the wave still crosses zero only twice a period.
constexpr double lowHarmonic = 0.5;

// Two channels of frames, summed before they become PCM.
struct Mix {
    std::vector<double> left, right;
    explicit Mix(std::size_t frames) : left(frames), right(frames) {}

    void add(std::size_t frame, double value, double balance) {
        // Equal power across the balance.
        const double angle = (balance + 1) * std::numbers::pi / 4;
        left[frame] += value * std::cos(angle);
        right[frame] += value * std::sin(angle);
    }
    // The blip: a tone of markPitch that dies away within markFrames.
    void addMark(std::size_t at, double balance) {
        for (std::size_t n = 0; n < markFrames && at + n < left.size(); ++n) {
            const double t = static_cast<double>(n) / Sound::rate;
            const double attack = std::min(1.0, static_cast<double>(n) / 20);
            add(at + n, markLevel * attack * std::exp(-t / 0.006) * std::sin(2 * std::numbers::pi * markPitch * t),
                balance);
        }
    }
    [[nodiscard]] Sound pcm() const {
        Sound sound;
        sound.samples.reserve(2 * left.size());
        for (std::size_t i = 0; i < left.size(); ++i)
            for (const double v : {left[i], right[i]})
                sound.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
        return sound;
    }
};

// The tone, frame by frame: its phase runs on as its pitch changes, and its
// level glides in and out rather than jump.
struct Voice {
    double phase = 0;  // in periods, within [0, 1)
    double level = 0;  // 0 silent, 1 full

    void add(Mix& mix, std::size_t frame, bool on, double pitch, double balance, bool low) {
        level = on ? std::min(1.0, level + 1 / fadeFrames) : std::max(0.0, level - 1 / fadeFrames);
        if (level > 0) {
            const double angle = 2 * std::numbers::pi * phase;
            double wave = std::sin(angle);
            if (low) wave = (wave + lowHarmonic * std::sin(3 * angle)) * 0.9;
            mix.add(frame, toneLevel * level * wave, balance);
        }
        phase += pitch / Sound::rate;
        phase -= std::floor(phase);
    }
};

double bottomOf(const SurfaceView& v) { return std::min(v.y1, v.y2); }
double topOf(const SurfaceView& v) { return std::max(v.y1, v.y2); }

// The Draw's value at the sample nearest x, where one lies within a step of it.
std::optional<double> pointNear(const DrawSamples& samples, double step, double x) {
    if (samples.count() == 0) return std::nullopt;
    const std::uint64_t i = samples.nearest(x);
    if (!(std::fabs(samples.x(i) - x) <= step)) return std::nullopt;
    return samples.y(i);
}

}  // namespace

double pitchAt(double y, const SurfaceView& view) {
    const double bottom = bottomOf(view), top = topOf(view);
    const double at = top > bottom && std::isfinite(y) ? std::clamp((y - bottom) / (top - bottom), 0.0, 1.0)
                      : y > 0                          ? 1
                                                       : 0;
    return lowPitch * std::pow(highPitch / lowPitch, at);
}

double balanceAt(double x, const SurfaceView& view) {
    const double across = (x - view.x1) / (view.x2 - view.x1);
    return std::isfinite(across) ? std::clamp(2 * across - 1, -1.0, 1.0) : 0;
}

std::vector<KeyMark> keyMarks(const DrawRecord& record) {
    const KeyFeatures f = keyFeatures(record);
    std::vector<KeyMark> marks;
    const auto add = [&](const Number& x, const Number& y) { marks.push_back({x.value, y.value}); };
    // The points on the curve: a hyperbola's centre lies off it, a cubic's is its inflection.
    if (f.vertex) add(f.vertex->x, f.vertex->y);
    for (const Number& x : f.xIntercepts) add(x, Number::of(0));
    if (f.yIntercept) add(f.yIntercept->x, f.yIntercept->y);
    for (const Extremum& e : f.extrema)
        if (!e.atEnd) add(e.at.x, e.at.y);  // an end is heard where the tone stops
    for (const Point& p : f.inflections) add(p.x, p.y);
    // Only where the Draw has a point: the features are the function's, beyond the domain drawn too.
    const DrawSamples samples(record);
    const double step = families[record.family].step;
    std::erase_if(marks, [&](const KeyMark& m) {
        return !std::isfinite(m.x) || !std::isfinite(m.y) || !pointNear(samples, step, m.x);
    });
    std::ranges::sort(marks, {}, &KeyMark::x);
    return marks;
}

bool reachesMark(std::span<const KeyMark> marks, double from, double to, double within) {
    return std::ranges::any_of(marks, [&](const KeyMark& m) {
        const bool atTo = std::fabs(m.x - to) <= within, atFrom = std::fabs(m.x - from) <= within;
        const bool between = (m.x - from) * (m.x - to) < 0;
        return from == to ? atTo : (atTo || between) && !atFrom;
    });
}

Sound pointNote(double x, double y, const SurfaceView& view, bool mark) {
    const auto frames = static_cast<std::size_t>(noteSeconds * Sound::rate);
    Mix mix(frames);
    Voice voice;
    const double pitch = pitchAt(y, view), balance = balanceAt(x, view);
    for (std::size_t i = 0; i < frames; ++i)
        voice.add(mix, i, static_cast<double>(i) + fadeFrames < static_cast<double>(frames), pitch, balance, y < 0);
    if (mark) mix.addMark(0, balance);
    return mix.pcm();
}

Sound sweep(const DrawRecord& record, const SurfaceView& view) {
    const auto frames = static_cast<std::size_t>(sweepSeconds * Sound::rate);
    Mix mix(frames);
    Voice voice;
    const DrawSamples samples(record);
    const double step = families[record.family].step;
    const double bottom = bottomOf(view), top = topOf(view);
    const auto xOf = [&](std::size_t frame) {
        return view.x1 + (static_cast<double>(frame) + 0.5) / static_cast<double>(frames) * (view.x2 - view.x1);
    };
    double pitch = lowPitch;
    bool low = false;
    for (std::size_t i = 0; i < frames; ++i) {
        const double x = xOf(i);
        const std::optional<double> y = pointNear(samples, step, x);
        // The last frames let the tone fade out; as it fades it keeps its pitch.
        const bool on =
            y && *y >= bottom && *y <= top && static_cast<double>(i) + fadeFrames < static_cast<double>(frames);
        if (on) {
            pitch = pitchAt(*y, view);
            low = *y < 0;
        }
        voice.add(mix, i, on, pitch, balanceAt(x, view), low);
    }
    // One blip where key points lie closer than a blip lasts, as the vertex on an intercept.
    std::optional<std::size_t> last;
    for (const KeyMark& m : keyMarks(record)) {
        const double across = (m.x - view.x1) / (view.x2 - view.x1) * static_cast<double>(frames);
        if (!(across >= 0 && across < static_cast<double>(frames)) || m.y < bottom || m.y > top) continue;
        const auto at = static_cast<std::size_t>(across);
        if (last && (at > *last ? at - *last : *last - at) < markFrames) continue;
        mix.addMark(at, balanceAt(m.x, view));
        last = at;
    }
    return mix.pcm();
}

}  // namespace korvesta
