#include <QApplication>
#include <QPainter>
#include <QWheelEvent>
#include <optional>

#include "engine/transformation.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/number_box.h"
#include "ui/controls/number_step.h"
#include "ui/menu/user_settings.h"
#include "ui/teaching/curve_preview.h"
#include "ui/teaching/ghost_curves.h"

namespace korvesta::test {
namespace {

TEST(NumberStepTest, StepsThePlainDecimalInTheTextsDigits) {
    const struct {
        const char16_t* text;
        double step;
        std::optional<QString> stepped;
    } cases[] = {
        {u"1", 1, u"2"_qs},
        {u"1", -1, u"0"_qs},
        {u"0", -0.01, u"-0.01"_qs},
        {u"2.50", 0.01, u"2.51"_qs},
        {u"1.9", 0.1, u"2"_qs},
        {u"0.3", -0.1, u"0.2"_qs},  // not 0.19999999999999998
        {u"1/2", 0.1, u"0.6"_qs},   // an expression steps its value
        {u"\u2212"
         u"2",
         1,
         u"\u2212"
         u"1"_qs},
        {u"\u0661", 0.1, u"\u0661\u066B\u0661"_qs},            // ١ → ١٫١
        {u"\u0662\u066B\u0665", 1, u"\u0663\u066B\u0665"_qs},  // ٢٫٥ → ٣٫٥
        {u"\u0662.\u0665", 0.1, u"\u0662.\u0666"_qs},          // its own point kept
        {u"\u06F3", 1, u"\u06F4"_qs},                          // ۳ → ۴
        {u"1e20", 1, u"1e+20"_qs},
        {u"2x", 1, std::nullopt},
        {u"", 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steppedText(QString::fromUtf16(c.text), c.step), c.stepped)
            << QString::fromUtf16(c.text).toStdString();
}

class CurvePreviewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        preview = window.findChild<CurvePreview*>();
        ASSERT_NE(preview, nullptr);
    }
    // Focus can arrive late, so this waits until the application reports it. A failed ASSERT
    // returns from this helper only; the calling test goes on.
    void focus(std::string_view name) {
        QWidget* widget = control(name);
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == widget; }));
    }
    void type(std::string_view name, const QString& text) {
        focus(name);
        // Selecting first makes the keys replace the old text; otherwise a 2 typed into a box that
        // holds 1 could read 12.
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }
    // What the preview paints over the free area.
    QImage painted() {
        QImage image(window.freeArea().size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Clearing it makes alpha above zero mean that
        // something was painted.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        preview->paintOn(painter);
        return image;
    }
    // Whether an image of the free area has ink near the point (x, y) of the
    // plane, at least half opaque or, faint, at all.
    bool inkNear(const QImage& image, double x, double y, bool faint = false) {
        // The image starts at the free area's corner, so that corner is taken off the canvas
        // position.
        const QPoint at = (window.canvas().pixelAt({x, y}) - window.freeArea().topLeft()).toPoint();
        // The square of 7 by 7 pixels allows for rounding and for the width of the line. Pixels
        // beyond the edge are passed over, so a point outside the image counts as having no ink.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (image.rect().contains(at + QPoint(dx, dy)) &&
                    qAlpha(image.pixel(at + QPoint(dx, dy))) > (faint ? 0 : 128))
                    return true;
        return false;
    }

    CurvePreview* preview = nullptr;
};

// At x = 1.5 the opening curve y = x² is at 2.25 and y = 2x² at 4.5, far enough apart for the
// probe to tell them apart.
TEST_F(CurvePreviewTest, AppearsFollowsAKeystrokeAndGoesWithoutTouchingThePicture) {
    click("Command4");  // the axes, so that the picture is not empty
    const QImage before = window.canvas().image();
    EXPECT_FALSE(preview->isVisible());

    focus("s");
    ASSERT_EQ(preview->family(), &familyOf(FamilyId::power));
    EXPECT_TRUE(preview->isVisible());
    QImage image = painted();
    EXPECT_TRUE(inkNear(image, 1.5, 2.25));
    EXPECT_FALSE(inkNear(image, 1.5, 4.5));

    type("s", QStringLiteral("2"));
    image = painted();
    EXPECT_TRUE(inkNear(image, 1.5, 4.5));
    EXPECT_FALSE(inkNear(image, 1.5, 2.25));
    EXPECT_EQ(window.canvas().image(), before);

    focus("Command1");  // the focus leaves the family
    EXPECT_EQ(preview->family(), nullptr);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(window.canvas().image(), before);

    click("Command1");  // a Draw still draws into the picture, as previewed
    EXPECT_NE(window.canvas().image(), before);
    EXPECT_NE(qAlpha(window.canvas().image().pixel(pixelOf(1.5, 4.5))), 0);
}

TEST_F(CurvePreviewTest, FollowsTheFamilyWithTheFocus) {
    focus("A2");
    EXPECT_EQ(preview->family(), &familyOf(FamilyId::rational));
    focus("n2");  // a domain box of the modulus curve
    EXPECT_EQ(preview->family(), &familyOf(FamilyId::modulus));
    // The modulus curve y = |x| passes through (2, 2) and (-2, 2); starting its domain at 0 leaves
    // only the first.
    type("n2", QStringLiteral("0"));
    const QImage image = painted();
    EXPECT_TRUE(inkNear(image, 2, 2));
    EXPECT_FALSE(inkNear(image, -2, 2));  // outside the domain now
    focus("b");                           // the view centre belongs to no family
    EXPECT_EQ(preview->family(), nullptr);
}

TEST_F(CurvePreviewTest, AnInvalidTextHidesItAndMarksTheBoxWithoutAMessage) {
    type("a", QStringLiteral("2x"));
    EXPECT_EQ(preview->family(), nullptr);
    auto* a = static_cast<NumberBox*>(box("a"));
    EXPECT_FALSE(a->fault().isEmpty());
    EXPECT_TRUE(a->toolTip().contains(a->fault().toHtmlEscaped()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Backspace turns 2x into 2, which has a value again, so the mark goes and the preview returns
    // on that keystroke, with no change of focus.
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_TRUE(a->fault().isEmpty());
    EXPECT_EQ(preview->family(), &familyOf(FamilyId::power));
}

TEST_F(CurvePreviewTest, TheContextMenuSwitchTurnsItOff) {
    ASSERT_TRUE(preview->switchedOn());
    auto* action = window.canvas().findChild<QAction*>(QStringLiteral("previewSwitch"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(window.canvas().actions().contains(action));
    action->trigger();
    focus("s");
    EXPECT_EQ(preview->family(), nullptr);
    // Kept for the next run: a window built now starts with it off.
    EXPECT_FALSE(UserSettings::preview());
    {
        MainWindow next;
        addFeatures(next);
        EXPECT_FALSE(next.findChild<CurvePreview*>()->switchedOn());
    }
    // The focus is still in s, so switching on must bring the preview back by itself. It also puts
    // the stored setting back to on.
    action->trigger();
    EXPECT_EQ(preview->family(), &familyOf(FamilyId::power));
    EXPECT_TRUE(UserSettings::preview());
}

TEST_F(CurvePreviewTest, TheHeadingSaysHowTheCurveComesFromItsParent) {
    // With 2 in bb the curve is y = (x - 2)², its parent moved two units to the right. The modulus
    // boxes are untouched, so the other heading reports no transformation.
    type("bb", QStringLiteral("2"));
    const QString line = control("Label2")->accessibleDescription();
    EXPECT_EQ(line, QStringLiteral("من ص = س²: انسحاب أفقي وحدتين إلى اليمين"));
    EXPECT_TRUE(control("Label2")->toolTip().contains(line));
    EXPECT_EQ(control("Label6")->accessibleDescription(), QStringLiteral("المنحنى الأصلي ص = |س| نفسه، دون تحويل"));
}

TEST_F(CurvePreviewTest, ArrowsAndTheWheelStepTheBoxes) {
    focus("a");
    // Shift steps by 0.1, Ctrl by 0.01 and a plain arrow by 1. Ten steps of 0.1 from 1 must read
    // exactly 2, with no rounding error built up on the way.
    for (int i = 0; i < 10; ++i) QTest::keyClick(box("a"), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(box("a")->text(), QStringLiteral("2"));
    QTest::keyClick(box("a"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(box("a")->text(), QStringLiteral("1.99"));
    QTest::keyClick(box("a"), Qt::Key_Down);
    EXPECT_EQ(box("a")->text(), QStringLiteral("0.99"));

    QLineEdit* start = box("N");
    const QPointF middle = QRectF(start->rect()).center();
    // In Qt an angle of 120 is one wheel notch, here a single step from -5 to -4.
    QWheelEvent notch(middle, start->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(start, &notch);
    EXPECT_EQ(start->text(), QStringLiteral("-4"));
    EXPECT_EQ(preview->family(), &familyOf(FamilyId::power));

    focus("b");  // the view centre does not step
    QTest::keyClick(box("b"), Qt::Key_Up);
    EXPECT_EQ(box("b")->text(), QStringLiteral("0"));
}

TEST_F(CurvePreviewTest, ThePreviousCurveStaysFaintUntilTheNextClear) {
    auto* ghosts = window.findChild<GhostCurves*>();
    ASSERT_NE(ghosts, nullptr);
    EXPECT_FALSE(ghosts->switchedOn());
    const auto ghostImage = [&] {
        QImage image(window.freeArea().size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ghosts->paintOn(painter);
        return image;
    };
    click("Command1");  // y = x²
    type("s", QStringLiteral("2"));
    click("Command1");  // y = 2x²
    const QImage picture = window.canvas().image();
    // Nothing is shown while the switch is off, yet the count becomes 1 as soon as it is on, with
    // no new Draw: the earlier curve was remembered all along.
    EXPECT_EQ(ghosts->shown(), 0);
    ghosts->switchOn(true);
    EXPECT_EQ(ghosts->shown(), 1);
    EXPECT_TRUE(ghosts->isVisible());
    QImage image = ghostImage();
    EXPECT_TRUE(inkNear(image, 1.5, 2.25, true));  // the previous curve
    EXPECT_FALSE(inkNear(image, 1.5, 4.5, true));  // not the latest
    EXPECT_EQ(window.canvas().image(), picture);

    click("Command2");  // another family's first Draw has no previous curve
    EXPECT_EQ(ghosts->shown(), 1);
    click("Command7");  // the clear
    EXPECT_EQ(ghosts->shown(), 0);
    EXPECT_FALSE(ghosts->isVisible());
}

}  // namespace
}  // namespace korvesta::test
