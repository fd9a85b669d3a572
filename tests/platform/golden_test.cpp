// The default pictures, pixel for pixel: each default Draw, the grid and the axes,
// drawn by the engine on the real canvas at the window's size and compared, as the
// widget shows them, with checksums taken from the program before any speed work.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <vector>

#include "engine/operations.h"
#include "platform/qt/canvas.h"
#include "tests/engine/recording_platform.h"

namespace korvesta {
namespace {

struct Picture {
    std::uint64_t checksum;  // FNV-1a over the 0xRRGGBB values, row by row
    int drawn;               // pixels that differ from the white background
};

// The widget as it paints itself, 896 by 576 logical pixels.
Picture shown(Canvas& canvas) {
    const QImage image = canvas.grab(QRect(0, 0, 896, 576)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(896, 576));
    Picture p{0xcbf29ce484222325u, 0};
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t rgb = line[x] & 0xFFFFFFu;
            for (int shift = 0; shift < 32; shift += 8) {
                p.checksum ^= (rgb >> shift) & 0xFFu;
                p.checksum *= 0x100000001b3u;
            }
            p.drawn += rgb != 0xFFFFFFu;
        }
    }
    return p;
}

struct Golden {
    const char* name;
    std::vector<Operation> operations;  // run in order after the start-up
    Picture expected;
};

class GoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, PictureIsUnchanged) {
    Canvas canvas{QSize(896, 576)};    // the designed client area
    test::RecordingPlatform controls;  // the window's first texts
    Platform platform{canvas, controls, controls};
    PlotState state;
    initPlotState(state, platform);
    for (Operation operation : GetParam().operations) operation(state, platform);
    const Picture p = shown(canvas);
    EXPECT_EQ(p.drawn, GetParam().expected.drawn);
    EXPECT_EQ(p.checksum, GetParam().expected.checksum) << std::hex << "0x" << p.checksum;
}

// The combined picture gives every figure its own colour, so that a dot of one
// family misplaced over another shows.
INSTANTIATE_TEST_SUITE_P(DefaultBoxes, GoldenTest,
                         ::testing::Values(Golden{"power", {drawPowerCurve}, {0x1733e89972ee648cu, 2527}},
                                           Golden{"rational", {drawRationalCurve}, {0x379112a619fe9f4cu, 3381}},
                                           Golden{"modulus", {drawModulusCurve}, {0x9d257f07bddff00cu, 3495}},
                                           Golden{"polynomial", {drawPolynomialCurve}, {0x3158f5ba68c58bcu, 2291}},
                                           Golden{"grid", {toggleGrid}, {0x582cb0947eefbf05u, 11640}},
                                           Golden{"axes", {toggleAxes}, {0xb582dd911a5afc75u, 3516}},
                                           Golden{"combined",
                                                  {toggleGrid, cycleGridColor, toggleAxes, cyclePowerColor,
                                                   cyclePowerColor, drawPowerCurve, cycleRationalColor,
                                                   cycleRationalColor, cycleRationalColor, cycleRationalColor,
                                                   drawRationalCurve, cycleModulusColor, cycleModulusColor,
                                                   drawModulusCurve, cyclePolynomialColor, drawPolynomialCurve},
                                                  {0xaa9a1279934eb455u, 25042}}),
                         [](const ::testing::TestParamInfo<Golden>& info) { return info.param.name; });

}  // namespace
}  // namespace korvesta
