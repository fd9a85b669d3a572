/*
 * Moves entries between two stacks, m_done and m_undone, each entry holding its cut-off part of
 * the scene only while undone.
 */
#include "engine/undo_history.h"

#include <utility>

namespace korvesta {

void UndoHistory::add(std::size_t mark, Restore before, Restore after) {
    m_undone.clear();
    m_done.push_back({mark, std::move(before), std::move(after), {}});
    if (m_done.size() > depth) m_done.pop_front();
}

void UndoHistory::undo() {
    if (m_done.empty()) return;
    Entry entry = std::move(m_done.back());
    m_done.pop_back();
    // Cut before the restore and the render, which then draws the shortened scene.
    entry.tail = m_scene.truncate(entry.mark);
    entry.before();
    if (!entry.tail.empty()) m_render();
    m_undone.push_back(std::move(entry));
}

void UndoHistory::redo() {
    if (m_undone.empty()) return;
    Entry entry = std::move(m_undone.back());
    m_undone.pop_back();
    // Only operations that changed nothing ran since the undo: the tail goes on from here.
    entry.mark = m_scene.size();
    m_scene.append(entry.tail);
    entry.after();
    if (!entry.tail.empty()) m_render();
    // The scene holds these operations again; the next undo cuts a new tail.
    entry.tail = {};
    m_done.push_back(std::move(entry));
}

}  // namespace korvesta
