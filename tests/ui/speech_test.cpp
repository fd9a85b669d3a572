// What the program says aloud: through a voice that records it here, and once
// through the desktop's speech service where one is installed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "engine/families.h"
#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/features/speech.h"
#include "ui/features/voice.h"
#include "ui/menu/user_settings.h"
#include "ui/reading/curve_trace.h"

namespace korvesta {
namespace {

// Keeps what it is given to say.
class RecordingVoice final : public Voice {
public:
    explicit RecordingVoice(std::shared_ptr<QStringList> said) : m_said(std::move(said)) {}
    void say(const QString& text) override { *m_said << text; }

private:
    std::shared_ptr<QStringList> m_said;
};

class SpeechTest : public test::WindowTest {
protected:
    static constexpr int rest = 30;  // milliseconds of typing rest, short for the test

    void SetUp() override {
        WindowTest::SetUp();
        QApplication::setActiveWindow(&window);
        speech = window.findChild<Speech*>();
        ASSERT_NE(speech, nullptr);
        speech->setVoice(std::make_unique<RecordingVoice>(said), rest);
        speech->setOn(true);
    }

    // Waits for count texts said, and a while longer for any more.
    void waitForSaid(qsizetype count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return said->size() >= count; }, 5000)) << said->size();
        QTest::qWait(3 * rest);
    }

    // Nothing a voice stumbles on: no markup, no symbol written for the eye, no
    // mark that sets a number apart in writing, no digits.
    static void expectWords(const QString& text) {
        static const QRegularExpression symbol(
            QStringLiteral("[\\^<>=|/²³≈−0-9٠-٩\\x{2066}-\\x{2069}\\x{200E}\\x{200F}\\x{00A0}]"));
        EXPECT_FALSE(symbol.match(text).hasMatch()) << text.toStdString();
    }

    std::shared_ptr<QStringList> said = std::make_shared<QStringList>();
    Speech* speech = nullptr;
};

TEST_F(SpeechTest, ADrawSaysItsSentenceInWordsAndUndoAndRedoSayWhatIsLeft) {
    click("Command1");
    click("Command5");
    ASSERT_EQ(said->size(), 2);
    EXPECT_EQ(said->front(),
              "رُسم منحنى الدالة التربيعية والتكعيبية د س يساوي مربع س من س تساوي سالب خمسة إلى س تساوي خمسة، وجزء "
              "منه خارج منطقة العرض.");
    for (const QString& text : *said) expectWords(text);
    said->clear();
    window.undo();
    window.redo();
    window.undo();
    window.undo();
    window.undo();  // nothing left to undo: nothing said
    EXPECT_EQ(*said, QStringList({"تراجع. عدد المنحنيات في الرسم: واحد.", "إعادة. عدد المنحنيات في الرسم: اثنين.",
                                  "تراجع. عدد المنحنيات في الرسم: واحد.", "تراجع. لا منحنى في الرسم."}));
}

TEST_F(SpeechTest, ATraceSaysEachStepInWordsNamingTheCurveItComesTo) {
    EXPECT_EQ(CurveTrace::spokenFor(familyOf(FamilyId::rational), -0.5, -2, false),
              "س تساوي سالب صفر فاصلة خمسة وص تساوي سالب اثنين");
    EXPECT_EQ(CurveTrace::spokenFor(familyOf(FamilyId::modulus), 1, 1, true),
              "دالة المقياس، س تساوي واحد وص تساوي واحد");
    click("Command5");
    said->clear();
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, pixelOf(1, 1) + QPoint(0, 2));
    auto* trace = window.findChild<CurveTrace*>();
    ASSERT_TRUE(trace->tracing());
    trace->step(1);
    ASSERT_EQ(said->size(), 2);
    EXPECT_TRUE(said->at(0).startsWith("الدالة الكسرية، س تساوي واحد فاصلة")) << said->at(0).toStdString();
    EXPECT_TRUE(said->at(1).startsWith("س تساوي واحد فاصلة")) << said->at(1).toStdString();
    EXPECT_TRUE(said->at(1).contains(" وص تساوي صفر فاصلة")) << said->at(1).toStdString();
    for (const QString& text : *said) expectWords(text);
}

TEST_F(SpeechTest, AValueAtXIsSaidOnceTheTypingRests) {
    click("Command5");
    click("Command2");
    said->clear();
    test::DialogScript script({[&](QWidget* shown) {
        auto* x = shown->findChild<QLineEdit*>("valueAtX");
        ASSERT_NE(x, nullptr);
        QTest::keyClicks(x, "0.5");
        EXPECT_TRUE(said->isEmpty());
        waitForSaid(1);
        static_cast<QDialog*>(shown)->reject();
    }});
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(*said, QStringList({"الدالة الكسرية: اثنين. دالة المقياس: صفر فاصلة خمسة."}));
}

TEST_F(SpeechTest, TypingACoefficientSaysTheTransformationOnceItRests) {
    QLineEdit* a = box("a");
    a->setFocus();
    a->selectAll();
    QTest::keyClicks(a, "-2.5");
    EXPECT_TRUE(said->isEmpty());
    waitForSaid(1);
    EXPECT_EQ(*said, QStringList({control("Label2")->accessibleDescription()}));
    // A box filled by the program, not typed in, says nothing.
    said->clear();
    a->setText("3");
    QTest::qWait(3 * rest);
    EXPECT_TRUE(said->isEmpty());
}

TEST_F(SpeechTest, SwitchedOffItSaysNothingAndTheChoiceIsKept) {
    QAction* toggle = window.canvas().findChild<QAction*>("speechSwitch");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), "النطق");
    EXPECT_TRUE(window.canvas().actions().contains(toggle));
    toggle->trigger();
    EXPECT_EQ(UserSettings::speech(), false);
    click("Command1");
    QTest::keyClicks(box("a"), "2");
    QTest::qWait(3 * rest);
    window.undo();
    EXPECT_TRUE(said->isEmpty()) << said->join('\n').toStdString();
    toggle->trigger();
    EXPECT_EQ(UserSettings::speech(), true);
}

TEST(SpeechVoiceTest, TheDesktopsVoiceSpeaksOrFailsWithoutHoldingTheWindowUp) {
    if (QTextToSpeech::availableEngines().isEmpty()) GTEST_SKIP() << "no text-to-speech engine";
    SpeechVoice voice(QLocale(QStringLiteral("ar")));
    EXPECT_NO_THROW(voice.say(QStringLiteral("س تساوي واحد")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return voice.state().has_value(); }, 20000));
    EXPECT_TRUE(voice.state() == QTextToSpeech::Speaking || voice.state() == QTextToSpeech::Ready ||
                voice.state() == QTextToSpeech::Error);
}

}  // namespace
}  // namespace korvesta
