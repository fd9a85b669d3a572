// The memory of the scene: 10,000 operations after a clear, and the bytes the
// scene takes for them, in all and for each operation on average.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/operations.h"
#include "engine/scene.h"
#include "tests/engine/recording_platform.h"

namespace korvesta {
namespace {

// A surface that draws nothing: the scene is the same whatever it draws on.
class NoSurface : public Surface {
public:
    void scale(double, double, double, double) override {}
    void pset(float, float, Color) override {}
    void line(float, float, float, float, Color) override {}
    void cls() override {}
    void setDrawWidth(std::int16_t) override {}
    void setBackColor(Color) override {}
};

constexpr int operationCount = 10000;

// Runs the operations in turn, operationCount in all, after a clear, and reports
// the bytes the scene takes for them.
void runScene(benchmark::State& st, const std::vector<Operation>& operations) {
    std::size_t grown = 0, total = 0;
    for (auto _ : st) {
        NoSurface target;
        Scene scene;
        RecordingSurface surface(target, scene);
        test::RecordingPlatform controls;
        controls.scene = &scene;
        // A Draw is kept as its record whatever its domain: a short one keeps the benchmark short.
        for (TextBox end : {TextBox::M, TextBox::m1, TextBox::m2, TextBox::m4}) controls.setText(end, "-4.99");
        Platform platform{surface, controls, controls};
        PlotState state;
        initPlotState(state, platform);
        clearDrawing(state, platform);
        const std::size_t atClear = scene.bytes();
        for (int i = 0; i < operationCount; ++i)
            operations[static_cast<std::size_t>(i) % operations.size()](state, platform);
        grown = scene.bytes() - atClear;
        total = scene.bytes();
        benchmark::DoNotOptimize(scene);
    }
    st.counters["bytes_per_operation"] = static_cast<double>(grown) / operationCount;
    st.counters["scene_MB"] = static_cast<double>(total) / (1024.0 * 1024.0);
}

// Grid presses alone: each draws the grid, or draws it and paints it over.
void BM_SceneOfGridPresses(benchmark::State& st) { runScene(st, {toggleGrid}); }
// Draws alone, the four families in turn.
void BM_SceneOfDraws(benchmark::State& st) {
    runScene(st, {drawPowerCurve, drawRationalCurve, drawModulusCurve, drawPolynomialCurve});
}
// Grid presses and Draws in turn.
void BM_SceneOfGridPressesAndDraws(benchmark::State& st) {
    runScene(st, {toggleGrid, drawPowerCurve, toggleGrid, drawRationalCurve, toggleGrid, drawModulusCurve, toggleGrid,
                  drawPolynomialCurve});
}
// Every operation of the panel in turn: grid, axes, Draws and colours.
void BM_SceneOfEveryOperation(benchmark::State& st) {
    runScene(st, {toggleGrid, toggleAxes, drawPowerCurve, cyclePowerColor, drawRationalCurve, cycleGridColor,
                  drawModulusCurve, cycleBackColor, drawPolynomialCurve, toggleAxes});
}

BENCHMARK(BM_SceneOfGridPresses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneOfDraws)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneOfGridPressesAndDraws)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneOfEveryOperation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

BENCHMARK_MAIN();
