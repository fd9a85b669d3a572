#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QSpinBox>

#include "tests/ui/window_fixture.h"
#include "ui/teaching/challenge_view.h"
#include "ui/teaching/curve_preview.h"
#include "ui/teaching/vertex_prediction.h"

namespace korvesta::test {
namespace {

class ChallengeViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        view = window.findChild<ChallengeView*>();
        ASSERT_NE(view, nullptr);
    }
    QAction* action(const char* name) { return window.canvas().findChild<QAction*>(QString::fromLatin1(name)); }
    void type(std::string_view name, const QString& text) {
        box(name)->setFocus(Qt::OtherFocusReason);
        // Selecting the old text lets the first key replace it; otherwise the new digits would
        // join the old ones.
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }
    // Types the challenge's own coefficients in its family's boxes, transformed by change.
    void typeTheAnswer(double (*change)(TextBox, double) = [](TextBox, double v) { return v; }) {
        for (const FamilyBox& coefficient : familyOf(view->challenge()->family).coefficients) {
            // The box's enum value indexes both the challenge's values and textBoxes, so the two
            // must keep the same order.
            const double value = view->challenge()->values[static_cast<std::size_t>(coefficient.box)];
            type(textBoxes[static_cast<std::size_t>(coefficient.box)].name,
                 QString::number(change(coefficient.box, value)));
        }
    }
    QImage painted() {
        QImage image(window.freeArea().size(), QImage::Format_ARGB32_Premultiplied);
        // On a transparent ground alpha rises above 0 only where the view itself paints, which is
        // what inkAt looks for.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view->paintOn(painter);
        return image;
    }
    // Whether the image of the free area has ink at the point (x, y) of the plane.
    bool inkAt(const QImage& image, double x, double y) {
        // pixelAt answers in canvas pixels while the image begins at the corner of the free area,
        // hence the subtraction. A point outside the image counts as having no ink.
        const QPoint at = (window.canvas().pixelAt({x, y}) - window.freeArea().topLeft()).toPoint();
        return image.rect().contains(at) && qAlpha(image.pixel(at)) > 0;
    }

    ChallengeView* view = nullptr;
};

TEST_F(ChallengeViewTest, TheTargetShowsOverThePictureWithoutTouchingIt) {
    click("Command4");  // the axes, so that the picture is not empty
    const QImage before = window.canvas().image();
    QAction* challenge = action("challengeSwitch");
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(window.canvas().actions().contains(challenge));
    EXPECT_FALSE(action("challengeCheck")->isVisible());
    challenge->trigger();
    ASSERT_TRUE(view->challenge());
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(action("challengeCheck")->isVisible());
    auto* banner = window.findChild<QFrame*>(QStringLiteral("challengeBanner"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(window.findChild<QSpinBox*>(QStringLiteral("challengeSeed"))->value(), int(view->challenge()->seed));

    view->start(1);  // 2(x + 2.5)³, centred on (−2.5, 0)
    const QImage image = painted();
    EXPECT_TRUE(inkAt(image, -2.5, 0));
    // At x = 2 the curve is at 2 × 4.5³ = 182.25, far from the axis, so (2, 0) must stay clear.
    EXPECT_FALSE(inkAt(image, 2, 0));
    // repaint paints at once, so a stray stroke in the canvas image would already be there to
    // compare.
    view->repaint();
    EXPECT_EQ(window.canvas().image(), before);

    challenge->trigger();  // ends it
    EXPECT_FALSE(view->challenge());
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(action("challengeCheck")->isVisible());
    EXPECT_EQ(window.canvas().image(), before);
}

TEST_F(ChallengeViewTest, CheckSaysWhetherTheBoxesMatch) {
    view->start(99999);  // |x + 1| + 1.5
    ASSERT_EQ(view->challenge()->family, FamilyId::modulus);
    // Nothing has been typed yet: the target's vertex (−1, 1.5) is missed while direction and
    // stretch already agree, and the answer lists these parts separately.
    EXPECT_EQ(view->check(),
              QStringLiteral("لا يطابق المنحنى المطلوب بعد. صحيح: اتجاه المنحنى، التمدد الرأسي. غير صحيح: الرأس."));
    typeTheAnswer();
    EXPECT_EQ(view->check(), QStringLiteral("أحسنت! المنحنى يطابق المنحنى المطلوب."));
    // The preview shows the student's curve over the target meanwhile.
    EXPECT_EQ(window.findChild<CurvePreview*>()->family(), &familyOf(FamilyId::modulus));
    // Both signs inside the modulus turned round: the same curve.
    typeTheAnswer([](TextBox box, double v) { return box == TextBox::d2 || box == TextBox::d3 ? -v : v; });
    // Comparing coefficient by coefficient would fail here, since |−x − 1| equals |x + 1| with
    // other numbers in the boxes. The action leaves its verdict in answer().
    action("challengeCheck")->trigger();
    EXPECT_EQ(view->answer(), QStringLiteral("أحسنت! المنحنى يطابق المنحنى المطلوب."));
    // Being 0.1 off the target's 1.5 is already a miss.
    type("d4", QStringLiteral("1.4"));
    EXPECT_TRUE(view->check().startsWith(QStringLiteral("لا يطابق")));
    // Text that is no number gets a request to fill the boxes instead of a verdict.
    type("d4", QStringLiteral("x"));
    EXPECT_EQ(view->check(), QStringLiteral("اكتب عددًا في كل خانة من خانات «دالة المقياس» ثم اضغط «تحقق»."));
}

TEST_F(ChallengeViewTest, TheCurveToMatchIsToldInWordsWithoutItsCoefficients) {
    view->start(42);  // y = 2/(x + 1) − 1
    QString told;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->accessibleName() == QStringLiteral("التحدي")) told = w->accessibleDescription();
    EXPECT_TRUE(told.contains(QStringLiteral("له خط تقارب رأسي عند سالب واحد"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("مركز تناظره عند س تساوي سالب واحد وص تساوي سالب واحد")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("يساوي"))) << "no formula: " << told.toStdString();
}

TEST_F(ChallengeViewTest, TheSolutionShowsTheCoefficients) {
    view->start(42);
    ASSERT_EQ(view->challenge()->family, FamilyId::rational);
    const QString solution = view->reveal();
    EXPECT_TRUE(solution.startsWith(QStringLiteral("الحل: ")));
    QString bare = solution;
    bare.remove(QChar(0x2066)).remove(QChar(0x2067)).remove(QChar(0x2068)).remove(QChar(0x2069));
    EXPECT_EQ(bare.toStdString(), "الحل: د(س) = 2/(س + 1) − 1");
    EXPECT_EQ(box("A1")->text(), QStringLiteral("1"));  // nothing filled in
    view->start(43);
    EXPECT_TRUE(view->answer().isEmpty());
}

TEST_F(ChallengeViewTest, APredictedVertexIsComparedWithTheNextDraw) {
    auto* prediction = window.findChild<VertexPrediction*>();
    ASSERT_NE(prediction, nullptr);
    const auto clickAt = [&](double x, double y) {
        QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, window.canvas().pixelAt({x, y}).toPoint());
    };
    clickAt(0, 0);  // off: a click marks nothing
    EXPECT_FALSE(prediction->prediction());
    action("predictionSwitch")->trigger();
    ASSERT_TRUE(prediction->switchedOn());
    clickAt(2, 0);
    ASSERT_TRUE(prediction->prediction());
    EXPECT_NEAR(prediction->prediction()->x(), 2, 0.05);
    EXPECT_NEAR(prediction->prediction()->y(), 0, 0.05);
    EXPECT_FALSE(prediction->actual());
    const QImage before = window.canvas().image();
    prediction->repaint();
    EXPECT_EQ(window.canvas().image(), before);  // the mark is no part of the picture

    type("bb", QStringLiteral("1"));
    type("cc", QStringLiteral("2"));
    click("Command1");  // (x − 1)² + 2
    ASSERT_TRUE(prediction->actual());
    EXPECT_TRUE(prediction->actual()->vertex);
    EXPECT_EQ(prediction->actual()->at.x.value, 1);
    EXPECT_EQ(prediction->actual()->at.y.value, 2);
    QString result = prediction->result();
    result.remove(QChar(0x2066))
        .remove(QChar(0x2067))
        .remove(QChar(0x2068))
        .remove(QChar(0x2069));  // the numbers' direction isolates
    EXPECT_TRUE(result.startsWith(QStringLiteral("الرأس الحقيقي: س = 1.00، ص = 2.00، على بعد 2.2")))
        << result.toStdString();  // √5 from the mark
    click("Command4");            // another operation leaves the comparison as it is
    EXPECT_EQ(prediction->actual()->at.x.value, 1);
}

TEST_F(ChallengeViewTest, ADoubleClickLeavesTheGuessAsItWas) {
    auto* prediction = window.findChild<VertexPrediction*>();
    ASSERT_NE(prediction, nullptr);
    action("predictionSwitch")->trigger();
    const QPoint guess = window.canvas().pixelAt({2, 0}).toPoint(), home = window.canvas().pixelAt({-3, 3}).toPoint();
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, guess);
    // A double click is a press, a release, then the double click and its release.
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, home);
    QTest::mouseDClick(&window.canvas(), Qt::LeftButton, {}, home);
    ASSERT_TRUE(prediction->prediction());
    EXPECT_NEAR(prediction->prediction()->x(), 2, 0.05);
    EXPECT_NEAR(prediction->prediction()->y(), 0, 0.05);
}

}  // namespace
}  // namespace korvesta::test
