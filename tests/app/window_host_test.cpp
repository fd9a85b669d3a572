// Another language chosen in the menu builds the window again at once: every
// text of the new window, its menu, its help and its dialogs in that language,
// in its direction, and the lesson of the old one in place, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "app/window_host.h"
#include "tests/ui/dialog_script.h"
#include "ui/controls/face_button.h"
#include "ui/features/features.h"
#include "ui/features/help_window.h"
#include "ui/features/picture_actions.h"
#include "ui/menu/user_settings.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/window/camera_control.h"
#include "ui/window/form_description.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

bool arabic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window()));
    }
    void TearDown() override {
        useLanguage(QStringLiteral("ar"));
        useNotation(designedNotation(), QStringLiteral("ar"));
        UserSettings::setLanguage({});
    }

    MainWindow& window() { return host.window(); }
    FaceButton* button(std::string_view name) { return qobject_cast<FaceButton*>(window().control(name)); }
    QLineEdit* box(std::string_view name) { return qobject_cast<QLineEdit*>(window().control(name)); }
    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Curves in colours of their own over another background, the grid and the
    // axes in another colour, a box changed and the camera moved.
    void drawLesson() {
        box("b1")->setText("0.5");
        for (const char* name : {"Command16", "Command10", "Command4", "Command3", "Command11", "Command12"})
            click(name);
        for (const char* draw : {"Command1", "Command5", "Command2", "Command9"}) click(draw);
        window().camera().zoomBy(2, QPointF(300, 200));
        window().camera().panBy(QPointF(-17, 9));
        QApplication::processEvents();
    }

    // Chooses the language in the window's menu, as a user does, and waits for
    // the new window; the old one is deleted once the event loop has it.
    void choose(const char* code) {
        QPointer<MainWindow> old = &window();
        auto* menu = window().findChild<QMenu*>(QStringLiteral("languageMenu"));
        ASSERT_NE(menu, nullptr);
        auto* choice = menu->findChild<QAction*>(QString::fromLatin1(code));
        ASSERT_NE(choice, nullptr);
        choice->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return &window() != old.data(); })) << code;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull()) << "the old window is gone";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        QApplication::processEvents();
    }

    // What a lesson keeps that does not depend on the language.
    struct Kept {
        QImage picture;
        QRect geometry;
        std::vector<QString> texts;
        std::vector<QColor> faces;
        PlotState state;
        double zoom;
        QPointF pan;
        bool operator==(const Kept&) const = default;
    };
    Kept kept() {
        Kept k{window().canvas().image(), window().geometry(),    {}, {}, window().state(),
               window().camera().zoom(),  window().camera().pan()};
        for (const TextBoxRow& row : textBoxes) k.texts.push_back(box(row.name)->text());
        for (const ButtonRow& row : engineButtons) k.faces.push_back(button(row.name)->face());
        return k;
    }

    WindowHost host;
};

TEST_F(WindowHostTest, EnglishChosenInTheMenuSpeaksEnglishLeftToRightAndKeepsTheLesson) {
    drawLesson();
    const Kept before = kept();
    ASSERT_EQ(button("Command3")->text(), QStringLiteral("مسح الشبكة"));
    choose("en");
    EXPECT_EQ(UserSettings::language(), QStringLiteral("en"));
    EXPECT_EQ(kept(), before);
    EXPECT_EQ(window().layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(button("Command7")->text(), QStringLiteral("Clear"));
    EXPECT_EQ(button("Command3")->text(), QStringLiteral("Erase grid")) << "a caption the engine gave";
    for (const ButtonRow& row : engineButtons) {
        EXPECT_FALSE(arabic(button(row.name)->text())) << row.name;
        EXPECT_FALSE(arabic(button(row.name)->accessibleDescription()))
            << row.name << button(row.name)->accessibleDescription().toStdString();
    }

    // The context menu as it opens: every entry in English but the languages' own names.
    QStringList entries;
    Qt::LayoutDirection menuDirection = Qt::RightToLeft;
    {
        test::DialogScript script({[&](QWidget* shown) {
            auto* menu = qobject_cast<QMenu*>(shown);
            ASSERT_NE(menu, nullptr);
            menuDirection = menu->layoutDirection();
            for (const QAction* action : menu->actions())
                if (!action->isSeparator()) entries << action->text();
            menu->close();
        }});
        emit window().canvas().customContextMenuRequested(QPoint(400, 300));
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(menuDirection, Qt::LeftToRight);
    EXPECT_TRUE(entries.contains(QStringLiteral("Save lesson"))) << entries.join('|').toStdString();
    for (const QString& entry : std::as_const(entries)) {
        if (!entry.startsWith(QStringLiteral("اللغة"))) {
            EXPECT_FALSE(arabic(entry)) << entry.toStdString();
        }
    }

    window().findChild<PictureActions*>()->showHelp();
    auto* help = window().findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Korvesta Help"));
    EXPECT_EQ(help->layoutDirection(), Qt::LeftToRight);
}

// What was done before a change of language is undone after it, each step in
// the new language, and redone again.
TEST_F(WindowHostTest, WhatWasDoneBeforeAnotherLanguageIsUndoneAfterIt) {
    QImage pictures[3];
    pictures[0] = window().canvas().image();
    click("Command4");
    pictures[1] = window().canvas().image();
    click("Command1");
    pictures[2] = window().canvas().image();
    choose("en");
    ASSERT_TRUE(window().canUndo());
    window().undo();
    QApplication::processEvents();
    EXPECT_EQ(window().canvas().image(), pictures[1]);
    EXPECT_EQ(button("Command4")->text(), QStringLiteral("Erase axes"));
    window().undo();
    QApplication::processEvents();
    EXPECT_EQ(window().canvas().image(), pictures[0]);
    EXPECT_EQ(button("Command4")->text(), QStringLiteral("Draw axes")) << "a caption kept in Arabic, written anew";
    EXPECT_FALSE(window().canUndo());
    window().redo();
    window().redo();
    QApplication::processEvents();
    EXPECT_EQ(window().canvas().image(), pictures[2]);
}

TEST_F(WindowHostTest, FrenchThenArabicAgainGivesTheDesignedWindowBack) {
    drawLesson();
    const Kept before = kept();
    const QImage panel = window().control("Picture1")->grab().toImage();
    const auto descriptions = [this] {
        QStringList told;
        for (const ButtonRow& row : engineButtons) told << button(row.name)->accessibleDescription();
        return told;
    };
    const QStringList told = descriptions();
    choose("fr");
    EXPECT_EQ(kept(), before);
    EXPECT_EQ(button("Command3")->text(), QStringLiteral("Effacer la grille"));
    EXPECT_EQ(button("Command6")->text(), QStringLiteral("Quitter"));
    choose("ar");
    EXPECT_EQ(kept(), before);
    EXPECT_EQ(window().layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(button("Command3")->text(), QStringLiteral("مسح الشبكة"));
    EXPECT_EQ(window().control("Picture1")->grab().toImage(), panel);
    EXPECT_EQ(descriptions(), told);

    // Untouched, the window built again is the window as it opens.
    MainWindow designed;
    addFeatures(designed);
    designed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&designed));
    WindowHost fresh;
    fresh.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.window()));
    QPointer<MainWindow> first = &fresh.window();
    fresh.window().findChild<QMenu*>(QStringLiteral("languageMenu"))->findChild<QAction*>("en")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return &fresh.window() != first.data(); }));
    first = &fresh.window();
    fresh.window().findChild<QMenu*>(QStringLiteral("languageMenu"))->findChild<QAction*>("ar")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return &fresh.window() != first.data(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.window()));
    const auto shownActive = [](QWidget& shown) {
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        QApplication::processEvents();
        return shown.grab().toImage();
    };
    const QImage designedPicture = shownActive(designed);
    EXPECT_EQ(shownActive(fresh.window()), designedPicture);
}

// A choice made while a Draw runs waits for it: the window is built again after, with the whole curve.
TEST_F(WindowHostTest, AChoiceDuringADrawWaitsForIt) {
    box("N")->setText("-20000");
    QPointer<MainWindow> old = &window();
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(old->busy());
        old->findChild<QMenu*>(QStringLiteral("languageMenu"))->findChild<QAction*>("en")->trigger();
        EXPECT_EQ(&window(), old.data()) << "not while the Draw runs";
    });
    click("Command1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return &window() != old.data(); }));
    EXPECT_FALSE(window().busy());
    EXPECT_EQ(button("Command7")->text(), QStringLiteral("Clear"));
    // The whole curve, as a window that drew it without a change of language shows it.
    MainWindow drawn;
    drawn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&drawn));
    qobject_cast<QLineEdit*>(drawn.control("N"))->setText("-20000");
    QTest::mouseClick(qobject_cast<FaceButton*>(drawn.control("Command1")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window().scene().operations().size(), drawn.scene().operations().size());
    // A scene this large is drawn again on another thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().canvas().image() == drawn.canvas().image(); }, 60'000));
}

}  // namespace
}  // namespace korvesta
