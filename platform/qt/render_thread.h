#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace korvesta {

// A thread that runs jobs one at a time, only the latest given: a job given while
// another waits takes its place. A job that should end early is told so by its
// own means, such as a stop flag it reads.
class RenderThread {
public:
    RenderThread();
    // Waits for the job running, if any, to end; one still waiting never runs.
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    void post(std::function<void()> job);

private:
    void run(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::function<void()> m_next;  // guarded by m_mutex
    std::jthread m_thread;         // last: it starts once the rest is in place
};

}  // namespace korvesta
