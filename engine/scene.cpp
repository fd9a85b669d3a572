#include "engine/scene.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/operations.h"

namespace korvesta {

namespace {

// The index of the last operation of kind T before end.
template <class T, class Ops>
std::optional<std::size_t> lastBefore(const Ops& ops, std::size_t end) {
    // The test comes before the decrement, so the unsigned index doesn't wrap and end == 0 gives
    // nullopt. end may be at most ops.size().
    for (std::size_t i = end; i-- > 0;)
        if (std::holds_alternative<T>(ops[i])) return i;
    return std::nullopt;
}

}  // namespace

// Target needs no common base, just the five methods called here: a Surface, an OperationList and
// a Scene all serve. The indexes in ops must belong to the lists in records, which is why a Tail
// is played with its own lists.
template <class Target, class OnDraw, class OnLines>
void Scene::play(std::span<const Op> ops, const Records& records, Target& target, OnDraw onDraw, OnLines onLines) {
    for (const Op& op : ops) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, Line>) target.line(o.x1, o.y1, o.x2, o.y2, o.color);
                if constexpr (std::is_same_v<T, Cls>) target.cls();
                if constexpr (std::is_same_v<T, Width>) target.setDrawWidth(o.width);
                if constexpr (std::is_same_v<T, Back>) target.setBackColor(o.color);
                if constexpr (std::is_same_v<T, View>) {
                    const Scale& s = records.views[o.index];
                    target.scale(s.x1, s.y1, s.x2, s.y2);
                }
                if constexpr (std::is_same_v<T, Draw>) onDraw(records.draws[o.index]);
                if constexpr (std::is_same_v<T, Lines>) onLines(records.lines[o.index]);
            },
            op);
    }
}

// Walks from the very first operation, across earlier clears too, because a setting outlives a
// clear; the last one of each kind wins. With m_lastCls at 0 nothing is walked and the defaults of
// InForce come back.
Scene::InForce Scene::inForceAtLastClear() const {
    InForce in;
    for (std::size_t i = 0; i < m_lastCls; ++i) {
        if (const auto* v = std::get_if<View>(&m_ops[i])) in.view = m_views[v->index];
        if (const auto* w = std::get_if<Width>(&m_ops[i])) in.width = w->width;
        if (const auto* b = std::get_if<Back>(&m_ops[i])) in.back = b->color;
    }
    return in;
}

void Scene::replay(Surface& surface, const std::atomic<bool>* stop) const {
    const InForce in = inForceAtLastClear();
    if (in.view) surface.scale(in.view->x1, in.view->y1, in.view->x2, in.view->y2);
    surface.setDrawWidth(in.width);
    if (in.back) surface.setBackColor(*in.back);
    // One operation at a time, so that stop is looked at between any two; replayDraw gets the flag
    // as well, to end within a long Draw.
    for (const Op& op : std::span(m_ops).subspan(m_lastCls)) {
        if (stop && stop->load(std::memory_order_relaxed)) return;
        play(
            std::span(&op, 1), {m_views, m_draws, m_lines}, surface,
            [&](const DrawRecord& record) { replayDraw(record, surface, stop); },
            [&](const LinesRecord& record) { replayLines(record, surface); });
    }
}

namespace {

// Keeps nothing, and fails where a surface of up to Scene::maxSurfaceSide pixels
// a side fails: on a view whose pixel would have no size or an infinite one.
class Nowhere : public Surface {
public:
    void scale(double x1, double y1, double x2, double y2) override {
        const auto side = [](double from, double to) {
            const double perPixel = (to - from) / Scene::maxSurfaceSide;
            return std::isfinite(from) && std::isfinite(perPixel) && std::fabs(perPixel) >= DBL_MIN;
        };
        if (!side(x1, x2) || !side(y1, y2))
            throw Error::platform(PlatformFault::viewWithoutArea, "the view has no width or no height");
    }
    void pset(float, float, Color) override {}
    void line(float, float, float, float, Color) override {}
    void cls() override {}
    void setDrawWidth(std::int16_t) override {}
    void setBackColor(Color) override {}
};

}  // namespace

std::optional<Error> Scene::firstFailure() const {
    Nowhere nowhere;
    try {
        replay(nowhere);
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

namespace {

// Takes what a scene plays as the operations that stand for it.
struct OperationList {
    // The same vector that the callbacks in Scene::operations append to, so records and plain
    // operations come out in the order they were made.
    std::vector<SceneOperation>& out;
    void line(float x1, float y1, float x2, float y2, Color color) {
        out.emplace_back(SceneLine{x1, y1, x2, y2, color});
    }
    void cls() { out.emplace_back(SceneClear{}); }
    void setDrawWidth(std::int16_t width) { out.emplace_back(SceneWidth{width}); }
    void setBackColor(Color color) { out.emplace_back(SceneBack{color}); }
    void scale(double x1, double y1, double x2, double y2) { out.emplace_back(SurfaceView{x1, y1, x2, y2}); }
};

}  // namespace

std::vector<SceneOperation> Scene::operations() const {
    std::vector<SceneOperation> out;
    const InForce in = inForceAtLastClear();
    if (in.view) out.emplace_back(SurfaceView{in.view->x1, in.view->y1, in.view->x2, in.view->y2});
    // Width 1 is what truncate, too, takes to be in force where no Width was kept, so it needs no
    // operation.
    if (in.width != 1) out.emplace_back(SceneWidth{in.width});
    if (in.back) out.emplace_back(SceneBack{*in.back});
    OperationList list{out};
    play(
        std::span(m_ops).subspan(m_lastCls), {m_views, m_draws, m_lines}, list,
        [&](const DrawRecord& record) { out.emplace_back(record); },
        [&](const LinesRecord& record) { out.emplace_back(record); });
    return out;
}

// Goes through the recording methods, which build the indexes and m_lastCls afresh and drop what
// changes nothing, such as a repeated view or a Draw without samples.
Scene Scene::fromOperations(std::span<const SceneOperation> operations) {
    Scene scene;
    for (const SceneOperation& operation : operations) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, SceneLine>) scene.line(o.x1, o.y1, o.x2, o.y2, o.color);
                if constexpr (std::is_same_v<T, SceneClear>) scene.cls();
                if constexpr (std::is_same_v<T, SceneWidth>) scene.setDrawWidth(o.width);
                if constexpr (std::is_same_v<T, SceneBack>) scene.setBackColor(o.color);
                if constexpr (std::is_same_v<T, SurfaceView>) scene.scale(o.x1, o.y1, o.x2, o.y2);
                if constexpr (std::is_same_v<T, DrawRecord>) scene.drew(o);
                if constexpr (std::is_same_v<T, LinesRecord>) scene.keepLines(o);
            },
            operation);
    }
    return scene;
}

Scene Scene::withoutDraws(const std::function<bool(std::size_t index, const DrawRecord& draw)>& which) const {
    std::vector<SceneOperation> kept = operations();
    std::size_t index = 0;
    std::erase_if(kept, [&](const SceneOperation& operation) {
        const auto* draw = std::get_if<DrawRecord>(&operation);
        return draw && which(index++, *draw);
    });
    return fromOperations(kept);
}

std::uint64_t Scene::samples() const {
    std::uint64_t n = 0;
    for (std::size_t i = m_lastCls; i < m_ops.size(); ++i)
        if (const auto* d = std::get_if<Draw>(&m_ops[i])) n += m_draws[d->index].samples;
    return n;
}

// A view equal to the one in force adds nothing. Going from A to B and back to A keeps three
// entries, as only the current view is compared, so views have to be matched by value and not by
// index.
void Scene::scale(double x1, double y1, double x2, double y2) {
    const Scale s{x1, y1, x2, y2};
    if (m_view >= 0 && m_views[static_cast<std::size_t>(m_view)] == s) return;
    // The size before push_back is the index of the new entry, so this has to come first.
    m_view = static_cast<std::ptrdiff_t>(m_views.size());
    m_views.push_back(s);
    m_ops.push_back(View{static_cast<std::uint32_t>(m_view)});
}

void Scene::line(float x1, float y1, float x2, float y2, Color color) { m_ops.push_back(Line{x1, y1, x2, y2, color}); }

void Scene::cls() {
    // Taken before the push, so that it is the index of the Cls itself and a replay from there
    // begins with the clear. m_view and m_width are left alone: a setting repeated after the clear
    // is not recorded again, and inForceAtLastClear has to find it.
    m_lastCls = m_ops.size();
    m_ops.push_back(Cls{});
}

void Scene::setDrawWidth(std::int16_t width) {
    if (width == m_width) return;
    m_width = width;
    m_ops.push_back(Width{width});
}

void Scene::setBackColor(Color color) { m_ops.push_back(Back{color}); }

void Scene::drew(const DrawRecord& record) {
    if (record.samples == 0) return;  // nothing to draw again
    m_ops.push_back(Draw{static_cast<std::uint32_t>(m_draws.size())});
    m_draws.push_back(record);
}

namespace {

// Takes the lines drawn on it, and nothing else.
class LineTaker : public Surface {
public:
    void scale(double, double, double, double) override {}
    void pset(float, float, Color) override {}
    void line(float x1, float y1, float x2, float y2, Color color) override {
        lines.push_back({x1, y1, x2, y2, color});
    }
    void cls() override {}
    void setDrawWidth(std::int16_t) override {}
    void setBackColor(Color) override {}

    struct Taken {
        float x1, y1, x2, y2;
        Color color;
    };
    std::vector<Taken> lines;
};

}  // namespace

// Replaces the separate lines just recorded by the one record that draws them. The record is
// replayed into a LineTaker and its n lines are compared with the last n operations; with 10
// operations and n = 3, those at 7 to 9 go and one Lines takes place 7. On any mismatch, a NaN
// coordinate included, the lines stay and the record is not kept.
void Scene::drewLines(const LinesRecord& record) {
    LineTaker taker;
    replayLines(record, taker);
    // Only lines that the record draws again exactly give way to it.
    const std::size_t n = taker.lines.size();
    // Keeps the match from reaching back past the last clear, and the subtraction for first from
    // wrapping below zero.
    if (n == 0 || n > m_ops.size() - m_lastCls) return;
    const std::size_t first = m_ops.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const auto* kept = std::get_if<Line>(&m_ops[first + i]);
        const LineTaker::Taken& t = taker.lines[i];
        if (!kept || kept->x1 != t.x1 || kept->y1 != t.y1 || kept->x2 != t.x2 || kept->y2 != t.y2 ||
            kept->color != t.color)
            return;
    }
    // Only Line operations go here; they have no entry in the other lists, so the remaining
    // indexes still hold.
    m_ops.resize(first);
    keepLines(record);
}

// Takes the record without looking for its separate lines. fromOperations and append need this:
// their operations hold the record in place of the lines, and drewLines, not finding them, would
// drop it.
void Scene::keepLines(const LinesRecord& record) {
    m_ops.push_back(Lines{static_cast<std::uint32_t>(m_lines.size())});
    m_lines.push_back(record);
}

std::vector<DrawRecord> Scene::draws() const {
    std::vector<DrawRecord> records;
    for (std::size_t i = m_lastCls; i < m_ops.size(); ++i)
        if (const auto* d = std::get_if<Draw>(&m_ops[i])) records.push_back(m_draws[d->index]);
    return records;
}

// The view to match is known only after the walk, so each Draw is first paired with the view it
// was made in. With draws d0 in view A, d1 in B and d2 in A again, the result is d0 and d2. A Draw
// made before any view matches only if none was set up to the end.
std::vector<DrawRecord> Scene::drawsInView() const {
    std::optional<Scale> view;
    if (const std::optional<std::size_t> before = lastBefore<View>(m_ops, m_lastCls))
        view = m_views[std::get<View>(m_ops[*before]).index];
    std::vector<std::pair<std::optional<Scale>, std::size_t>> made;  // each Draw with its view
    for (std::size_t i = m_lastCls; i < m_ops.size(); ++i) {
        if (const auto* v = std::get_if<View>(&m_ops[i])) view = m_views[v->index];
        if (const auto* d = std::get_if<Draw>(&m_ops[i])) made.emplace_back(view, d->index);
    }
    std::vector<DrawRecord> records;
    for (const auto& [in, index] : made)
        if (in == view) records.push_back(m_draws[index]);
    return records;
}

// Runs parallel to draws(): entry i is the view of its record i, or nullopt where no view had been
// set by then.
std::vector<std::optional<SurfaceView>> Scene::drawViews() const {
    std::optional<SurfaceView> view;
    const auto viewOf = [this](const View& v) {
        const Scale& s = m_views[v.index];
        return SurfaceView{s.x1, s.y1, s.x2, s.y2};
    };
    for (std::size_t i = 0; i < m_lastCls; ++i)
        if (const auto* v = std::get_if<View>(&m_ops[i])) view = viewOf(*v);
    std::vector<std::optional<SurfaceView>> views;
    for (std::size_t i = m_lastCls; i < m_ops.size(); ++i) {
        if (const auto* v = std::get_if<View>(&m_ops[i])) view = viewOf(*v);
        if (std::holds_alternative<Draw>(m_ops[i])) views.push_back(view);
    }
    return views;
}

// Counts reserved capacity, not just the elements in use; memory that a record might itself hold
// elsewhere is not included.
std::size_t Scene::bytes() const {
    return m_ops.capacity() * sizeof(Op) + m_views.capacity() * sizeof(Scale) +
           m_draws.capacity() * sizeof(DrawRecord) + m_lines.capacity() * sizeof(LinesRecord);
}

// A Width alone draws nothing, so it doesn't count as a change. A mark at or past the end gives
// false.
bool Scene::changedSince(std::size_t mark) const {
    for (std::size_t i = mark; i < m_ops.size(); ++i)
        if (!std::holds_alternative<Width>(m_ops[i])) return true;
    return false;
}

// Cuts the scene at mark and returns the rest with indexes that start again at 0. For View 0, Draw
// 0, Draw 1, View 1, Draw 2 and mark 3, one view and two draws stay, and the tail holds View 0 and
// Draw 0 with lists of one entry each.
Scene::Tail Scene::truncate(std::size_t mark) {
    mark = std::min(mark, m_ops.size());
    // Each view and Draw was kept with its operation, so those of the tail are the last ones.
    const std::optional<std::size_t> view = lastBefore<View>(m_ops, mark), draw = lastBefore<Draw>(m_ops, mark),
                                     lines = lastBefore<Lines>(m_ops, mark), width = lastBefore<Width>(m_ops, mark),
                                     cls = lastBefore<Cls>(m_ops, mark);
    const std::size_t views = view ? std::get<View>(m_ops[*view]).index + 1 : 0;
    const std::size_t draws = draw ? std::get<Draw>(m_ops[*draw]).index + 1 : 0;
    const std::size_t passes = lines ? std::get<Lines>(m_ops[*lines]).index + 1 : 0;
    Tail tail;
    // The width and view in force at the cut travel with the tail, as its own operations record
    // only later changes.
    tail.m_width = width ? std::get<Width>(m_ops[*width]).width : std::int16_t{1};
    if (view) tail.m_view = m_views[views - 1];
    tail.m_ops.assign(m_ops.begin() + static_cast<std::ptrdiff_t>(mark), m_ops.end());
    for (Op& op : tail.m_ops) {
        if (auto* v = std::get_if<View>(&op)) v->index -= static_cast<std::uint32_t>(views);
        if (auto* d = std::get_if<Draw>(&op)) d->index -= static_cast<std::uint32_t>(draws);
        if (auto* l = std::get_if<Lines>(&op)) l->index -= static_cast<std::uint32_t>(passes);
    }
    tail.m_views.assign(m_views.begin() + static_cast<std::ptrdiff_t>(views), m_views.end());
    tail.m_draws.assign(m_draws.begin() + static_cast<std::ptrdiff_t>(draws), m_draws.end());
    tail.m_lines.assign(m_lines.begin() + static_cast<std::ptrdiff_t>(passes), m_lines.end());
    // Shrinks only after the tail has copied its share, since these calls destroy the elements
    // past the cut.
    m_ops.resize(mark);
    m_views.resize(views);
    m_draws.resize(draws);
    m_lines.resize(passes);
    // The state that setDrawWidth and scale compare with must go back to the cut as well;
    // otherwise they would skip a setting whose operation has just been removed.
    m_width = tail.m_width;
    m_view = view ? static_cast<std::ptrdiff_t>(views) - 1 : -1;
    m_lastCls = cls.value_or(0);
    return tail;
}

// Restores the width and view the tail began with, then records its operations anew, so they get
// indexes of this scene and a clear among them moves m_lastCls. The tail is left unchanged.
void Scene::append(const Tail& tail) {
    setDrawWidth(tail.m_width);
    if (tail.m_view) scale(tail.m_view->x1, tail.m_view->y1, tail.m_view->x2, tail.m_view->y2);
    play(
        tail.m_ops, {tail.m_views, tail.m_draws, tail.m_lines}, *this,
        [this](const DrawRecord& record) { drew(record); }, [this](const LinesRecord& record) { keepLines(record); });
}

void RecordingSurface::scale(double x1, double y1, double x2, double y2) {
    m_target.scale(x1, y1, x2, y2);  // a view the surface refuses is not kept
    m_scene.scale(x1, y1, x2, y2);
}

// The surface comes first here too: if its call throws, the scene keeps no line that was not
// drawn.
void RecordingSurface::line(float x1, float y1, float x2, float y2, Color color) {
    m_target.line(x1, y1, x2, y2, color);
    m_scene.line(x1, y1, x2, y2, color);
}

void RecordingSurface::cls() {
    m_target.cls();
    m_scene.cls();
}

// The surface gets each call, while the scene keeps only those that change the width.
void RecordingSurface::setDrawWidth(std::int16_t width) {
    m_target.setDrawWidth(width);
    m_scene.setDrawWidth(width);
}

void RecordingSurface::setBackColor(Color color) {
    m_target.setBackColor(color);
    m_scene.setBackColor(color);
}

}  // namespace korvesta
