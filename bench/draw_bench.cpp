// Each Draw with the window's default boxes on the real Qt surface, beside the
// plain loop that does only the arithmetic, checks and pixel work of its samples;
// and the picture of all of them drawn again from the scene under a new camera.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/operations.h"
#include "engine/scene.h"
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

// A box and the text it holds for a benchmark.
struct BoxText {
    TextBox box;
    const char* text;
};

void runDraw(benchmark::State& st, Operation draw, double step, TextBox startBox = TextBox::N,
             TextBox endBox = TextBox::M, std::initializer_list<BoxText> texts = {}) {
    Canvas canvas{QSize(896, 576)};
    test::RecordingPlatform controls;  // the window's first texts, read once per Draw
    for (const BoxText& t : texts) controls.setText(t.box, t.text);
    Platform platform{canvas, controls, controls};
    PlotState state;
    initPlotState(state, platform);
    const double start = std::stod(controls.text(startBox)), end = std::stod(controls.text(endBox));
    const long residentBefore = residentKilobytes();
    double samples = 0;
    for (auto _ : st) {
        draw(state, platform);
        benchmark::DoNotOptimize(&canvas);
        samples += std::floor((end - start) / step) + 1;
    }
    st.counters["ns_per_sample"] =
        benchmark::Counter(samples * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["rss_growth_kB"] = static_cast<double>(residentKilobytes() - residentBefore);
}

// The plain work of a Draw, the limit of what the engine can reach: the same x
// sequence by repeated addition, coefficients held at run time, every result
// checked for finiteness, whole exponents by multiplication, and a 3 by 3 dot
// written into a plain 896 by 576 buffer, mapped and clipped as the canvas maps.
struct PlainBuffer {
    static constexpr int width = 896, height = 576;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height, 0xFFFFFFFFu);

    void dot(float x, float y, std::uint32_t color) {
        constexpr double left = -10, top = 5, perColumn = 15.0 / width, perRow = -10.0 / height;
        const double cx = (x - left) / perColumn, cy = (y - top) / perRow;
        if (!(cx > -3 && cx < width + 3 && cy > -3 && cy < height + 3)) return;
        const int x0 = std::max(static_cast<int>(std::floor(cx)) - 1, 0);
        const int y0 = std::max(static_cast<int>(std::floor(cy)) - 1, 0);
        const int x1 = std::min(static_cast<int>(std::floor(cx)) + 2, width);
        const int y1 = std::min(static_cast<int>(std::floor(cy)) + 2, height);
        for (int j = y0; j < y1; ++j) std::fill(&pixels[j * width + x0], &pixels[j * width + x1], color);
    }
};

double finite(double v) {
    if (!std::isfinite(v)) [[unlikely]]
        throw std::runtime_error("not finite");
    return v;
}

template <class Formula>
void runLimit(benchmark::State& st, double step, Formula formula) {
    PlainBuffer buffer;
    volatile double startVolatile = -5, endVolatile = 5;
    for (auto _ : st) {
        const double end = endVolatile;
        for (double x = startVolatile; !(x > end); x = finite(x + step))
            buffer.dot(static_cast<float>(x), static_cast<float>(formula(x)), 0xFF000000u);
        benchmark::DoNotOptimize(buffer.pixels.data());
    }
}

// Coefficients the compiler cannot fold.
volatile double one = 1, zero = 0;

using enum TextBox;
void BM_DrawPower(benchmark::State& st) { runDraw(st, drawPowerCurve, 0.0001); }
void BM_DrawRational(benchmark::State& st) { runDraw(st, drawRationalCurve, 0.00007, n1, m1); }
void BM_DrawModulus(benchmark::State& st) { runDraw(st, drawModulusCurve, 0.0001, n2, m2); }
void BM_DrawPolynomial(benchmark::State& st) { runDraw(st, drawPolynomialCurve, 0.0001, n4, m4); }
// Ten million samples of the power curve.
void BM_WideDraw(benchmark::State& st) { runDraw(st, drawPowerCurve, 0.0001, N, M, {{N, "-500"}, {M, "500"}}); }
// Wide Draws of each family, most samples outside the view as in every domain
// too long to draw; fractional exponents take the library's power for each
// sample, the slowest a Draw can be. The longest Draw allowed is set from these.
void BM_WideDrawRational(benchmark::State& st) {
    runDraw(st, drawRationalCurve, 0.00007, n1, m1, {{n1, "-500"}, {m1, "500"}});
}
void BM_WideDrawModulus(benchmark::State& st) {
    runDraw(st, drawModulusCurve, 0.0001, n2, m2, {{n2, "-500"}, {m2, "500"}});
}
void BM_WideDrawPolynomial(benchmark::State& st) {
    runDraw(st, drawPolynomialCurve, 0.0001, n4, m4, {{n4, "-500"}, {m4, "500"}});
}
void BM_WideDrawFractionalPower(benchmark::State& st) {
    runDraw(st, drawPowerCurve, 0.0001, N, M, {{N, "0"}, {M, "1000"}, {r, "2.5"}});
}
void BM_WideDrawFractionalPolynomial(benchmark::State& st) {
    runDraw(st, drawPolynomialCurve, 0.0001, n4, m4, {{n4, "0"}, {m4, "1000"}, {b5, "2.5"}, {b6, "3.5"}});
}

void BM_LimitPower(benchmark::State& st) {
    const double s = one, a = one, bb = zero, cc = zero;
    runLimit(st, 0.0001, [=](double x) {
        const double t = finite(finite(a * x) - bb);
        return finite(cc + finite(s * finite(t * t)));
    });
}
void BM_LimitRational(benchmark::State& st) {
    const double a1 = one, a2 = zero, a3 = zero;
    runLimit(st, 0.00007, [=](double x) { return finite(a3 + finite(a1 / finite(x - a2))); });
}
void BM_LimitModulus(benchmark::State& st) {
    const double d1 = one, d2 = one, d3 = zero, d4 = zero;
    runLimit(st, 0.0001, [=](double x) { return finite(d4 + finite(d1 * std::fabs(finite(finite(d2 * x) - d3)))); });
}
void BM_LimitPolynomial(benchmark::State& st) {
    const double b1 = one, b2 = one, b3 = one, b4 = one;
    runLimit(st, 0.0001, [=](double x) {
        const double square = finite(x * x), cube = finite(square * x);
        const double u = finite(finite(b1 + finite(b2 * x)) + finite(b3 * square));
        return finite(finite(b4 * cube) + u);
    });
}

// The scene of the grid, the axes and the four default Draws drawn again on a
// canvas of 1280 by 1024, the designed view fitted into its free part as the
// window fits it (1.64 times), each time under a camera zoomed otherwise than the last.
void BM_RenderDefaultScene(benchmark::State& st) {
    Canvas canvas{QSize(896, 576)};
    canvas.resize(1280, 1024);
    Scene scene;
    RecordingSurface surface(canvas, scene);
    test::RecordingPlatform controls;
    controls.scene = &scene;
    Platform platform{surface, controls, controls};
    PlotState state;
    initPlotState(state, platform);
    for (Operation operation :
         {toggleGrid, toggleAxes, drawPowerCurve, drawRationalCurve, drawModulusCurve, drawPolynomialCurve})
        operation(state, platform);
    const double fit = std::min((1280.0 - 297) / 599, 1024.0 / 576);
    const std::array<Camera, 2> cameras{{{fit, QPointF(297 - 297 * fit, 0)}, {fit * 1.25, QPointF(-200, -100)}}};
    std::size_t next = 0;
    for (auto _ : st) {
        canvas.render(cameras[next], [&scene](Surface& s) { scene.replay(s); });
        next = 1 - next;
        benchmark::DoNotOptimize(&canvas);
    }
    st.counters["scene_bytes"] = static_cast<double>(scene.bytes());
}

BENCHMARK(BM_DrawPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideDrawRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideDrawModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideDrawPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideDrawFractionalPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideDrawFractionalPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDefaultScene)->Unit(benchmark::kMillisecond);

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
