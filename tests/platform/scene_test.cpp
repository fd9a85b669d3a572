// The picture drawn again from the scene is the picture drawn, pixel for pixel,
// on the canvas and through a painter on an image.
#include <gtest/gtest.h>

#include <QPainter>
#include <atomic>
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

// A canvas drawn through a scene, as in the window.
struct Recorded {
    explicit Recorded(const Case& c) {
        controls.scene = &scene;
        controls.stopAfter = c.stopAfter;
        for (const auto& [box, text] : c.texts) controls.setText(box, text);
        initPlotState(state, platform);
    }
    // Runs operation; whether it ended with an error.
    bool run(Operation operation) {
        try {
            operation(state, platform);
        } catch (const Error&) {
            return true;
        }
        return false;
    }
    // The picture the scene draws on a new canvas.
    [[nodiscard]] QImage replayed() const {
        Canvas again{QSize(896, 576)};
        scene.replay(again);
        return again.image();
    }

    Canvas live{QSize(896, 576)};
    Scene scene;
    RecordingSurface surface{live, scene};
    test::RecordingPlatform controls;
    Platform platform{surface, controls, controls};
    PlotState state;
};

class SceneTest : public ::testing::TestWithParam<Case> {};

TEST_P(SceneTest, DrawnAgainFromTheSceneThePictureIsTheSame) {
    const Case& c = GetParam();
    Recorded r(c);
    int errors = 0;
    for (Operation operation : c.operations) errors += r.run(operation);
    Canvas again{QSize(896, 576)};
    r.scene.replay(again);
    EXPECT_EQ(again.image(), r.live.image());
    EXPECT_EQ(again.backColor(), r.live.backColor());
    QImage painted(896, 576, QImage::Format_RGB32);
    {
        QPainter painter(&painted);
        const QRectF area(0, 0, 896, 576);
        PainterSurface surface(painter, QSize(896, 576), area, area, 1, {r.live.backColor(), r.live.backColor()});
        r.scene.replay(surface);
    }
    EXPECT_EQ(painted, r.live.image());
    const QImage shown = r.live.image();
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) drawn += shown.pixel(x, y) != r.live.backColor();
    EXPECT_GT(drawn, 0);
    // A Draw is kept as its record, never as its points.
    EXPECT_LT(r.scene.bytes(), 64u * 1024u) << r.scene.size() << " operations";
    if (c.stopAfter != UINT64_MAX || std::string(c.name).starts_with("error")) {
        EXPECT_GT(errors, 0);
    }
}

// A scene kept as its operations and built again draws the same picture, and
// keeps the same operations.
TEST_P(SceneTest, BuiltAgainFromItsOperationsTheSceneDrawsThePictureAgain) {
    Recorded r(GetParam());
    for (Operation operation : GetParam().operations) r.run(operation);
    const std::vector<SceneOperation> kept = r.scene.operations();
    const Scene again = Scene::fromOperations(kept);
    Canvas canvas{QSize(896, 576)};
    again.replay(canvas);
    EXPECT_EQ(canvas.image(), r.live.image());
    EXPECT_EQ(canvas.backColor(), r.live.backColor());
    EXPECT_EQ(again.operations().size(), kept.size());
    EXPECT_EQ(again.samples(), r.scene.samples());
}

TEST_P(SceneTest, CutBackBeforeAnyOperationTheSceneDrawsThePictureOfThatTime) {
    const Case& c = GetParam();
    Recorded r(c);
    std::vector<std::size_t> marks;
    std::vector<QImage> pictures;
    for (Operation operation : c.operations) {
        marks.push_back(r.scene.size());
        pictures.push_back(r.live.image());
        r.run(operation);
    }
    const QImage last = r.live.image();
    std::vector<Scene::Tail> tails;
    for (std::size_t i = marks.size(); i-- > 0;) {
        tails.push_back(r.scene.truncate(marks[i]));
        EXPECT_EQ(r.scene.size(), marks[i]);
        EXPECT_EQ(r.replayed(), pictures[i]) << "before operation " << i;
    }
    // Kept again, one after the other, the parts cut off draw the last picture.
    for (auto tail = tails.rbegin(); tail != tails.rend(); ++tail) r.scene.append(*tail);
    EXPECT_EQ(r.replayed(), last);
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
        // Far from zero single precision merges lines of the grid.
        Case{"farCentre", {{b, "1e8"}}, {toggleGrid, toggleAxes, cycleGridColor, toggleGrid, toggleGrid}},
        Case{"movedCentreAndClear",
             {{b, "2"}, {c, "-1"}},
             {power, toggleAxes, modulus, clearDrawing, toggleGrid, polynomial, rational}}),
    [](const auto& info) { return std::string(info.param.name); });

// Moves the view centre to (2, -1), as an edit of the boxes does; the view follows at the next grid or axes press.
void moveCentre(PlotState& state, Platform& platform) {
    auto& controls = static_cast<test::RecordingPlatform&>(platform.controls);
    controls.setText(TextBox::b, "2");
    controls.setText(TextBox::c, "-1");
    markViewChanged(state, platform);
}

struct Cut {
    const char* name;
    std::vector<Operation> kept, cut, after;  // the operations before the cut, cut off, and after it
};

class SceneCutTest : public ::testing::TestWithParam<Cut> {};

// The pen width and the view in force go back with the cut: what is drawn next at
// the width or in the view of the part cut off is kept with its own.
TEST_P(SceneCutTest, AfterACutWhatIsDrawnNextIsKeptAsDrawn) {
    const Cut& c = GetParam();
    Recorded r(Case{});
    for (Operation operation : c.kept) r.run(operation);
    const std::size_t mark = r.scene.size();
    for (Operation operation : c.cut) r.run(operation);
    const Scene::Tail tail = r.scene.truncate(mark);
    EXPECT_FALSE(tail.empty());
    r.live.cls();
    r.scene.replay(r.live);
    for (Operation operation : c.after) r.run(operation);
    EXPECT_EQ(r.replayed(), r.live.image());
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, SceneCutTest,
    ::testing::Values(Cut{"gridAfterACutDraw", {drawPowerCurve}, {toggleGrid}, {toggleGrid, toggleGrid}},
                      Cut{"drawAfterACutGrid", {toggleGrid}, {drawModulusCurve}, {toggleAxes, drawPowerCurve}},
                      Cut{"viewOfACutPress", {toggleGrid}, {moveCentre, toggleAxes}, {toggleGrid, drawPowerCurve}},
                      Cut{"clearCut", {toggleGrid, drawPowerCurve}, {clearDrawing}, {toggleAxes}},
                      Cut{"backColorCut", {drawPowerCurve}, {cycleBackColor}, {toggleGrid, cycleBackColor}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneTailTest, KeptAgainAfterAnotherPenWidthAndViewATailDrawsAtItsOwn) {
    Recorded r(Case{});
    r.run(toggleGrid);
    r.run(cycleGridColor);
    const std::size_t mark = r.scene.size();
    r.run(toggleGrid);  // the same lines, blue, at the same width: no width is kept with them
    const QImage regridded = r.live.image();
    const Scene::Tail tail = r.scene.truncate(mark);
    r.controls.setText(TextBox::a, "x");
    EXPECT_TRUE(r.run(drawPowerCurve));  // sets the pen width to 3, then stops at the box
    EXPECT_FALSE(r.scene.changedSince(mark));
    r.scene.scale(-20, 10, 10, -10);  // and another view
    r.scene.append(tail);
    EXPECT_EQ(r.replayed(), regridded);
}

// A stop ends a replay inside a Draw within a few thousand samples, and before
// the operations after it: here the surface sets it as the first points arrive.
TEST(SceneStopTest, AStopEndsTheReplayInsideADrawAndBeforeWhatFollows) {
    class Stopping : public Surface {
    public:
        explicit Stopping(std::atomic<bool>& stop) : m_stop(stop) {}
        void scale(double, double, double, double) override {}
        void pset(float, float, Color) override { ++points; }
        void psetMany(std::span<const Point> p, Color) override {
            points += p.size();
            m_stop = true;
        }
        void line(float, float, float, float, Color) override { ++lines; }
        void cls() override {}
        void setDrawWidth(std::int16_t) override {}
        void setBackColor(Color) override {}
        std::size_t points = 0, lines = 0;

    private:
        std::atomic<bool>& m_stop;
    };
    Recorded r(Case{"", {{N, "-500"}, {M, "500"}}, {}});  // ten million samples
    r.run(power);
    r.run(toggleGrid);
    std::atomic<bool> stop = false;
    Stopping surface(stop);
    r.scene.replay(surface, &stop);
    EXPECT_GT(surface.points, 0u);
    EXPECT_LE(surface.points, 4096u + 512u);
    EXPECT_EQ(surface.lines, 0u);
}

// Moves the view centre one unit to the right, a new view at each call.
void shiftCentre(PlotState& state, Platform& platform) {
    auto& controls = static_cast<test::RecordingPlatform&>(platform.controls);
    controls.setText(TextBox::b, std::to_string(std::stoi(controls.text(TextBox::b)) + 1));
    markViewChanged(state, platform);
}

// Each kind of operation, pressed again and again after a clear, keeps at most a
// kilobyte in the scene for each press, the room its vectors hold in reserve included.
TEST(SceneMemoryTest, EveryOperationKeepsAtMostAKilobyte) {
    const std::vector<std::pair<const char*, std::vector<Operation>>> kinds{
        {"grid", {toggleGrid}},
        {"axes", {toggleAxes}},
        {"draws", {power, rational, modulus, polynomial}},
        {"colours", {cycleGridColor, cyclePowerColor, cycleBackColor}},
        {"views", {shiftCentre, toggleAxes}},
        {"clears", {toggleGrid, clearDrawing}},
    };
    constexpr int presses = 1000;
    for (const auto& [name, operations] : kinds) {
        SCOPED_TRACE(name);
        // Short Draws: a Draw is kept as its record whatever its domain.
        Recorded r(Case{"", {{b, "0"}, {M, "-4.99"}, {m1, "-4.99"}, {m2, "-4.99"}, {m4, "-4.99"}}, {}});
        r.run(clearDrawing);
        const std::size_t before = r.scene.bytes();
        for (int i = 0; i < presses; ++i) EXPECT_FALSE(r.run(operations[i % operations.size()]));
        EXPECT_LE(static_cast<double>(r.scene.bytes() - before) / presses, 1024.0);
    }
}

TEST(SceneDrawsTest, InViewAreTheDrawsSinceTheClearMadeInTheViewInForce) {
    Scene scene;
    const auto drawAt = [&scene](double start) {
        DrawRecord record;
        record.start = start;
        record.samples = 1;
        scene.drew(record);
    };
    const auto starts = [&scene] {
        std::vector<double> s;
        for (const DrawRecord& record : scene.drawsInView()) s.push_back(record.start);
        return s;
    };
    drawAt(0);  // before any view: in the view of no scale
    EXPECT_EQ(starts(), std::vector<double>{0});
    scene.scale(-10, 5, 5, -5);
    drawAt(1);
    scene.scale(-20, 10, 10, -10);
    drawAt(2);
    scene.scale(-10, 5, 5, -5);  // back to the first view
    drawAt(3);
    EXPECT_EQ(starts(), (std::vector<double>{1, 3}));
    EXPECT_EQ(scene.draws().size(), 4u);
    scene.cls();
    EXPECT_TRUE(starts().empty());
    drawAt(4);  // in the view the clear left in force
    EXPECT_EQ(starts(), std::vector<double>{4});
}

}  // namespace
}  // namespace korvesta

namespace korvesta {
namespace {

// A record claiming more samples than its domain holds draws only its domain,
// as its Draw did; one that fails where its Draw did not is found before it is
// drawn, and a Draw's own record never fails.
TEST(SceneRecordTest, ARecordDrawsNoMoreThanItsDomainAndOneThatFailsIsFound) {
    for (const Operation draw : {drawPowerCurve, drawRationalCurve, drawModulusCurve, drawPolynomialCurve}) {
        Recorded r(Case{"", {{A2, "0.5"}}, {}});
        r.run(draw);
        EXPECT_EQ(r.scene.firstFailure(), std::nullopt);
        const QImage drawn = r.replayed();
        std::vector<SceneOperation> operations = r.scene.operations();
        auto& record = std::get<DrawRecord>(operations.back());
        record.samples *= 10;
        Canvas again{QSize(896, 576)};
        Scene::fromOperations(operations).replay(again);
        EXPECT_EQ(again.image(), drawn);
    }
    Recorded r(Case{"", {}, {}});
    r.run(drawPowerCurve);
    std::vector<SceneOperation> operations = r.scene.operations();
    std::get<DrawRecord>(operations.back()).values[static_cast<std::size_t>(TextBox::s)] = 1e308;
    const std::optional<Error> failure = Scene::fromOperations(operations).firstFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->floatFault(), FloatFault::overflow);
    // A view too narrow for a pixel to hold anything.
    operations.insert(operations.begin(), SurfaceView{0, 0, 1e-310, 1});
    EXPECT_EQ(Scene::fromOperations(operations).firstFailure()->platformFault(), PlatformFault::viewWithoutArea);
}

}  // namespace
}  // namespace korvesta
