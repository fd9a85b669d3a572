// Error messages shown one after another, each closed as soon as it is up: the
// time per message, and what the resident memory does over many of them. The
// runs follow one another on one window, each from where the one before left
// it: the first message pays for what is loaded once, and the growth per message
// of the later runs says whether the memory levels off.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "bench/qt_benchmarks.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

struct FailingDraw {
    FailingDraw() {
        window.show();
        static_cast<QLineEdit*>(window.control("N"))->setText(QStringLiteral("س"));  // not a number
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) message->accept();
        });
        closer.start(0);
    }
    // One Draw that fails on the text of its start box, and its message.
    void once() {
        static_cast<QPushButton*>(window.control("Command1"))->click();
        if (window.lastError() != ErrorKind::conversion) std::abort();
    }
    MainWindow window;
    QTimer closer;
};

// Shared by the runs, which follow one another; gone before the application is.
std::unique_ptr<FailingDraw> failingDraw;

void BM_ErrorMessages(benchmark::State& st) {
    if (!failingDraw) failingDraw = std::make_unique<FailingDraw>();
    FailingDraw& draw = *failingDraw;
    const auto count = static_cast<int>(st.range(0));
    const double before = residentKilobytes();
    for (auto _ : st)
        for (int i = 0; i < count; ++i) draw.once();
    const double after = residentKilobytes();
    st.counters["rss_MB"] = after / 1024;
    st.counters["growth_KB_per_message"] = (after - before) / count;
    st.SetItemsProcessed(st.iterations() * count);
}
BENCHMARK(BM_ErrorMessages)->Arg(1)->Arg(1000)->Arg(5000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

// Offscreen unless told: QT_QPA_PLATFORM=xcb measures the messages on an X server.
int main(int argc, char** argv) {
    return korvesta::runBenchmarks(
        argc, argv, {.setUp = korvesta::configureApplication, .tearDown = [] { korvesta::failingDraw.reset(); }});
}
