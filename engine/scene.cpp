#include "engine/scene.h"

#include <optional>
#include <type_traits>

#include "engine/operations.h"

namespace korvesta {

void Scene::replay(Surface& surface) const {
    // What a clear leaves in force, from the operations before the last one.
    std::optional<Scale> view;
    std::int16_t width = 1;
    std::optional<Color> back;
    for (std::size_t i = 0; i < m_lastCls; ++i) {
        if (const auto* v = std::get_if<View>(&m_ops[i])) view = m_views[v->index];
        if (const auto* w = std::get_if<Width>(&m_ops[i])) width = w->width;
        if (const auto* b = std::get_if<Back>(&m_ops[i])) back = b->color;
    }
    if (view) surface.scale(view->x1, view->y1, view->x2, view->y2);
    surface.setDrawWidth(width);
    if (back) surface.setBackColor(*back);
    for (std::size_t i = m_lastCls; i < m_ops.size(); ++i) {
        std::visit(
            [&](const auto& op) {
                using T = std::decay_t<decltype(op)>;
                if constexpr (std::is_same_v<T, Line>) surface.line(op.x1, op.y1, op.x2, op.y2, op.color);
                if constexpr (std::is_same_v<T, Cls>) surface.cls();
                if constexpr (std::is_same_v<T, Width>) surface.setDrawWidth(op.width);
                if constexpr (std::is_same_v<T, Back>) surface.setBackColor(op.color);
                if constexpr (std::is_same_v<T, View>) {
                    const Scale& s = m_views[op.index];
                    surface.scale(s.x1, s.y1, s.x2, s.y2);
                }
                if constexpr (std::is_same_v<T, Draw>) replayDraw(m_draws[op.index], surface);
            },
            m_ops[i]);
    }
}

void Scene::scale(double x1, double y1, double x2, double y2) {
    const Scale s{x1, y1, x2, y2};
    if (m_view >= 0 && m_views[static_cast<std::size_t>(m_view)] == s) return;
    m_view = static_cast<std::ptrdiff_t>(m_views.size());
    m_views.push_back(s);
    m_ops.push_back(View{static_cast<std::uint32_t>(m_view)});
}

void Scene::line(float x1, float y1, float x2, float y2, Color color) { m_ops.push_back(Line{x1, y1, x2, y2, color}); }

void Scene::cls() {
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

std::vector<DrawRecord> Scene::draws() const {
    std::vector<DrawRecord> records;
    for (std::size_t i = m_lastCls; i < m_ops.size(); ++i)
        if (const auto* d = std::get_if<Draw>(&m_ops[i])) records.push_back(m_draws[d->index]);
    return records;
}

std::size_t Scene::bytes() const {
    return m_ops.capacity() * sizeof(Op) + m_views.capacity() * sizeof(Scale) + m_draws.capacity() * sizeof(DrawRecord);
}

void RecordingSurface::scale(double x1, double y1, double x2, double y2) {
    m_target.scale(x1, y1, x2, y2);  // a view the surface refuses is not kept
    m_scene.scale(x1, y1, x2, y2);
}

void RecordingSurface::line(float x1, float y1, float x2, float y2, Color color) {
    m_target.line(x1, y1, x2, y2, color);
    m_scene.line(x1, y1, x2, y2, color);
}

void RecordingSurface::cls() {
    m_target.cls();
    m_scene.cls();
}

void RecordingSurface::setDrawWidth(std::int16_t width) {
    m_target.setDrawWidth(width);
    m_scene.setDrawWidth(width);
}

void RecordingSurface::setBackColor(Color color) {
    m_target.setBackColor(color);
    m_scene.setBackColor(color);
}

}  // namespace korvesta
