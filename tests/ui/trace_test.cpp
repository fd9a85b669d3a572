// The trace of a drawn curve and the values of the curves at an x.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <bit>
#include <cmath>

#include "engine/families.h"
#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/features/picture_actions.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/reading/curve_trace.h"
#include "ui/reading/value_at_dialog.h"
#include "ui/window/camera_control.h"

namespace korvesta {
namespace {

QString plain(QString text) {
    text.remove(QChar(0x2066));
    text.remove(QChar(0x2069));
    text.remove(QChar(0x2067));
    text.remove(QChar(0x2068));
    return text;
}

// The x of sample i of a Draw from start, by the Draw's own repeated addition.
double walkedX(double start, double step, std::uint64_t i) {
    double x = start;
    for (std::uint64_t k = 0; k < i; ++k) x += step;
    return x;
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

class TraceTest : public test::WindowTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        WindowTest::SetUp();
        QApplication::setActiveWindow(&window);
        QTest::mouseMove(control("Picture1"), QPoint(5, 5));
        trace = window.findChild<CurveTrace*>();
        ASSERT_NE(trace, nullptr);
        readout = window.findChild<CoordinateReadout*>();
        ASSERT_NE(readout, nullptr);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void clickCanvas(QPoint pixel) { QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, pixel); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&window.canvas(), k, modifiers); }
    // The rational curve's y as its Draw computes it with the default boxes: 0 + 1 / (x - 0).
    static double reciprocal(double x) { return 0 + 1 / (x - 0); }
    // The free area as the window shows it, overlays and all.
    QImage shown() { return window.grab(window.freeArea()).toImage(); }

    CurveTrace* trace = nullptr;
    CoordinateReadout* readout = nullptr;
};

TEST_F(TraceTest, ClickOnACurveTracesItsSamplesAsTheDrawComputedThem) {
    click("Command5");  // y = 1/x, x from -5 at the step 0.00007
    const QPoint near = pixelOf(0.5, 2) + QPoint(0, 3);
    clickCanvas(near);
    ASSERT_TRUE(trace->tracing());
    EXPECT_EQ(trace->curve(), 0u);
    const double step = familyOf(FamilyId::rational).step;
    // The marker lies on the dot of the sample, within reach of the click.
    const QPointF marker = trace->markerAt();
    EXPECT_LE(std::hypot(marker.x() - 0.5 - near.x(), marker.y() - 0.5 - near.y()), CurveTrace::reach + 1);
    std::uint64_t sample = trace->sample();
    const auto expectSample = [&] {
        SCOPED_TRACE(sample);
        ASSERT_EQ(trace->sample(), sample);
        const double x = walkedX(-5, step, sample);
        EXPECT_TRUE(sameBits(trace->x(), x)) << trace->x() << " " << x;
        EXPECT_TRUE(sameBits(trace->y(), reciprocal(x)));
        EXPECT_EQ(readout->text(), CurveTrace::textFor(familyOf(FamilyId::rational), x, reciprocal(x)));
        EXPECT_TRUE(readout->isVisible());
    };
    expectSample();
    // A pixel column of the view is so many samples; a unit of x, 1/step of them.
    const Canvas& canvas = window.canvas();
    const auto column = static_cast<std::int64_t>(
        std::round((canvas.userAt(marker + QPointF(1, 0)).x() - canvas.userAt(marker).x()) / step));
    const auto unit = static_cast<std::int64_t>(std::round(1 / step));
    ASSERT_GT(column, 1);
    for (const auto& [k, modifiers, by] : {std::tuple{Qt::Key_Right, Qt::NoModifier, column},
                                           {Qt::Key_Right, Qt::ShiftModifier, CurveTrace::bigStep * column},
                                           {Qt::Key_Left, Qt::NoModifier, -column},
                                           {Qt::Key_Left, Qt::ShiftModifier, -CurveTrace::bigStep * column},
                                           {Qt::Key_Right, Qt::ControlModifier, unit},
                                           {Qt::Key_Left, Qt::ControlModifier, -unit}}) {
        key(k, modifiers);
        sample += by;
        expectSample();
    }
    // The readout stays with the trace wherever the pointer goes.
    QTest::mouseMove(&window.canvas(), window.freeArea().center());
    EXPECT_TRUE(plain(readout->text()).startsWith("الدالة الكسرية:")) << readout->text().toStdString();
}

TEST_F(TraceTest, ReadoutOfATraceNamesTheFamilyInTheDigitsOfTheLocale) {
    const FamilySpec& rational = familyOf(FamilyId::rational);
    const QLocale western(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(plain(CurveTrace::textFor(rational, 0.5, 2, western)), "الدالة الكسرية:   س = 0.5   ص = 2");
    EXPECT_EQ(plain(CurveTrace::textFor(rational, 0.49999999999990624, -25000.000600591084, western)),
              "الدالة الكسرية:   س = 0.5   ص = −25000");
    const QString arabic = plain(CurveTrace::textFor(rational, 0.5, -2, QLocale(QLocale::Arabic, QLocale::Egypt)));
    EXPECT_TRUE(arabic.contains("٠٫٥")) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains("−٢")) << arabic.toStdString();
}

TEST_F(TraceTest, MarkerIsNoPartOfThePictureAndFollowsTheCamera) {
    click("Command1");           // y = x²
    window.canvas().setFocus();  // as the click gives it, with its frame
    const QImage picture = window.canvas().image();
    const QImage before = shown();
    clickCanvas(pixelOf(1.5, 2.25));
    ASSERT_TRUE(trace->tracing());
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(window.canvas().image(), picture);
    EXPECT_NE(shown(), before);  // the marker shows over the picture
    EXPECT_EQ(window.findChild<PictureActions*>()->picture(), window.canvas().picture(window.freeArea()));
    const auto dotOf = [&] {
        const QPointF p =
            window.canvas().pixelAt(QPointF(static_cast<float>(trace->x()), static_cast<float>(trace->y())));
        return QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5);
    };
    const QPointF at = trace->markerAt();
    EXPECT_EQ(at, dotOf());
    const std::uint64_t sample = trace->sample();
    window.camera().zoomIn();
    EXPECT_EQ(trace->sample(), sample);
    EXPECT_EQ(trace->markerAt(), dotOf());
    EXPECT_NE(trace->markerAt(), at);
    window.camera().reset();
    key(Qt::Key_Escape);
    EXPECT_FALSE(trace->tracing());
    EXPECT_EQ(shown(), before);
}

TEST_F(TraceTest, PageUpAndPageDownGoRoundTheCurvesAtTheXTraced) {
    click("Command1");  // y = x²
    click("Command5");  // y = 1/x
    click("Command2");  // y = |x|
    clickCanvas(pixelOf(2, 4));
    ASSERT_TRUE(trace->tracing());
    ASSERT_EQ(trace->curve(), 0u);
    const auto expectAt = [&](std::size_t curve, double y, double x) {
        SCOPED_TRACE(curve);
        EXPECT_EQ(trace->curve(), curve);
        EXPECT_NEAR(trace->x(), x, 0.00007 / 2 + 1e-12);
        EXPECT_EQ(trace->y(), y);
    };
    double x = trace->x();
    key(Qt::Key_PageUp);
    expectAt(1, reciprocal(trace->x()), x);
    x = trace->x();
    key(Qt::Key_PageUp);
    expectAt(2, std::abs(1 * trace->x() - 0) * 1 + 0, x);
    x = trace->x();
    key(Qt::Key_PageUp);
    expectAt(0, trace->x() * trace->x(), x);
    key(Qt::Key_PageDown);
    EXPECT_EQ(trace->curve(), 2u);
}

TEST_F(TraceTest, TheKeyboardAloneExploresACurveFromEndToEndAndItsKeyPoints) {
    box("bb")->setText("1");
    box("cc")->setText("-4");
    click("Command1");  // y = (x − 1)² − 4: vertex (1, −4), x-intercepts −1 and 3, y-intercept (0, −3)
    click("Command5");  // y = 1/x, the last drawn
    window.canvas().setFocus();
    key(Qt::Key_Return);
    ASSERT_TRUE(trace->tracing()) << "Enter explores the last curve drawn";
    EXPECT_EQ(trace->curve(), 1u);
    key(Qt::Key_Tab);
    EXPECT_EQ(trace->curve(), 0u) << "Tab goes to the next curve, round the scene";
    key(Qt::Key_Home);
    EXPECT_EQ(trace->x(), -5);
    EXPECT_TRUE(trace->tracing()) << "Home is the curve's start while a trace runs, not the designed view";
    const double step = familyOf(FamilyId::power).step;
    const struct {
        double x;
        const char* name;
    } keyPoints[] = {{-1, "تقاطع مع محور السينات"},
                     {0, "تقاطع مع محور الصادات"},
                     {1, "الرأس"},  // the vertex, and the minimum there, come first as the vertex
                     {3, "تقاطع مع محور السينات"}};
    for (const auto& point : keyPoints) {
        key(Qt::Key_Up);
        SCOPED_TRACE(point.x);
        EXPECT_NEAR(trace->x(), point.x, step);
        EXPECT_EQ(trace->keyPoint().toStdString(), point.name);
        EXPECT_TRUE(readout->text().endsWith(QString::fromUtf8(point.name)));
        // The sample the steps reach there is 0 but for rounding, which the readout does not show.
        if (point.x == 0) {
            EXPECT_TRUE(plain(readout->text()).contains("س = 0   ص = −3")) << readout->text().toStdString();
        }
    }
    key(Qt::Key_Down);
    EXPECT_NEAR(trace->x(), 1, step);
    key(Qt::Key_Right);
    EXPECT_TRUE(trace->keyPoint().isEmpty()) << "a step leaves the key point";
    key(Qt::Key_End);
    EXPECT_NEAR(trace->x(), 5, step);
    key(Qt::Key_Up);
    EXPECT_NEAR(trace->x(), 5, step) << "no key point further on: the trace stays";
    key(Qt::Key_Escape);
    EXPECT_FALSE(trace->tracing());
}

TEST_F(TraceTest, EscapeAClickAwayUndoAndClearEndTheTraceAndADragMovesThePicture) {
    click("Command5");
    const QPoint onCurve = pixelOf(0.5, 2);
    clickCanvas(onCurve);
    ASSERT_TRUE(trace->tracing());
    key(Qt::Key_Escape);
    EXPECT_FALSE(trace->tracing());
    EXPECT_FALSE(readout->isVisible());  // the pointer is not over the free area since the click
    clickCanvas(onCurve);
    ASSERT_TRUE(trace->tracing());
    clickCanvas(pixelOf(-3, 4));  // far from y = 1/x
    EXPECT_FALSE(trace->tracing());
    // While no trace runs the arrows move the view, as before.
    const Camera camera = window.canvas().camera();
    key(Qt::Key_Right);
    EXPECT_NE(window.canvas().camera(), camera);
    window.camera().reset();
    // A drag that starts on the curve moves the picture and traces nothing.
    QTest::mousePress(&window.canvas(), Qt::LeftButton, {}, onCurve);
    QTest::mouseMove(&window.canvas(), onCurve + QPoint(20, 10));
    QTest::mouseRelease(&window.canvas(), Qt::LeftButton, {}, onCurve + QPoint(20, 10));
    EXPECT_FALSE(trace->tracing());
    EXPECT_NE(window.canvas().camera(), camera);
    window.camera().reset();
    // A later Draw leaves the trace; undoing the traced Draw, or a clear, ends it.
    clickCanvas(onCurve);
    ASSERT_TRUE(trace->tracing());
    click("Command1");
    EXPECT_TRUE(trace->tracing());
    window.undo();
    EXPECT_TRUE(trace->tracing());
    window.undo();
    EXPECT_FALSE(trace->tracing());
    window.redo();
    clickCanvas(onCurve);
    ASSERT_TRUE(trace->tracing());
    click("Command7");
    EXPECT_FALSE(trace->tracing());
}

TEST_F(TraceTest, ADoubleClickOnACurveGoesBackToTheDesignedViewAndLeavesNoTrace) {
    click("Command1");           // y = x²
    window.canvas().setFocus();  // as the click gives it, with its frame
    const QImage home = shown();
    window.camera().zoomIn();
    const QPoint onCurve = window.canvas().pixelAt({1, 1}).toPoint();
    // As Qt delivers a double click: a press and a release, the double click and its release.
    clickCanvas(onCurve);
    ASSERT_TRUE(trace->tracing());  // a single click traces at once
    QTest::mouseDClick(&window.canvas(), Qt::LeftButton, {}, onCurve);
    QTest::mouseRelease(&window.canvas(), Qt::LeftButton, {}, onCurve);
    EXPECT_EQ(window.camera().zoom(), 1);
    EXPECT_FALSE(trace->tracing());
    EXPECT_FALSE(trace->isVisible());
    EXPECT_FALSE(readout->isVisible());
    EXPECT_EQ(shown(), home);
}

TEST_F(TraceTest, ACurveDrawnInAnEarlierViewIsTracedWhereItWasDrawn) {
    click("Command1");  // y = x², in the view about (0, 0)
    box("b")->setText("2");
    click("Command3");  // the grid in the view about (2, 0); the parabola stays where it was drawn
    click("Command2");  // y = |x|, in the new view
    const QPoint onParabola = pixelOf(1.5, 2.25);
    clickCanvas(onParabola);
    ASSERT_TRUE(trace->tracing());
    EXPECT_EQ(trace->curve(), 0u);
    EXPECT_NEAR(trace->x(), 1.5, 0.05);
    const QPointF marker = trace->markerAt();
    EXPECT_LE(std::hypot(marker.x() - 0.5 - onParabola.x(), marker.y() - 0.5 - onParabola.y()), CurveTrace::reach + 1);
    clickCanvas(pixelOf(1, 1, {2, 0}));
    ASSERT_TRUE(trace->tracing());
    EXPECT_EQ(trace->curve(), 1u);
    EXPECT_NEAR(trace->x(), 1, 0.05);
}

struct ValueCase {
    std::size_t draw;  // 0 y = x², 1 y = 1/x, 2 y = √x, 3 y = 1 + x + x² + x³, 4 y = ∛x
    double x;
    const char* expected;
};

TEST_F(TraceTest, ValueAtXIsTheDrawsOwnOrSaysWhyThereIsNone) {
    click("Command1");
    click("Command5");
    box("r")->setText("0.5");
    click("Command1");
    click("Command9");
    box("r")->setText("1/3");
    click("Command1");
    const std::vector<DrawRecord> draws = window.scene().draws();
    ASSERT_EQ(draws.size(), 5u);
    const QLocale western(QLocale::English, QLocale::UnitedStates);
    for (const ValueCase& c : {
             ValueCase{0, 2, "4"}, ValueCase{0, -5, "25"},
             ValueCase{0, 5, "25"},  // the domain's end, which the accumulated samples never reach
             ValueCase{0, 5.5, "خارج المجال"}, ValueCase{0, -5.0001, "خارج المجال"}, ValueCase{1, 0.5, "2"},
             ValueCase{1, 0, "غير معرّفة"},  // the pole
             ValueCase{1, 8, "خارج المجال"}, ValueCase{2, 4, "2"},
             ValueCase{2, -1, "غير معرّفة"},  // a negative base to a fractional exponent
             ValueCase{3, 1, "4"}, ValueCase{3, -1, "0"},
             ValueCase{4, -0.125, "−0.5"},  // the real odd root of a negative base
         }) {
        SCOPED_TRACE(std::to_string(c.draw) + " at " + std::to_string(c.x));
        EXPECT_EQ(plain(ValueAtDialog::valueText(draws[c.draw], c.x, western)), c.expected);
    }
    EXPECT_EQ(plain(ValueAtDialog::valueText(draws[1], 0.5, QLocale(QLocale::Arabic, QLocale::Egypt))), "٢");
}

TEST_F(TraceTest, CtrlLAsksForAnXAsABoxTakesItAndShowsEveryCurve) {
    click("Command5");
    click("Command5");
    click("Command2");
    QStringList names, values;
    QString problem;
    bool rightToLeft = false;
    test::DialogScript script({[&](QWidget* shown) {
        auto* dialog = qobject_cast<ValueAtDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        rightToLeft = dialog->layoutDirection() == Qt::RightToLeft;
        auto* x = dialog->findChild<QLineEdit*>("valueAtX");
        auto* table = dialog->findChild<QTableWidget*>("valueAtTable");
        ASSERT_NE(x, nullptr);
        ASSERT_NE(table, nullptr);
        QTest::keyClicks(x, "1,5");
        problem = dialog->findChild<QLabel*>("valueAtProblem")->text();
        x->clear();
        QTest::keyClicks(x, "(1/4)×2");
        for (int row = 0; row < table->rowCount(); ++row) {
            names << table->item(row, 0)->text();
            values << plain(table->item(row, 2)->text());
        }
        dialog->reject();
    }});
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(rightToLeft);
    EXPECT_TRUE(problem.contains("فاصلة")) << problem.toStdString();
    EXPECT_EQ(values, QStringList({"2", "2", "0.5"}));
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(plain(names[0]), "الدالة الكسرية (1)");
    EXPECT_EQ(plain(names[2]), "دالة المقياس");
}

}  // namespace
}  // namespace korvesta
