// The window while a large scene is drawn again: a Draw of 60 million samples
// under the grid and the axes, zoomed by the wheel again and again. Wheel events
// come from another thread at a steady pace, as a hand gives them; the latency of
// one is the time from its posting until the window starts handling it. Drawn
// again on another thread, as the window does it, beside the same scene drawn
// again at once on the window's own thread; and the resident memory over 1,000 zooms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/qt_benchmarks.h"
#include "ui/features/features.h"
#include "ui/window/camera_control.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

using Clock = std::chrono::steady_clock;

// Notes when each wheel event reaches the canvas, before anything else handles it.
class Arrivals : public QObject {
public:
    std::vector<Clock::time_point> times;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) times.push_back(Clock::now());
        return false;
    }
};

// The window with the grid, the axes and the power curve over -3000 to 3000 in
// steps of 0.0001: 60 million samples.
struct LargeScene {
    LargeScene() {
        addFeatures(window);
        window.show();
        static_cast<QLineEdit*>(window.control("N"))->setText("-3000");
        static_cast<QLineEdit*>(window.control("M"))->setText("3000");
        for (const char* button : {"Command3", "Command4", "Command1"})
            static_cast<QPushButton*>(window.control(button))->click();
        window.canvas().installEventFilter(&arrivals);  // last, so first to hear
    }
    // Until the picture under the last camera shows.
    void settle() {
        QApplication::processEvents();
        while (window.canvas().rendering()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    MainWindow window;
    Arrivals arrivals;
};

LargeScene& largeScene() {
    static LargeScene scene;  // built once, on the first benchmark that needs it
    return scene;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Sixteen notches of the wheel, one each 25 ms, in and out in turn, at a point
// of the free area; drawn again on another thread (background) or at once.
void BM_InputLatencyWhileZooming(benchmark::State& st, bool background) {
    LargeScene& scene = largeScene();
    Canvas& canvas = scene.window.canvas();
    scene.window.setRenderHereUpTo(background ? MainWindow::renderHereUpTo : UINT64_MAX);
    constexpr int notches = 16;
    constexpr auto pace = std::chrono::milliseconds(25);
    std::vector<double> latencies, worst;
    for (auto _ : st) {
        scene.arrivals.times.clear();
        std::vector<Clock::time_point> posted(notches);
        std::thread hand([&] {
            const Clock::time_point start = Clock::now();
            for (int i = 0; i < notches; ++i) {
                std::this_thread::sleep_until(start + i * pace);
                const QPointF at(600, 300);
                posted[static_cast<std::size_t>(i)] = Clock::now();
                QApplication::postEvent(&canvas, new QWheelEvent(at, at, {}, {0, i % 2 == 0 ? 120 : -120}, Qt::NoButton,
                                                                 Qt::NoModifier, Qt::NoScrollPhase, false));
            }
        });
        while (scene.arrivals.times.size() < notches) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        hand.join();
        scene.settle();
        double longest = 0;
        for (int i = 0; i < notches; ++i) {
            const std::chrono::duration<double, std::milli> late =
                scene.arrivals.times[static_cast<std::size_t>(i)] - posted[static_cast<std::size_t>(i)];
            latencies.push_back(late.count());
            longest = std::max(longest, late.count());
        }
        worst.push_back(longest);
    }
    scene.window.setRenderHereUpTo(MainWindow::renderHereUpTo);
    st.counters["latency_median_ms"] = median(latencies);
    st.counters["latency_max_ms"] = *std::max_element(worst.begin(), worst.end());
}
BENCHMARK_CAPTURE(BM_InputLatencyWhileZooming, background, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_InputLatencyWhileZooming, atOnce, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// 1,000 zooms of the wheel's step, in and out in turn, each handled as it comes
// and each stopping the drawing under way; the resident memory after the first
// 100 and after all of them, once the last picture shows.
void BM_ResidentMemoryOverZooms(benchmark::State& st) {
    LargeScene& scene = largeScene();
    CameraControl& camera = scene.window.camera();
    long after100 = 0, after1000 = 0;
    for (auto _ : st) {
        for (int i = 0; i < 1000; ++i) {
            camera.zoomBy(i % 2 == 0 ? CameraControl::wheelStep : 1 / CameraControl::wheelStep, QPointF(600, 300));
            QApplication::processEvents();
            if (i == 99) {
                scene.settle();
                after100 = residentKilobytes();
            }
        }
        scene.settle();
        after1000 = residentKilobytes();
    }
    st.counters["rss_after_100_MB"] = static_cast<double>(after100) / 1024;
    st.counters["rss_after_1000_MB"] = static_cast<double>(after1000) / 1024;
    st.counters["growth_kB"] = static_cast<double>(after1000 - after100);
}
BENCHMARK(BM_ResidentMemoryOverZooms)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) {
    return korvesta::runBenchmarks(argc, argv, {.setUp = korvesta::configureApplication});
}
