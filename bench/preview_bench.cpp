// The preview of the curve being edited: one repaint of the overlay for each
// family at the window's first boxes and the default domain, in the free drawing
// area of 599 by 576, and the sampling alone. One frame at 60 Hz is 16 ms; the
// preview is to take at most half of it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string_view>

#include "bench/qt_benchmarks.h"
#include "engine/preview.h"
#include "ui/features/features.h"
#include "ui/teaching/curve_preview.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

struct Window {
    Window() {
        addFeatures(window);
        window.show();
        window.activateWindow();
        preview = window.findChild<CurvePreview*>();
    }
    // Gives the focus to a box of the family and waits until the preview follows.
    void focus(FamilyId family) {
        QWidget* box =
            window.control(textBoxes[static_cast<std::size_t>(familyOf(family).coefficients.front().box)].name);
        box->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 100 && preview->family() != &familyOf(family); ++i) QApplication::processEvents();
    }
    MainWindow window;
    CurvePreview* preview = nullptr;
};

Window& window() {
    static Window w;
    return w;
}

// The overlay painted as a repaint paints it: the curve's lines, dashed and
// smoothed, and its line of words, onto an image of the free area.
void BM_PreviewRender(benchmark::State& st) {
    Window& w = window();
    const auto family = static_cast<FamilyId>(st.range(0));
    w.focus(family);
    if (w.preview->family() != &familyOf(family)) {
        st.SkipWithError("the preview did not follow the focus");
        return;
    }
    QImage image(w.window.freeArea().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        w.preview->paintOn(painter);
    }
    st.SetLabel(std::string(familyOf(family).name));
}
BENCHMARK(BM_PreviewRender)->DenseRange(0, familyCount - 1)->Unit(benchmark::kMillisecond);

// The sampling alone, two samples per column of the free area.
void BM_PreviewSampling(benchmark::State& st) {
    const auto family = static_cast<FamilyId>(st.range(0));
    BoxValues values{};
    for (const TextBoxRow& row : textBoxes)
        values[static_cast<std::size_t>(row.box)] = std::stod(std::string(row.firstText));
    const PreviewSpan span{-5, 5, 2 * 599, -15, 15};
    for (auto _ : st) benchmark::DoNotOptimize(previewCurve(family, values, span));
}
BENCHMARK(BM_PreviewSampling)->DenseRange(0, familyCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) {
    return korvesta::runBenchmarks(argc, argv, {.setUp = korvesta::configureApplication});
}
