#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene.h"

namespace korvesta {

// The operations that can be undone, oldest first, and those undone that can be
// redone. Undo cuts the scene back to where it stood before the operation and
// puts the rest back as it was then; redo keeps the part cut off again and puts
// back what followed the operation.
class UndoHistory {
public:
    // Puts back what an operation changed beside the scene: the state record, the
    // captions and faces of the buttons, and whatever else the owner keeps.
    using Restore = std::function<void()>;

    // render draws the picture again from the scene; it runs after the restore.
    UndoHistory(Scene& scene, std::function<void()> render) : m_scene(scene), m_render(std::move(render)) {}

    // An operation changed something: mark is the scene's size before it; before
    // and after put back the rest of what was there before it and after it.
    // Forgets what was undone, and beyond depth operations the oldest.
    void add(std::size_t mark, Restore before, Restore after);
    // Each does nothing when there is nothing to undo or redo.
    void undo();
    void redo();
    [[nodiscard]] bool canUndo() const { return !m_done.empty(); }
    [[nodiscard]] bool canRedo() const { return !m_undone.empty(); }
    // Forgets everything, for a scene put in place of the one it kept.
    void clear() {
        m_done.clear();
        m_undone.clear();
    }
    [[nodiscard]] std::size_t undoable() const { return m_done.size(); }
    // Takes the steps of other, whose scene is a copy of this one's, in place of its own.
    void takeSteps(UndoHistory& other) {
        m_done = std::move(other.m_done);
        m_undone = std::move(other.m_undone);
        other.clear();
    }

    // The operations that can be undone, at most.
    static constexpr std::size_t depth = 1000;

private:
    struct Entry {
        std::size_t mark;
        Restore before, after;
        Scene::Tail tail;  // what the undo cut off, while it is undone
    };

    Scene& m_scene;
    std::function<void()> m_render;
    std::deque<Entry> m_done;
    std::vector<Entry> m_undone;  // the next to redo last
};

}  // namespace korvesta
