// Copying, saving and printing the default picture: the grid, the axes and the
// four curves of the window's first boxes, in the free drawing area of 599 by 576,
// saved and printed as drawn again from the scene.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "bench/qt_benchmarks.h"
#include "ui/features/features.h"
#include "ui/features/picture_actions.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

struct DefaultPicture {
    DefaultPicture() {
        addFeatures(window);
        window.show();
        for (const char* button : {"Command3", "Command4", "Command1", "Command5", "Command2", "Command9"})
            static_cast<QPushButton*>(window.control(button))->click();
        actions = window.findChild<PictureActions*>();
    }
    MainWindow window;
    PictureActions* actions = nullptr;
    QTemporaryDir folder;
};

// Built once, on the first benchmark that needs it, and gone before the application.
std::unique_ptr<DefaultPicture>& heldPicture() {
    static std::unique_ptr<DefaultPicture> picture;
    return picture;
}

DefaultPicture& defaultPicture() {
    std::unique_ptr<DefaultPicture>& picture = heldPicture();
    if (!picture) picture = std::make_unique<DefaultPicture>();
    return *picture;
}

// One pointer move over the free area: the readout's new text, placed and painted.
void BM_ReadoutFollowsPointer(benchmark::State& st) {
    DefaultPicture& picture = defaultPicture();
    Canvas& canvas = picture.window.canvas();
    auto* readout = picture.window.findChild<CoordinateReadout*>();
    int step = 0;
    for (auto _ : st) {
        ++step;
        const QPointF at(400 + step % 400, 100 + step % 300);
        QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
        readout->repaint();
    }
}
BENCHMARK(BM_ReadoutFollowsPointer)->Unit(benchmark::kMicrosecond);

void BM_Copy(benchmark::State& st) {
    PictureActions& actions = *defaultPicture().actions;
    for (auto _ : st) actions.copy();
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

// What a program that pastes the copy asks for: the picture as PNG.
void BM_CopyAsPng(benchmark::State& st) {
    const QImage picture = defaultPicture().actions->picture();
    for (auto _ : st) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(picture);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_CopyAsPng)->Unit(benchmark::kMillisecond);

// Saving in each type the save dialog offers: the picture drawn again, encoded, written.
void BM_Save(benchmark::State& st, const char* name, double scale) {
    DefaultPicture& picture = defaultPicture();
    const QString path = picture.folder.filePath(QString::fromLatin1(name));
    for (auto _ : st)
        if (PictureActions::savePicture(picture.actions->source(), path, scale)) st.SkipWithError("not saved");
    st.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK_CAPTURE(BM_Save, png, "picture.png", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, png2x, "picture.png", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, png4x, "picture.png", 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, jpeg, "picture.jpg", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, bmp, "picture.bmp", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, svg, "picture.svg", 1)->Unit(benchmark::kMillisecond);

// The picture alone, drawn again from the scene at the screen's resolution, without encoding.
void BM_RenderPicture(benchmark::State& st) {
    const PictureSource source = defaultPicture().actions->source();
    for (auto _ : st) benchmark::DoNotOptimize(renderImage(source, 1).constBits());
}
BENCHMARK(BM_RenderPicture)->Unit(benchmark::kMillisecond);

void BM_PrintToPdf(benchmark::State& st, bool white, bool trueScale) {
    DefaultPicture& picture = defaultPicture();
    const QString path = picture.folder.filePath(QStringLiteral("picture.pdf"));
    for (auto _ : st) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (PictureActions::printPicture(picture.actions->source(), printer, {white, trueScale}))
            st.SkipWithError("not printed");
    }
    st.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK_CAPTURE(BM_PrintToPdf, fitted, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintToPdf, whiteTrueScale, true, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) {
    // The held picture's window goes before the application that it needs.
    return korvesta::runBenchmarks(
        argc, argv, {.setUp = korvesta::configureApplication, .tearDown = [] { korvesta::heldPicture().reset(); }});
}
