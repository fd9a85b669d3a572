/*
 * Drives the main window through its own controls, by presses, keys and typed texts, and checks
 * what comes out: geometry, canvas pixels, button texts, dialogs and the window's state. The
 * expected values come partly from tables such as controls, families, formulaFits and tabOrder, so
 * rows added there are tested too. A press that opens a modal dialog returns only when the dialog
 * closes, so a script that answers the dialog is set up before the press. Inside a test the steps
 * build on one another, because box texts, colours and picture carry over from press to press.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/qt/color.h"
#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/face_button.h"
#include "ui/controls/formula_label.h"
#include "ui/features/help_window.h"
#include "ui/texts/color_names.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"
#include "ui/window/messages.h"

namespace korvesta {
namespace {

// Palette entries 0, 1, 14 and 15, and the face of the buttons and boxes that are not white.
const QRgb black = qRgb(0, 0, 0);
const QRgb darkBlue = qRgb(0, 0, 128);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb faceGrey = qRgb(0xE4, 0xE1, 0xDA);

// The colour a button face or box shows for a back colour of the table.
QRgb shown(Color back) {
    if (back == 0xFFFFFF) return white;
    if (back == (systemColorFlag | 19)) return faceGrey;  // inactive caption text
    // A colour not listed fails here, and 0 has alpha 0 while QColor::rgb() gives 255, so the
    // caller's comparison fails as well.
    ADD_FAILURE() << "no colour known for " << std::hex << back;
    return 0;
}

class MainWindowTest : public test::WindowTest {
protected:
    // Runs action while a dialog of type D comes up, modal or the progress; handles it with onDialog.
    template <class D>
    void whileDialog(const std::function<void()>& action, const std::function<void(D*)>& onDialog) {
        // The script has to exist before action runs, because a modal dialog holds action up until
        // something closes it. It refers to onDialog by reference, which lives to the end of this
        // call. The static_cast checks nothing and relies on test::shown<D> to pick a D.
        test::DialogScript script({[&](QWidget* dialog) { onDialog(static_cast<D*>(dialog)); }},
                                  test::shown<D>(window));
        action();
        EXPECT_TRUE(script.done());
    }
};

TEST_F(MainWindowTest, ControlsStandWhereTheTableSaysWithTheirTextsAndColors) {
    EXPECT_EQ(window.windowTitle(), "Korvesta");
    EXPECT_EQ(window.geometry(), test::designedClientArea());
    int built = 0;
    for (const ControlSpec& entry : controls) {
        QWidget* widget = window.control(entry.name);
        ASSERT_NE(widget, nullptr) << entry.name;
        ++built;
        const QRect designed = test::designedRect(entry);
        // A label may grow about its middle to hold the ink of its caption.
        if (entry.kind == Kind::label) {
            EXPECT_TRUE(widget->geometry().contains(designed)) << entry.name;
            EXPECT_EQ(widget->x(), designed.x()) << entry.name;
            EXPECT_EQ(widget->width(), designed.width()) << entry.name;
            // QRect::center() rounds to whole pixels, so growth by one pixel can move it by one: y
            // = 10 with height 20 gives 19, with height 21 it gives 20.
            EXPECT_LE(std::abs(widget->geometry().center().y() - designed.center().y()), 1) << entry.name;
        } else {
            EXPECT_EQ(widget->geometry(), designed) << entry.name;
        }
        EXPECT_EQ(widget->parentWidget() == window.control("Picture1"), entry.inPanel) << entry.name;
        const QString text = QString::fromUtf8(entry.text.data(), entry.text.size());
        // The widget's class picks the branch. The one for QLabel also asks for the kind, so that
        // a QLabel used for another kind of control is not held to a label's rules.
        if (auto* b = qobject_cast<FaceButton*>(widget)) {
            EXPECT_EQ(b->text(), text);
            EXPECT_EQ(b->accessibleName(), text);
            EXPECT_EQ(b->face().rgb(), shown(entry.back)) << entry.name;
        } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(e->text(), text);
            EXPECT_FALSE(e->accessibleName().isEmpty());
            EXPECT_EQ(e->palette().color(QPalette::Base).rgb(), shown(entry.back)) << entry.name;
            EXPECT_EQ(e->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            EXPECT_EQ(e->layoutDirection(), Qt::RightToLeft);
            EXPECT_EQ(e->hasFrame(), entry.name == "b" || entry.name == "c") << entry.name;
        } else if (auto* l = qobject_cast<QLabel*>(widget); l && entry.kind == Kind::label) {
            EXPECT_EQ(l->text(), text);
            EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
        }
        if (entry.font != FontSize::standard) {
            EXPECT_EQ(widget->font().families().value(0), "Arial") << entry.name;
            EXPECT_TRUE(widget->font().bold());
            // 9.75 is what remains after two tests, so a size added to FontSize would be expected
            // at 9.75 until it gets its own branch.
            const double points = entry.font == FontSize::pt12 ? 12 : entry.font == FontSize::pt11_25 ? 11.25 : 9.75;
            EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), points) << entry.name;
        }
    }
    // The loop sees only the rows there are; the written number catches a row lost from the table.
    EXPECT_EQ(built, 58);
    EXPECT_EQ(window.canvas().backColor(), white);
    EXPECT_EQ(window.canvas().layoutDirection(), Qt::LeftToRight);
    // Members not named take their defaults, so this checks the whole state at start and not the
    // colour index alone.
    EXPECT_EQ(window.state(), (PlotState{.backColorIndex = 15}));
}

// Parts without text stand for boxes and parts with text for drawn pieces. The boxes are gathered
// first, then the pieces are taken in the order of the parts and held against the boxes of the
// row.
TEST_F(MainWindowTest, FormulaPiecesStayInsideTheirLabelsAndClearOfTheBoxes) {
    for (const FormulaFit& fit : formulaFits) {
        auto* label = qobject_cast<FormulaLabel*>(window.control(fit.label));
        ASSERT_NE(label, nullptr) << fit.label;
        std::vector<QRectF> boxes;
        for (const FormulaPart& part : fit.parts) {
            if (!part.text.empty()) continue;
            QWidget* box = window.control(part.anchor[0]);
            // Goes by way of the window, since mapTo needs an ancestor and the label is none of
            // the box's; the result is in the label's coordinates, as the pieces are.
            boxes.emplace_back(label->mapFrom(&window, box->mapTo(&window, QPoint(0, 0))), box->size());
        }
        const std::vector<QRectF> pieces = label->pieceRects();
        std::size_t piece = 0;
        for (const FormulaPart& part : fit.parts) {
            if (part.text.empty()) continue;
            // Guards the index below; too few pieces end the test here, too many are caught by the
            // count after the loop.
            ASSERT_LT(piece, pieces.size()) << fit.label;
            const QRectF& drawn = pieces[piece++];
            EXPECT_GE(drawn.left(), -0.5) << fit.label << ": " << part.text;
            EXPECT_LE(drawn.right(), label->width() + 0.5) << fit.label << ": " << part.text;
            if (!part.anchor[0].empty()) continue;  // the fraction bar spans its boxes on purpose
            for (const QRectF& box : boxes)         // a pixel of slack where a piece is condensed
                EXPECT_LT(drawn.intersected(box).width(), 2.0) << fit.label << ": " << part.text;
        }
        EXPECT_EQ(piece, pieces.size()) << fit.label;
    }
}

TEST_F(MainWindowTest, TabWalksTheFocusOrderAndWrapsAround) {
    ASSERT_EQ(QApplication::focusWidget(), window.control("Command1"));
    // Runs to size() inclusive: with n entries the last round expects index n % n = 0, the wrap to
    // the first.
    for (std::size_t i = 1; i <= tabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), tabOrder[i % tabOrder.size()]);
    }
}

TEST_F(MainWindowTest, EveryButtonRunsItsOperation) {
    click("Command1");
    EXPECT_EQ(plotted(2, 4), black);
    EXPECT_EQ(plotted(-2, 4), black);
    // A point off the curve has to stay white, or a canvas painted black all over would pass.
    EXPECT_EQ(plotted(2, -4), white);
    click("Command11");
    click("Command1");
    EXPECT_EQ(plotted(2, 4), darkBlue);
    click("Command5");
    EXPECT_EQ(plotted(0.5, 2), black);
    click("Command2");
    EXPECT_EQ(plotted(-3, 3), black);
    click("Command9");
    EXPECT_EQ(plotted(1, 4), black);
    for (auto name : {"Command12", "Command13", "Command15", "Command10"}) {
        click(name);
        EXPECT_EQ(button(name)->face().rgb(), darkBlue) << name;
    }

    click("Command3");
    EXPECT_EQ(button("Command3")->text(), "مسح الشبكة");
    EXPECT_EQ(plotted(4, 1), darkBlue);  // a grid crossing, in the grid colour
    click("Command4");
    EXPECT_EQ(button("Command4")->text(), "مسح المحاور");
    EXPECT_EQ(plotted(2.0 / 3, 0), darkBlue);

    click("Command16");
    // White is entry 15, so a press goes down to 14, where the curve colours go up from 0.
    EXPECT_EQ(window.canvas().backColor(), yellow);
    EXPECT_EQ(button("Command16")->face().rgb(), yellow);
    // A new background clears the picture, so both buttons offer to draw again.
    EXPECT_EQ(button("Command3")->text(), "رسم الشبكة");
    EXPECT_EQ(button("Command4")->text(), "رسم المحاور");
    EXPECT_EQ(plotted(4.5, -4.5), yellow);

    click("Command7");
    // Clearing fills with the background in force, yellow by now, and not with white.
    EXPECT_TRUE(everyPixelIs(yellow));

    click("Command6");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, HelpGivesTheStepEachDrawTakes) {
    const QString help = HelpWindow::html();
    for (const FamilySpec& family : families) {
        // From 0 to 0 a Draw takes one step; the rational curve's pole is out of the way.
        box(controlName(family.start.box))->setText("0");
        box(controlName(family.end.box))->setText("0");
        if (family.pole) box(controlName(*family.pole))->setText("5");
        click(family.drawButton);
        // One step from 0 leaves the step itself in curX, exactly; from -5 the sum could be
        // rounded and its digits differ from those in the help.
        const double step = window.state().curX;
        // The family's own section of the help, from its heading to the next one.
        const qsizetype from = help.indexOf(QString::fromUtf8(family.heading.data(), family.heading.size()));
        ASSERT_GE(from, 0) << family.name;
        // mid() takes a length, not an end: a heading found at 100 and a next tag at 450 give 350
        // characters.
        const QString section = help.mid(from, help.indexOf(QRegularExpression(QStringLiteral("<h[23]")), from) - from);
        const QString shown = leftToRight(QString::number(step, 'f', QLocale::FloatingPointShortest));
        EXPECT_TRUE(section.contains(QStringLiteral("كل %1 من س").arg(shown))) << family.name;
    }
}

// The palette colour that a colour button's accessible description names as the current one.
QRgb namedColor(QWidget* button) {
    const QString named =
        button->accessibleDescription().section(QStringLiteral("اللون الحالي: "), 1).section(QChar(0x060C), 0, 0);
    // The first entry with that name wins, so the sixteen names have to differ for the answer to
    // be the right one.
    for (std::int16_t i = 0; i < 16; ++i)
        if (toQString(colorName(paletteColor(i))) == named) return toQColor(paletteColor(i)).rgb();
    ADD_FAILURE() << "no palette colour named in " << button->accessibleDescription().toStdString();
    return 0;
}

TEST_F(MainWindowTest, AColorButtonNamesTheColorWhatItSetsIsDrawnIn) {
    struct Curve {
        const char* draw;
        const char* color;
        double x, y;  // a point of the curve in the view
    };
    const QString atStart = button("Command11")->accessibleDescription().section(QStringLiteral("اللون الحالي: "), 1);
    // At start, whatever the white faces show, and after a press.
    for (int press = 0; press < 2; ++press) {
        for (const Curve& c : {Curve{"Command1", "Command11", 2, 4}, Curve{"Command5", "Command12", 0.5, 2},
                               Curve{"Command2", "Command13", -3, 3}, Curve{"Command9", "Command15", 1, 4},
                               Curve{"Command3", "Command10", 4, 1}}) {
            SCOPED_TRACE(std::string(c.draw) + " after " + std::to_string(press) + " presses");
            // Clears first, so that the pixel can come only from this draw. It also puts the grid
            // button back to drawing; otherwise its press in the second round would erase.
            click("Command7");
            click(c.draw);
            EXPECT_EQ(plotted(c.x, c.y), namedColor(button(c.color)));
            click(c.color);
        }
        // The background names the colour the window shows: at start the window's own.
        EXPECT_EQ(window.canvas().backColor(), namedColor(button("Command16")));
        EXPECT_EQ(button("Command16")->accessibleDescription().contains("لون النافذة"), press == 0);
        click("Command16");
    }
    // The help tells the same: the faces start white, the curves, grid and axes start black.
    const QString help = HelpWindow::html();
    EXPECT_TRUE(help.contains("وجه الزر أبيض"));
    EXPECT_TRUE(help.contains("بال" + atStart)) << atStart.toStdString();
}

// Typing a centre marks the view as changed but moves nothing; the next axes press recomputes it
// and wipes the picture, whose points belong to the old view. The last check takes x = 5.5, which
// lay outside the view from -5 to 5.
TEST_F(MainWindowTest, EditedCentreTakesEffectAtTheAxesPressWhichClears) {
    click("Command1");
    QTest::keyClicks(box("b"), "1");  // "01"
    EXPECT_EQ(window.state().viewChanged, 1);
    click("Command5");  // still the old view
    EXPECT_EQ(plotted(0.5, 2), black);
    click("Command4");
    EXPECT_EQ(window.state().viewChanged, 0);
    EXPECT_EQ(plotted(2, 4), white) << "the parabola was cleared";
    // The view is now centred on (1, 0): its x axis spans x = -4 to 6.
    EXPECT_EQ(plotted(5.5, 0, {1, 0}), black);
}

TEST_F(MainWindowTest, ErrorIsShownInArabicAndTheWindowGoesOn) {
    box("a")->setText("abc");
    // Drawn with the bad text already in box a, so this curve must not depend on it; its pixel
    // shows later that the failed draw wiped nothing.
    click("Command9");
    whileDialog<QMessageBox>(
        [&] { click("Command1"); },
        [](QMessageBox* message) {
            EXPECT_TRUE(message->text().contains("معامل س داخل القوس في الدالة التربيعية والتكعيبية"))
                << message->text().toStdString();
            EXPECT_TRUE(message->text().contains("abc"));
            message->accept();
        });
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(window.focusWidget(), box("a"));
    EXPECT_EQ(box("a")->selectedText(), "abc");
    EXPECT_EQ(plotted(1, 4), black) << "the polynomial drawn before stays";

    box("a")->setText("1");
    click("Command1");
    EXPECT_EQ(plotted(2, 4), black);

    box("A2")->setText("2,5");
    whileDialog<QMessageBox>([&] { click("Command5"); },
                             [](QMessageBox* message) {
                                 EXPECT_TRUE(message->text().contains("٫"));
                                 message->accept();
                             });
}

TEST_F(MainWindowTest, LongDrawShowsProgressAndCancelKeepsItsPoints) {
    // From -5, the first points fall in the view; from -20000, four hundred million samples lie ahead.
    for (const char* start : {"-5", "-20000"}) {
        box("N")->setText(start);
        // At a step of 0.0001 the range from -20000 to 20000 holds 40000 / 0.0001 = 4×10⁸ samples,
        // long enough for the progress to appear.
        box("M")->setText("20000");
        whileDialog<QProgressDialog>([&] { click("Command1"); },
                                     [](QProgressDialog* progress) {
                                         EXPECT_FALSE(progress->labelText().isEmpty());
                                         progress->cancel();
                                     });
        EXPECT_FALSE(window.busy());
        EXPECT_EQ(window.lastError(), ErrorKind::cancelled);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message for a cancel";
        // More than one unit past the start means that over ten thousand steps were taken, and
        // short of the end means that the draw did stop early.
        EXPECT_GT(window.state().curX, std::stod(start) + 1);
        EXPECT_LT(window.state().curX, 20000);
    }
    EXPECT_EQ(plotted(-2, 4), black) << "the points drawn before the cancel stay";
    click("Command7");  // the window goes on
    EXPECT_TRUE(everyPixelIs(white));
}

TEST_F(MainWindowTest, TheProgressNamesTheFamilyAndHowToStopItAndCannotBeMinimised) {
    for (const FamilySpec& family : families) {
        SCOPED_TRACE(family.drawButton);
        box(controlName(family.start.box))->setText("-20000");
        box(controlName(family.end.box))->setText("20000");
        whileDialog<QProgressDialog>([&] { click(family.drawButton); },
                                     [&](QProgressDialog* progress) {
                                         EXPECT_TRUE(progress->labelText().contains(toQString(family.name)));
                                         EXPECT_TRUE(progress->labelText().contains("Esc"));
                                         EXPECT_EQ(progress->findChild<QPushButton*>()->text(), "إلغاء");
                                         const Qt::WindowFlags flags = progress->windowFlags();
                                         EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
                                         EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
                                         EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
                                         progress->cancel();
                                     });
        EXPECT_EQ(window.lastError(), ErrorKind::cancelled);
    }
}

TEST_F(MainWindowTest, AtItsSmallestTheWindowShowsThePanelAndEveryControlWhole) {
    window.resize(1, 1);
    // The window system may apply the size later, so the comparison is tried again until it holds
    // or time runs out.
    QTRY_COMPARE(window.size(), window.minimumSize());
    EXPECT_LT(window.height(), 576);
    EXPECT_EQ(window.width(), window.control("Picture1")->width()) << "the panel whole across";
    for (const ControlSpec& entry : controls) {
        if (entry.kind != Kind::button && entry.kind != Kind::textBox) continue;
        const QWidget* control = window.control(entry.name);
        // The margins add two pixels below, so a control touching the lower edge does not count as
        // whole.
        EXPECT_TRUE(window.rect().contains(control->geometry().marginsAdded(QMargins(0, 0, 0, 2)))) << entry.name;
    }
    window.resize(896, 576);
}

struct Extreme {
    const char* box;
    const char* text;
    const char* button;
    // Empty when the draw is to end without an error, and so without a message box.
    std::optional<ErrorKind> error;
    bool drawsInView;  // something of the Draw shows in the default view
};

TEST_F(MainWindowTest, ExtremeInputsEndWithAClearErrorOrDrawSensibly) {
    using enum ErrorKind;
    // Doubles near 3e16 are 4 apart: the edges five units either side of b still differ, but
    // adding 1 for the next grid line changes nothing. Near 1e17 they are 16 apart and the edges
    // fall together. Near 1e13 they are about 0.002 apart, so a step of 0.0001 is lost.
    for (const Extreme& e : {
             Extreme{"b", "1e300", "Command3", platform, false},  // the view would have no width
             Extreme{"b", "-1e300", "Command4", platform, false},
             Extreme{"c", "1e17", "Command4", platform, false},         // nor any height
             Extreme{"b", "3e16", "Command3", noProgress, false},       // unit grid lines cannot advance
             Extreme{"N", "-1e13", "Command1", tooManySamples, false},  // 2×10¹⁷ samples ahead
             Extreme{"N", "1e13", "Command1", noProgress, false},       // x cannot advance at the step
             Extreme{"s", "1e308", "Command1", floatingPoint, false},
             Extreme{"r", "1e6", "Command1", floatingPoint, false},
             Extreme{"r", "0.5", "Command1", std::nullopt, true},
             Extreme{"r", "-1", "Command1", std::nullopt, true},
             Extreme{"a", "1e20", "Command1", std::nullopt, false},  // beyond single precision: nothing shows
             Extreme{"A2", "1e-400", "Command5", std::nullopt, true},
         }) {
        SCOPED_TRACE(std::string(e.box) + " = " + e.text);
        const QString old = box(e.box)->text();
        click("Command7");
        box(e.box)->setText(e.text);
        // An end of 1e13 gives both N rows their range: no width for 1e13, 2×10¹³ for -1e13. The
        // string_view makes == compare characters instead of addresses.
        if (e.box == std::string_view("N")) box("M")->setText("1e13");
        {
            // Closes whatever dialog appears, counts it, and fails if it is not a message box. The
            // block ends its life before the next presses.
            test::DialogScript closer(test::DialogScript::EveryOne{}, [](QWidget* shown) {
                EXPECT_NE(qobject_cast<QMessageBox*>(shown), nullptr) << shown->metaObject()->className();
                shown->close();
            });
            click(e.button);
            EXPECT_EQ(closer.handled(), e.error.has_value() ? 1 : 0);
        }
        EXPECT_EQ(window.lastError(), e.error);
        if (e.button != std::string_view("Command3") && e.button != std::string_view("Command4")) {
            EXPECT_EQ(!everyPixelIs(white), e.drawsInView);
        }
        box(e.box)->setText(old);
        box("M")->setText("5");
        // Needed after b or c was extreme: the first press computes the view from the restored
        // boxes and draws the axes, the second erases them, so the next row starts from the same
        // buttons.
        click("Command4");  // the view is sound again
        click("Command4");
        EXPECT_EQ(window.lastError(), std::nullopt);
    }
}

TEST_F(MainWindowTest, LinesLostToPrecisionAreNoticedBesideThePictureNotInIt) {
    // In single precision, numbers near 1e8 are 8 apart, so grid lines one unit apart run
    // together.
    box("b")->setText("1e8");
    click("Command3");
    auto* notice = window.findChild<QLabel*>("notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a notice, not a dialog";
    EXPECT_EQ(window.lastError(), std::nullopt);
    EXPECT_EQ(button("Command3")->text(), "مسح الشبكة");
    EXPECT_EQ(notice->text(), noticeText(Notice::gridLinesMerged));
    const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(notice);  // owned by Qt
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), notice->text());
    // In the free area, and no part of the picture under it.
    const QRect area = notice->geometry();
    EXPECT_GT(area.left(), window.control("Picture1")->geometry().right());
    EXPECT_LE(area.right(), window.width());
    // Read from the canvas itself, where a notice drawn into the picture would show up; the label
    // lying over it does not.
    const QImage under = window.canvas().picture(area);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) ASSERT_TRUE(under.pixel(x, y) == white || under.pixel(x, y) == black);
    // The press that erases says nothing; a far axes press names the axis it loses.
    notice->hide();
    // The notice was hidden by hand, so it can be visible afterwards only if this press shows it
    // again.
    click("Command3");
    EXPECT_FALSE(notice->isVisible());
    box("b")->setText("0");
    box("c")->setText("-1e16");
    click("Command4");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), noticeText(Notice::yAxisLost));
}

}  // namespace
}  // namespace korvesta
