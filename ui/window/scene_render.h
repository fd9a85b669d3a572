#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/scene.h"
#include "platform/error.h"
#include "platform/qt/canvas.h"

namespace korvesta {

// Draws a scene again on a canvas, once whatever runs now has ended: at once
// for a small scene, on another thread for a large one, the window going on
// meanwhile. Renders asked for while one waits are the one render.
class SceneRender {
public:
    // A scene that takes more samples than this to draw again, counting each
    // operation as samplesPerOperation, is drawn again on another thread; a
    // smaller one is drawn at once, in some 30 ms at most (BM_RenderDefaultScene
    // draws 400,000 samples again in 6 ms). Tests may lower it.
    static constexpr std::uint64_t hereUpTo = 2'000'000;
    static constexpr std::uint64_t samplesPerOperation = 1000;

    struct Source {
        std::function<const Scene&()> scene;                  // as it is when the render runs
        std::function<Camera()> camera;                       // the same
        std::function<void(std::function<void()>)> whenFree;  // runs a command once nothing runs
        std::function<void(const Error&)> failed;             // a record failed where it had not before
    };
    SceneRender(Canvas& canvas, Source source) : m_canvas(canvas), m_source(std::move(source)) {}

    void render();
    void setHereUpTo(std::uint64_t samples) { m_hereUpTo = samples; }

private:
    Canvas& m_canvas;
    Source m_source;
    bool m_waits = false;  // a render waits for the running operation
    std::uint64_t m_hereUpTo = hereUpTo;
};

}  // namespace korvesta
