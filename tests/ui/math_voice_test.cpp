// Every text the window and its windows show, read as a teacher reads it: no
// formula written as the code computes it, no minus after its digits, one order
// of a point in every place, and no markup in what assistive tools read.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <initializer_list>
#include <utility>

#include "tests/ui/window_fixture.h"
#include "ui/output/picture_render.h"
#include "ui/overlays/picture_marks.h"
#include "ui/reading/key_features_window.h"
#include "ui/reading/value_table_window.h"

namespace korvesta {
namespace {

QString bare(QString text) {
    for (const char16_t isolate : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) text.remove(QChar(isolate));
    return text;
}

class MathVoiceTest : public test::WindowTest {
protected:
    void press(QKeyCombination key) {
        QApplication::setActiveWindow(&window);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    // What a widget shows and what it tells assistive tools.
    struct Texts {
        QStringList shown, accessible;
    };

    void collect(QWidget* root, Texts& texts) {
        const auto widgets = root->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            texts.shown << w->toolTip();
            if (const auto* label = qobject_cast<QLabel*>(w)) texts.shown << label->text();
            if (const auto* button = qobject_cast<QAbstractButton*>(w)) texts.shown << button->text();
            if (const auto* browser = qobject_cast<QTextBrowser*>(w)) texts.shown << browser->toHtml();
            if (const auto* table = qobject_cast<QTableWidget*>(w))
                for (int r = 0; r < table->rowCount(); ++r)
                    for (int c = 0; c < table->columnCount(); ++c)
                        if (table->item(r, c)) texts.shown << table->item(r, c)->text();
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
                texts.accessible << a->text(QAccessible::Name) << a->text(QAccessible::Description);
        }
    }

    static void expectWrittenAsATeacherDoes(const QStringList& texts) {
        static const QRegularExpression trailingMinus(QStringLiteral("[0-9٠-٩][−-](?![ 0-9٠-٩])"));
        for (const QString& raw : texts) {
            const QString text = bare(raw);
            for (const char* fault : {"^", "1 ×", "+ 0", "+ −", "+ -", "− −", "× س", "× x"})
                EXPECT_FALSE(text.contains(QString::fromUtf8(fault))) << fault << " in: " << text.toStdString();
            EXPECT_FALSE(trailingMinus.match(text).hasMatch()) << "a minus after its digits in: " << text.toStdString();
        }
    }

    static void expectNoMarkup(const QStringList& texts) {
        static const QRegularExpression tag(QStringLiteral("</?[a-zA-Z][^>]*>|&[a-z]+;"));
        for (const QString& text : texts)
            EXPECT_FALSE(tag.match(text).hasMatch()) << "markup in an accessible text: " << text.toStdString();
    }
};

TEST_F(MathVoiceTest, EveryTextOfTheWindowsReadsAsATeacherWritesIt) {
    using Typed = std::initializer_list<std::pair<const char*, const char*>>;
    const struct {
        const char* draw;
        Typed typed;
    } lessons[] = {
        {"Command1", {}},                                                                 // x²
        {"Command1", {{"s", "2"}, {"bb", "3"}, {"cc", "1"}}},                             // 2(x − 3)² + 1
        {"Command1", {{"s", "-1"}, {"a", "2"}, {"bb", "-3"}, {"r", "3"}, {"cc", "-4"}}},  // −(2x + 3)³ − 4
        {"Command5", {{"A1", "-2"}, {"A2", "1"}, {"A3", "-3"}}},                          // −2/(x − 1) − 3
        {"Command2", {{"d1", "-1"}, {"d3", "-2"}, {"d4", "3"}}},                          // −|x + 2| + 3
        {"Command9", {{"b1", "0"}, {"b2", "-1"}, {"b3", "1"}, {"b4", "-0.5"}}},           // −x + x² − 0.5x³
    };
    for (const auto& lesson : lessons) {
        for (const auto& [name, text] : lesson.typed) box(name)->setText(QString::fromUtf8(text));
        click(lesson.draw);
    }
    press(Qt::CTRL | Qt::Key_I);
    auto* features = window.findChild<KeyFeaturesWindow*>();
    ASSERT_NE(features, nullptr);
    features->findChild<QCheckBox*>("featuresOnPicture")->setChecked(true);
    press(Qt::CTRL | Qt::Key_T);
    auto* table = window.findChild<ValueTableWindow*>();
    ASSERT_NE(table, nullptr);
    table->compute();

    Texts texts;
    collect(&window, texts);
    collect(features, texts);
    collect(table, texts);
    const PictureMarks marks = window.findChild<MarksOverlay*>()->marks();
    ASSERT_FALSE(marks.points.empty());
    for (const MarkPoint& point : marks.points) texts.shown << point.label;
    for (const LegendLine& line : legendOf(window.scene())) texts.shown << line.text;

    expectWrittenAsATeacherDoes(texts.shown);
    expectWrittenAsATeacherDoes(texts.accessible);
    expectNoMarkup(texts.accessible);

    // One kind of digits: the locale's, Western here, in the sentences that write their own zero too.
    static const QRegularExpression arabicIndic(QStringLiteral("[\\x{0660}-\\x{0669}]"));
    EXPECT_FALSE(arabicIndic.match(features->browser().toPlainText()).hasMatch());

    // A point reads the same on the picture and in the features: the vertex of
    // −|x + 2| + 3 is (−2، 3) in both, x first.
    const QString vertex = bare(features->browser().toPlainText());
    EXPECT_TRUE(vertex.contains(QStringLiteral("(−2، 3)"))) << vertex.toStdString();
    EXPECT_TRUE(std::ranges::any_of(marks.points, [](const MarkPoint& p) { return bare(p.label) == "(−2، 3)"; }));
    // And assistive tools hear the marks in words.
    const QString heard = window.findChild<MarksOverlay*>()->accessibleDescription();
    EXPECT_TRUE(heard.contains(QStringLiteral("س تساوي سالب اثنين وص تساوي ثلاثة"))) << heard.toStdString();
}

TEST_F(MathVoiceTest, TheFeaturesAreSpokenInWords) {
    box("s")->setText("2");
    box("bb")->setText("3");
    box("cc")->setText("1");
    click("Command1");
    press(Qt::CTRL | Qt::Key_I);
    auto* features = window.findChild<KeyFeaturesWindow*>();
    ASSERT_NE(features, nullptr);
    const QString spoken = features->browser().accessibleDescription();
    for (const char* said : {"د س يساوي اثنين في مربع س ناقص ثلاثة، زائد واحد", "الرأس: س تساوي ثلاثة وص تساوي واحد",
                             "المدى: الفترة من واحد مشمولًا إلى ما لا نهاية"})
        EXPECT_TRUE(spoken.contains(QString::fromUtf8(said))) << said << "\n" << spoken.toStdString();
    for (const char* symbol : {"=", "^", "<", "∞", "−", "²", "(س)"})
        EXPECT_FALSE(spoken.contains(QString::fromUtf8(symbol))) << symbol << "\n" << spoken.toStdString();
}

}  // namespace
}  // namespace korvesta
