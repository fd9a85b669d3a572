#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace korvesta {

// How a benchmark program holds its application: on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another (or on the display, where it measures a
// real window), what to do once the application stands, and what to let go
// before it ends.
struct BenchmarkApplication {
    bool offscreen = true;
    std::function<void()> setUp{};
    std::function<void()> tearDown{};
};

// Runs the benchmarks the command line names inside a QApplication.
inline int runBenchmarks(int argc, char** argv, const BenchmarkApplication& how = {}) {
    if (how.offscreen && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (how.setUp) how.setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (how.tearDown) how.tearDown();
    benchmark::Shutdown();
    return 0;
}

}  // namespace korvesta
