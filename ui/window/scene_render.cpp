#include "ui/window/scene_render.h"

#include <QMetaObject>
#include <memory>
#include <optional>

namespace korvesta {

void SceneRender::render() {
    if (m_waits) return;
    m_waits = true;
    m_source.whenFree([this] {
        m_waits = false;
        const Scene& scene = m_source.scene();
        if (scene.samples() + scene.size() * samplesPerOperation <= m_hereUpTo) {
            std::optional<Error> failure;
            m_canvas.render(m_source.camera(), [&scene, &failure](Surface& surface) {
                try {
                    scene.replay(surface);
                } catch (const Error& error) {
                    failure = error;
                }
            });
            if (failure) m_source.failed(*failure);
            return;
        }
        // A copy of the scene, which the next operation does not touch; one that
        // draws before the copy is drawn again abandons it and renders anew. A
        // failure is told through the canvas, which outlives the drawing.
        auto copy = std::make_shared<const Scene>(scene);
        m_canvas.renderInBackground(m_source.camera(), [this, copy](Surface& surface, const std::atomic<bool>& stop) {
            try {
                copy->replay(surface, &stop);
            } catch (const Error& error) {
                QMetaObject::invokeMethod(
                    &m_canvas, [this, error] { m_source.failed(error); }, Qt::QueuedConnection);
            }
        });
    });
}

}  // namespace korvesta
