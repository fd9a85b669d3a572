#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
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

// A field of /proc/self/status in kilobytes, from the kernel's own accounting:
// VmRSS, the resident memory, or of its parts RssAnon (the heap and other
// private memory) and RssShmem (shared memory); 0 where it cannot be read.
inline long statusKilobytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    long kilobytes = 0;
    char line[256];
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':' &&
            std::sscanf(line + length + 1, "%ld", &kilobytes) == 1)
            break;
    std::fclose(status);
    return kilobytes;
}

// The resident memory of this process, in kilobytes.
inline long residentKilobytes() { return statusKilobytes("VmRSS"); }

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
