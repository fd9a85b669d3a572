// The curve heard: the switch of the drawing area's menu, kept between runs; a
// note handed over for every move of the trace only while it is on; the whole
// curve on P; and a window that plays on the system's audio output, which goes
// on the same where there is none (as on a build machine).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/menu/user_settings.h"
#include "ui/reading/curve_sound.h"
#include "ui/reading/curve_trace.h"

namespace korvesta {
namespace {

// The left channel's rising zero crossings a second, over the note's steady middle.
double frequencyOf(const Sound& note) {
    std::vector<double> crossings;
    for (std::size_t i = 600; i + 1 < note.frames() - 600; ++i) {
        const double a = note.samples[2 * i], b = note.samples[2 * i + 2];
        if (a < 0 && b >= 0) crossings.push_back(static_cast<double>(i) + a / (a - b));
    }
    return crossings.size() < 2
               ? 0
               : (static_cast<double>(crossings.size()) - 1) / (crossings.back() - crossings.front()) * Sound::rate;
}

// Whether the note starts with the blip of a key point: its first 10 ms at markPitch.
bool blips(const Sound& note) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < Sound::rate / 100; ++i) {
        const double angle = 2 * std::numbers::pi * markPitch * static_cast<double>(i) / Sound::rate;
        const double v = (note.samples[2 * i] + note.samples[2 * i + 1]) / 32767.0;
        re += v * std::cos(angle);
        im += v * std::sin(angle);
    }
    return 2 * std::hypot(re, im) / (Sound::rate / 100) > 0.02;
}

class CurveSoundTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QApplication::setActiveWindow(&window);
        window.canvas().setFocus();
        sound = window.findChild<CurveSound*>();
        trace = window.findChild<CurveTrace*>();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(trace, nullptr);
        sound->setPlayer([this](const Sound& s) { heard.push_back(s); });
    }
    // Later windows find nothing chosen.
    void TearDown() override {
        QSettings(UserSettings::filePath(), QSettings::IniFormat).remove(QStringLiteral("reading/curveSound"));
    }

    QAction* action(const char* name) { return window.canvas().findChild<QAction*>(QString::fromLatin1(name)); }
    void key(Qt::Key k) { QTest::keyClick(&window.canvas(), k); }

    CurveSound* sound = nullptr;
    CurveTrace* trace = nullptr;
    std::vector<Sound> heard;
};

TEST_F(CurveSoundTest, TheSwitchIsInTheMenuStartsOffWithoutAScreenReaderAndIsKept) {
    QAction* toggle = action("curveSoundSwitch");
    QAction* play = action("playCurve");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(window.canvas().actions().contains(toggle));
    EXPECT_TRUE(window.canvas().actions().contains(play));
    EXPECT_EQ(toggle->text(), QStringLiteral("صوت المنحنى"));
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(play->shortcut(), QKeySequence(Qt::Key_P));
    EXPECT_FALSE(play->isEnabled());  // nothing is heard while it is off

    // Until the user chooses, it follows the screen reader, which may start later.
    QAccessible::setActive(true);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(play->isEnabled());
    QAccessible::setActive(false);
    EXPECT_FALSE(toggle->isChecked());

    toggle->trigger();
    QAccessible::setActive(false);
    EXPECT_TRUE(sound->switchedOn());
    EXPECT_TRUE(play->isEnabled());
    EXPECT_EQ(UserSettings::curveSound(), true);
    {
        MainWindow next;
        addFeatures(next);
        EXPECT_TRUE(next.findChild<CurveSound*>()->switchedOn());
    }
    toggle->trigger();
    EXPECT_EQ(UserSettings::curveSound(), false);
}

TEST_F(CurveSoundTest, EveryMoveOfTheTraceHandsANoteOverOnlyWhileSwitchedOn) {
    click("Command2");  // y = |x|, its vertex at 0
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, pixelOf(-2, 2));
    ASSERT_TRUE(trace->tracing());
    window.canvas().setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(heard.empty());

    sound->switchOn(true);
    key(Qt::Key_Right);
    ASSERT_EQ(heard.size(), 1u);
    const Sound& note = heard.back();
    EXPECT_EQ(note.frames(), static_cast<std::size_t>(noteSeconds * Sound::rate));
    // In the designed view, from 220 Hz at y = -5 to 880 at y = 5.
    const double hz = 220 * std::pow(4, (trace->y() + 5) / 10);
    EXPECT_NEAR(frequencyOf(note), hz, hz * 0.01);
    EXPECT_FALSE(blips(note));

    key(Qt::Key_Up);  // to the vertex
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(trace->x(), 0, 0.001);
    EXPECT_TRUE(blips(heard.back()));
    EXPECT_NEAR(frequencyOf(heard.back()), 440, 440 * 0.01);
    key(Qt::Key_Right);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FALSE(blips(heard.back()));  // left behind

    sound->switchOn(false);
    key(Qt::Key_Right);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(CurveSoundTest, PPlaysTheCurveTracedOrElseTheLastDrawnAcrossTheView) {
    click("Command1");  // y = x²
    click("Command2");  // y = |x|
    const std::vector<DrawRecord> draws = window.scene().draws();
    ASSERT_EQ(draws.size(), 2u);
    // The part of the designed view that the panel leaves free, whose left edge
    // stands near x = -5: the view maps x from -10 to 5 across the canvas.
    const double left = -10 + window.freeArea().left() * 15.0 / window.canvas().viewSize().width();
    const SurfaceView shown{left, 5, 5, -5};
    window.canvas().setFocus();
    key(Qt::Key_P);
    EXPECT_TRUE(heard.empty());

    sound->switchOn(true);
    key(Qt::Key_P);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.back().samples, sweep(draws[1], shown).samples);

    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, pixelOf(1.5, 2.25));  // on y = x²
    ASSERT_TRUE(trace->tracing());
    ASSERT_EQ(trace->curve(), 0u);
    heard.clear();
    window.canvas().setFocus();
    key(Qt::Key_P);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.back().samples, sweep(draws[0], shown).samples);
}

TEST_F(CurveSoundTest, OnTheSystemsAudioOutputOrWithoutOneTheProgramGoesOn) {
    MainWindow other;
    addFeatures(other);
    other.show();
    auto* silent = other.findChild<CurveSound*>();
    silent->switchOn(true);
    QTest::mouseClick(other.control("Command2"), Qt::LeftButton);
    other.canvas().setFocus();
    QTest::keyClick(&other.canvas(), Qt::Key_Return);
    QTest::keyClick(&other.canvas(), Qt::Key_Right);
    EXPECT_TRUE(silent->playCurve());
    QTest::keyClick(&other.canvas(), Qt::Key_Right);
    EXPECT_TRUE(other.findChild<CurveTrace*>()->tracing());
    EXPECT_EQ(other.scene().draws().size(), 1u);
}

}  // namespace
}  // namespace korvesta
