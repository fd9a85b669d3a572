// The program in a language: a window built after useLanguage("en") or
// useLanguage("fr") speaks it, from the program's catalogue and Qt's own, left
// to right; Arabic, the language the texts are written in, is where it starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "engine/families.h"
#include "tests/ui/dialog_script.h"
#include "ui/texts/language.h"
#include "ui/window/draw_notice.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

// One character of Arabic script is enough. Spaces, European digits and common punctuation belong
// to no single script, so text made only of those gives false, as does empty text.
bool arabic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// What a shown window says in its message box and its progress dialog: a Draw
// with a box that holds no number, then a Draw long enough to show its progress, cancelled.
struct Spoken {
    QString message, okButton, progress, cancelButton;
    // Starts as right to left, so the English test passes its direction check only if the message
    // box was really reached and read.
    Qt::LayoutDirection messageDirection = Qt::RightToLeft;
};

// Drives Command1 twice on a window of its own, built in whatever language is in use at the call.
// Each script is made before the click it serves, because its step reads and closes the dialog
// which that click brings up; done() is checked once the click has returned. The checks here are
// EXPECT, since ASSERT cannot be used in a function that returns a value.
Spoken whatTheWindowSays() {
    MainWindow window;
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Spoken said;
    qobject_cast<QLineEdit*>(window.control("a"))->setText("x");
    {
        // The inner block ends this script before the second one is made, so the two never wait
        // for dialogs at the same time.
        test::DialogScript script({[&](QWidget* shown) {
            auto* message = qobject_cast<QMessageBox*>(shown);
            // ASSERT works here because the lambda returns nothing; on failure it leaves the
            // lambda, not the function around it.
            ASSERT_NE(message, nullptr);
            said.message = message->text();
            said.messageDirection = message->layoutDirection();
            said.okButton = message->buttons().value(0)->text();
            message->accept();
        }});
        QTest::mouseClick(qobject_cast<QPushButton*>(window.control("Command1")), Qt::LeftButton);
        EXPECT_TRUE(script.done());
    }
    // A number goes back into the box, as the "x" would stop this Draw at the message box again.
    qobject_cast<QLineEdit*>(window.control("a"))->setText("1");
    qobject_cast<QLineEdit*>(window.control("N"))->setText("-20000");
    // The step casts without a check, so it relies on the second argument to pick out a
    // QProgressDialog.
    test::DialogScript script({[&](QWidget* shown) {
                                  auto* progress = static_cast<QProgressDialog*>(shown);
                                  said.progress = progress->labelText();
                                  said.cancelButton = progress->findChild<QPushButton*>()->text();
                                  progress->cancel();
                              }},
                              test::shown<QProgressDialog>(window));
    QTest::mouseClick(qobject_cast<QPushButton*>(window.control("Command1")), Qt::LeftButton);
    EXPECT_TRUE(script.done());
    return said;
}

// What a Draw of the rational curve over -5..5 that drew all of it tells, and
// one whose curve lies outside the view.
QString noticeOf(bool outside = false) {
    DrawRecord record{
        .family = static_cast<std::uint8_t>(FamilyId::rational), .start = -5, .end = 5, .samples = 142858};
    if (outside) record.summary.outside = record.samples;
    QString text = drawNotice(
                       record, false, [](std::string_view) { return QStringLiteral("1"); }, QLocale::c())
                       .text;
    return text.remove(QChar(0x2066)).remove(QChar(0x2067)).remove(QChar(0x2068)).remove(QChar(0x2069));
}

class LanguageTest : public ::testing::Test {
protected:
    // The language and the layout direction belong to the whole application, not to a window.
    // Going back to Arabic after each test, even a failed one, lets the next start from the state
    // the first test expects without setting it.
    void TearDown() override { useLanguage(QStringLiteral("ar")); }
};

TEST_F(LanguageTest, ArabicIsWhereTheProgramStartsAndWhatAnUnknownCodeGives) {
    EXPECT_EQ(languageInUse(), "ar");
    EXPECT_TRUE(QGuiApplication::isRightToLeft());
    useLanguage(QStringLiteral("en"));
    useLanguage(QStringLiteral("de"));
    EXPECT_EQ(languageInUse(), "ar");
    EXPECT_TRUE(QGuiApplication::isRightToLeft());
    const Spoken said = whatTheWindowSays();
    EXPECT_TRUE(said.message.startsWith("تعذّر ")) << said.message.toStdString();
    EXPECT_TRUE(arabic(said.okButton)) << said.okButton.toStdString();
    EXPECT_EQ(said.messageDirection, Qt::RightToLeft);
    EXPECT_EQ(said.cancelButton, "إلغاء");
    EXPECT_TRUE(noticeOf().endsWith(" من س = −5 إلى س = 5.")) << noticeOf().toStdString();
}

TEST_F(LanguageTest, AWindowBuiltInEnglishSpeaksEnglishLeftToRight) {
    useLanguage(QStringLiteral("en"));
    EXPECT_EQ(languageInUse(), "en");
    EXPECT_FALSE(QGuiApplication::isRightToLeft());
    const Spoken said = whatTheWindowSays();
    EXPECT_TRUE(said.message.contains("” failed: The box “")) << said.message.toStdString();
    EXPECT_EQ(said.okButton, "OK");
    EXPECT_EQ(said.messageDirection, Qt::LeftToRight);
    EXPECT_TRUE(said.progress.startsWith("Drawing ")) << said.progress.toStdString();
    EXPECT_TRUE(said.progress.endsWith("or “Cancel”; the points already drawn stay.")) << said.progress.toStdString();
    EXPECT_EQ(said.cancelButton, "Cancel");
    EXPECT_TRUE(noticeOf().endsWith(" drawn from x = −5 to x = 5.")) << noticeOf().toStdString();
    EXPECT_EQ(noticeOf(true).toStdString(),
              "The curve is outside the view; zoom out, or double-click to go back to the first view.");
}

TEST_F(LanguageTest, AWindowBuiltInFrenchSpeaksFrenchWithQtsOwnTexts) {
    useLanguage(QStringLiteral("fr"));
    EXPECT_FALSE(QGuiApplication::isRightToLeft());
    const Spoken said = whatTheWindowSays();
    EXPECT_TRUE(said.message.startsWith(QStringLiteral("Échec de «\u00a0"))) << said.message.toStdString();
    EXPECT_EQ(said.cancelButton, "Annuler");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler") << "Qt's French texts";
    EXPECT_TRUE(noticeOf().endsWith(QStringLiteral("\u00a0: tracé de x = −5 à x = 5."))) << noticeOf().toStdString();
    EXPECT_EQ(noticeOf(true),
              QStringLiteral("La courbe est hors de la zone affichée\u00a0; dézoomez, ou double-cliquez "
                             "pour revenir à la vue de départ."));
    useLanguage(QStringLiteral("ar"));
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "إلغاء"), "إلغاء") << "the French catalogue is taken out";
    EXPECT_TRUE(arabic(QCoreApplication::translate("QPlatformTheme", "Cancel")));
}

}  // namespace
}  // namespace korvesta
