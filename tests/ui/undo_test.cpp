// Undo and redo of what the panel's buttons did: the picture, the state record
// and the buttons come back as they were, pixel for pixel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/face_button.h"

namespace korvesta {
namespace {

// What undo puts back, as the user and assistive tools meet it.
struct Moment {
    std::size_t picture;  // a hash of its pixels
    QRgb back;
    PlotState state;
    QStringList buttons;  // of each engine-written button: caption, accessible name and description, face
};

class UndoTest : public test::WindowTest {
protected:
    Moment now() {
        const QImage picture = window.canvas().image();
        Moment m{qHashBits(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes())),
                 window.canvas().backColor(),
                 window.state(),
                 {}};
        for (const ButtonRow& row : engineButtons) {
            const auto* b = static_cast<FaceButton*>(button(row.name));
            m.buttons << b->text() << b->accessibleName() << b->accessibleDescription() << b->face().name();
        }
        return m;
    }
    void expectAt(const Moment& expected, const std::string& where) {
        const Moment m = now();
        EXPECT_EQ(m.picture, expected.picture) << where;
        EXPECT_EQ(m.back, expected.back) << where;
        EXPECT_EQ(m.state, expected.state) << where;
        EXPECT_EQ(m.buttons, expected.buttons) << where;
    }
    // A key as the window system gives it, to the window made active as a window manager keeps it.
    void press(QKeyCombination key) {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
    }
    void undo() { press(Qt::CTRL | Qt::Key_Z); }
    void redo() { press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z); }
    // Runs action, accepting every message it shows.
    void acceptingMessages(const std::function<void()>& action) {
        test::DialogScript closer(test::DialogScript::EveryOne{}, [](QWidget* shown) {
            if (auto* message = qobject_cast<QMessageBox*>(shown)) message->accept();
        });
        action();
    }
    // The drawing area's context menu: its entries and whether each is enabled; the entry named
    // choose, if any, is chosen.
    std::vector<std::pair<QString, bool>> contextMenu(const QString& choose = {}) {
        std::vector<std::pair<QString, bool>> entries;
        test::DialogScript script({[&](QWidget* shown) {
            auto* menu = qobject_cast<QMenu*>(shown);
            ASSERT_NE(menu, nullptr);
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                entries.emplace_back(action->text(), action->isEnabled());
                if (action->text() == choose) chosen = action;
            }
            if (chosen) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            else menu->close();
        }});
        const QPoint inFreeArea = window.freeArea().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, inFreeArea, window.canvas().mapToGlobal(inFreeArea));
        QApplication::sendEvent(&window.canvas(), &request);
        return entries;
    }
};

TEST_F(UndoTest, UndoOfTheClearGivesThePictureBeforeItPixelForPixel) {
    for (const char* name : {"Command3", "Command10", "Command4", "Command1", "Command16", "Command5", "Command11"})
        click(name);
    const Moment before = now();
    click("Command7");
    const Moment cleared = now();
    ASSERT_NE(cleared.picture, before.picture);
    undo();
    expectAt(before, "undone");
    redo();
    expectAt(cleared, "redone");
}

TEST_F(UndoTest, DrawIsUndoneAndRedone) {
    click("Command3");
    const Moment before = now();
    click("Command1");
    const Moment drawn = now();
    undo();
    expectAt(before, "undone");
    EXPECT_TRUE(window.canUndo()) << "the grid press";
    redo();
    expectAt(drawn, "redone");
    EXPECT_FALSE(window.canRedo());
}

// The press clears and sets the view of the edited centre; undone, the curves and
// the old view come back, and the edit still waits for the next press.
TEST_F(UndoTest, AxesPressAfterACentreChangeIsUndoneWithWhatItCleared) {
    click("Command1");
    click("Command3");
    QTest::keyClicks(box("b"), "1");  // "01"
    button("Command4")->setFocus();   // where Ctrl+Z is no box's own
    const Moment before = now();
    ASSERT_EQ(before.state.viewChanged, 1);
    click("Command4");
    const Moment pressed = now();
    EXPECT_EQ(pressed.state.viewChanged, 0);
    undo();
    expectAt(before, "undone");
    redo();
    expectAt(pressed, "redone");
    undo();
    click("Command5");  // a new operation, after which nothing is left to redo
    EXPECT_FALSE(window.canRedo());
    EXPECT_EQ(plotted(0.5, 2), qRgb(0, 0, 0)) << "the Draw lands in the old view";
    undo();
    click("Command4");  // clears again
    expectAt(pressed, "the press made again");
    click("Command3");
    QTest::keyClicks(box("b"), "0");
    undo();
    EXPECT_EQ(window.state().viewChanged, 1) << "the edit since is not undone";
}

TEST_F(UndoTest, ColorPressIsUndoneWithTheFaceCaptionsAndBackColor) {
    click("Command3");
    click("Command4");
    click("Command1");
    const Moment before = now();
    click("Command16");
    EXPECT_EQ(button("Command3")->text(), "رسم الشبكة");
    EXPECT_NE(now().back, before.back);
    undo();
    expectAt(before, "background undone");
    EXPECT_EQ(button("Command3")->text(), "مسح الشبكة");
    EXPECT_EQ(button("Command4")->text(), "مسح المحاور");
    EXPECT_TRUE(button("Command16")->accessibleDescription().contains("لون النافذة الأصلي"));
    click("Command11");
    click("Command11");
    undo();
    EXPECT_EQ(static_cast<FaceButton*>(button("Command11"))->face(), QColor(0, 0, 128));
    EXPECT_EQ(window.state().powerColorIndex, 1);
    undo();
    expectAt(before, "both presses undone");
}

TEST_F(UndoTest, AHundredAndMoreOperationsAreUndoneOneByOneAndRedone) {
    for (const char* domain : {"N", "n1", "n2", "n4"}) box(domain)->setText("-2");
    const std::vector<const char*> presses{"Command3",  "Command1",  "Command11", "Command4", "Command5",
                                           "Command16", "Command2",  "Command10", "Command9", "Command3",
                                           "Command7",  "Command12", "Command13", "Command15"};
    std::vector<Moment> moments;
    for (int i = 0; i < 112; ++i) {
        moments.push_back(now());
        click(presses[static_cast<std::size_t>(i) % presses.size()]);
    }
    const Moment last = now();
    for (std::size_t i = moments.size(); i-- > 0;) {
        undo();
        expectAt(moments[i], "undone to before operation " + std::to_string(i));
    }
    EXPECT_FALSE(window.canUndo());
    for (std::size_t i = 1; i < moments.size(); ++i) {
        redo();
        expectAt(moments[i], "redone to before operation " + std::to_string(i));
    }
    redo();
    expectAt(last, "all redone");
}

TEST_F(UndoTest, OnlyAnOperationThatChangedSomethingCanBeUndone) {
    box("a")->setText("x");
    acceptingMessages([&] { click("Command1"); });  // stops at the box, before any point
    EXPECT_EQ(window.lastError(), ErrorKind::conversion);
    EXPECT_FALSE(window.canUndo());
    const Moment start = now();
    box("n4")->setText("0");
    box("b6")->setText("1e6");
    acceptingMessages([&] { click("Command9"); });  // x^1e6 overflows past x = 1
    EXPECT_EQ(window.lastError(), ErrorKind::floatingPoint);
    ASSERT_TRUE(window.canUndo());
    click("Command3");
    undo();
    undo();
    expectAt(start, "the points before the error undone");
    EXPECT_FALSE(window.canUndo());
}

TEST_F(UndoTest, UndoPressedDuringADrawWaitsAndUndoesIt) {
    box("N")->setText("-5");
    box("M")->setText("20000");
    const Moment start = now();
    test::DialogScript script({[&](QWidget*) {
                                  QCoreApplication::processEvents();  // the offscreen platform activates the progress
                                  undo();
                                  EXPECT_TRUE(window.busy());
                                  QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
                              }},
                              test::shown<QProgressDialog>(window));
    click("Command1");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(window.lastError(), ErrorKind::cancelled);
    expectAt(start, "the stopped Draw undone");
}

TEST_F(UndoTest, ContextMenuOffersUndoAndRedoWhenThereIsSomething) {
    using Entries = std::vector<std::pair<QString, bool>>;
    const Entries start = contextMenu();
    ASSERT_GE(start.size(), 2u);
    EXPECT_EQ(Entries(start.begin(), start.begin() + 2), (Entries{{"تراجع", false}, {"إعادة", false}}));
    click("Command1");
    const Moment drawn = now();
    contextMenu("تراجع");
    EXPECT_FALSE(window.canUndo());
    EXPECT_EQ(now().state, PlotState{.backColorIndex = 15});
    const Entries undone = contextMenu("إعادة");
    EXPECT_EQ(Entries(undone.begin(), undone.begin() + 2), (Entries{{"تراجع", false}, {"إعادة", true}}));
    expectAt(drawn, "redone from the menu");
    undo();  // the shortcuts work again after the menu
    EXPECT_FALSE(window.canUndo());
}

}  // namespace
}  // namespace korvesta
