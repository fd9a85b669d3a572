// Each Draw with the window's default boxes on the real Qt surface, beside a
// baseline that does only the bare arithmetic and pixel work of the same samples.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/operations.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/qt/canvas.h"
#include "tests/engine/recording_platform.h"

namespace korvesta {
namespace {

// Resident memory in kilobytes, from the kernel's own accounting.
long residentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/statm", "r");
    if (!status) return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(status, "%ld %ld", &pages, &resident);
    std::fclose(status);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void runDraw(benchmark::State& st, Operation draw, double step, const char* domainStart = nullptr,
             const char* domainEnd = nullptr) {
    Canvas canvas;
    canvas.resize(896, 576);
    test::RecordingPlatform controls;  // the window's first texts, read once per Draw
    if (domainStart) {
        controls.setText(TextBox::N, domainStart);
        controls.setText(TextBox::M, domainEnd);
    }
    Platform platform{canvas, controls, controls};
    PlotState state;
    initPlotState(state, platform);
    const double start = std::stod(controls.text(TextBox::N)), end = std::stod(controls.text(TextBox::M));
    const long residentBefore = residentKilobytes();
    double samples = 0;
    for (auto _ : st) {
        draw(state, platform);
        benchmark::DoNotOptimize(canvas.image().constBits());
        samples += std::floor((end - start) / step) + 1;
    }
    st.counters["ns_per_sample"] =
        benchmark::Counter(samples * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["rss_growth_kB"] = static_cast<double>(residentKilobytes() - residentBefore);
}

// The bare work: the formula on run-time coefficients, x advanced by the same
// repeated addition, a 3 by 3 dot written straight into an image.
template <class Formula>
void runBaseline(benchmark::State& st, double step, Formula formula) {
    QImage image(896, 576, QImage::Format_RGB32);
    image.fill(Qt::white);
    volatile double startVolatile = -5, endVolatile = 5;
    const double left = -10, top = 5, perColumn = 15.0 / 896, perRow = -10.0 / 576;
    const QRgb black = qRgb(0, 0, 0);
    for (auto _ : st) {
        const double end = endVolatile;
        for (double x = startVolatile; !(x > end); x += step) {
            const double y = formula(x);
            const double cx = (static_cast<float>(x) - left) / perColumn;
            const double cy = (static_cast<float>(y) - top) / perRow;
            if (!(cx > 1 && cx < 894 && cy > 1 && cy < 574)) continue;
            const int px = static_cast<int>(cx), py = static_cast<int>(cy);
            for (int j = py - 1; j <= py + 1; ++j) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(j));
                line[px - 1] = line[px] = line[px + 1] = black;
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Coefficients the compiler cannot fold.
volatile double one = 1, zero = 0, two = 2, three = 3;

void BM_DrawPower(benchmark::State& st) { runDraw(st, drawPowerCurve, 0.0001); }
void BM_DrawRational(benchmark::State& st) { runDraw(st, drawRationalCurve, 0.00007); }
void BM_DrawModulus(benchmark::State& st) { runDraw(st, drawModulusCurve, 0.0001); }
void BM_DrawPolynomial(benchmark::State& st) { runDraw(st, drawPolynomialCurve, 0.0001); }
// Ten million samples of the power curve.
void BM_WideDraw(benchmark::State& st) { runDraw(st, drawPowerCurve, 0.0001, "-500", "500"); }

void BM_BaselinePower(benchmark::State& st) {
    const double s = one, a = one, bb = zero, r = two, cc = zero;
    runBaseline(st, 0.0001, [=](double x) { return cc + s * std::pow(a * x - bb, r); });
}
void BM_BaselineRational(benchmark::State& st) {
    const double a1 = one, a2 = zero, a3 = zero;
    runBaseline(st, 0.00007, [=](double x) { return a3 + a1 / (x - a2); });
}
void BM_BaselineModulus(benchmark::State& st) {
    const double d1 = one, d2 = one, d3 = zero, d4 = zero;
    runBaseline(st, 0.0001, [=](double x) { return d4 + d1 * std::fabs(d2 * x - d3); });
}
void BM_BaselinePolynomial(benchmark::State& st) {
    const double b1 = one, b2 = one, b3 = one, b4 = one, b5 = two, b6 = three;
    runBaseline(st, 0.0001, [=](double x) { return b4 * std::pow(x, b6) + ((b1 + b2 * x) + b3 * std::pow(x, b5)); });
}

BENCHMARK(BM_DrawPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselinePower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselinePolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideDraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
