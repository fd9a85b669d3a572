// The resident memory of the real window through a resize: at its designed size
// with the grid, the axes and the default parabola drawn, at 3800x2100, and back
// at its designed size, once the picture under each size shows. It needs an X
// server large enough for the large size: bench/resize_memory.sh gives it one.
// Read from the kernel's accounting, VmRSS of /proc/self/status, which counts the
// window's shared back-buffer as well.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>
#include <cstring>

#include "bench/qt_benchmarks.h"
#include "ui/features/features.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

struct Resident {
    long total, anonymous, shared;
};
Resident resident() { return {statusKilobytes("VmRSS"), statusKilobytes("RssAnon"), statusKilobytes("RssShmem")}; }
double megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024; }

struct Drawn {
    Drawn() {
        addFeatures(window);
        window.show();
        for (const char* button : {"Command3", "Command4", "Command1"})
            static_cast<QPushButton*>(window.control(button))->click();
    }
    MainWindow window;
};

// Resizes the window and waits until the canvas has the size, the picture under
// it is drawn and painted to the window, and a moment more for the X server.
void resizeTo(MainWindow& window, QSize size) {
    window.resize(size);
    QElapsedTimer waited;
    waited.start();
    while ((window.canvas().size() != size || window.canvas().rendering()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    window.repaint();
    while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Each repetition resizes once more; kept_MB is what stays resident over what
// the window took before it was first enlarged.
void BM_ResidentMemoryThroughResize(benchmark::State& st) {
    static Drawn drawn;  // built once, kept for the repetitions; never destroyed after the application
    MainWindow& window = drawn.window;
    const QSize designed = window.size();
    static const Resident first = [&] {
        resizeTo(window, designed);
        return resident();
    }();
    Resident large{}, after{};
    for (auto _ : st) {
        resizeTo(window, QSize(3800, 2100));
        large = resident();
        resizeTo(window, designed);
        after = resident();
    }
    st.counters["rss_before_MB"] = megabytes(first.total);
    st.counters["rss_large_MB"] = megabytes(large.total);
    st.counters["rss_after_MB"] = megabytes(after.total);
    st.counters["kept_MB"] = megabytes(after.total - first.total);
    st.counters["kept_heap_MB"] = megabytes(after.anonymous - first.anonymous);
    st.counters["kept_shared_MB"] = megabytes(after.shared - first.shared);
}
BENCHMARK(BM_ResidentMemoryThroughResize)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) {
    // On the display it is given; the window of the benchmark is static, so there is no teardown after the
    // application.
    return korvesta::runBenchmarks(argc, argv,
                                   {.offscreen = false, .setUp = korvesta::configureApplication, .tearDown = [] {
                                        benchmark::Shutdown();
                                        std::fflush(stdout);
                                        std::_Exit(0);
                                    }});
}
