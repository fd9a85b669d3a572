// The numbers on the axes in the window: shown with the axes, over the picture
// and never in it, in the copy, clear of the readout, in the digits of the locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <limits>

#include "ui/features/features.h"
#include "ui/features/picture_actions.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/texts/text_style.h"
#include "ui/window/camera_control.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

const QRect freeArea(297, 0, 599, 576);  // right of the panel, in the canvas's pixels
const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);

QString plain(QString text) {
    text.remove(QChar(leftToRightIsolate));
    text.remove(QChar(popIsolate));
    return text;
}

QRect rectOf(const Box& box) {
    return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)).toAlignedRect();
}

// Whether text, laid out in a right-to-left paragraph as the window's texts
// are, shows its minus sign left of all its digits.
bool minusLeftOfDigits(const QString& text) {
    QTextLayout layout(text, programFont(10));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    double minus = std::numeric_limits<double>::infinity(), digits = minus;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            const quint32 glyph = run.glyphIndexes()[i];
            const double x = run.positions()[i].x();
            if (glyph == font.glyphIndexesForString(QStringLiteral("-")).value(0)) minus = std::min(minus, x);
            for (QChar c : text)
                if (c.isDigit() && glyph == font.glyphIndexesForString(c).value(0)) digits = std::min(digits, x);
        }
    }
    return minus < digits;
}

class AxisNumbersWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        addFeatures(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(window.control("Picture1"), QPoint(5, 5));  // the readout hidden
        numbers = window.findChild<AxisNumbersOverlay*>();
        ASSERT_NE(numbers, nullptr);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void click(std::string_view name) {
        QTest::mouseClick(qobject_cast<QPushButton*>(window.control(name)), Qt::LeftButton);
    }
    // The texts of one kind of label as they stand now, smallest number first.
    QStringList texts(LabelKind kind) {
        std::vector<AxisLabel> found;
        for (const AxisLabel& label : numbers->layout().labels)
            if (label.kind == kind) found.push_back(label);
        std::ranges::sort(found, {}, &AxisLabel::value);
        QStringList all;
        for (const AxisLabel& label : found) all << plain(AxisNumbersOverlay::textOf(label));
        return all;
    }
    const AxisLabel& label(LabelKind kind, double value) {
        const std::vector<AxisLabel>& all = shown = numbers->layout().labels;
        const auto found =
            std::ranges::find_if(all, [&](const AxisLabel& l) { return l.kind == kind && l.value == value; });
        EXPECT_NE(found, all.end());
        return *found;
    }
    QImage copied() {
        PictureActions* actions = window.findChild<PictureActions*>();
        actions->copy();
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }
    QImage retained() { return window.canvas().image().copy(freeArea); }

    MainWindow window;
    AxisNumbersOverlay* numbers = nullptr;
    std::vector<AxisLabel> shown;
};

TEST_F(AxisNumbersWindowTest, NumbersStandOverThePictureWhileTheAxesShowAndNeverInIt) {
    EXPECT_EQ(numbers->geometry(), freeArea);
    EXPECT_TRUE(numbers->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(numbers->layout().labels.empty());
    const QImage before = retained();
    click("Command4");
    const QStringList units{"-4", "-3", "-2", "-1", "1", "2", "3", "4"};
    EXPECT_EQ(texts(LabelKind::xNumber), units);
    EXPECT_EQ(texts(LabelKind::yNumber), units);
    EXPECT_EQ(texts(LabelKind::origin), QStringList{"0"});
    EXPECT_EQ(texts(LabelKind::xName), QStringList{"س"});
    EXPECT_EQ(texts(LabelKind::yName), QStringList{"ص"});

    // The retained picture holds the axes alone: white wherever a label stands.
    const QImage picture = retained(), copy = copied();
    ASSERT_EQ(copy.size(), picture.size());
    const AxisNumbers layout = numbers->layout(false);
    for (const AxisLabel& l : layout.labels) {
        const QRect box = rectOf(l.box).translated(-freeArea.topLeft());
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                EXPECT_EQ(picture.pixel(x, y), before.pixel(x, y) == white ? white : before.pixel(x, y));
                ink += qGray(copy.pixel(x, y)) < 128;
            }
        EXPECT_GT(ink, 4) << plain(AxisNumbersOverlay::textOf(l)).toStdString();
    }
    // The copy is the picture with the labels and the ticks over it, and nothing else.
    std::vector<QRect> marks;
    for (const AxisLabel& l : layout.labels) marks.push_back(rectOf(l.box).translated(-freeArea.topLeft()));
    for (const Tick& t : layout.ticks)
        marks.push_back(rectOf({t.x0 - 1, t.y0 - 1, t.x1 + 1, t.y1 + 1}).translated(-freeArea.topLeft()));
    int differing = 0;
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x)
            if (copy.pixel(x, y) != picture.pixel(x, y)) {
                ++differing;
                EXPECT_TRUE(std::ranges::any_of(marks, [&](const QRect& r) { return r.contains(x, y); }))
                    << x << "," << y;
            }
    EXPECT_GT(differing, 0);

    click("Command4");  // erases the axes, and their numbers
    EXPECT_TRUE(numbers->layout().labels.empty());
    EXPECT_TRUE(numbers->layout().ticks.empty());
    EXPECT_EQ(copied(), retained());
}

// What the screen shows of the free area, as last painted.
QImage onScreen(MainWindow& window) {
    QApplication::processEvents();
    const QPoint corner = window.mapToGlobal(freeArea.topLeft());
    return window.screen()
        ->grabWindow(0, corner.x(), corner.y(), freeArea.width(), freeArea.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(AxisNumbersWindowTest, TheScreenLosesTheNumbersWithTheAxesEvenWhereNothingIsDrawn) {
    click("Command4");
    EXPECT_NE(onScreen(window), retained());
    click("Command10");  // a new grid colour marks the axes as not drawn and draws nothing
    EXPECT_EQ(window.state().axesShown, 0);
    EXPECT_EQ(onScreen(window), retained());
}

TEST_F(AxisNumbersWindowTest, UndoingTheAxesPressTakesTheNumbersAndRedoBringsThemBack) {
    click("Command4");
    const QImage withNumbers = onScreen(window);
    window.undo();
    EXPECT_EQ(window.state().axesShown, 0);
    EXPECT_EQ(onScreen(window), retained());
    window.redo();
    EXPECT_EQ(onScreen(window), withNumbers);
}

TEST_F(AxisNumbersWindowTest, AZoomMovesTheNumbersOnTheScreenWithThePicture) {
    click("Command4");
    window.camera().zoomBy(2, window.canvas().pixelAt({0, 0}));
    QImage composed = retained();
    numbers->paintOver(composed);
    EXPECT_EQ(onScreen(window), composed) << "the screen shows the numbers of the new mapping";
    EXPECT_NE(composed, retained());
}

TEST_F(AxisNumbersWindowTest, ADrawNeverPaintsOverTheNumbers) {
    click("Command4");
    click("Command12");  // the rational curve in blue
    const QRect box = rectOf(label(LabelKind::xNumber, -4).box);
    const QImage before = window.grab(box).toImage();
    click("Command5");  // y = 1/x runs through the number -4, at y = -0.25
    const QImage under = window.canvas().picture(box), after = window.grab(box).toImage();
    int curve = 0;
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) {
            curve += under.pixel(x, y) != white;
            if (before.pixel(x, y) == black) {
                EXPECT_EQ(after.pixel(x, y), black) << x << "," << y;
            }
        }
    EXPECT_GT(curve, 0);  // the curve is in the picture under the number
    EXPECT_EQ(numbers->layout().labels.size(), shown.size());
}

TEST_F(AxisNumbersWindowTest, AxisOutsideTheViewKeepsItsNumbersAtTheEdge) {
    qobject_cast<QLineEdit*>(window.control("b"))->setText("10");
    click("Command4");  // the view from 5 to 15; x = 0 lies under the panel
    EXPECT_EQ(texts(LabelKind::xNumber), (QStringList{"6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(texts(LabelKind::yNumber), (QStringList{"-4", "-3", "-2", "-1", "1", "2", "3", "4"}));
    EXPECT_TRUE(texts(LabelKind::origin).isEmpty());
    for (const AxisLabel& l : numbers->layout().labels)
        if (l.kind == LabelKind::yNumber) {
            EXPECT_NEAR(l.box.left, freeArea.left(), 3);
        }
}

TEST_F(AxisNumbersWindowTest, NumbersLeaveTheReadoutFree) {
    qobject_cast<QLineEdit*>(window.control("c"))->setText("5");
    click("Command4");  // y from 0 to 10: the horizontal axis lies on the bottom edge, its numbers above it
    auto* readout = window.findChild<CoordinateReadout*>();
    QTest::mouseMove(&window.canvas(), QPoint(800, 300));
    ASSERT_TRUE(readout->isVisible());
    const auto covers = [&](const AxisLabel& l) { return rectOf(l.box).intersects(readout->geometry()); };
    EXPECT_TRUE(std::ranges::any_of(numbers->layout(false).labels, covers));  // where the readout stands
    EXPECT_FALSE(std::ranges::any_of(numbers->layout().labels, covers));
    // The copy has no readout, and all the numbers.
    QTest::mouseMove(window.control("Picture1"), QPoint(5, 5));
    EXPECT_EQ(numbers->layout().labels.size(), numbers->layout(false).labels.size());
}

TEST_F(AxisNumbersWindowTest, NumbersWriteTheLocalesDigitsWithTheMinusOnTheLeftAndUncut) {
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    // Egypt's minus sign starts with an Arabic letter mark, which would put it
    // right of the digits.
    EXPECT_TRUE(minusLeftOfDigits(CoordinateReadout::textFor({-2.5, -1}, egypt).section(QStringLiteral("ص"), 1)));
    EXPECT_TRUE(minusLeftOfDigits(localNumber(-4, 0, egypt)));
    EXPECT_TRUE(minusLeftOfDigits(localNumber(-0.5, 1, QLocale(QLocale::English, QLocale::UnitedStates))));
    // The lines that the engine writes in Arabic-Indic digits take the window's.
    const QString line = QStringLiteral("تضييق أفقي بمعامل ١/٣، ٠٫٥");
    EXPECT_EQ(withLocalDigits(line, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("تضييق أفقي بمعامل 1/3، 0.5"));
    EXPECT_EQ(withLocalDigits(line, egypt), line);
    QLocale::setDefault(egypt);
    click("Command4");
    EXPECT_EQ(texts(LabelKind::xNumber), (QStringList{"-٤", "-٣", "-٢", "-١", "١", "٢", "٣", "٤"}));
    EXPECT_EQ(texts(LabelKind::origin), QStringList{"٠"});
    QTest::mouseMove(&window.canvas(), QPoint(717, 230));
    EXPECT_TRUE(window.findChild<CoordinateReadout*>()->text().contains(QStringLiteral("٢٫٠٠")));

    // Painted on a larger picture, every glyph lies in its label's box, and
    // that inside the free area: none is cut.
    for (const QLocale& locale : {egypt, QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        constexpr int margin = 20;
        QImage wide(freeArea.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
        wide.fill(Qt::transparent);
        {
            QPainter painter(&wide);
            painter.translate(margin, margin);
            numbers->paintOn(painter);
        }
        std::vector<QRect> marks;
        const AxisNumbers layout = numbers->layout(false);
        for (const AxisLabel& l : layout.labels) marks.push_back(rectOf(l.box));
        for (const Tick& t : layout.ticks) marks.push_back(rectOf({t.x0 - 1, t.y0 - 1, t.x1 + 1, t.y1 + 1}));
        for (QRect& mark : marks) mark.translate(margin - freeArea.left(), margin);
        int ink = 0;
        for (int y = 0; y < wide.height(); ++y)
            for (int x = 0; x < wide.width(); ++x)
                if (qAlpha(wide.pixel(x, y)) != 0) {
                    ++ink;
                    EXPECT_TRUE(std::ranges::any_of(marks, [&](const QRect& r) { return r.contains(x, y); }))
                        << locale.name().toStdString() << " " << x << "," << y;
                }
        EXPECT_GT(ink, 0);
        for (std::size_t i = 0; i < layout.labels.size(); ++i)
            EXPECT_TRUE(QRect(QPoint(margin, margin), freeArea.size()).contains(marks[i]));
    }
}

}  // namespace
}  // namespace korvesta
