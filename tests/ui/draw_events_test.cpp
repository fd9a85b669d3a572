// What the window does with the user's input while a long Draw runs: clicks,
// keys, shortcuts, context menus and accessible presses wait and run afterwards
// in order, Escape and the progress's cancel stop the Draw, closing and the exit
// button end it and the program.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>

#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/face_button.h"
#include "ui/features/features.h"
#include "ui/features/help_window.h"
#include "ui/features/picture_actions.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

const QColor blue(0, 0, 128);  // palette index 1

// A dialog, menu or window that opened, and whether a Draw was running then.
struct Opened {
    std::string kind;
    bool duringDraw;
    bool operator==(const Opened&) const = default;
    // GoogleTest finds this function through the argument's type and uses it to print a readable
    // failure.
    friend void PrintTo(const Opened& o, std::ostream* out) {
        *out << o.kind << (o.duringDraw ? " during the Draw" : " after the Draw");
    }
};

// Runs a test's action in the middle of a Draw. The click in drawWhile returns only when the Draw
// has ended; meanwhile the script's timer fires in the event loop that the Draw serves, and the
// action runs nested inside that click. Checks within the action therefore see the state during
// the Draw, and checks after drawWhile see what the waiting input did.
class DrawEventsTest : public test::WindowTest {
protected:
    QProgressDialog* progress() {
        auto* dialog = window.findChild<QProgressDialog*>();
        // A hidden dialog is still a child that findChild returns, so only a visible one counts as
        // the progress.
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    // Draws the power curve over [-width/2, width/2] and runs action once from
    // inside the Draw, after its progress has come up.
    void drawWhile(const char* halfWidth, const std::function<void()>& action) {
        // The number is half the width: "3000" gives -3000 to 3000, which is 6000 units or sixty
        // million samples at 10000 a unit. "20000" gives four hundred million, so those tests stop
        // the Draw themselves.
        box("N")->setText(QStringLiteral("-") + halfWidth);
        box("M")->setText(halfWidth);
        // The script holds a single step, so the action runs once however often the timer fires.
        // Capturing by reference is fine here because the script is gone before drawWhile returns.
        test::DialogScript script({[&](QWidget*) { action(); }},
                                  [this]() -> QWidget* { return window.busy() ? progress() : nullptr; });
        click("Command1");
        EXPECT_TRUE(script.done()) << "the Draw ended before its progress showed";
    }
    // Makes the window the active one, as a window manager keeps it: the
    // offscreen platform activates the progress once it shows, and no window
    // once a dialog has closed.
    void activate() {
        // Pending events go first, so that an activation already on its way to the progress cannot
        // take effect after the window has been made active.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&window);
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }
    // Stops the running Draw as the user does.
    void stop() { QTest::keyClick(window.windowHandle(), Qt::Key_Escape); }
    // The press need not have happened when doAction returns, so callers wait for its effect.
    void pressAccessibly(std::string_view name) {
        QAccessible::queryAccessibleInterface(button(name))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    }
};

// Each case clicks the grid toggle and then gives its command, both during the Draw. Neither may
// act until the Draw has been stopped; then the grid comes first and the command second, which for
// a copy shows in the copied picture holding the grid.
TEST_F(DrawEventsTest, ShortcutsAndContextMenusDuringADrawRunAfterItInOrder) {
    // Whatever opens is noted, with whether the Draw still ran, and closed.
    std::vector<Opened> opened;
    test::DialogScript watch(
        test::DialogScript::EveryOne{},
        [&](QWidget* shown) {
            // The busy state is read before the close, while it still tells when the window
            // opened. Closing matters too: a dialog that runs its own event loop would otherwise
            // hold the test there.
            opened.push_back({shown->metaObject()->className(), window.busy()});
            shown->close();
        },
        [this]() -> QWidget* {
            // The help window is not modal, so openDialog does not find it and it is looked up by
            // its type.
            if (QWidget* shown = test::openDialog()) return shown;
            return window.findChild<HelpWindow*>();
        });
    const auto copied = [] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasImage();
    };
    const QPoint freeArea = window.freeArea().center();
    const auto key = [this](QKeyCombination combination) {
        return [this, combination] {
            QTest::keyClick(window.windowHandle(), combination.key(), combination.keyboardModifiers());
        };
    };
    struct Case {
        std::string name;
        std::function<void()> give;
        std::string opens;  // the kind of window it opens; none for a copy
    };
    const std::vector<Case> cases{
        {"Ctrl+C", key(Qt::CTRL | Qt::Key_C), ""},
        {"Ctrl+S", key(Qt::CTRL | Qt::Key_S), "QFileDialog"},
        {"Ctrl+P", key(Qt::CTRL | Qt::Key_P), "QPrintDialog"},
        {"F1", key(QKeyCombination(Qt::Key_F1)), "korvesta::HelpWindow"},
        {"the copy command triggered by no event",
         [&] {
             for (QAction* action : window.canvas().actions())
                 if (action->text() == "نسخ الرسم") action->trigger();
         },
         ""},
        {"a right click on the drawing area",
         [&] { QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, freeArea); }, "QMenu"},
        {"a context menu request to the drawing area",
         [&] {
             QContextMenuEvent request(QContextMenuEvent::Mouse, freeArea, window.canvas().mapToGlobal(freeArea));
             QApplication::sendEvent(&window.canvas(), &request);
         },
         "QMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->clear();
        opened.clear();
        // The previous case leaves the grid shown. Starting from a hidden grid makes the 1
        // expected below mean that the toggle ran during this case.
        if (window.state().gridShown) click("Command3");
        drawWhile("20000", [&] {
            // A shortcut reaches only the active window, so activation comes before the focus and
            // the command.
            activate();
            button("Command2")->setFocus();  // a button: Ctrl+C copies the picture
            click("Command3");               // the grid, which the command waits behind
            c.give();
            EXPECT_EQ(opened, std::vector<Opened>{}) << "nothing opens during the Draw";
            EXPECT_FALSE(copied()) << "nothing is copied";
            stop();
        });
        EXPECT_FALSE(window.busy());
        EXPECT_EQ(window.state().gridShown, 1);
        watch.look();  // a window that is not modal is open by now
        if (c.opens.empty()) {
            ASSERT_TRUE(copied());
            EXPECT_EQ(QGuiApplication::clipboard()->image(), window.findChild<PictureActions*>()->picture())
                << "copied after the grid was drawn";
        } else {
            EXPECT_EQ(opened, (std::vector<Opened>{{c.opens, false}})) << "it opened once, after the Draw";
        }
    }
}

TEST_F(DrawEventsTest, AnAccessiblePressDuringADrawRunsAfterIt) {
    drawWhile("20000", [&] {
        // The signal and its effect are checked apart: clicked is emitted during the Draw, but the
        // grid state stays 0 until the Draw is over.
        QSignalSpy clicked(button("Command3"), &QPushButton::clicked);
        pressAccessibly("Command3");
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; })) << "the press went through";
        EXPECT_EQ(window.state().gridShown, 0) << "and waits";
        stop();
    });
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(window.state().gridShown, 1);
    EXPECT_EQ(button("Command3")->text(), "مسح الشبكة");
}

TEST_F(DrawEventsTest, ClicksAndKeysDuringADrawRunAfterItInOrderAndOnce) {
    drawWhile("20000", [&] {  // four hundred million samples
        click("Command10");   // the grid colour becomes blue,
        click("Command3");    // then the grid is drawn in it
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
    drawWhile("20000", [&] {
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
    EXPECT_EQ(box("N")->text().toStdString(), "-20000");
}

TEST_F(DrawEventsTest, EscapeAndTheProgressCancelStopTheDraw) {
    const std::vector<std::pair<const char*, std::function<void(QProgressDialog*)>>> stoppers{
        {"Escape in a box", [&](QProgressDialog*) { QTest::keyClick(box("N"), Qt::Key_Escape); }},
        {"Escape on the window", [&](QProgressDialog*) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"Escape in the progress", [](QProgressDialog* p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"the cancel button",
         [](QProgressDialog* p) { QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton); }},
    };
    // Here stop is the function of the case, which hides the fixture's method of the same name.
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
        // Hides the grid again, so that the next way of stopping also starts from 0 and its
        // waiting click must bring it to 1.
        click("Command3");
    }
}

TEST_F(DrawEventsTest, ClosingOrTheExitButtonDuringADrawEndsItAndRunsNothingThatWaits) {
    enum class End { close, exitButton, accessibleExit, quitKey };
    for (const End end : {End::close, End::exitButton, End::accessibleExit, End::quitKey}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Each way of ending gets its own window, since the test closes it and the fixture's
        // window must stay open.
        MainWindow other;
        addFeatures(other);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        auto* start = qobject_cast<QPushButton*>(other.control("Command1"));
        qobject_cast<QLineEdit*>(other.control("N"))->setText("-20000");
        qobject_cast<QLineEdit*>(other.control("M"))->setText("20000");
        test::DialogScript script(
            {[&](QWidget*) {
                // This click waits behind the Draw, as in the tests above, but ending the window
                // must discard it rather than run it.
                QTest::mouseClick(qobject_cast<QPushButton*>(other.control("Command3")), Qt::LeftButton);
                QWidget* exit = other.control("Command6");
                switch (end) {
                case End::close: other.close(); break;
                case End::exitButton: QTest::mouseClick(exit, Qt::LeftButton); break;
                case End::accessibleExit:
                    QAccessible::queryAccessibleInterface(exit)->actionInterface()->doAction(
                        QAccessibleActionInterface::pressAction());
                    // The accessible press may take effect after doAction returns, so the wait
                    // lets events run until the window hides, still inside the Draw.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !other.isVisible(); })) << "the program ends at once";
                    break;
                case End::quitKey:
                    QApplication::setActiveWindow(&other);
                    QTest::keyClick(other.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
                    break;
                }
            }},
            [&]() -> QWidget* { return other.busy() ? other.findChild<QProgressDialog*>() : nullptr; });
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_TRUE(script.done());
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
