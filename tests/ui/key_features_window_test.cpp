// The key features and the table of values of the curves drawn: their windows,
// what they say, in which digits, and what they copy.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <string_view>

#include "engine/operations.h"
#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/features/picture_actions.h"
#include "ui/output/picture_render.h"
#include "ui/overlays/number_text.h"
#include "ui/overlays/picture_marks.h"
#include "ui/reading/key_features_window.h"
#include "ui/reading/value_table_window.h"
#include "ui/window/camera_control.h"

namespace korvesta {
namespace {

const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
const QLocale western(QLocale::English, QLocale::UnitedStates);

// A text without the marks that keep its numbers left to right.
QString plain(QString text) {
    text.remove(QChar(0x2066));
    text.remove(QChar(0x2069));
    text.remove(QChar(0x2067));
    text.remove(QChar(0x2068));
    return text;
}

// Adds to the window fixture a known locale, key presses, a way through the context menu and short
// access to the two side windows. The accessors look the windows up afresh at each call and give
// null until one exists, so a test opens a window before it reads it.
class KeyFeaturesWindowTest : public test::WindowTest {
protected:
    void SetUp() override {
        // Set before the base set-up, so that numbers written from then on have western digits
        // whatever the machine's locale is.
        QLocale::setDefault(western);
        test::WindowTest::SetUp();
        QApplication::setActiveWindow(&window);
    }
    // The default locale belongs to the whole process, so a test that switched to Arabic digits
    // must not leave them to the next one.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Without a target the key goes to whatever has the focus once the main window is active, as a
    // typed shortcut would, or to the window itself if nothing has it. Side windows get keys only
    // through an explicit target.
    void press(QKeyCombination key, QWidget* target = nullptr) {
        if (!target) {
            QApplication::setActiveWindow(&window);
            target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        }
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    // Chooses the entry of the drawing area's context menu with this text.
    void fromContextMenu(const QString& text) {
        // The menu is up while sendEvent below is still running, so the click has to come from a
        // timer started beforehand. Each tick looks for an open popup menu and clicks the entry
        // whose text matches exactly.
        QTimer poll;
        bool chosen = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A tick may come before the menu is up, or again after the click while the menu is
            // closing; neither may click.
            if (!menu || chosen) return;
            for (QAction* action : menu->actions())
                if (action->text() == text) {
                    chosen = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                }
        });
        poll.start(20);
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(600, 300),
                                  window.canvas().mapToGlobal(QPoint(600, 300)));
        QApplication::sendEvent(&window.canvas(), &request);
        EXPECT_TRUE(chosen) << text.toStdString();
    }
    // Draws y = A1/(x − A2) + A3. With 2, 1/3 and −1 the pole is at x = 1/3, the horizontal
    // asymptote is y = −1, the x intercept is 1/3 + 2 = 7/3 and the y intercept is 2/(−1/3) − 1 =
    // −7; most expectations on this curve rest on these numbers.
    void drawRational(const char* a1, const char* a2, const char* a3) {
        box("A1")->setText(a1);
        box("A2")->setText(a2);
        box("A3")->setText(a3);
        click("Command5");
    }
    KeyFeaturesWindow* features() { return window.findChild<KeyFeaturesWindow*>(); }
    ValueTableWindow* table() { return window.findChild<ValueTableWindow*>(); }
    QString featuresText() { return plain(features()->browser().toPlainText()); }
};

TEST_F(KeyFeaturesWindowTest, CtrlIAndTheContextMenuOpenOneWindowWithTheLastCurveFirst) {
    click("Command1");  // the parabola
    drawRational("2", "1/3", "-1");
    press(Qt::CTRL | Qt::Key_I);
    ASSERT_NE(features(), nullptr);
    EXPECT_TRUE(features()->isVisible());
    EXPECT_EQ(features()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(features()->windowTitle(), "خصائص الدالة");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&features()->browser());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "خصائص الدالة");
    const QString text = featuresText();
    // The headings of the two families; the rational curve was drawn last, so its heading must
    // come first in the text.
    const qsizetype rational = text.indexOf("الدالة الكسرية"), power = text.indexOf("الدالة التربيعية والتكعيبية");
    ASSERT_GE(rational, 0);
    ASSERT_GE(power, 0);
    EXPECT_LT(rational, power);
    for (const char* piece : {"مجال التعريف: ح − {1/3}", "خط تقارب رأسي: س = 1/3", "خط تقارب أفقي: ص = −1",
                              "يقطع المنحنى محور السينات في (7/3، 0)", "الرأس: (0، 0)", "محور التناظر: س = 0",
                              "جدول التغيرات", "الدالة زوجية"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece << "\n" << text.toStdString();
    features()->close();

    click("Command2");  // the modulus curve, now the last
    fromContextMenu("خصائص الدالة");
    EXPECT_TRUE(features()->isVisible());
    EXPECT_TRUE(featuresText().startsWith("دالة المقياس")) << featuresText().toStdString();
    // Opening again after a close has to reuse the window: a second one would also make findChild
    // in features() ambiguous.
    EXPECT_EQ(window.findChildren<KeyFeaturesWindow*>().size(), 1);
    QApplication::setActiveWindow(features());
    press(QKeyCombination(Qt::Key_Escape), &features()->browser());
    EXPECT_FALSE(features()->isVisible());
}

TEST_F(KeyFeaturesWindowTest, ACurveTakenOutFromTheListIsGoneWithItsRepeatsAndUndoBringsItBack) {
    click("Command1");  // y = x²
    const QImage parabola = window.canvas().image();
    click("Command2");  // y = |x|, twice: one curve
    click("Command2");
    press(Qt::CTRL | Qt::Key_I);
    ASSERT_TRUE(featuresText().startsWith("دالة المقياس")) << featuresText().toStdString();
    EXPECT_EQ(featuresText().count("حذف هذا المنحنى من الرسم"), 2);
    emit features()->browser().anchorClicked(QUrl(QStringLiteral("remove:0")));  // the first shown, the last drawn
    ASSERT_EQ(window.scene().draws().size(), 1u);
    EXPECT_EQ(window.scene().draws().front().family, static_cast<std::uint8_t>(FamilyId::power));
    EXPECT_EQ(window.canvas().image(), parabola);
    EXPECT_TRUE(featuresText().startsWith("الدالة التربيعية والتكعيبية")) << featuresText().toStdString();
    QApplication::setActiveWindow(&window);
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(window.scene().draws().size(), 3u);
    emit features()->browser().anchorClicked(QUrl(QStringLiteral("remove:9")));  // no such curve: nothing happens
    EXPECT_EQ(window.scene().draws().size(), 3u);
}

TEST_F(KeyFeaturesWindowTest, EveryCurveOfAFamilyInTheSceneHasItsFeaturesOnce) {
    click("Command1");  // y = x²
    box("s")->setText("2");
    click("Command1");  // y = 2x²
    click("Command1");  // the same again: one curve
    box("s")->setText("3");
    press(Qt::CTRL | Qt::Key_I);
    const QString text = featuresText();
    EXPECT_EQ(text.count("الدالة التربيعية والتكعيبية\n"), 2) << text.toStdString();
    const qsizetype twice = text.indexOf("د(س) = 2س"), once = text.indexOf("د(س) = س");
    ASSERT_GE(twice, 0);
    EXPECT_GT(once, twice);  // the last drawn first
    // Only the family's last Draw is compared with its boxes.
    EXPECT_EQ(text.count("تغيّرت بعد آخر رسم"), 1);
    EXPECT_LT(text.indexOf("تغيّرت بعد آخر رسم"), once);

    // Of many curves, the last few, and a word on the others.
    for (std::size_t i = 0; i < mostCurves; ++i) {
        box("s")->setText(QString::number(i + 4));
        click("Command1");
    }
    const QString many = featuresText();
    EXPECT_EQ(many.count("الدالة التربيعية والتكعيبية\n"), mostCurves);
    EXPECT_TRUE(many.contains("ورُسمت قبلها منحنيات أخرى")) << many.toStdString();
    EXPECT_FALSE(many.contains("د(س) = 2 ×"));
}

TEST_F(KeyFeaturesWindowTest, FeaturesAreOfTheDrawInTheDigitsOfTheLocaleAndSayWhenTheBoxesDiffer) {
    QLocale::setDefault(arabic);
    drawRational("2", "1/3", "-1");
    // Changed after the Draw. Had the features followed the box, the x intercept would be 1/3 + 5
    // = 16/3 instead of the 7/3 expected below.
    box("A1")->setText("5");
    press(Qt::CTRL | Qt::Key_I);
    const QString text = featuresText();
    for (const char* piece :
         {"خط تقارب رأسي: س = ١/٣", "خط تقارب أفقي: ص = −١", "(٧/٣، ٠)", "تغيّرت بعد آخر رسم", "بسط الدالة الكسرية"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("العدد المضاف في الدالة الكسرية")) << "A3 is as drawn";
}

// The x of the glyphs of characters at and after i of a laid-out block.
std::pair<qreal, qreal> glyphsAt(const QTextBlock& block, int i) {
    // Asks the finished layout for the glyph of one character, so the document must be laid out
    // first. −1 stands for a character that has no glyph.
    const auto x = [&](int at) {
        const QList<QGlyphRun> runs = block.layout()->glyphRuns(at, 1);
        return runs.isEmpty() || runs[0].positions().isEmpty() ? qreal(-1) : runs[0].positions()[0].x();
    };
    // The two characters are neighbours in reading order; comparing their x tells which of them is
    // drawn further left.
    return {x(i), x(i + 1)};
}

TEST_F(KeyFeaturesWindowTest, NegativeNumbersShowTheirSignOnTheLeftInTheRightToLeftText) {
    QLocale::setDefault(arabic);
    drawRational("2", "1/3", "-1");
    press(Qt::CTRL | Qt::Key_I);
    QTextDocument& document = *features()->browser().document();
    (void)document.size();  // laid out
    // Counted so that a text in which the loop finds no signs cannot pass.
    int signs = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // The upper bound keeps text[i + 1] within the block, since both the filter and glyphsAt
        // look at the character after the sign.
        for (int i = 1; i + 1 < text.size(); ++i) {
            // A sign of a number, not the minus between two terms of a sum nor the
            // sign of a power of x, which read from right to left with the sum.
            if (text[i] != QChar(0x2212) || text[i + 1] == QChar(' ') || text[i + 1] == QChar(u'س')) continue;
            const auto [sign, next] = glyphsAt(block, i);
            // Within a number the order is left to right even in Arabic text, so the sign has the
            // smaller x.
            EXPECT_LT(sign, next) << text.toStdString();
            ++signs;
        }
    }
    EXPECT_GE(signs, 6);  // −∞ twice, −١ of the asymptote, the centre, the range, −٧ of the y intercept
}

TEST_F(KeyFeaturesWindowTest, TableOfVariationsReadsFromRightToLeft) {
    drawRational("2", "1/3", "-1");
    press(Qt::CTRL | Qt::Key_I);
    QTextDocument& document = *features()->browser().document();
    (void)document.size();  // laid out
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* found = qobject_cast<QTextTable*>(frame)) table = found;
    ASSERT_NE(table, nullptr);
    // The row of x: where each of its texts stands across the window.
    const auto xOf = [&](const QString& text) {
        // Columns are searched by their text, not by a fixed index, so the check speaks of where
        // things are drawn and not of how the table numbers its columns.
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(0, column);
            QTextCursor cursor = cell.firstCursorPosition();
            // Selects from the first to the last position of the cell, which gives its whole text.
            // The comparison is exact, so −∞ is not found inside a longer entry.
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            if (plain(cursor.selectedText()) == text)
                return document.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).left();
        }
        // A lambda that returns a value cannot use ASSERT, so a missing text is recorded as a
        // failure and 0 lets the test run on.
        ADD_FAILURE() << text.toStdString();
        return qreal(0);
    };
    const qreal heading = xOf("س"), from = xOf("−∞"), pole = xOf("1/3"), to = xOf("+∞");
    // Falling x from the heading through −∞ and 1/3 to +∞ means the row runs from right to left.
    EXPECT_GT(heading, from);
    EXPECT_GT(from, pole);
    EXPECT_GT(pole, to);
    // At the pole the limit from the left, −∞, stands right of the bar, the one from the right, +∞, left of it.
    EXPECT_TRUE(featuresText().contains("−∞ ‖")) << featuresText().toStdString();
    // Just above 1/3 the difference x − 1/3 is small and positive, so 2/(x − 1/3) − 1 grows to +∞;
    // just below it is negative and the limit is −∞.
    EXPECT_TRUE(featuresText().contains("‖ +∞")) << featuresText().toStdString();
    // And in words, in the order x runs, for whoever reads the text rather than the table.
    EXPECT_TRUE(
        featuresText().contains("من س = −∞ إلى س = 1/3 تتناقص د(س) من −1 إلى −∞؛ لا قيمة للدالة عند س = 1/3؛ "
                                "من س = 1/3 إلى س = +∞ تتناقص د(س) من +∞ إلى −1."))
        << featuresText().toStdString();
}

// The pixels of a row of image from x0 to x1 that are not of color.
int otherThan(const QImage& image, QRgb color, int y, int x0, int x1) {
    // Both ends count, so a span of 20 pixels either side of a point looks at 41 pixels. Callers
    // must keep the row and both ends inside the image.
    int count = 0;
    for (int x = x0; x <= x1; ++x) count += image.pixel(x, y) != color;
    return count;
}

TEST_F(KeyFeaturesWindowTest, FeaturesAreMarkedOverThePictureAndInItsCopiesNeverInIt) {
    drawRational("2", "1/3", "-1");
    // Taken before any mark is shown and compared after, to prove that the overlay leaves the
    // canvas's own image alone.
    const QImage retained = window.canvas().image();
    press(Qt::CTRL | Qt::Key_I);
    auto* overlay = window.findChild<MarksOverlay*>();
    ASSERT_NE(overlay, nullptr);
    const PictureMarks marks = overlay->marks();
    // One line for each asymptote: the vertical x = 1/3 first, then the horizontal one with
    // intercept −1.
    ASSERT_EQ(marks.lines.size(), 2u);
    EXPECT_TRUE(marks.lines[0].vertical);
    EXPECT_EQ(marks.lines[0].at, 1.0 / 3);
    EXPECT_EQ(marks.lines[1].intercept, -1);
    QStringList labels;
    // Labels may also carry U+2067, which plain() leaves in, so it is removed here before the
    // comparison.
    for (const MarkPoint& point : marks.points) labels << plain(point.label).remove(QChar(0x2067));
    // In order: the x intercept, the y intercept and the centre, where the two asymptotes cross.
    EXPECT_EQ(labels, QStringList({"(7/3، 0)", "(0، −7)", "(1/3، −1)"}));
    EXPECT_EQ(window.canvas().image(), retained);

    // The horizontal asymptote y = −1 near the right edge, where the curve is 29 pixels above it.
    const QPoint corner = window.freeArea().topLeft();
    // The pictures made by PictureActions start at the top left of the free area, while pixelOf
    // counts from the canvas, so the corner is taken off.
    const QPoint onLine = pixelOf(4.5, -1) - corner;
    const QRgb back = window.canvas().backColor();
    const auto dashes = [&](const QImage& image) {
        // A dashed line leaves gaps, so the callers ask for more than 10 of the 41 pixels rather
        // than all of them. The count of 0 with the box unchecked shows that nothing else is drawn
        // on this stretch.
        return otherThan(image, back, onLine.y(), onLine.x() - 20, onLine.x() + 20);
    };
    auto* actions = window.findChild<PictureActions*>();
    EXPECT_GT(dashes(actions->picture()), 10);
    const PictureSource source = actions->source();
    EXPECT_EQ(source.marks.points.size(), marks.points.size());
    // A source carries the marks along with the curves, so an image rendered from it must show
    // them just as the picture taken from the window does.
    EXPECT_GT(dashes(renderImage(source, 1)), 10);

    auto* onPicture = features()->findChild<QCheckBox*>("featuresOnPicture");
    // One checkbox governs both the overlay and the copies; unchecking it has to empty them
    // together, and checking it again brings the marks back without a new Draw.
    onPicture->setChecked(false);
    EXPECT_TRUE(overlay->marks().empty());
    EXPECT_EQ(dashes(actions->picture()), 0);
    onPicture->setChecked(true);
    EXPECT_FALSE(overlay->marks().empty());
    // Zoomed in, the marks follow the picture.
    window.camera().zoomIn();
    // Another point of the asymptote y = −1, asked of the canvas under the current camera. The
    // corner is subtracted before rounding, so only the final position is rounded.
    const QPoint zoomed = (window.canvas().pixelAt(QPointF(1, -1)) - QPointF(corner)).toPoint();
    ASSERT_NE(zoomed, onLine);
    EXPECT_GT(otherThan(actions->picture(), back, zoomed.y(), zoomed.x() - 20, zoomed.x() + 20), 10);
    EXPECT_GT(otherThan(renderImage(actions->source(), 1), back, zoomed.y(), zoomed.x() - 20, zoomed.x() + 20), 10);
    window.camera().reset();
    // A curve drawn while the window shows is in it and on the picture at once.
    click("Command1");
    EXPECT_TRUE(featuresText().startsWith("الدالة التربيعية والتكعيبية")) << featuresText().toStdString();
    // The parabola brings marked points of its own on top of the three of the rational curve.
    EXPECT_GT(overlay->marks().points.size(), marks.points.size());
    features()->close();
    EXPECT_TRUE(overlay->marks().empty());
}

TEST_F(KeyFeaturesWindowTest, TablePointsAreMarkedOverThePictureWhileTheTableShows) {
    drawRational("1", "0", "0");
    press(Qt::CTRL | Qt::Key_T);
    auto* overlay = window.findChild<MarksOverlay*>();
    ASSERT_NE(overlay, nullptr);
    // Opening the table alone marks nothing; its points appear only once the button is pressed.
    EXPECT_TRUE(overlay->marks().empty());
    auto* points = table()->findChild<QPushButton*>("tablePoints");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->text(), "نقاط الجدول");
    QTest::mouseClick(points, Qt::LeftButton);
    // Eleven rows from −5, but none at the pole.
    const PictureMarks marks = overlay->marks();
    ASSERT_EQ(marks.points.size(), 10u);
    // The drawn curve is y = 1/x, so the first row, x = −5, gives −0.2.
    EXPECT_EQ(marks.points.front().at, QPointF(-5, -0.2));
    EXPECT_EQ(window.findChild<PictureActions*>()->source().marks.points.size(), 10u);
    table()->findChild<QLineEdit*>("tableCount")->setText("3");
    // Text set by code is not taken by itself here, so the table is told to compute. The three
    // rows −5, −4 and −3 miss the pole, so none is dropped and the overlay shows three points at
    // once.
    table()->compute();
    EXPECT_EQ(overlay->marks().points.size(), 3u);
    table()->close();
    EXPECT_TRUE(overlay->marks().empty());
}

// Run on screens of 1280 by 800, 2560 by 1000 and 1024 by 600 (KORVESTA_TEST_SCREEN).
TEST_F(KeyFeaturesWindowTest, WindowsOpenBesideThePictureOnTheScreen) {
    click("Command1");
    const QRect screen = window.screen()->availableGeometry();
    const QRect free = window.freeArea(), picture(window.canvas().mapToGlobal(free.topLeft()), free.size());
    // Beside the window where a side of the screen has room for a legible window;
    // else over the panel, left of the picture, hiding no more of it than that width needs.
    const QRect whole = window.frameGeometry();
    const int beside = std::max(screen.right() - whole.right(), whole.left() - screen.left());
    const int besidePanel = picture.left() - screen.left();
    int checked = 0;
    const auto check = [&](QWidget* shown) {
        SCOPED_TRACE(shown->objectName().toStdString());
        ++checked;
        const QRect frame = shown->frameGeometry();
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_GE(shown->width(), 420);
        if (beside >= 420) {
            EXPECT_FALSE(frame.intersects(whole));
        } else {
            EXPECT_EQ(frame.intersected(picture).width(), std::max(0, frame.width() - besidePanel));
            EXPECT_LT(frame.left(), picture.left());
        }
    };
    press(Qt::CTRL | Qt::Key_I);
    press(Qt::CTRL | Qt::Key_T);
    press(QKeyCombination(Qt::Key_F1));
    for (const char* name : {"keyFeaturesWindow", "valueTableWindow", "helpWindow"}) {
        QWidget* shown = window.findChild<QWidget*>(name);
        ASSERT_NE(shown, nullptr) << name;
        check(shown);
    }
    test::DialogScript script({[&](QWidget* dialog) {
        check(dialog);
        static_cast<QDialog*>(dialog)->reject();
    }});
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(checked, 4);
}

TEST_F(KeyFeaturesWindowTest, WithoutACurveTheWindowSaysSo) {
    press(Qt::CTRL | Qt::Key_I);
    EXPECT_TRUE(featuresText().contains("لم يُرسم منحنى بعد"));
    click("Command1");
    click("Command7");  // clear: no curve is left
    // Clearing must bring back the same message as a scene that never had a curve.
    press(Qt::CTRL | Qt::Key_I);
    EXPECT_TRUE(featuresText().contains("لم يُرسم منحنى بعد"));
}

TEST_F(KeyFeaturesWindowTest, NumbersReadAsTheTextbookWritesThem) {
    const struct {
        Number n;
        const char* western;
        const char* arabic;
    } cases[] = {
        {Number::of(1.0 / 3), "1/3", "١/٣"},
        {Number::of(-7.0 / 3), "−7/3", "−٧/٣"},
        {Number::of(0.25), "0.25", "٠٫٢٥"},
        {Number::of(-5), "−5", "−٥"},
        {Number::approximately(std::sqrt(3.0)), "≈1.732050808", "≈١٫٧٣٢٠٥٠٨٠٨"},
        {Number::approximately(-std::sqrt(3.0)), "≈−1.732050808", "≈−١٫٧٣٢٠٥٠٨٠٨"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain(numberText(c.n, western)), QString::fromUtf8(c.western));
        EXPECT_EQ(plain(numberText(c.n, arabic)), QString::fromUtf8(c.arabic));
    }
    const Bound minusInfinity = Bound::infinite(-1), plusInfinity = Bound::infinite(1);
    const Bound third = Bound::at(Number::of(1.0 / 3)), two = Bound::at(Number(2));
    const Interval all[] = {{minusInfinity, plusInfinity}};
    const Interval allButThird[] = {{minusInfinity, third}, {third, plusInfinity}};
    const Interval fromTwo[] = {{two, plusInfinity, true, false}};
    EXPECT_EQ(plain(plainText(mathWriter(western).set(all))), "ح");
    EXPECT_EQ(plain(plainText(mathWriter(arabic).set(allButThird))), "ح − {١/٣}");
    EXPECT_EQ(plain(plainText(mathWriter(western).set(fromTwo))), "[2، +∞[");
    EXPECT_EQ(plain(plainText(mathWriter(western).set({}))), "∅");
    const PowerTerm cubic[] = {{Number(1), Number(0)}, {Number(-1), Number(1)}, {Number(2), Number(3)}};
    EXPECT_EQ(plain(richText(mathWriter(western).sum(cubic))), "1 − س + 2س<sup>3</sup>");
}

TEST_F(KeyFeaturesWindowTest, TableOfValuesOpensForTheLastDrawnFamilyFromItsDomainStart) {
    click("Command1");
    drawRational("1", "0", "0");
    press(Qt::CTRL | Qt::Key_T);
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->isVisible());
    EXPECT_EQ(table()->layoutDirection(), Qt::RightToLeft);
    auto* family = table()->findChild<QComboBox*>("tableFamily");
    // Both families are drawn, and the rational one, drawn last, is the one chosen.
    EXPECT_EQ(family->currentText(), "الدالة الكسرية");
    // The fields hold a plain hyphen, as one types it, while the cells below show the true minus
    // sign U+2212.
    EXPECT_EQ(table()->findChild<QLineEdit*>("tableStart")->text(), "-5");
    EXPECT_EQ(table()->findChild<QLineEdit*>("tableStep")->text(), "1");
    EXPECT_EQ(table()->findChild<QLineEdit*>("tableCount")->text(), "11");
    auto* cells = table()->findChild<QTableWidget*>("valueTable");
    ASSERT_EQ(cells->rowCount(), 11);
    EXPECT_EQ(cells->horizontalHeaderItem(0)->text(), "س");
    EXPECT_EQ(cells->horizontalHeaderItem(1)->text(), "ص");
    EXPECT_EQ(plain(cells->item(0, 0)->text()), "−5");
    EXPECT_EQ(plain(cells->item(0, 1)->text()), "−0.2");
    EXPECT_EQ(cells->item(5, 1)->text(), "غير معرّفة");  // at the pole, x = 0
    EXPECT_EQ(plain(cells->item(6, 1)->text()), "1");

    // Enter in a field takes what it holds: three values from 0.5, a half apart, in Arabic digits.
    QLocale::setDefault(arabic);
    auto* start = table()->findChild<QLineEdit*>("tableStart");
    start->setText("1/2");
    table()->findChild<QLineEdit*>("tableStep")->setText("٠٫٥");
    table()->findChild<QLineEdit*>("tableCount")->setText("3");
    QApplication::setActiveWindow(table());
    // The key alone must start the calculation: compute() is not called here. The rows become x =
    // 0.5, 1 and 1.5, so y runs from 1/0.5 = 2 to 1/1.5 = 0.6666666667.
    QTest::keyClick(start, Qt::Key_Return);
    ASSERT_EQ(cells->rowCount(), 3);
    EXPECT_EQ(plain(cells->item(0, 0)->text()), "٠٫٥");
    EXPECT_EQ(plain(cells->item(0, 1)->text()), "٢");
    EXPECT_EQ(plain(cells->item(2, 1)->text()), "٠٫٦٦٦٦٦٦٦٦٦٧");

    // The index is the FamilyId itself, so the entries of the list must keep the order of that
    // enumeration.
    family->setCurrentIndex(static_cast<int>(FamilyId::power));  // drawn before: its last Draw
    EXPECT_EQ(table()->findChild<QLineEdit*>("tableStart")->text(), "-5");
    // (−5)² = 25, in Arabic digits because the default locale is still Arabic.
    EXPECT_EQ(plain(cells->item(0, 1)->text()), "٢٥");
}

TEST_F(KeyFeaturesWindowTest, TableFollowsTheLastDrawOfItsFamily) {
    drawRational("1", "0", "0");
    press(Qt::CTRL | Qt::Key_T);
    auto* cells = table()->findChild<QTableWidget*>("valueTable");
    EXPECT_EQ(plain(cells->item(6, 1)->text()), "1");  // x = 1
    drawRational("3", "0", "0");
    // Row 6 is x = −5 + 6 = 1, where y equals A1. The new value shows without compute(), so the
    // Draw itself refreshes an open table.
    EXPECT_EQ(plain(cells->item(6, 1)->text()), "3");
    QApplication::setActiveWindow(&window);
    press(Qt::CTRL | Qt::Key_Z);  // back to the first Draw
    EXPECT_EQ(plain(cells->item(6, 1)->text()), "1");
}

TEST_F(KeyFeaturesWindowTest, TabLeavesTheTableOfValues) {
    click("Command1");
    press(Qt::CTRL | Qt::Key_T);
    auto* cells = table()->findChild<QTableWidget*>("valueTable");
    QApplication::setActiveWindow(table());
    cells->setFocus();
    QTest::keyClick(cells, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), cells);
}

TEST_F(KeyFeaturesWindowTest, TheTableCopiesNumbersASpreadsheetReadsWithoutTheNoiseOfBinaryFractions) {
    drawRational("1", "0", "0");
    press(Qt::CTRL | Qt::Key_T);
    table()->findChild<QLineEdit*>("tableStart")->setText("0.1");
    table()->findChild<QLineEdit*>("tableStep")->setText("0.1");
    table()->findChild<QLineEdit*>("tableCount")->setText("3");
    table()->compute();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(table()->findChild<QPushButton*>("tableCopy"), Qt::LeftButton);
    // 0.1 + 0.1 + 0.1 is 0.30000000000000004 and 1/0.3 is 3.3333333333333335.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "س\tص\n0.1\t10\n0.2\t5\n0.3\t3.33333333333333\n");
}

TEST_F(KeyFeaturesWindowTest, TableCopiesTabSeparatedTextFromTheButtonAndCtrlAThenCtrlC) {
    drawRational("1", "0", "0");
    box("A1")->setText("3");  // the table keeps to the Draw
    press(Qt::CTRL | Qt::Key_T);
    table()->findChild<QLineEdit*>("tableStart")->setText("-1");
    table()->findChild<QLineEdit*>("tableCount")->setText("4");
    table()->compute();
    // The copy is meant for other programs: plain hyphens instead of U+2212, tabs between columns,
    // the headings first and a line break after each row. The rows are x = −1, 0, 1 and 2, with
    // the pole kept as words.
    const QString expected = "س\tص\n-1\t-1\n0\tغير معرّفة\n1\t1\n2\t0.5\n";
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(table()->findChild<QPushButton*>("tableCopy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    // Emptied again, so that the text left by the button cannot pass for that of the keys.
    QGuiApplication::clipboard()->clear();
    auto* cells = table()->findChild<QTableWidget*>("valueTable");
    QApplication::setActiveWindow(table());
    cells->setFocus();
    QTest::keyClick(cells, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cells, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    // Selected as a click selects it: the Ctrl of the keys before does not toggle it.
    cells->selectionModel()->select(cells->model()->index(2, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(cells, Qt::Key_C, Qt::ControlModifier);
    // Only the selected row, x = 1, is copied, but the headings still come with it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "س\tص\n1\t1\n");
}

TEST_F(KeyFeaturesWindowTest, TableSaysWhatIsWrongWithAFieldAndKeepsNoRows) {
    drawRational("1", "0", "0");
    press(Qt::CTRL | Qt::Key_T);
    auto* cells = table()->findChild<QTableWidget*>("valueTable");
    auto* note = table()->findChild<QLabel*>("tableNote");
    // Each case spoils one field and names a piece of the note it must bring. 2.5 is not whole,
    // and 20000 is whole but beyond what the table accepts as a count.
    const struct {
        const char* field;
        const char* text;
        const char* says;
    } cases[] = {
        {"tableStep", "1,5", "«الخطوة»"},
        {"tableStep", "0", "الخطوة صفر"},
        {"tableCount", "2.5", "عدد القيم عدد صحيح"},
        {"tableCount", "20000", "عدد القيم عدد صحيح"},
        {"tableStart", "", "«البداية»"},
        {"tableStart", "1e308", "أكبر عدد"},
    };
    for (const auto& c : cases) {
        // The three fields are reset before each case, so a fault from the case before cannot
        // account for the note.
        table()->findChild<QLineEdit*>("tableStart")->setText("-5");
        // The string_view makes this a comparison of characters, not of pointers. The large step
        // serves the start of 1e308: the second row would be 2e308, beyond the largest double,
        // about 1.8e308.
        table()->findChild<QLineEdit*>("tableStep")->setText(c.field == std::string_view("tableStart") ? "1e308" : "1");
        table()->findChild<QLineEdit*>("tableCount")->setText("11");
        table()->findChild<QLineEdit*>(c.field)->setText(QString::fromUtf8(c.text));
        table()->compute();
        EXPECT_EQ(cells->rowCount(), 0) << c.field << " " << c.text;
        EXPECT_TRUE(note->text().contains(QString::fromUtf8(c.says))) << c.text << ": " << note->text().toStdString();
    }
}

// Near 2^53 = 9007199254740992 doubles are 2 apart: a step of 1 repeats x
// there, even where the first rows still differ; a step of 2 does not.
TEST_F(KeyFeaturesWindowTest, TableRefusesAStepThatLeavesXAsItWas) {
    drawRational("1", "0", "0");
    press(Qt::CTRL | Qt::Key_T);
    auto* cells = table()->findChild<QTableWidget*>("valueTable");
    auto* note = table()->findChild<QLabel*>("tableNote");
    auto* step = table()->findChild<QLineEdit*>("tableStep");
    const struct {
        const char* start;
        const char* step;
        const char* count;
        int rows;  // 0 where refused
    } cases[] = {
        {"1e16", "1", "11", 0},
        {"-1e16", "-1", "2", 0},
        {"1", "1e-300", "3", 0},
        {"9007199254740985", "1", "11", 0},   // the 8th and 9th rows are both 2^53
        {"9007199254740985", "1", "8", 8},    // ends at 2^53
        {"9007199254740990", "2", "11", 11},  // every x its own
        {"1e16", "1", "1", 1},                // one row repeats nothing
        {"0", "5e-324", "11", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " by " + c.step + ", " + c.count + " rows");
        table()->findChild<QLineEdit*>("tableStart")->setText(c.start);
        step->setText(c.step);
        table()->findChild<QLineEdit*>("tableCount")->setText(c.count);
        table()->findChild<QLineEdit*>("tableStart")->setFocus();
        table()->compute();
        ASSERT_EQ(cells->rowCount(), c.rows) << note->text().toStdString();
        if (c.rows > 0) {
            // The copy writes each x exactly: no two alike.
            table()->copy();
            QStringList xs;
            for (const QString& line : QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts))
                xs << line.section('\t', 0, 0);
            xs.removeDuplicates();
            EXPECT_EQ(xs.size(), c.rows + 1) << "with the heading";
            continue;
        }
        EXPECT_TRUE(note->text().contains("الخطوة أصغر من أن تغيّر س")) << note->text().toStdString();
        EXPECT_EQ(table()->focusWidget(), step);
    }
}

TEST_F(KeyFeaturesWindowTest, FamilyNotDrawnTakesItsBoxesAsTheyAreNow) {
    press(Qt::CTRL | Qt::Key_T);
    auto* family = table()->findChild<QComboBox*>("tableFamily");
    auto* note = table()->findChild<QLabel*>("tableNote");
    box("d3")->setText("2");
    family->setCurrentIndex(static_cast<int>(FamilyId::modulus));
    auto* cells = table()->findChild<QTableWidget*>("valueTable");
    // Choosing the family is enough to fill the table; compute() has not been called.
    ASSERT_EQ(cells->rowCount(), 11);
    EXPECT_EQ(plain(cells->item(0, 1)->text()), "7");  // |−5 − 2|
    EXPECT_TRUE(note->text().contains("من الخانات الآن")) << note->text().toStdString();
    // Not a number, and no longer covered by an earlier Draw, so computing must drop the rows and
    // name the coefficient at fault in the note.
    box("d1")->setText("x");
    table()->compute();
    EXPECT_EQ(cells->rowCount(), 0);
    EXPECT_TRUE(note->text().contains("المعامل أمام القيمة المطلقة")) << note->text().toStdString();
}

}  // namespace
}  // namespace korvesta
