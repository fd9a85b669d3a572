// The picture drawn again from the scene is the picture drawn, pixel for pixel,
// on the canvas and through a painter on an image.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "engine/operations.h"
#include "engine/scene.h"
#include "platform/qt/canvas.h"
#include "platform/qt/painter_surface.h"
#include "tests/engine/recording_platform.h"

namespace korvesta {
namespace {

using enum TextBox;

struct Case {
    const char* name;
    std::vector<std::pair<TextBox, const char*>> texts;  // set before the operations
    std::vector<Operation> operations;                   // each may end with an error
    std::uint64_t stopAfter = UINT64_MAX;                // progress reports a Draw goes on after
};

class SceneTest : public ::testing::TestWithParam<Case> {};

TEST_P(SceneTest, DrawnAgainFromTheSceneThePictureIsTheSame) {
    const Case& c = GetParam();
    Canvas live{QSize(896, 576)};
    Scene scene;
    RecordingSurface surface(live, scene);
    test::RecordingPlatform controls;
    controls.scene = &scene;
    controls.stopAfter = c.stopAfter;
    for (const auto& [box, text] : c.texts) controls.setText(box, text);
    Platform platform{surface, controls, controls};
    PlotState state;
    initPlotState(state, platform);
    int errors = 0;
    for (Operation operation : c.operations) {
        try {
            operation(state, platform);
        } catch (const Error&) {
            ++errors;
        }
    }
    Canvas again{QSize(896, 576)};
    scene.replay(again);
    EXPECT_EQ(again.image(), live.image());
    EXPECT_EQ(again.backColor(), live.backColor());
    QImage painted(896, 576, QImage::Format_RGB32);
    {
        QPainter painter(&painted);
        const QRectF area(0, 0, 896, 576);
        PainterSurface surface(painter, QSize(896, 576), area, area, 1, {live.backColor(), live.backColor()});
        scene.replay(surface);
    }
    EXPECT_EQ(painted, live.image());
    const QImage shown = live.image();
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) drawn += shown.pixel(x, y) != live.backColor();
    EXPECT_GT(drawn, 0);
    // A Draw is kept as its record, never as its points.
    EXPECT_LT(scene.bytes(), 64u * 1024u) << scene.size() << " operations";
    if (c.stopAfter != UINT64_MAX || std::string(c.name).starts_with("error")) {
        EXPECT_GT(errors, 0);
    }
}

const Operation power = drawPowerCurve, rational = drawRationalCurve, modulus = drawModulusCurve,
                polynomial = drawPolynomialCurve;

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneTest,
    ::testing::Values(
        Case{"everything",
             {},
             {toggleGrid, cycleGridColor, toggleAxes, cyclePowerColor, power, cycleRationalColor, rational,
              cycleModulusColor, modulus, cyclePolynomialColor, polynomial}},
        Case{"background",
             {},
             {toggleGrid, power, cycleBackColor, cycleBackColor, toggleGrid, toggleGrid, modulus, cycleBackColor,
              toggleAxes, toggleAxes, rational}},
        Case{"erased", {}, {power, toggleGrid, toggleAxes, toggleGrid, toggleAxes, polynomial, cycleGridColor}},
        Case{"errorPolynomialOverflow", {{b6, "1e6"}, {n4, "-5"}, {m4, "5"}}, {power, polynomial, modulus}},
        Case{"errorLateConversion", {{r, "0.5"}, {s, "x"}}, {modulus, power, rational}},
        Case{"cancelled", {{N, "-50"}, {M, "50"}}, {toggleAxes, power}, 2},
        Case{"pole", {{n1, "-0.00007"}}, {rational, modulus}},  // the second x is exactly the pole, 0
        Case{"movedCentreAndClear",
             {{b, "2"}, {c, "-1"}},
             {power, toggleAxes, modulus, clearDrawing, toggleGrid, polynomial, rational}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvesta
