// What the window tells after a Draw: to assistive tools alone where it drew all
// it was asked, else in a notice what was left out and why; and where that
// notice stands and how long.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/families.h"
#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/notice_banner.h"
#include "ui/texts/text.h"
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
    // An unknown name gives an empty text. The tests pass this function to drawNotice, which uses
    // it for boxes that the record has no converted value for.
    for (const TextBoxRow& row : textBoxes)
        if (row.name == name) return QString::fromUtf8(row.firstText.data(), qsizetype(row.firstText.size()));
    return {};
}

// A Draw of family over start..end that converted these values.
DrawRecord record(FamilyId family, double start, double end, std::initializer_list<std::pair<TextBox, double>> values,
                  std::uint64_t samples) {
    // Boxes that are not listed keep the record's default. The polynomial case relies on this: it
    // lists only b5, and the other numbers in its formula come from the boxes' first texts.
    DrawRecord r{.family = static_cast<std::uint8_t>(family), .start = start, .end = end, .samples = samples};
    for (const auto& [box, value] : values) r.values[static_cast<std::size_t>(box)] = value;
    return r;
}

using enum TextBox;
// Starting values shared by several cases; the notice prints the first list as 1 × (1 × x - 0)^2 +
// 0 and the second as 1 ÷ (x - 0) + 0.
const std::initializer_list<std::pair<TextBox, double>> parabola{{r, 2}, {a, 1}, {bb, 0}, {s, 1}, {cc, 0}};
const std::initializer_list<std::pair<TextBox, double>> hyperbola{{A1, 1}, {A2, 0}, {A3, 0}};

TEST(DrawNoticeTest, SaysWhatWasLeftOutAndWhyInAStudentsWords) {
    struct Case {
        const char* what;
        DrawRecord record;
        bool shows;
        const char* text;
        bool stopped = false;
    };
    const auto with = [](DrawRecord d, auto change) {
        change(d.summary);
        return d;
    };
    const Case cases[] = {
        {"all drawn", record(FamilyId::modulus, -5, 5, {{d2, 1}, {d3, 0}, {d4, 0}, {d1, 1}}, 100000), false,
         "رُسم منحنى دالة المقياس د(س) = |س| من س = −5 إلى س = 5."},
        {"values other than the boxes' first, part outside",
         with(record(FamilyId::rational, -5, 5, {{A1, 0.5}, {A2, -2}, {A3, 1.0 / 3}}, 142858),
              [](DrawSummary& s) { s.outside = 2; }),
         false, "رُسم منحنى الدالة الكسرية د(س) = 0.5/(س + 2) + 1/3 من س = −5 إلى س = 5، وجزء منه خارج منطقة العرض."},
        {"reversed domain", record(FamilyId::power, 5, -5, {}, 0), true,
         "لم يُرسم شيء: المجال فارغ، فبدايته 5 أكبر من نهايته −5 (البداية هي الخانة اليمنى)."},
        {"all outside",
         with(record(FamilyId::power, -5, 5, parabola, 100000), [](DrawSummary& s) { s.outside = 100000; }), true,
         "المنحنى خارج منطقة العرض؛ صغّر أو اضغط مرتين للعودة إلى العرض الأصلي."},
        {"some without a real value, the rest outside",
         with(record(FamilyId::power, -5, 5, {{r, 0.5}, {a, 1}, {bb, 0}, {s, 1}, {cc, 9}}, 100000),
              [](DrawSummary& s) {
                  s.skipped[0] = 50000;
                  s.outside = 50000;
              }),
         true,
         "المنحنى خارج منطقة العرض؛ صغّر أو اضغط مرتين للعودة إلى العرض الأصلي. لا قيمة حقيقية للدالة عند بعض قيم س "
         "(جذر زوجي لعدد سالب)، فتُركت دون رسم."},
        {"zero to a negative power",
         with(record(FamilyId::power, 0, 0.00025, {{r, -1}, {a, 1}, {bb, 0}, {s, 1}, {cc, 0}}, 3),
              [](DrawSummary& s) { s.skipped[1] = 1; }),
         true, "لا تُعرّف الدالة عند بعض قيم س (صفر مرفوع إلى أس سالب)، فتُركت دون رسم."},
        {"no value anywhere",
         with(record(FamilyId::polynomial, -3, -1, {{b5, 0.25}}, 20000), [](DrawSummary& s) { s.skipped[0] = 20000; }),
         true, "لم يُرسم شيء: لا قيمة حقيقية للدالة عند أي قيمة من قيم س في المجال (جذر زوجي لعدد سالب)."},
        {"no value anywhere, for both reasons",
         with(record(FamilyId::polynomial, -3, 0, {{b5, 0.25}, {b6, -1}}, 30001),
              [](DrawSummary& s) {
                  s.skipped[0] = 30000;
                  s.skipped[1] = 1;
              }),
         true,
         "لم يُرسم شيء: لا قيمة حقيقية للدالة عند بعض قيم س (جذر زوجي لعدد سالب)، فتُركت دون رسم. لا تُعرّف الدالة "
         "عند بعض قيم س (صفر مرفوع إلى أس سالب)، فتُركت دون رسم."},
        {"pole inside the domain",
         with(record(FamilyId::rational, 0, 5, hyperbola, 57143), [](DrawSummary& s) { s.pole = 0; }), true,
         "قُطع المنحنى عند س = 0 حيث لا تُعرّف الدالة، ولم يُرسم منه شيء حتى س = 1."},
        {"pole less than a unit before the end",
         with(record(FamilyId::rational, -2.5, -2, {{A1, 1}, {A2, -2.5}, {A3, 0}}, 11),
              [](DrawSummary& s) { s.pole = -2.5; }),
         true,
         "قُطع المنحنى عند س = −2.5 حيث لا تُعرّف الدالة، فلم يُرسم باقي المجال حتى س = −2، ورُسمت نقطة عند س = −1.5 "
         "خارج المجال."},
        {"pole at the end", with(record(FamilyId::rational, 0, 0, hyperbola, 1), [](DrawSummary& s) { s.pole = 0; }),
         true, "لا تُعرّف الدالة عند س = 0، آخر المجال، فرُسمت بدلًا منها النقطة عند س = 1 خارج المجال."},
        {"stopped", record(FamilyId::power, -5, 5, parabola, 65536), true,
         "أُوقف الرسم قبل نهايته، فرُسم المنحنى من س = −5 إلى س = 1.5535 فقط.", true},
        {"stopped before a point", record(FamilyId::power, -5, 5, parabola, 0), true, "أُوقف الرسم قبل أن يُرسم شيء.",
         true},
    };
    const QLocale c(QLocale::C);
    for (const Case& k : cases) {
        const DrawNotice told = drawNotice(k.record, k.stopped, firstText, c);
        EXPECT_EQ(read(told.text).toStdString(), std::string(k.text)) << k.what;
        EXPECT_EQ(told.shows, k.shows) << k.what;
    }
}

// Numbers in the window's digits, a negative with its minus sign on the left of a
// left-to-right run.
TEST(DrawNoticeTest, NumbersAreInTheDigitsOfTheLocale) {
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    const QString empty = drawNotice(record(FamilyId::power, 5, -5, {}, 0), false, firstText, egypt).text;
    EXPECT_EQ(read(empty).toStdString(),
              "لم يُرسم شيء: المجال فارغ، فبدايته ٥ أكبر من نهايته −٥ (البداية هي الخانة اليمنى).");
    EXPECT_TRUE(empty.contains(QStringLiteral("\u2066−٥\u2069"))) << "one run, the sign on its left";
    DrawRecord d = record(FamilyId::rational, -5, 5, {{A1, 1}, {A2, -2.5}, {A3, 0}}, 142858);
    d.summary.pole = -2.5;
    EXPECT_EQ(read(drawNotice(d, false, firstText, egypt).text).toStdString(),
              "قُطع المنحنى عند س = −٢٫٥ حيث لا تُعرّف الدالة، ولم يُرسم منه شيء حتى س = −١٫٥.");
}

class DrawNoticeWindowTest : public test::WindowTest {
protected:
    QLabel* notice() { return window.findChild<QLabel*>("notice"); }
    // What assistive tools read as the window's status.
    QAccessibleInterface* status() {
        return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("noticeStatus"));
    }
    // The free area as the window shows it, and as the picture holds it.
    QImage shownFreeArea() { return window.grab(window.freeArea()).toImage().convertToFormat(QImage::Format_RGB32); }
    QImage pictureOfFreeArea() {
        return window.canvas().picture(window.freeArea()).convertToFormat(QImage::Format_RGB32);
    }
};

// The default parabola leaves the view at the top, as a parabola does: nothing
// shows over it, and assistive tools are told what was drawn.
TEST_F(DrawNoticeWindowTest, ADrawOfAllItWasAskedShowsNothingAndTellsAssistiveTools) {
    click("Command1");
    ASSERT_NE(notice(), nullptr);
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_EQ(shownFreeArea(), pictureOfFreeArea()) << "nothing painted over the picture";
    QAccessibleInterface* said = status();
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::StatusBar);
    EXPECT_FALSE(said->state().invisible);
    EXPECT_TRUE(said->rect().isEmpty()) << "it takes no pixel";
    EXPECT_EQ(read(said->text(QAccessible::Name)).toStdString(),
              "رُسم منحنى الدالة التربيعية والتكعيبية د(س) = س² من س = −5 إلى س = 5، وجزء منه خارج "
              "منطقة العرض.");
}

// Each Draw that leaves out something asked says so beside the picture, never in
// a dialog, and assistive tools read the same; the next key or button press hides it.
TEST_F(DrawNoticeWindowTest, ADrawThatLeavesSomethingOutShowsItsNoticeUntilTheNextInput) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> boxes;  // typed before the Draw
        const char* button;
        const char* begins;
    };
    const Case cases[] = {
        {"empty domain", {{"m2", "-5"}, {"n2", "5"}}, "Command2", "لم يُرسم شيء: المجال فارغ، فبدايته 5"},
        {"nothing in view", {{"cc", "25"}}, "Command1", "المنحنى خارج منطقة العرض؛"},
        {"no real value left of 0", {{"r", "0.5"}}, "Command1", "لا قيمة حقيقية للدالة عند بعض قيم س"},
        {"pole at the domain's start", {{"n1", "0"}}, "Command5", "قُطع المنحنى عند س = 0 حيث لا تُعرّف الدالة"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        click("Command7");
        for (const TextBoxRow& row : textBoxes) box(row.name)->setText(toQString(row.firstText));
        for (const auto& [name, text] : k.boxes) box(name)->setText(QString::fromUtf8(text));
        click(k.button);
        ASSERT_TRUE(notice()->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a notice, not a dialog";
        EXPECT_TRUE(read(notice()->text()).startsWith(QString::fromUtf8(k.begins))) << notice()->text().toStdString();
        EXPECT_EQ(status()->text(QAccessible::Name), notice()->text());
        EXPECT_GT(notice()->geometry().left(), control("Picture1")->geometry().right()) << "beside the panel";
        EXPECT_TRUE(window.freeArea().contains(notice()->geometry()));
        box("a")->setFocus();
        QTest::keyClick(box("a"), Qt::Key_Right);
        EXPECT_FALSE(notice()->isVisible()) << "hidden by the next key";
    }
    // A button press anywhere in the window hides it as well.
    click("Command5");
    ASSERT_TRUE(notice()->isVisible());
    QTest::mousePress(button("Command3"), Qt::LeftButton);
    EXPECT_FALSE(notice()->isVisible());
    QTest::mouseRelease(button("Command3"), Qt::LeftButton);
}

// A Draw stopped from its progress tells how far it went; one refused as too long
// says why in its message, and no notice covers the picture.
TEST_F(DrawNoticeWindowTest, AStoppedDrawIsNoticedAndARefusedOneIsExplained) {
    box("N")->setText("-200000");
    test::DialogScript stop({[](QWidget* progress) { static_cast<QProgressDialog*>(progress)->cancel(); }},
                            test::shown<QProgressDialog>(window));
    click("Command1");
    EXPECT_TRUE(stop.done());
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_TRUE(read(notice()->text()).startsWith("أُوقف الرسم قبل نهايته، فرُسم المنحنى من س = −200000 إلى س = "))
        << notice()->text().toStdString();
    box("N")->setText("-1e12");
    QString message;
    test::DialogScript refuse({[&](QWidget* shown) {
        message = static_cast<QMessageBox*>(shown)->text();
        shown->close();
    }});
    click("Command1");
    EXPECT_TRUE(refuse.done());
    EXPECT_TRUE(message.contains("لم يُرسم شيء؛ ضيّق المجال")) << message.toStdString();
    EXPECT_FALSE(notice()->isVisible());
}

// The notice stands where it covers the least of the picture: under a curve along
// the top of the view, over one along the bottom; and nothing of it goes into the picture.
TEST_F(DrawNoticeWindowTest, TheNoticeStandsWhereItCoversTheLeastOfTheCurve) {
    // y = cc for x >= 0; left of 0 the square root has no real value, which the notice tells.
    box("s")->setText("0");
    box("r")->setText("0.5");
    for (const auto& [cc, below] : {std::pair{"4.5", true}, std::pair{"-4.5", false}}) {
        SCOPED_TRACE(cc);
        click("Command7");
        box("cc")->setText(cc);
        click("Command1");
        ASSERT_TRUE(notice()->isVisible());
        const QRect at = notice()->geometry();
        EXPECT_EQ(at.center().y() > window.freeArea().center().y(), below);
        EXPECT_EQ(NoticeBanner::inkIn(window.canvas().picture(at), window.canvas().backColor()), 0)
            << "it covers nothing of the curve";
        const QImage line = window.canvas().picture(QRect(pixelOf(2.5, std::stod(cc)), QSize(1, 1)));
        EXPECT_NE(line.pixel(0, 0), window.canvas().backColor()) << "the curve is drawn, under no notice";
    }
}

}  // namespace
}  // namespace korvesta
