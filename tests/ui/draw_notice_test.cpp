// What the notice after a Draw says: what was drawn, what was skipped and why,
// and why nothing was drawn; and that the window shows it beside the picture.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/families.h"
#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/window/draw_notice.h"

namespace korvesta {
namespace {

// The text as read: without the isolates that set its numbers apart, and the
// spaces that hold the formula together as spaces.
QString read(QString text) {
    for (const char16_t isolate : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) text.remove(QChar(isolate));
    return text.replace(QChar::Nbsp, QLatin1Char(' '));
}

// A box's text as the window opens with it.
QString firstText(std::string_view name) {
    for (const TextBoxRow& row : textBoxes)
        if (row.name == name) return QString::fromUtf8(row.firstText.data(), qsizetype(row.firstText.size()));
    return {};
}

// A Draw of family over start..end that converted these values.
DrawRecord record(FamilyId family, double start, double end, std::initializer_list<std::pair<TextBox, double>> values,
                  std::uint64_t samples) {
    DrawRecord r{.family = static_cast<std::uint8_t>(family), .start = start, .end = end, .samples = samples};
    for (const auto& [box, value] : values) r.values[static_cast<std::size_t>(box)] = value;
    return r;
}

using enum TextBox;
const std::initializer_list<std::pair<TextBox, double>> parabola{{r, 2}, {a, 1}, {bb, 0}, {s, 1}, {cc, 0}};
const std::initializer_list<std::pair<TextBox, double>> hyperbola{{A1, 1}, {A2, 0}, {A3, 0}};

TEST(DrawNoticeTest, SaysWhatWasDrawnSkippedOrLeftOutAndWhy) {
    struct Case {
        const char* what;
        DrawRecord record;
        const char* text;
        bool stopped = false;
    };
    const auto with = [](DrawRecord d, auto change) {
        change(d.summary);
        return d;
    };
    const QString power = "الدالة التربيعية والتكعيبية د(س) = س²";
    const Case cases[] = {
        {"all drawn", record(FamilyId::modulus, -5, 5, {{d2, 1}, {d3, 0}, {d4, 0}, {d1, 1}}, 100000),
         "دالة المقياس د(س) = |س|: رُسمت 100000 نقطة."},
        {"values other than the boxes' first",
         record(FamilyId::rational, -5, 5, {{A1, 0.5}, {A2, -2}, {A3, 1.0 / 3}}, 3),
         "الدالة الكسرية د(س) = 0.5/(س + 2) + 1/3: رُسمت 3 نقاط."},
        {"reversed domain", record(FamilyId::power, 5, -5, {}, 0),
         "الدالة التربيعية والتكعيبية: بداية المجال 5 أكبر من نهايته -5: لم يُرسم شيء. البداية هي الخانة اليمنى."},
        {"all outside",
         with(record(FamilyId::power, -5, 5, parabola, 100000),
              [](DrawSummary& s) {
                  s.outside = 100000;
                  s.outsideLowY = 25;
                  s.outsideHighY = 125;
              }),
         "الدالة التربيعية والتكعيبية د(س) = س²: رُسمت 100000 نقطة، لكن المنحنى خارج العرض: ص "
         "من 25 إلى 125."},
        {"part outside", with(record(FamilyId::power, -5, 5, parabola, 100000), [](DrawSummary& s) { s.outside = 2; }),
         "الدالة التربيعية والتكعيبية د(س) = س²: رُسمت 100000 نقطة، منها نقطتان خارج العرض."},
        {"some skipped",
         with(record(FamilyId::power, -5, 5, {{r, 0.5}, {a, 1}, {bb, 0}, {s, 1}, {cc, 0}}, 100000),
              [](DrawSummary& s) { s.skipped[0] = 50000; }),
         "الدالة التربيعية والتكعيبية د(س) = س¹ᐟ²: رُسمت 50000 نقطة. وتُركت 50000 نقطة لا قيمة "
         "لها: أساس سالب مرفوع إلى أس كسري مقامه ليس عددًا فرديًا حتى 99."},
        {"zero to a negative power",
         with(record(FamilyId::power, 0, 0.00025, {{r, -1}, {a, 1}, {bb, 0}, {s, 1}, {cc, 0}}, 3),
              [](DrawSummary& s) { s.skipped[1] = 1; }),
         "الدالة التربيعية والتكعيبية د(س) = س⁻¹: رُسمت نقطتان. وتُركت نقطة واحدة لا قيمة لها: "
         "صفر مرفوع إلى أس سالب."},
        {"all undefined, the boxes never needed as typed",
         with(record(FamilyId::polynomial, -3, -1, {{b5, 0.25}}, 20000), [](DrawSummary& s) { s.skipped[0] = 20000; }),
         "لم يُرسم شيء من كثيرة الحدود د(س) = 1 + س + س¹ᐟ⁴ + س³: لا قيمة لها عند أي نقطة من المجال "
         "(أساس سالب مرفوع إلى أس كسري مقامه ليس عددًا فرديًا حتى 99)."},
        {"pole inside the domain",
         with(record(FamilyId::rational, 0, 5, hyperbola, 57143), [](DrawSummary& s) { s.pole = 0; }),
         "الدالة الكسرية د(س) = 1/س: رُسمت 57143 نقطة. وقعت س = 0 على القطب فتابع الرسم من س = 1، فلم "
         "يُرسم الجزء من 0 إلى ما قبل 1 من المجال."},
        {"pole less than a unit before the end",
         with(record(FamilyId::rational, -0.5, 0.5, hyperbola, 11), [](DrawSummary& s) { s.pole = 0; }),
         "الدالة الكسرية د(س) = 1/س: رُسمت 11 نقطة. وقعت س = 0 على القطب فتابع الرسم من س = 1، فلم "
         "يُرسم الجزء من 0 إلى 0.5 من المجال، ورُسمت النقطة 1 خارج المجال."},
        {"pole on a one-point domain",
         with(record(FamilyId::rational, 0, 0, hyperbola, 1), [](DrawSummary& s) { s.pole = 0; }),
         "الدالة الكسرية د(س) = 1/س: رُسمت نقطة واحدة. وقعت س = 0 على القطب فتابع الرسم من س = 1، فلم "
         "تُرسم النقطة 0 من المجال، ورُسمت النقطة 1 خارج المجال."},
        {"stopped", record(FamilyId::power, -5, 5, parabola, 65536),
         "أُوقف رسم الدالة التربيعية والتكعيبية د(س) = س²: رُسمت 65536 نقطة قبل الإيقاف.", true},
        {"stopped before a point", record(FamilyId::power, -5, 5, parabola, 0),
         "أُوقف رسم الدالة التربيعية والتكعيبية د(س) = س² قبل أن تُرسم أي نقطة.", true},
    };
    const QLocale c(QLocale::C);
    for (const Case& k : cases) {
        const QString text = drawNotice(k.record, k.stopped, firstText, c);
        EXPECT_EQ(read(text).toStdString(), std::string(k.text)) << k.what;
    }
}

// Numbers in the window's digits, their signs as the readout writes them.
TEST(DrawNoticeTest, NumbersAreInTheDigitsOfTheLocale) {
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    EXPECT_EQ(read(drawNotice(record(FamilyId::power, 5, -5, {}, 0), false, firstText, egypt)).toStdString(),
              "الدالة التربيعية والتكعيبية: بداية المجال ٥ أكبر من نهايته -٥: لم يُرسم شيء. البداية هي الخانة "
              "اليمنى.");
    DrawRecord d = record(FamilyId::power, -5, 5, parabola, 1234);
    d.summary.outside = 1234;
    d.summary.outsideLowY = 25.5;
    d.summary.outsideHighY = 125;
    EXPECT_EQ(read(drawNotice(d, false, firstText, egypt)).toStdString(),
              "الدالة التربيعية والتكعيبية د(س) = س²: رُسمت ١٢٣٤ نقطة، لكن المنحنى خارج العرض: ص "
              "من ٢٥٫٥ إلى ١٢٥.");
}

class DrawNoticeWindowTest : public test::WindowTest {
protected:
    QLabel* notice() { return window.findChild<QLabel*>("notice"); }
};

// After a Draw the window says what it drew, beside the picture, to assistive
// tools too, and never in a dialog; the points outside are counted against what
// the window shows.
TEST_F(DrawNoticeWindowTest, EachDrawIsToldInANotice) {
    box("cc")->setText("25");
    click("Command1");
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a notice, not a dialog";
    EXPECT_EQ(read(notice()->text()).toStdString(),
              "الدالة التربيعية والتكعيبية د(س) = س² + 25: رُسمت 100000 نقطة، لكن المنحنى خارج العرض: "
              "ص من 25 إلى 50.");
    const QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(notice());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), notice()->text());
    EXPECT_GT(notice()->geometry().left(), window.control("Picture1")->geometry().right());
    // Filled left to right, the domain runs backwards.
    box("m2")->setText("-5");
    box("n2")->setText("5");
    click("Command2");
    EXPECT_TRUE(read(notice()->text()).startsWith("دالة المقياس: بداية المجال 5 أكبر من نهايته -5"))
        << notice()->text().toStdString();
    // A Draw that fails says so in its message, not in a notice.
    notice()->hide();
    box("d1")->setText("x");
    box("n2")->setText("-5");
    box("m2")->setText("5");
    test::DialogScript script({[](QWidget* message) { message->close(); }});
    click("Command2");
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(notice()->isVisible());
}

}  // namespace
}  // namespace korvesta
