// The texts the user reads: the error messages' wording, numbers and quotes,
// and the texts that Qt itself supplies.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/conversion.h"
#include "tests/ui/dialog_script.h"
#include "ui/window/main_window.h"
#include "ui/window/messages.h"

namespace korvesta {
namespace {

// Any of the three openers is closed by the same pdi, so one counter of depth is enough further
// down.
constexpr char16_t lri = 0x2066, rli = 0x2067, fsi = 0x2068, pdi = 0x2069;

// The message as read: without the isolates that set its numbers and quotes apart.
QString read(QString message) {
    // Works on its own copy, so the caller can still check the isolates of the message it passed.
    message.remove(QChar(lri)).remove(QChar(rli)).remove(QChar(fsi)).remove(QChar(pdi));
    return message;
}

// Every isolate is closed, in order, and no other direction control is left.
bool directionIsSound(const QString& message) {
    int depth = 0;
    for (const QChar c : message) {
        const char16_t u = c.unicode();
        if (u == lri || u == rli || u == fsi) ++depth;
        // Lowers the depth only at a closer. One that closes nothing gives -1 and fails at once,
        // even if a later opener would bring the count back to 0.
        if (u == pdi && --depth < 0) return false;
        // The older marks and embeddings are refused outright: the isolates alone are to carry the
        // direction.
        if (u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E)) return false;
    }
    return depth == 0;
}

TEST(MessagesTest, NumbersShowAtMostSevenSignificantDigitsAndSayWhenRounded) {
    struct Case {
        double x;
        const char* shown;
    };
    // The sign ≈ says that the number was rounded: 1234567 has seven digits and stays exact,
    // 12345678 becomes 1.234568×10⁷. Zeros left at the end by rounding are dropped, so
    // -3.9999999×10⁻⁵ ends as −4×10⁻⁵, and -0.0 loses its sign.
    for (const Case& c : {
             Case{-0.5562599999990798, "س ≈ −0.55626"},
             Case{0.5, "س = 0.5"},
             Case{-5, "س = −5"},
             Case{0, "س = 0"},
             Case{-0.0, "س = 0"},
             Case{4.999900000003372, "س ≈ 4.9999"},
             Case{1234567, "س = 1234567"},
             Case{12345678, "س ≈ 1.234568×10⁷"},
             Case{2e12, "س = 2×10¹²"},
             Case{-1099511627776, "س ≈ −1.099512×10¹²"},
             Case{0.0001, "س = 0.0001"},
             Case{-3.999999903905429e-05, "س ≈ −4×10⁻⁵"},
             Case{1e-300, "س = 1×10⁻³⁰⁰"},
         }) {
        const QString message = errorMessage(Error::floatingPoint(FloatFault::divisionByZero, c.x), "رسم");
        EXPECT_EQ(read(message).toStdString(), std::string("تعذّر رسم: قسمة على صفر عند ") + c.shown + ".") << c.x;
        EXPECT_TRUE(directionIsSound(message));
    }
}

TEST(MessagesTest, CannotAdvanceSaysThatXOutgrewTheStepAndGivesX) {
    // Near 2×10¹² doubles are about 0.00024 apart, so adding a step of 0.0001, less than half of
    // that, gives the same x.
    const QString message = errorMessage(Error::noProgress(Counter::sample, 2e12), "رسم دالة المقياس");
    EXPECT_EQ(read(message).toStdString(),
              "تعذّر رسم دالة المقياس: صار مقدار س كبيرًا إلى حدّ أن خطوة الرسم لم تعد تغيّرها "
              "(س = 2×10¹²).");
}

TEST(MessagesTest, RefusedDrawGivesItsNumberOfSamplesAndTheLimit) {
    struct Case {
        // Wider than double, since a count can pass the largest double, about 1.8×10³⁰⁸.
        long double samples;
        const char* shown;
    };
    // 30000000001 is one sample over the limit and rounds to 3×10¹⁰, the limit itself, so only the
    // word for "about" tells them apart. The last row, 2.5×10¹⁰, needs no rounding and goes
    // without that word.
    for (const Case& c : {
             Case{1.00000000000005e312L, "نحو 1×10³¹²"},  // beyond the double range
             Case{30000000001, "نحو 3×10¹⁰"},
             Case{2.5e10L, "2.5×10¹⁰"},
         }) {
        const QString message = errorMessage(Error::tooManySamples(c.samples), "رسم دالة المقياس");
        EXPECT_EQ(read(message).toStdString(),
                  std::string("تعذّر رسم دالة المقياس: يبلغ عدد نقاط المجال بخطوة الرسم ") + c.shown +
                      "، وهذا أكثر مما يُرسم في نحو عشر دقائق (الحد 3×10¹⁰ نقطة). لم يُرسم شيء؛ ضيّق المجال.");
        EXPECT_TRUE(directionIsSound(message));
    }
}

TEST(MessagesTest, QuotedTextsAreCutAndKeepNoDirectionControlsOfTheirOwn) {
    struct Case {
        QString text;
        QString quoted;
    };
    // The cut comes after 40 letters, and the ellipsis appears only when something was cut.
    // Direction controls in the text are dropped, since a U+2069 of its own would close the
    // isolate around the quote too early.
    for (const Case& c : {
             Case{QString(10000, '7'), QString(40, '7') + "…"},
             Case{QString(40, '7'), QString(40, '7')},
             Case{QString(39, 'x') + "e\u0301yy", QString(39, 'x') + "e\u0301…"},  // a letter keeps its accent
             Case{"\u202E5\u2069\u200F\u061C\u2066", "5"},
             Case{"\u2067ab\u202Ac\u202Cd\u200E\u2068\u202D", "abcd"},
         }) {
        const QString message = errorMessage(
            Error::conversion(TextBox::a, c.text.toStdString(), ConversionFault::notANumber, std::nullopt), "رسم");
        EXPECT_TRUE(read(message).contains("«" + c.quoted + "»")) << message.toStdString();
        EXPECT_TRUE(directionIsSound(message)) << message.toStdString();
    }
}

// Every fault that lies at a character names it as the others do, with the
// number the conversion gives; the two that lie nowhere name none.
TEST(MessagesTest, ConversionMessagesNameTheCharacterOfTheFault) {
    using enum ConversionFault;
    struct Case {
        std::string text;
        ConversionFault fault;
        const char* where;  // how the message names the character, or nothing
    };
    // Characters count from 1 and direction marks are left out of the count: with a mark after
    // "12", the 5 behind it is still the third. An unclosed parenthesis is placed at its opening,
    // 3 in "1+(2", and a nesting too deep at the last parenthesis opened, 2 + 65 = 67.
    const std::vector<Case> cases = {
        {"", notANumber, nullptr},
        {"12a", unexpectedCharacter, "عند الحرف 3"},
        {"1+2*", incomplete, nullptr},
        {"1+(2", unclosedParenthesis, "عند الحرف 3"},
        {"12,5", decimalComma, "عند الحرف 3"},
        {"\u0661\u060C\u0665", decimalComma, "عند الحرف 2"},
        {"1+1e400", outOfRange, "عند الحرف 3"},
        {" -1e999", outOfRange, "عند الحرف 3"},
        {"12\u200F5", directionMark, "قبل الحرف 3"},
        {"\u202E3.2", directionMark, "قبل الحرف 1"},
        {"3.2\u202C", directionMark, "بعد الحرف 3"},
        {"1+1/0", divisionByZero, "عند الحرف 4"},
        {"1+√-4", negativeRoot, "عند الحرف 3"},
        {"2+(-8)^0.5", noRealPower, "عند الحرف 7"},
        {"1+1e308*10", overflow, "عند الحرف 8"},
        {"1+" + std::string(65, '(') + "7", tooDeep, "عند الحرف 67"},
    };
    // Makes sure each kind of fault has a row. A kind added after tooDeep is not seen until the
    // bound is moved.
    for (int k = 0; k <= static_cast<int>(tooDeep); ++k)  // tooDeep is the last kind
        EXPECT_TRUE(
            std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return static_cast<int>(c.fault) == k; }))
            << "no case for fault " << k;
    // The \d* also matches no digits, so a message that names a character but leaves out its
    // number is found as well.
    const QRegularExpression character(QStringLiteral("(عند|قبل|بعد) الحرف \\d*"));
    for (const Case& c : cases) {
        try {
            (void)toDouble(TextBox::cc, c.text);
            ADD_FAILURE() << c.text << " accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.conversionFault(), c.fault) << c.text;
            const QString message = read(errorMessage(e, "رسم"));
            QStringList named;
            // Collects every mention, so that a character named twice, or a wrong one beside the
            // right one, fails too.
            for (auto match = character.globalMatch(message); match.hasNext();) named << match.next().captured();
            EXPECT_EQ(named.join(" | ").toStdString(), c.where ? c.where : "") << message.toStdString();
        }
    }
}

TEST(MessagesTest, QtsOwnTextsAreArabic) {
    const auto arabic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
    };
    EXPECT_TRUE(arabic(QCoreApplication::translate("QLineEdit", "&Copy")));
    QLineEdit box;
    // The menu belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    int texts = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        ++texts;
        EXPECT_TRUE(arabic(action->text())) << action->text().toStdString();
    }
    // An empty menu would pass the loop without a check; seven fits undo, redo, cut, copy, paste,
    // delete and select all.
    EXPECT_GE(texts, 7);

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    qobject_cast<QLineEdit*>(window.control("a"))->setText("x");
    QString button;
    {
        test::DialogScript script({[&](QWidget* shown) {
            auto* message = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(message, nullptr);
            // Accepted before the assertions that follow: a failed ASSERT leaves the lambda, and a
            // message still open would keep the press below from returning.
            message->accept();
            ASSERT_EQ(message->buttons().size(), 1);
            button = message->buttons().front()->text();
        }});
        QTest::mouseClick(qobject_cast<QPushButton*>(window.control("Command1")), Qt::LeftButton);
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(button, QCoreApplication::translate("QPlatformTheme", "OK"));
    // translate() gives back its source text when there is no translation, so equality alone would
    // also hold for a plain OK.
    EXPECT_TRUE(arabic(button));

    qobject_cast<QLineEdit*>(window.control("a"))->setText("1");
    qobject_cast<QLineEdit*>(window.control("N"))->setText("-20000");
    QString cancel;
    test::DialogScript script({[&](QWidget* progress) {
                                  cancel = progress->findChild<QPushButton*>()->text();
                                  static_cast<QProgressDialog*>(progress)->cancel();
                              }},
                              test::shown<QProgressDialog>(window));
    QTest::mouseClick(qobject_cast<QPushButton*>(window.control("Command1")), Qt::LeftButton);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(cancel, "إلغاء") << "the program's own word, as its dialogs have it";
}

}  // namespace
}  // namespace korvesta
