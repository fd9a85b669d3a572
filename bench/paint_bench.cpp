// The canvas painted over a window's back-buffer, a premultiplied ARGB image of
// its size as on X, at 896x576, 1920x1080 and 3800x2100: its opaque image
// copied, beside the same picture kept transparent where the back colour shows
// and blended over a fill of the back colour. The picture: a grid of lines, two
// axes and a parabola of dots; both give the same pixels, which is checked
// before they are timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/qt_benchmarks.h"
#include "platform/qt/canvas.h"

namespace korvesta {
namespace {

constexpr Color black = 0x000000, grey = 0xC0C0C0, blue = 0xFF0000;

void drawPicture(Canvas& canvas) {
    canvas.scale(-10, 5, 5, -5);
    canvas.cls();
    for (int x = -10; x <= 5; ++x) canvas.line(static_cast<float>(x), 5, static_cast<float>(x), -5, grey);
    for (int y = -5; y <= 5; ++y) canvas.line(-10, static_cast<float>(y), 5, static_cast<float>(y), grey);
    canvas.setDrawWidth(3);
    canvas.line(-10, 0, 5, 0, black);
    canvas.line(0, 5, 0, -5, black);
    std::vector<Surface::Point> parabola;
    for (int i = 0; i <= 100000; ++i) {
        const float x = -10 + static_cast<float>(i) * 15e-5f;
        parabola.push_back({x, x * x / 4 - 4});
    }
    canvas.psetMany(parabola, blue);
}

struct Painted {
    explicit Painted(QSize size) : copied(QSize(896, 576)), blended(QSize(896, 576)) {
        for (Canvas* canvas : {&copied, &blended}) {
            canvas->resize(size);
            canvas->show();
            drawPicture(*canvas);
        }
        // A back colour that a figure has makes the image transparent where the
        // back colour shows; the white one shows the same picture again.
        blended.setBackColor(blue);
        blended.setBackColor(0xFFFFFF);
        QApplication::processEvents();
    }
    Canvas copied, blended;
};

// As the window paints it over its back-buffer: the canvas covers itself.
void paint(QWidget& canvas, QImage& target) { canvas.render(&target, QPoint(), QRegion(), QWidget::RenderFlags()); }

void BM_PaintCanvas(benchmark::State& st, bool copy) {
    const QSize size(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    Painted painted(size);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    paint(painted.copied, target);
    const QImage copied = target.copy();
    paint(painted.blended, target);
    if (copied != target) st.SkipWithError("the two paint other pixels");
    Canvas& canvas = copy ? painted.copied : painted.blended;
    for (auto _ : st) {
        paint(canvas, target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK_CAPTURE(BM_PaintCanvas, blend, false)
    ->Args({896, 576})
    ->Args({1920, 1080})
    ->Args({3800, 2100})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintCanvas, copy, true)
    ->Args({896, 576})
    ->Args({1920, 1080})
    ->Args({3800, 2100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) { return korvesta::runBenchmarks(argc, argv); }
