#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/host.h"
#include "platform/surface.h"

namespace korvesta {

// A curve made audible, for students who cannot see it: a tone whose pitch
// follows y up the view and whose balance follows x across it, a reedier tone
// below the x axis, a short high blip at each key point, silence where the Draw
// has no point in the view.

// Sound as 16-bit PCM, two channels interleaved, left first.
struct Sound {
    static constexpr int rate = 44100;  // frames a second
    static constexpr int channels = 2;
    std::vector<std::int16_t> samples;

    [[nodiscard]] std::size_t frames() const { return samples.size() / channels; }
};

inline constexpr double lowPitch = 220, highPitch = 880;  // Hz, at the bottom and the top of the view
inline constexpr double markPitch = 3520;                 // Hz, the blip's, above every harmonic of the tone
inline constexpr double noteSeconds = 0.12;               // the note of one point
inline constexpr double sweepSeconds = 3;                 // the whole view, left to right

// The pitch of y in view, in Hz: from lowPitch at the view's lower edge to
// highPitch at its upper edge, each step of y the same musical interval; beyond
// the edges the edge's.
[[nodiscard]] double pitchAt(double y, const SurfaceView& view);
// The balance of x in view: -1 at its left edge (left channel only), +1 at its
// right edge; beyond the edges the edge's.
[[nodiscard]] double balanceAt(double x, const SurfaceView& view);

// A key point on a curve: the vertex, an intercept, an extremum short of the
// domain's ends, an inflection, as engine/key_features.h finds them, where the
// Draw reached.
struct KeyMark {
    double x, y;
};
// The key points of the curve of record, by x.
[[nodiscard]] std::vector<KeyMark> keyMarks(const DrawRecord& record);
// Whether a move along the curve from x from to x to reaches a key point: one
// lies between them, or within within of to but not of from; where from equals
// to, one lies within within of it.
[[nodiscard]] bool reachesMark(std::span<const KeyMark> marks, double from, double to, double within);

// The note of the point (x, y) in view, noteSeconds long, with the blip at its
// start where mark.
[[nodiscard]] Sound pointNote(double x, double y, const SurfaceView& view, bool mark);
// The curve of record across view from its left edge to its right in
// sweepSeconds: at each moment the tone of the Draw's sample nearest the x of
// that moment, silent where no sample lies within a step of it, where the sample
// has no value or lies above or below the view; and the blip as it passes each
// key point in the view.
[[nodiscard]] Sound sweep(const DrawRecord& record, const SurfaceView& view);

}  // namespace korvesta
