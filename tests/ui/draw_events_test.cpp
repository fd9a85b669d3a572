// What the window does with the user's input while a long Draw runs: clicks
// and keys wait and run afterwards in order, Escape and the progress's cancel
// stop the Draw, closing and the exit button end it and the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>

#include "tests/ui/window_fixture.h"
#include "ui/face_button.h"
#include "ui/main_window.h"

namespace korvesta {
namespace {

const QColor blue(0, 0, 128);  // palette index 1

class DrawEventsTest : public test::WindowTest {
protected:
    QProgressDialog* progress() {
        auto* dialog = window.findChild<QProgressDialog*>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    // Draws the power curve over [-width/2, width/2] and runs action once from
    // inside the Draw, after its progress has come up.
    void drawWhile(const char* halfWidth, const std::function<void()>& action) {
        box("N")->setText(QStringLiteral("-") + halfWidth);
        box("M")->setText(halfWidth);
        bool done = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done || !window.busy() || !progress()) return;
            done = true;
            action();
        });
        poll.start(10);
        click("Command1");
        EXPECT_TRUE(done) << "the Draw ended before its progress showed";
    }
};

TEST_F(DrawEventsTest, ClicksAndKeysDuringADrawRunAfterItInOrderAndOnce) {
    drawWhile("3000", [&] {  // sixty million samples
        click("Command10");  // the grid colour becomes blue,
        click("Command3");   // then the grid is drawn in it
        QTest::keyClick(box("s"), Qt::Key_2);
        click("Command5");
        EXPECT_EQ(window.state().gridColorIndex, 0) << "nothing runs during the Draw";
        EXPECT_EQ(button("Command3")->text(), "رسم الشبكة");
        EXPECT_EQ(box("s")->text(), "1");
    });
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(window.state().gridColorIndex, 1) << "the colour button ran once";
    EXPECT_EQ(window.state().gridShown, 1) << "the grid toggle ran once, after the colour";
    EXPECT_EQ(button("Command3")->text(), "مسح الشبكة");
    EXPECT_EQ(plotted(4, -2), blue.rgb()) << "a grid line in the colour chosen before it";
    EXPECT_EQ(box("s")->text(), "12");
    EXPECT_LT(window.state().curX, 5.01) << "the rational curve's Draw ran last";
    EXPECT_GT(window.state().curX, 4.99);
}

TEST_F(DrawEventsTest, InputFromTheWindowSystemGoesWhereItWouldHaveGoneAfterTheDraw) {
    drawWhile("3000", [&] {
        window.activateWindow();  // the progress never takes the focus but offscreen
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* const focus = QApplication::focusWidget();
        QWindow* const system = window.windowHandle();
        QTest::mouseClick(system, Qt::LeftButton, {}, box("N")->geometry().center());
        QTest::keyClick(system, Qt::Key_Tab);  // from N to b6
        QTest::keyClick(system, Qt::Key_7);
        EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus stays during the Draw";
    });
    EXPECT_EQ(QApplication::focusWidget(), box("b6"));
    EXPECT_EQ(box("b6")->text().toStdString(), "7");
    EXPECT_EQ(box("N")->text().toStdString(), "-3000");
}

TEST_F(DrawEventsTest, EscapeAndTheProgressCancelStopTheDraw) {
    const std::vector<std::pair<const char*, std::function<void(QProgressDialog*)>>> stoppers{
        {"Escape in a box", [&](QProgressDialog*) { QTest::keyClick(box("N"), Qt::Key_Escape); }},
        {"Escape on the window", [&](QProgressDialog*) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"Escape in the progress", [](QProgressDialog* p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"the cancel button",
         [](QProgressDialog* p) { QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton); }},
    };
    for (const auto& [name, stop] : stoppers) {
        SCOPED_TRACE(name);
        drawWhile("20000", [&] {
            click("Command3");  // waits, and runs after the cancelled Draw
            stop(progress());
        });
        EXPECT_FALSE(window.busy());
        EXPECT_LT(window.state().curX, 20000) << "the Draw stopped early";
        EXPECT_EQ(window.state().gridShown, 1);
        EXPECT_EQ(progress(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message for a cancel";
        click("Command3");
    }
}

TEST_F(DrawEventsTest, ClosingOrTheExitButtonDuringADrawEndsItAndRunsNothingThatWaits) {
    for (const bool byButton : {false, true}) {
        MainWindow other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        auto* start = qobject_cast<QPushButton*>(other.control("Command1"));
        qobject_cast<QLineEdit*>(other.control("N"))->setText("-20000");
        qobject_cast<QLineEdit*>(other.control("M"))->setText("20000");
        bool done = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done || !other.busy() || !other.findChild<QProgressDialog*>()) return;
            done = true;
            QTest::mouseClick(qobject_cast<QPushButton*>(other.control("Command3")), Qt::LeftButton);
            if (byButton) QTest::mouseClick(qobject_cast<QPushButton*>(other.control("Command6")), Qt::LeftButton);
            else other.close();
        });
        poll.start(10);
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_TRUE(done);
        EXPECT_FALSE(other.busy());
        EXPECT_FALSE(other.isVisible());
        EXPECT_LT(other.state().curX, 20000) << "the Draw ended at once";
        EXPECT_EQ(other.lastError(), ErrorKind::cancelled);
        EXPECT_EQ(other.state().gridShown, 0) << "the click that waited is dropped";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace korvesta
