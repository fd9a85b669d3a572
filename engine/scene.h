#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/error.h"
#include "platform/host.h"
#include "platform/surface.h"

namespace korvesta {

// An operation of a scene as what it draws, to keep a scene elsewhere and build it again.
struct SceneLine {
    float x1, y1, x2, y2;
    Color color;
};
struct SceneClear {};
struct SceneWidth {
    std::int16_t width;
};
struct SceneBack {
    Color color;
};
using SceneOperation = std::variant<SceneLine, SceneClear, SceneWidth, SceneBack, SurfaceView, DrawRecord, LinesRecord>;

// What has been drawn on the surface, in order, each operation with what it
// needs to draw itself again exactly: the views set, the lines drawn, the pen
// widths and back colours, the clears, each Draw as its record rather than its
// points, and each pass of the grid or the axes as its record rather than its
// lines. The picture is a view of the scene; an image
// of it is only its cache.
class Scene {
public:
    // Everything drawn since the last clear, drawn again on surface, after the
    // view, pen width and back colour in force at that clear. A stop set, from any
    // thread, ends it soon, between operations or inside a Draw.
    void replay(Surface& surface, const std::atomic<bool>* stop = nullptr) const;
    // The error that replay would raise, if any, found by drawing the scene again
    // on a surface that keeps nothing: a Draw or a pass whose record fails where
    // the Draw or pass it stands for never did, as a record of a file may. A view
    // fails as the surfaces' views fail, with too little width or height for
    // pixels of a surface up to maxSurfaceSide wide at the camera's largest zoom.
    [[nodiscard]] std::optional<Error> firstFailure() const;
    static constexpr double maxSurfaceSide = 65536 * 64.0;
    // What replay draws, as operations: the view, pen width and back colour in
    // force at the last clear, then everything since it.
    [[nodiscard]] std::vector<SceneOperation> operations() const;
    // The scene that keeps operations, in order, as if they had been drawn.
    [[nodiscard]] static Scene fromOperations(std::span<const SceneOperation> operations);
    // The samples of the Draws since the last clear: about what a replay costs.
    [[nodiscard]] std::uint64_t samples() const;

    void scale(double x1, double y1, double x2, double y2);
    void line(float x1, float y1, float x2, float y2, Color color);
    void cls();
    void setDrawWidth(std::int16_t width);
    void setBackColor(Color color);
    void drew(const DrawRecord& record);
    // The lines kept last are those that record draws: the record is kept in their place.
    void drewLines(const LinesRecord& record);

    // The scene without the Draws that which picks, by their place in draws()
    // and their record, as if they had never been drawn.
    [[nodiscard]] Scene withoutDraws(const std::function<bool(std::size_t index, const DrawRecord& draw)>& which) const;

    // The records of the Draws since the last clear, in order.
    [[nodiscard]] std::vector<DrawRecord> draws() const;
    // Those of them made in the view in force now, whose points lie where the
    // current view would put them.
    [[nodiscard]] std::vector<DrawRecord> drawsInView() const;

    // Operations kept, and the bytes they take. A size is also a mark to cut back to.
    [[nodiscard]] std::size_t size() const { return m_ops.size(); }
    [[nodiscard]] std::size_t bytes() const;
    // Whether anything that shows, or a view, was kept after mark: pen widths alone draw nothing.
    [[nodiscard]] bool changedSince(std::size_t mark) const;
    // The view each Draw of draws() was drawn in, in the same order; none where
    // no view had been set.
    [[nodiscard]] std::vector<std::optional<SurfaceView>> drawViews() const;

    // The operations after a mark, as truncate cuts them off.
    class Tail;
    // Cuts the scene back to its first mark operations and returns the rest. What
    // is kept next is kept as if the rest had never been.
    [[nodiscard]] Tail truncate(std::size_t mark);
    // Keeps a tail again after what the scene holds now, with the pen width and
    // view it had where it was cut, so that it draws as it drew there.
    void append(const Tail& tail);

private:
    struct Line {
        float x1, y1, x2, y2;
        Color color;
    };
    struct Cls {};
    struct Width {
        std::int16_t width;
    };
    struct Back {
        Color color;
    };
    struct View {
        std::uint32_t index;  // into m_views
    };
    struct Draw {
        std::uint32_t index;  // into m_draws
    };
    struct Lines {
        std::uint32_t index;  // into m_lines
    };
    struct Scale {
        double x1, y1, x2, y2;
        bool operator==(const Scale&) const = default;
    };
    using Op = std::variant<Line, Cls, Width, Back, View, Draw, Lines>;
    // What the operations of a View, a Draw and a Lines index.
    struct Records {
        std::span<const Scale> views;
        std::span<const DrawRecord> draws;
        std::span<const LinesRecord> lines;
    };

    // Hands each operation to target, a surface or a scene, each Draw to onDraw
    // and each Lines to onLines.
    template <class Target, class OnDraw, class OnLines>
    static void play(std::span<const Op> ops, const Records& records, Target& target, OnDraw onDraw, OnLines onLines);
    void keepLines(const LinesRecord& record);
    // What a clear leaves in force: the view, pen width and back colour set
    // before the last one.
    struct InForce {
        std::optional<Scale> view;
        std::int16_t width = 1;
        std::optional<Color> back;
    };
    [[nodiscard]] InForce inForceAtLastClear() const;

    std::vector<Op> m_ops;
    std::vector<Scale> m_views;
    std::vector<DrawRecord> m_draws;
    std::vector<LinesRecord> m_lines;
    std::size_t m_lastCls = 0;   // the index of the last clear in m_ops, or 0
    std::int16_t m_width = 1;    // the pen width and view in force, so that a
    std::ptrdiff_t m_view = -1;  // call that changes neither is not kept
};

class Scene::Tail {
public:
    [[nodiscard]] bool empty() const { return m_ops.empty(); }

private:
    friend class Scene;
    std::vector<Op> m_ops;  // a View, Draw or Lines indexes the tail's own records
    std::vector<Scale> m_views;
    std::vector<DrawRecord> m_draws;
    std::vector<LinesRecord> m_lines;
    std::int16_t m_width = 1;     // in force where the tail was cut
    std::optional<Scale> m_view;  // likewise, if one was set
};

// A surface that passes every call on to another and keeps it in a scene. The
// points of a Draw pass on but are not kept: the Draw's record, which the host
// is handed as the Draw ends, stands for them. The lines of a grid or axes pass
// are kept until the host is handed the pass's record, which then stands for them.
class RecordingSurface : public Surface {
public:
    RecordingSurface(Surface& target, Scene& scene) : m_target(target), m_scene(scene) {}

    void scale(double x1, double y1, double x2, double y2) override;
    void pset(float x, float y, Color color) override { m_target.pset(x, y, color); }
    void psetMany(std::span<const Point> points, Color color) override { m_target.psetMany(points, color); }
    [[nodiscard]] std::shared_ptr<const Thinning> thinning() const override { return m_target.thinning(); }
    void line(float x1, float y1, float x2, float y2, Color color) override;
    void cls() override;
    void setDrawWidth(std::int16_t width) override;
    void setBackColor(Color color) override;

private:
    Surface& m_target;
    Scene& m_scene;
};

}  // namespace korvesta
