// Input given while an operation runs waits, in order, and arrives after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <string>

#include "ui/window/input_hold.h"

namespace korvesta {
namespace {

// Drives an InputHold over a small window with QTest events and reads what got through from two
// places: the text of the box, and a log to which the buttons, the queued commands and the wheel
// filter append a word as they act. A test takes the hold through begin, input, end and deliver
// and checks the log between steps, since end alone lets nothing out. One button is given to the
// hold as its exit control, which acts even during a hold.
class InputHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&first), static_cast<QWidget*>(&second),
                           static_cast<QWidget*>(&exit)})
            layout->addWidget(w);
        QObject::connect(&first, &QPushButton::clicked, [this] { log += "first "; });
        QObject::connect(&second, &QPushButton::clicked, [this] { log += "second "; });
        QObject::connect(&exit, &QPushButton::clicked, [this] { log += "exit "; });
        hold.setExitControl(&exit);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
    }

    // Declared before the controls, so destroyed after them. The layout makes them its children,
    // and a child that dies first leaves its parent, so the window never deletes a member.
    QWidget window;
    QLineEdit box;
    QPushButton first{"first"}, second{"second"}, exit{"exit"};
    InputHold hold{window};
    std::string log;
};

TEST_F(InputHoldTest, InputWaitsAndArrivesInOrderAfterTheHold) {
    hold.begin();
    QTest::keyClicks(&box, "12");
    QTest::mouseClick(&second, Qt::LeftButton);
    // Queued between the two clicks, so the expected log, second, command, first, shows that
    // commands and events share one order.
    hold.later([this] { log += "command "; });
    QTest::mouseClick(&first, Qt::LeftButton);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(log, "");
    hold.end();
    EXPECT_EQ(log, "") << "nothing arrives before it is delivered";
    hold.deliver();
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(log, "second command first ");
    hold.deliver();
    EXPECT_EQ(log, "second command first ") << "each once";
}

TEST_F(InputHoldTest, EscapeAsksToStopAndTheExitControlActsAtOnce) {
    hold.begin();
    EXPECT_FALSE(hold.stopRequested());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(hold.stopRequested());
    QTest::mouseClick(&exit, Qt::LeftButton);
    EXPECT_EQ(log, "exit ");
    QTest::mouseClick(&first, Qt::LeftButton);
    hold.discard();
    hold.end();
    hold.deliver();
    EXPECT_EQ(log, "exit ") << "discarded input never arrives";
    hold.begin();
    EXPECT_FALSE(hold.stopRequested()) << "a new hold starts afresh";
    hold.end();
}

// The wheel zooms the picture: turned during an operation, it waits like a click.
TEST_F(InputHoldTest, TheWheelWaitsInOrderWithTheRest) {
    struct WheelLog : QObject {
        std::string& log;
        explicit WheelLog(std::string& to) : log(to) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Wheel)
                log += "wheel " + std::to_string(static_cast<QWheelEvent*>(event)->angleDelta().y()) + " ";
            return false;
        }
    } wheels(log);
    second.installEventFilter(&wheels);
    const auto turn = [this](int delta) {
        const QPointF at(5, 5);
        // sendEvent takes no ownership and the event dies when this lambda returns, so what
        // deliver sends later cannot be this object.
        QWheelEvent wheel(at, second.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&second, &wheel);
    };
    hold.begin();
    turn(120);
    QTest::mouseClick(&first, Qt::LeftButton);
    turn(-240);
    EXPECT_EQ(log, "");
    hold.end();
    hold.deliver();
    EXPECT_EQ(log, "wheel 120 first wheel -240 ");
}

TEST_F(InputHoldTest, WithoutAHoldEverythingArrivesAtOnce) {
    QTest::keyClicks(&box, "3");
    // No begin came before, so the command runs inside this call and its word precedes that of the
    // click below.
    hold.later([this] { log += "command "; });
    QTest::mouseClick(&first, Qt::LeftButton);
    EXPECT_EQ(box.text(), "3");
    EXPECT_EQ(log, "command first ");
}

}  // namespace
}  // namespace korvesta
