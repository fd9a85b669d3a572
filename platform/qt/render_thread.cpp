#include "platform/qt/render_thread.h"

#include <utility>

namespace korvesta {

RenderThread::RenderThread() : m_thread([this](std::stop_token stop) { run(std::move(stop)); }) {}

RenderThread::~RenderThread() {
    m_thread.request_stop();
    m_thread.join();
}

void RenderThread::post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_next = std::move(job);
    }
    m_wake.notify_one();
}

void RenderThread::run(std::stop_token stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return static_cast<bool>(m_next); })) return;
            job = std::exchange(m_next, nullptr);
        }
        // A job that fails ends alone: the thread goes on with the next.
        try {
            job();
        } catch (...) {
        }
    }
}

}  // namespace korvesta
