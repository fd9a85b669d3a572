// What the boxes, buttons and labels show, and what assistive tools hear of them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/families.h"
#include "engine/scene.h"
#include "platform/qt/color.h"
#include "tests/ui/painted_text.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/contrast.h"
#include "ui/controls/face_button.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/formula_label.h"
#include "ui/controls/number_box.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/form_description.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

// Helpers for the tests that read what a control paints. TextRecorder gives the painted pieces of
// text with their ink, font and colour; inkOf and textOf reduce them to one rectangle and one
// string, and accessible asks for what a screen reader is told.
class ControlsShowTest : public test::WindowTest {
protected:
    static QRect inkOf(const std::vector<PaintedText>& texts) {
        QRect ink;
        // Uniting with a null rectangle yields the other one, so the start value adds nothing, and
        // a control without painted text gives an empty result.
        for (const PaintedText& t : texts) ink |= t.ink;
        return ink;
    }
    static QString textOf(const std::vector<PaintedText>& texts) {
        QString all;
        for (const PaintedText& t : texts) all += t.text;
        return all;
    }
    static QString accessible(QWidget* w, QAccessible::Text what) {
        // Qt's accessibility cache keeps the interface, so there is nothing to delete here.
        return QAccessible::queryAccessibleInterface(w)->text(what);
    }
};

// Runs of columns right of column from, across the rows of band, where image is
// darker than back by a contrast of 3:1: the dots of an ellipsis after a text.
int darkRuns(const QImage& image, int from, const QRect& band, QColor back) {
    int runs = 0;
    bool inRun = false;
    for (int x = std::max(from, band.left()); x <= band.right(); ++x) {
        bool dark = false;
        // One dark pixel is enough for the column, and the search stops there.
        for (int y = band.top(); y <= band.bottom() && !dark; ++y)
            dark = contrastRatio(image.pixelColor(x, y), back) >= 3;
        // Counts a run at its first dark column only: dark columns 5, 6 and 9 make two runs.
        runs += dark && !inRun;
        inRun = dark;
    }
    return runs;
}

// A row of the table in the next test. Comparing shown with text tells whether dots are due, so a
// row needs no flag for it: 400 in r shows as 4 and is cut, 400 in s is whole.
struct Shown {
    const char* box;
    const char* text;
    const char* shown;  // what shows: the whole text, or its beginning, which three dots follow
};

TEST_F(ControlsShowTest, ABoxShowsItsWholeTextDownToSevenPointsAndOtherwiseItsBeginningAndThreeDots) {
    const QString longText = QStringLiteral("-0.") + QString(40, QLatin1Char('3'));
    // s, a coefficient, and b5, an exponent, are 13 pixels wide; r 12; N, a domain box, 23; A1 29; c 33.
    for (const Shown& s : {
             Shown{"s", "1/3", "1/3"},
             Shown{"s", "400", "400"},
             Shown{"s", "0.5", "0.5"},
             Shown{"s", "-20", "-20"},
             Shown{"s", "-0.5", "-0"},
             Shown{"r", "-0.5", "-0"},
             Shown{"s", "2π", "2π"},
             Shown{"b5", "400", "400"},
             Shown{"r", "1/3", "1/3"},
             Shown{"r", "-20", "-20"},
             Shown{"r", "400", "4"},
             Shown{"s", "(1+√5)/2", "(1"},
             Shown{"s", "1e-3", "1"},
             Shown{"s", "-20000", "-2"},
             Shown{"N", "(1+√5)/2", "(1+"},
             Shown{"N", "1e-3", "1e-3"},
             Shown{"N", "-20000", "-20000"},
             Shown{"N", "-0.333333333333", "-0.3"},
             Shown{"A1", "(1+√5)/2", "(1+√5)/2"},
             Shown{"A1", "-0.333333333333", "-0.33"},
             Shown{"c", "(1+√5)/2", "(1+√5)/2"},
             Shown{"c", "-12.25", "-12.25"},
             Shown{"N", "-5", "-5"},
             Shown{"A2", "-0.333333333333", "-0"},  // no decimal point before the dots: it would read as a fourth
             Shown{"s", "long", "-0"},
             Shown{"c", "long", "-0.333"},
         }) {
        const QString whole = std::string_view(s.text) == "long" ? longText : QString::fromUtf8(s.text);
        SCOPED_TRACE(std::string(s.box) + " = " + whole.toStdString());
        auto* edit = qobject_cast<NumberBox*>(box(s.box));
        ASSERT_FALSE(edit->hasFocus());
        edit->setText(whole);
        const std::vector<PaintedText> painted = TextRecorder::record(edit);
        const QString expected = QString::fromUtf8(s.shown);
        EXPECT_EQ(textOf(painted), expected);
        const bool cut = expected != whole;
        EXPECT_EQ(edit->shownText(), cut ? expected + QChar(0x2026) : whole);
        for (const PaintedText& t : painted) EXPECT_GE(QFontInfo(t.font).pointSizeF(), 7) << "legible";
        const QRect ink = inkOf(painted);
        EXPECT_TRUE(edit->rect().contains(ink))
            << "ink " << ink.x() << "+" << ink.width() << " in a box of " << edit->width();
        // The dots stand apart, right of the number, dark on the box.
        const QImage image = edit->grab().toImage();
        const QRect band(0, ink.top(), edit->width(), ink.height());
        EXPECT_EQ(darkRuns(image, ink.right() + 1, band, edit->palette().color(QPalette::Base)), cut ? 3 : 0);
        QTextDocument tip;
        tip.setHtml(edit->toolTip());
        EXPECT_TRUE(tip.toPlainText().contains(whole));
        EXPECT_TRUE(tip.toPlainText().contains(edit->accessibleName()));
        EXPECT_FALSE(edit->accessibleName().isEmpty());
        edit->setText(toQString(specOf(s.box).text));
    }
}

// At rest a box shows a value whole where its advance in the designed font fits
// the box's text region, and any value it cannot show whole by its beginning: at
// least its sign and first digit, then the dots, never its end without its start.
TEST_F(ControlsShowTest, ABoxAtRestShowsAShortValueWholeAndALongOneByItsBeginning) {
    const QString values[] = {QStringLiteral("-0.5"),        QStringLiteral("2.5"),
                              QStringLiteral("-12"),         QStringLiteral("−123456.789"),
                              QStringLiteral("-0.33333333"), QStringLiteral("-") + QString(1500, QLatin1Char('7'))};
    for (const TextBoxRow& row : textBoxes) {
        auto* edit = qobject_cast<NumberBox*>(box(row.name));
        const int frame =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const int region = edit->width() - 2 * frame;
        for (const QString& value : values) {
            SCOPED_TRACE(std::string(row.name) + " = " + value.left(20).toStdString());
            edit->setText(value);
            const QString shown = textOf(TextRecorder::record(edit));
            if (QFontMetrics(edit->font()).horizontalAdvance(value) <= region) {
                EXPECT_EQ(shown, value);
            }
            EXPECT_TRUE(value.startsWith(shown)) << "shows " << shown.toStdString();
            EXPECT_GE(shown.size(), 2) << "its sign and first digit";
            EXPECT_EQ(edit->shownText(), shown == value ? value : shown + QChar(0x2026));
        }
        edit->setText(toQString(row.firstText));
    }
}

// The buttons and boxes of the window, by name, with their rectangles in the window.
std::vector<std::pair<std::string_view, QRect>> clickables(MainWindow& window) {
    std::vector<std::pair<std::string_view, QRect>> all;
    for (const ControlSpec& entry : controls)
        if (entry.kind == Kind::button || entry.kind == Kind::textBox) {
            const QWidget* widget = window.control(entry.name);
            all.emplace_back(entry.name, QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
        }
    return all;
}

// What a real click at a point of the window reaches: the widget the application finds there.
QWidget* reachedAt(MainWindow& window, QPoint point) { return QApplication::widgetAt(window.mapToGlobal(point)); }

QPoint centreOf(MainWindow& window, const QWidget* widget) { return widget->mapTo(&window, widget->rect().center()); }

// A click at a point of the window, given to the widget a real click there would reach.
void clickAt(MainWindow& window, QPoint point) {
    QWidget* target = reachedAt(window, point);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(window.mapToGlobal(point)));
}

QString longNumber() { return QStringLiteral("1.") + QString(1498, QLatin1Char('0')); }  // 1,500 characters

TEST_F(ControlsShowTest, ABoxStaysInItsRectangleWhateverItHoldsAndCoversNoOtherControl) {
    const QImage designed = window.grab().toImage();
    const auto before = clickables(window);
    std::vector<std::vector<QRectF>> pieces;
    for (const FormulaFit& fit : formulaFits)
        pieces.push_back(qobject_cast<FormulaLabel*>(control(fit.label))->pieceRects());
    // No control moved, and every other button and box takes the click at its centre.
    const auto othersClear = [&](std::string_view name) {
        EXPECT_EQ(clickables(window), before) << "no control moved";
        for (const auto& [other, rect] : before)
            if (other != name) {
                EXPECT_EQ(reachedAt(window, rect.center()), control(other)) << "covers " << other;
            }
    };
    for (const TextBoxRow& row : textBoxes) {
        SCOPED_TRACE(std::string(row.name));
        QLineEdit* edit = box(row.name);
        const QRect designedRect = test::designedRect(specOf(row.name));
        ASSERT_EQ(edit->geometry(), designedRect);
        edit->setText(QStringLiteral("−123456.789"));
        EXPECT_EQ(edit->geometry(), designedRect) << "at rest";
        othersClear(row.name);
        clickAt(window, centreOf(window, edit));
        ASSERT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->geometry(), designedRect);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("-123.456789e-3"));
        EXPECT_EQ(edit->geometry(), designedRect) << "as it is typed into";
        edit->setText(longNumber());
        EXPECT_EQ(edit->geometry(), designedRect);
        othersClear(row.name);
        EXPECT_EQ(reachedAt(window, centreOf(window, edit)), edit);
        edit->clearFocus();
        EXPECT_EQ(edit->geometry(), designedRect);
        othersClear(row.name);
        edit->setText(toQString(row.firstText));
    }
    for (std::size_t i = 0; i < formulaFits.size(); ++i)
        EXPECT_EQ(qobject_cast<FormulaLabel*>(control(formulaFits[i].label))->pieceRects(), pieces[i])
            << formulaFits[i].label << " keeps its layout";
    control("Command1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.grab().toImage(), designed) << "the window as designed, pixel for pixel";
}

// What the user means: type into one box, click the box beside it and type there,
// in the designed panel and in one whose formulas read left to right.
TEST_F(ControlsShowTest, AClickOnTheBoxBesideTheEditedOneEditsIt) {
    // The boxes side by side in each formula and domain row, and the two of the view's centre.
    std::vector<std::pair<std::string_view, std::string_view>> neighbours{{"b", "c"}};
    for (const FormulaFit& fit : formulaFits) {
        std::vector<std::string_view> row;
        for (const FormulaPart& part : fit.parts)
            for (std::string_view name : part.anchor)
                if (!name.empty() && specOf(name).kind == Kind::textBox) row.push_back(name);
        for (std::size_t i = 1; i < row.size(); ++i) neighbours.emplace_back(row[i - 1], row[i]);
    }
    ASSERT_EQ(neighbours.size(), 1u + 4 + 2 + 3 + 5 + 4 * 1);
    const auto clickAndType = [&](QLineEdit* target, const QString& typed) {
        clickAt(window, centreOf(window, target));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
    };
    const auto designedAgain = qScopeGuard([this] {
        useNotation(designedNotation());
        window.applyNotation();
    });
    for (const Notation* notation : {&designedNotation(), notationNamed(u"gulf")}) {
        ASSERT_NE(notation, nullptr);
        useNotation(*notation);
        window.applyNotation();
        for (const auto& [one, other] : neighbours)
            for (const auto& [first, second] : {std::pair{one, other}, std::pair{other, one}}) {
                SCOPED_TRACE(std::string(notation->key) + ": " + std::string(first) + " then " + std::string(second));
                QLineEdit *typedFirst = box(first), *typedNext = box(second);
                clickAndType(typedFirst, QStringLiteral("2.5"));
                clickAndType(typedNext, QStringLiteral("-1"));
                EXPECT_TRUE(typedNext->hasFocus());
                EXPECT_EQ(typedFirst->text(), QStringLiteral("2.5"));
                EXPECT_EQ(typedNext->text(), QStringLiteral("-1"));
                typedFirst->setText(toQString(specOf(first).text));
                typedNext->setText(toQString(specOf(second).text));
            }
    }
}

TEST_F(ControlsShowTest, ABoxHoldingALongNumberLeavesItsDrawButtonToBeClicked) {
    for (const FamilySpec& family : families) {
        std::vector<TextBox> boxes{family.start.box, family.end.box};
        for (const FamilyBox& coefficient : family.coefficients) boxes.push_back(coefficient.box);
        QWidget* draw = control(family.drawButton);
        const QPoint centre = centreOf(window, draw);
        for (const TextBox name : boxes) {
            SCOPED_TRACE(std::string(textBoxName(name)));
            QLineEdit* edit = box(textBoxName(name));
            clickAt(window, centreOf(window, edit));
            ASSERT_TRUE(edit->hasFocus());
            edit->setText(longNumber());
            EXPECT_EQ(edit->geometry(), test::designedRect(specOf(textBoxName(name))));
            const std::size_t draws = window.scene().draws().size();
            ASSERT_EQ(reachedAt(window, centre), draw);
            clickAt(window, centre);
            EXPECT_EQ(window.scene().draws().size(), draws + 1) << "the Draw ran";
            EXPECT_EQ(window.scene().draws().back().family, static_cast<std::uint8_t>(family.id));
            edit->setText(toQString(firstText(name)));
        }
    }
}

// The formula a row reads, with its direction marks taken out.
QString plainFormula(const QString& text) {
    QString plain = text;
    // U+2066 to U+2069 are the direction isolates. They steer how mixed Arabic and Latin text is
    // laid out and would spoil a comparison with the formulas as written here.
    plain.remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")));
    return plain;
}

TEST_F(ControlsShowTest, AFormulaRowTellsItsFormulaWithTheValuesAsTyped) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<const char*> labels;  // the row and any label set in it
        const char* written;              // the tooltip, rich text
        const char* spoken;               // what assistive tools read
    };
    for (const Case& c : {
             Case{{{"r", "1/3"}}, {"Label1"}, "د(س) = س<sup>1/3</sup>", "د س يساوي س أس ثلث"},
             Case{{{"s", "-2"}, {"a", "0.5"}, {"bb", "2π"}, {"cc", " 1e-3 "}},
                  {"Label1"},
                  "د(س) = −2(0.5س − 6.283185307179586)<sup>2</sup> + 0.001",
                  "د س يساوي سالب اثنين في مربع صفر فاصلة خمسة س ناقص ستة فاصلة اثنين ثمانية ثلاثة واحد ثمانية "
                  "خمسة ثلاثة صفر سبعة واحد سبعة تسعة خمسة ثمانية ستة، زائد صفر فاصلة صفر صفر واحد"},
             Case{{}, {"Label5", "Label17"}, "د(س) = 1/س", "د س يساوي واحد على س"},
             Case{{{"A2", ""}, {"A1", "٢٫٥"}},
                  {"Label5", "Label17"},
                  "د(س) = 2.5/(س − ؟)",
                  "د س يساوي اثنين فاصلة خمسة على س ناقص قيمة مجهولة"},
             Case{{{"d3", "-5"}}, {"Label8"}, "د(س) = |س + 5|", "د س يساوي القيمة المطلقة لـ س زائد خمسة"},
             Case{{{"b6", "٣"}},
                  {"Label13"},
                  "د(س) = 1 + س + س<sup>2</sup> + س<sup>3</sup>",
                  "د س يساوي واحد زائد س زائد مربع س زائد مكعب س"},
         }) {
        SCOPED_TRACE(c.written);
        for (const auto& [name, text] : c.typed) box(name)->setText(QString::fromUtf8(text));
        for (const char* label : c.labels) {
            const QString tip = plainFormula(control(label)->toolTip());
            EXPECT_TRUE(tip.contains(QString::fromUtf8(c.written))) << tip.toStdString() << label;
            EXPECT_EQ(accessible(control(label), QAccessible::Description).toStdString(), c.spoken) << label;
        }
        for (const auto& [name, text] : c.typed) box(name)->setText(toQString(specOf(name).text));
    }
}

TEST_F(ControlsShowTest, ReturnAndEnterPressAFocusedButtonAsSpaceDoes) {
    QPushButton* clear = button("Command7");
    // The keypad's Enter arrives with KeypadModifier, so that key is tried with and without it.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::NoModifier},
          std::pair{Qt::Key_Enter, Qt::KeypadModifier}, std::pair{Qt::Key_Space, Qt::NoModifier}}) {
        clear->setFocus(Qt::OtherFocusReason);
        // A fresh spy in each pass starts its count at zero.
        QSignalSpy clicked(clear, &QPushButton::clicked);
        QTest::keyPress(clear, key, modifiers);
        // The press only holds the button down; the click belongs to the release.
        EXPECT_TRUE(clear->isDown()) << key;
        EXPECT_EQ(clicked.count(), 0) << "pressed, not yet released";
        QTest::keyRelease(clear, key, modifiers);
        EXPECT_EQ(clicked.count(), 1) << key;
    }
}

// Whether the focused rendering differs from the unfocused one along every side
// of rect, within its two outer lines of pixels, by a contrast of at least 3:1.
void expectFrame(const QImage& focused, const QImage& unfocused, const QRect& rect, const std::string& name) {
    // Either of the two outer lines may carry the frame, so a place counts once one of them
    // differs enough.
    const auto changed = [&](QPoint a, QPoint b) {
        return contrastRatio(focused.pixelColor(a), unfocused.pixelColor(a)) >= 3 ||
               contrastRatio(focused.pixelColor(b), unfocused.pixelColor(b)) >= 3;
    };
    int top = 0, bottom = 0, left = 0, right = 0;
    // Two pixels at either end are left out, because the frame's other sides meet there and would
    // count for this one.
    for (int x = rect.left() + 2; x <= rect.right() - 2; ++x) {
        top += changed({x, rect.top()}, {x, rect.top() + 1});
        bottom += changed({x, rect.bottom()}, {x, rect.bottom() - 1});
    }
    for (int y = rect.top() + 2; y <= rect.bottom() - 2; ++y) {
        left += changed({rect.left(), y}, {rect.left() + 1, y});
        right += changed({rect.right(), y}, {rect.right() - 1, y});
    }
    // The loops visit width − 4 columns and height − 4 rows. For a box 23 pixels wide that is 19
    // columns, and 0.9 × 19 = 17.1 means that at least 18 of them must differ.
    const double across = rect.width() - 4, down = rect.height() - 4;
    EXPECT_GE(top, 0.9 * across) << name << " top";
    EXPECT_GE(bottom, 0.9 * across) << name << " bottom";
    EXPECT_GE(left, 0.9 * down) << name << " left";
    EXPECT_GE(right, 0.9 * down) << name << " right";
}

TEST_F(ControlsShowTest, EveryControlThatTakesTheFocusShowsAFrameFromTheStart) {
    ASSERT_TRUE(control("Command1")->hasFocus());
    const QImage startFocused = window.grab().toImage();
    for (std::string_view name : tabOrder) {
        QWidget* target = control(name);
        target->setFocus(Qt::OtherFocusReason);
        const QImage focused = name == "Command1" ? startFocused : window.grab().toImage();
        QRect rect(target->mapTo(&window, QPoint(0, 0)), target->size());
        target->clearFocus();
        const QImage unfocused = window.grab().toImage();
        if (auto* panel = qobject_cast<FocusFramedPanel*>(target))
            rect = panel->visibleRect().translated(target->pos());
        expectFrame(focused, unfocused, rect, std::string(name));
    }
}

TEST_F(ControlsShowTest, TheCaptionReadsOnEveryFace) {
    // The 16 palette colours and the face of system colour 19, as this platform shows it.
    const QRgb faces[] = {qRgb(0, 0, 0),         qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
                          qRgb(128, 0, 0),       qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
                          qRgb(128, 128, 128),   qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
                          qRgb(255, 0, 0),       qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
                          qRgb(0xE4, 0xE1, 0xDA)};
    FaceButton* color = button("Command11");
    // No single caption colour serves all the faces. By the WCAG formula white on the grey of 128
    // reaches only about 3.9:1 and black about 5.3:1, while on the black face only a light caption
    // can pass.
    for (QRgb face : faces) {
        color->setFace(QColor(face));
        const std::vector<PaintedText> painted = TextRecorder::record(color);
        // With nothing painted the loop below would pass without comparing a colour.
        ASSERT_FALSE(painted.empty());
        for (const PaintedText& t : painted)
            EXPECT_GE(contrastRatio(t.color, QColor(face)), 4.5) << QColor(face).name().toStdString();
    }
}

// A button keeps its look for each state; every change of face, caption, state,
// size or font shows as a button made new with it would show.
TEST(FaceButtonTest, ItsLookFollowsEveryChange) {
    QWidget window;
    window.resize(300, 200);
    FaceButton button(QStringLiteral("ارسم"), Qt::white, &window);
    button.setGeometry(20, 20, 90, 30);
    window.show();
    window.activateWindow();
    // Only in an active window can the button really receive the focus that a later change asks
    // for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Builds a second button with the present caption, face, geometry, font and state and returns
    // its picture. That button has no earlier look to hold on to, so a difference from the first
    // one means that a change did not reach the look it keeps.
    const auto madeNew = [&] {
        FaceButton other(button.text(), button.face(), &window);
        other.setGeometry(button.geometry());
        other.setFont(button.font());
        other.setEnabled(button.isEnabled());
        other.setDown(button.isDown());
        other.show();
        // Only one widget can have the focus, so the new button takes it for its picture and hands
        // it back below; otherwise the next change would start from an unfocused button.
        if (button.hasFocus()) other.setFocus(Qt::OtherFocusReason);
        const QImage look = other.grab().toImage();
        if (other.hasFocus()) button.setFocus(Qt::OtherFocusReason);
        return look;
    };
    // The changes add up, each made on what those before it left. The size, for instance, is
    // checked on a disabled button with a dark red face and the second caption.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as made", [] {}},
        {"face", [&] { button.setFace(QColor(128, 0, 0)); }},
        {"caption", [&] { button.setText(QStringLiteral("امسح الرسم")); }},
        {"focus", [&] { button.setFocus(Qt::OtherFocusReason); }},
        {"down", [&] { button.setDown(true); }},
        {"up", [&] { button.setDown(false); }},
        {"disabled", [&] { button.setEnabled(false); }},
        {"size", [&] { button.resize(60, 24); }},
        {"font", [&] { button.setFont(programFont(14, QFont::Bold)); }},
        {"enabled", [&] { button.setEnabled(true); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Grabbed before madeNew, which lays another button over this one and may take its focus
        // for a while.
        const QImage shown = button.grab().toImage();
        EXPECT_EQ(shown, madeNew()) << change;
    }
}

TEST_F(ControlsShowTest, AScreenReaderCanTellTheControlsApart) {
    // Checks on the way that each name is the caption, then returns the descriptions, which have
    // to differ from one another.
    const auto descriptions = [&](std::initializer_list<std::string_view> names) {
        QStringList all;
        for (std::string_view name : names) {
            EXPECT_EQ(accessible(control(name), QAccessible::Name), toQString(specOf(name).text)) << name;
            all << accessible(control(name), QAccessible::Description);
            EXPECT_FALSE(all.back().isEmpty()) << name;
        }
        // Two controls that read alike shorten the list, which the size check then reports. When
        // it passes, the order is unchanged, so colors[0] further down belongs to Command11.
        all.removeDuplicates();
        EXPECT_EQ(all.size(), static_cast<qsizetype>(names.size()));
        return all;
    };
    descriptions({"Command1", "Command5", "Command2", "Command9"});
    const QStringList colors = descriptions({"Command11", "Command12", "Command13", "Command15"});
    EXPECT_TRUE(colors[0].contains("الدالة التربيعية والتكعيبية")) << colors[0].toStdString();
    EXPECT_TRUE(colors[0].contains("أسود")) << "the curve's colour, not the face's: " << colors[0].toStdString();
    QTest::mouseClick(button("Command11"), Qt::LeftButton);
    EXPECT_TRUE(accessible(control("Command11"), QAccessible::Description).contains("أزرق"));
    // Nine clicks in all: the first turned black to blue, the ninth gives light blue. The longer
    // phrase is needed here because the name of light blue contains that of blue.
    for (int i = 0; i < 8; ++i) QTest::mouseClick(button("Command11"), Qt::LeftButton);
    EXPECT_TRUE(accessible(control("Command11"), QAccessible::Description).contains("أزرق فاتح"));

    for (const FormulaFit& fit : formulaFits) {
        const QString name = accessible(control(fit.label), QAccessible::Name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.contains("  "));
        EXPECT_FALSE(name.contains(QChar(0x0640))) << "no tatweel";
        for (const FormulaPart& part : fit.parts) {
            for (std::string_view anchor : part.anchor) {
                // An anchor can be empty or name a control that is no box, and neither has to be
                // read out. The empty test comes first, so specOf is not asked for an empty name.
                if (!anchor.empty() && specOf(anchor).kind == Kind::textBox) {
                    EXPECT_TRUE(name.contains(toQString(anchor))) << anchor;
                }
            }
        }
    }
    // Every label reads as words and signs, a piece of a formula too.
    for (const ControlSpec& entry : controls) {
        if (entry.kind != Kind::label) continue;
        const QString name = accessible(control(entry.name), QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << entry.name;
        EXPECT_FALSE(name.contains(QChar(0x0640))) << entry.name << " reads a tatweel: " << name.toStdString();
    }
    // U+2212 is the minus sign, a different character from the hyphen on the keyboard.
    EXPECT_EQ(accessible(control("Label17"), QAccessible::Name), "س \u2212");
    EXPECT_EQ(accessible(&window.canvas(), QAccessible::Name), "منطقة الرسم");
}

// A dark desktop theme's colours, as the GTK theme Adwaita:dark gives them to
// Qt: light texts for its dark backgrounds.
QPalette darkTheme() {
    QPalette dark;
    // Without a group, setColor sets the active, inactive and disabled colours alike. QColor
    // ignores the alpha of a QRgb, so these six-digit numbers give opaque colours.
    for (const auto& [role, color] :
         {std::pair{QPalette::Window, 0x323232}, std::pair{QPalette::WindowText, 0xF0F0F0},
          std::pair{QPalette::Base, 0x242424}, std::pair{QPalette::Text, 0xF0F0F0},
          std::pair{QPalette::Button, 0x323232}, std::pair{QPalette::ButtonText, 0xF0F0F0},
          std::pair{QPalette::Light, 0x4B4B4B}, std::pair{QPalette::Mid, 0x262626}, std::pair{QPalette::Dark, 0x212121},
          std::pair{QPalette::PlaceholderText, 0xF0F0F0}, std::pair{QPalette::HighlightedText, 0xF0F0F0}})
        dark.setColor(role, QColor(QRgb(color)));
    return dark;
}

// The colour behind some text of a label: of the window's pixels under the
// text's ink, with the label hidden, the middle one by luminance.
QColor behind(QWidget* label, const QRect& ink) {
    QWidget* window = label->window();
    // Hidden for the grab, so that the label's own letters do not count as background, and shown
    // again at once because the caller goes on using it.
    label->hide();
    const QImage shown = window->grab().toImage();
    label->show();
    std::vector<QColor> pixels;
    // The ink is in the label's coordinates and the image in the window's. Cutting to the image
    // keeps pixelColor from being asked about a point outside it.
    const QRect area = ink.translated(label->mapTo(window, QPoint(0, 0))).intersected(shown.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) pixels.push_back(shown.pixelColor(x, y));
    // Without pixels there is no middle one, and the caller gets an invalid colour.
    if (pixels.empty()) return {};
    // Of nine pixels this is index 4. A median is a colour really on the screen, and a few pixels
    // of a line crossing the area hardly move it, whereas a mean would blend them in.
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](QColor a, QColor b) { return relativeLuminance(a) < relativeLuminance(b); });
    return *middle;
}

// Run on its own, it takes the palette of the desktop theme in force where
// that one is dark; otherwise it sets the colours of one.
TEST(DarkThemeTest, EveryTextReadsOnTheBackgroundTheWindowGivesIt) {
    const QPalette before = QApplication::palette();
    // Lightness runs from 0 to 255, so 128 divides dark from light.
    const bool themed = before.color(QPalette::Window).lightness() < 128;
    if (!themed && qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        GTEST_SKIP() << "the theme " << qPrintable(qEnvironmentVariable("QT_QPA_PLATFORMTHEME")) << " is not dark here";
    // Set before the window is built, so its controls meet the dark palette from the start.
    if (!themed) QApplication::setPalette(darkTheme());
    // Declared before the window and so destroyed after it: the old palette returns once the
    // window is gone, also when an assertion leaves the test early.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Counts the compared pieces, so that the test cannot pass by comparing next to nothing.
    int texts = 0;
    for (const ControlSpec& entry : controls) {
        if (entry.kind == Kind::picture || entry.kind == Kind::image) continue;
        QWidget* control = window.control(entry.name);
        // Judges the control as it looks at the moment of the call; a box is judged twice, at rest
        // and with the focus.
        const auto expectReadable = [&](const char* when) {
            const std::vector<PaintedText> painted = TextRecorder::record(control);
            EXPECT_FALSE(painted.empty()) << entry.name << when;
            for (const PaintedText& t : painted) {
                if (t.ink.isEmpty()) continue;  // a space
                // A label's background is measured in the window and a box's is taken from its
                // description; for a button the next line puts its current face instead.
                QColor back = entry.kind == Kind::label ? behind(control, t.ink) : toQColor(entry.back);
                if (auto* button = qobject_cast<FaceButton*>(control)) back = button->face();
                EXPECT_GE(contrastRatio(t.color, back), 4.5)
                    << entry.name << when << ": " << t.text.toStdString() << " in " << t.color.name().toStdString()
                    << " on " << back.name().toStdString();
                ++texts;
            }
        };
        expectReadable("");
        if (entry.kind == Kind::textBox) {
            control->setFocus(Qt::OtherFocusReason);  // an ordinary line edit while it is edited
            expectReadable(" while edited");
        }
    }
    EXPECT_GT(texts, 100);
}

TEST_F(ControlsShowTest, EveryCaptionKeepsEveryPartOfItsGlyphs) {
    const auto inWindow = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& entry = controls[i];
        if (entry.kind != Kind::label && entry.kind != Kind::button) continue;
        QWidget* target = control(entry.name);
        const std::vector<PaintedText> painted = TextRecorder::record(target);
        ASSERT_FALSE(painted.empty()) << entry.name;
        // A button's caption keeps a pixel clear of its bevel.
        const int inset = entry.kind == Kind::button ? FaceButton::bevel + 1 : 0;
        const QRect area = target->rect().adjusted(inset, inset, -inset, -inset);
        const QRect ink = inkOf(painted);
        EXPECT_TRUE(area.contains(ink)) << entry.name << ": ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                        << "x" << ink.height() << " in " << area.width() << "x" << area.height();
        for (const PaintedText& t : painted)  // at the font it is designed for, in its control's own size
            EXPECT_EQ(t.font.pointSizeF(), target->font().pointSizeF()) << entry.name;
        // What a label gained to hold its ink covers no other control.
        if (entry.kind != Kind::label) continue;
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (j == i || controls[j].kind == Kind::picture || controls[j].kind == Kind::image) continue;
            const QRect other = inWindow(control(controls[j].name));
            const QRect designed(inWindow(target).x(), test::designedRect(entry).y() + control("Picture1")->y(),
                                 target->width(), test::designedRect(entry).height());
            EXPECT_EQ(other.intersects(inWindow(target)), other.intersects(designed))
                << entry.name << " covers " << controls[j].name;
        }
    }

    // The fraction bar spans the whole denominator, clear of it, of the numerator and of "=".
    QWidget* row = control("Label5");
    const auto inRow = [&](QWidget* w) { return inWindow(w).translated(-row->mapTo(&window, QPoint(0, 0))); };
    QRect bar, equals;
    for (const PaintedText& t : TextRecorder::record(row)) {
        if (t.text.count(QChar(0x0640)) == t.text.size()) bar = t.ink;
        if (t.text.contains('=')) equals |= t.ink;
    }
    const QRect x = inkOf(TextRecorder::record(control("Label17"))).translated(inRow(control("Label17")).topLeft());
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_LE(bar.left(), inRow(control("A2")).left());
    EXPECT_GE(bar.right(), x.right());
    EXPECT_LT(bar.bottom(), std::min(x.top(), inRow(control("A2")).top()));
    EXPECT_GT(bar.top(), inRow(control("A1")).bottom());
    EXPECT_GT(equals.left(), bar.right() + 1) << "the bar does not touch =";

    // The toggles' other captions fit as well.
    for (const char* name : {"Command3", "Command4"}) {
        QTest::mouseClick(button(name), Qt::LeftButton);
        const int inset = FaceButton::bevel + 1;
        EXPECT_TRUE(control(name)
                        ->rect()
                        .adjusted(inset, inset, -inset, -inset)
                        .contains(inkOf(TextRecorder::record(control(name)))))
            << name;
    }

    // The polynomial row keeps clear of the block's frame at the label's right end.
    EXPECT_LE(inkOf(TextRecorder::record(control("Label13"))).right(), control("Label13")->width() - 3);
}

// A system font of 20 points, set before the window is built and put back after.
class LargeFontTest : public ::testing::Test {
protected:
    struct SystemFont {
        SystemFont() {
            QFont large = before;
            large.setPointSize(20);
            QApplication::setFont(large);
        }
        ~SystemFont() { QApplication::setFont(before); }
        QFont before = QApplication::font();
    } font;
    MainWindow window;
};

TEST_F(LargeFontTest, NoLetterOfACaptionIsCutByItsControlOrTheWindow) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.size(), test::designedClientArea().size());
    for (const ControlSpec& entry : controls) {
        if (entry.kind != Kind::label && entry.kind != Kind::button) continue;
        QWidget* target = window.control(entry.name);
        const int inset = entry.kind == Kind::button ? FaceButton::bevel + 1 : 0;
        const QRect ink = [&] {
            QRect all;
            for (const PaintedText& t : TextRecorder::record(target)) all |= t.ink;
            return all;
        }();
        EXPECT_TRUE(target->rect().adjusted(inset, inset, -inset, -inset).contains(ink))
            << entry.name << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
            << " in " << target->width() << "x" << target->height();
        EXPECT_TRUE(window.rect().contains(QRect(target->mapTo(&window, QPoint(0, 0)), target->size()))) << entry.name;
    }
}

}  // namespace
}  // namespace korvesta
