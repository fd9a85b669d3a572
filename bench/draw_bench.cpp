// Each Draw with the window's default boxes on the real Qt surface, beside the
// plain loop that draws the same picture and the chain of additions of its x;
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

#include "bench/qt_benchmarks.h"
#include "engine/operations.h"
#include "engine/scene.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/qt/canvas.h"
#include "tests/engine/plain_draw.h"
#include "tests/engine/recording_platform.h"

namespace korvesta {
namespace {

// A box and the text it holds for a benchmark.
struct BoxText {
    TextBox box;
    const char* text;
};

void runDraw(benchmark::State& st, Operation draw, double step, TextBox startBox = TextBox::N,
             TextBox endBox = TextBox::M, std::initializer_list<BoxText> texts = {}, Camera camera = {}) {
    Canvas canvas{QSize(896, 576)};
    canvas.render(camera, [](Surface&) {});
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

// The plain scalar loop of a Draw on the default view, the same picture as the
// Draw's (tests/engine/plain_draw.h says how): what the engine's structure costs.
// Like the Draw on its canvas, it draws again over the picture it drew, in a
// buffer made once: making and clearing an image is no part of a Draw.
template <class Formula>
void runLimit(benchmark::State& st, double step, Formula formula, bool pole = false) {
    volatile double startVolatile = -5, endVolatile = 5, poleVolatile = 0;
    const double poleAt = poleVolatile;
    plain::Buffer buffer{plain::defaultMapping()};
    for (auto _ : st) {
        plain::draw(buffer, startVolatile, endVolatile, step, pole ? &poleAt : nullptr, formula, 0xFF000000u);
        benchmark::DoNotOptimize(buffer.pixels.data());
    }
}

// The chain of dependent additions that makes a Draw's x from -5 to 5, alone: the
// time a Draw that waited for each x would take at least.
void runChain(benchmark::State& st, double step) {
    volatile double startVolatile = -5, endVolatile = 5;
    for (auto _ : st) {
        const double end = endVolatile;
        double x = startVolatile;
        while (!(x > end)) x = x + step;
        benchmark::DoNotOptimize(x);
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

void BM_LimitPower(benchmark::State& st) { runLimit(st, 0.0001, plain::power({one, zero})); }
void BM_LimitRational(benchmark::State& st) { runLimit(st, 0.00007, plain::rational({one, zero}), true); }
void BM_LimitModulus(benchmark::State& st) { runLimit(st, 0.0001, plain::modulus({one, zero})); }
void BM_LimitPolynomial(benchmark::State& st) { runLimit(st, 0.0001, plain::polynomial({one, zero})); }
void BM_ChainPower(benchmark::State& st) { runChain(st, 0.0001); }
void BM_ChainRational(benchmark::State& st) { runChain(st, 0.00007); }
void BM_ChainModulus(benchmark::State& st) { runChain(st, 0.0001); }
void BM_ChainPolynomial(benchmark::State& st) { runChain(st, 0.0001); }

// Ten million samples of the power curve with most of them on the canvas:
// y = x² / 1000 over -500..500 under a camera that shows x from -550 to 550 and y
// from about -100 to 630, every sample mapped, most falling on the dot before.
void BM_OnScreenWideDraw(benchmark::State& st) {
    const double zoom = 15.0 / 1100;  // the view's 15 units across become 1100
    // x = -550 at the left edge, y = -100 at the bottom edge (the view maps -10..5, 5..-5).
    const Camera camera{zoom, QPointF(-(-550 + 10) * 896 / 15.0 * zoom, 576 - (-100 - 5) * 576 / -10.0 * zoom)};
    runDraw(st, drawPowerCurve, 0.0001, N, M, {{N, "-500"}, {M, "500"}, {s, "0.001"}}, camera);
}
// Sixty million samples of the power curve, the longest default-step Draw that
// the benchmarks take.
void BM_LongDraw(benchmark::State& st) { runDraw(st, drawPowerCurve, 0.0001, N, M, {{N, "-3000"}, {M, "3000"}}); }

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
BENCHMARK(BM_ChainPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainRational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainModulus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnScreenWideDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LongDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WideDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WideDrawRational)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WideDrawModulus)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WideDrawPolynomial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WideDrawFractionalPower)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WideDrawFractionalPolynomial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderDefaultScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) { return korvesta::runBenchmarks(argc, argv); }
