// The overlays over the picture: one base that lays each over the free area,
// and one register of places that keeps their labels from covering each other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/controls/label_places.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/overlays/overlay.h"
#include "ui/overlays/picture_marks.h"
#include "ui/reading/curve_trace.h"

namespace korvesta {
namespace {

TEST(LabelPlacesTest, TakesAFreePlaceTheFirstOrTheLeastCovered) {
    // Four places in a row, 10 pixels wide; place i covers ink[i] pixels of the picture.
    const std::vector<QRect> places{{0, 0, 10, 10}, {20, 0, 10, 10}, {40, 0, 10, 10}, {60, 0, 10, 10}};
    const std::vector<qsizetype> ink{5, 3, 3, 0};
    struct Case {
        const char* what;
        std::vector<QRect> taken;  // held by another owner
        LabelPlaces::Choice choice;
        int expected;
    };
    using enum LabelPlaces::Choice;
    const std::vector<Case> cases{
        {"nothing taken, the first", {}, firstFree, 0},
        {"nothing taken, the least covered", {}, leastCovered, 3},
        {"the least covered taken, the first of two equals", {{65, 5, 2, 2}}, leastCovered, 1},
        {"the first taken, the next", {{5, 5, 20, 2}}, firstFree, 2},
        {"every place taken, the one overlapped least", {{0, 0, 70, 10}, {41, 1, 1, 1}, {8, 8, 1, 1}}, firstFree, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelPlaces labels([&](const QRect& area) {
            const auto at = std::ranges::find(places, area);
            return at == places.end() ? qsizetype(0) : ink[at - places.begin()];
        });
        QObject other, asker;
        labels.hold(&other, c.taken);
        labels.hold(&asker, {places[0], places[3]});  // its own labels stand in no way of it
        EXPECT_EQ(labels.choose(places, c.choice, &asker), places[c.expected]);
    }
}

TEST(LabelPlacesTest, ALabelWidgetIsHeldWhileItShowsAndTellsEachChange) {
    LabelPlaces labels([](const QRect&) { return qsizetype(0); });
    int changes = 0;
    QObject::connect(&labels, &LabelPlaces::changed, [&] { ++changes; });
    QWidget parent;
    auto* label = new QLabel(&parent);
    label->setGeometry(10, 10, 30, 12);
    labels.track(*label);
    EXPECT_TRUE(labels.taken().empty()) << "hidden";
    parent.show();
    EXPECT_EQ(labels.taken(), std::vector<QRect>{QRect(10, 10, 30, 12)});
    label->move(50, 10);
    EXPECT_EQ(labels.taken(), std::vector<QRect>{QRect(50, 10, 30, 12)});
    EXPECT_TRUE(labels.taken(label).empty());
    label->hide();
    EXPECT_TRUE(labels.taken().empty());
    label->show();
    delete label;
    EXPECT_TRUE(labels.taken().empty()) << "destroyed";
    EXPECT_EQ(changes, 5);
}

class OverlayTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QApplication::setActiveWindow(&window);
        QTest::mouseMove(control("Picture1"), QPoint(5, 5));
    }
    // The free area in the window's coordinates.
    QRect free() {
        const QRect area = window.freeArea();
        return {window.canvas().mapTo(&window, area.topLeft()), area.size()};
    }
    static bool apart(const std::vector<QRect>& labels) {
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                if (labels[i].intersects(labels[j])) return false;
        return true;
    }
};

TEST_F(OverlayTest, EveryOverlayLiesOverTheFreeAreaUnderThePanelAndTakesNoInput) {
    const QList<Overlay*> overlays = window.findChildren<Overlay*>(Qt::FindDirectChildrenOnly);
    std::set<QString> names;
    for (const Overlay* overlay : overlays) names.insert(overlay->objectName());
    EXPECT_EQ(names, (std::set<QString>{"viewGrid", "axisNumbers", "pictureMarks", "curvePreview", "ghostCurves",
                                        "challengeTarget", "vertexPrediction", "curveTrace"}));
    // The panel, or what of the window it stands in: the window's children are in their stacking order.
    QWidget* panel = control("Picture1");
    while (panel->parentWidget() != &window) panel = panel->parentWidget();
    for (const QSize size : {window.size(), window.size() + QSize(200, 120)}) {
        window.resize(size);
        QApplication::processEvents();
        for (const Overlay* overlay : overlays) {
            SCOPED_TRACE(overlay->objectName().toStdString());
            EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
            EXPECT_EQ(overlay->focusPolicy(), Qt::NoFocus);
            EXPECT_LT(window.children().indexOf(overlay), window.children().indexOf(panel));
            EXPECT_EQ(overlay->geometry(), free());
        }
    }
}

// A notice as wide as the free area stands at its bottom, under a curve along
// the top; the trace's label, at the bottom right corner where nothing else
// stands, goes where the notice is not, whichever comes first.
TEST_F(OverlayTest, TheNoticeAndTheLabelOfATraceNeverOverlap) {
    box("s")->setText("0");
    box("cc")->setText("4.5");  // y = 4.5
    click("Command1");
    auto* notice = window.findChild<QLabel*>("notice");
    auto* readout = window.findChild<CoordinateReadout*>();
    auto* trace = window.findChild<CurveTrace*>();
    const QString wide(60, QChar(0x0628));
    for (const bool noticeFirst : {true, false}) {
        SCOPED_TRACE(noticeFirst ? "the notice first" : "the trace first");
        trace->end();
        notice->hide();
        if (noticeFirst) window.showNotice(wide, 60000);
        ASSERT_TRUE(trace->traceAt(pixelOf(2, 4.5)));
        if (!noticeFirst) window.showNotice(wide, 60000);
        ASSERT_TRUE(notice->isVisible());
        ASSERT_TRUE(readout->isVisible());
        if (noticeFirst) {
            EXPECT_GT(notice->geometry().top(), free().center().y()) << "under the curve";
        }
        EXPECT_FALSE(notice->geometry().intersects(readout->geometry()));
        EXPECT_TRUE(free().contains(readout->geometry()));
    }
}

// The line of words under the preview of the curve being typed is a label too:
// a notice that would stand at the bottom, under a curve along the top, keeps clear of it.
TEST_F(OverlayTest, ANoticeKeepsClearOfThePreviewsLine) {
    box("s")->setText("0");
    box("cc")->setText("4.5");  // y = 4.5
    click("Command1");
    box("s")->setText("1");
    QWidget* typed = box("s");
    typed->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == typed; }));
    auto* preview = window.findChild<Overlay*>("curvePreview");
    ASSERT_TRUE(preview->isVisible());
    preview->repaint();
    auto* notice = window.findChild<QLabel*>("notice");
    window.showNotice(QString(60, QChar(0x0628)), 60000);
    const std::vector<QRect> others = window.labelPlaces().taken(notice);
    ASSERT_EQ(others.size(), 1u) << "the preview's line";
    EXPECT_GT(others[0].top(), free().center().y());
    EXPECT_FALSE(notice->geometry().intersects(others[0]));
}

// Points close to each other, around the origin and the bottom right corner
// where the readout shows: no label covers another, nor the readout.
TEST_F(OverlayTest, LabelsOfMarksStandApartAndClearOfTheReadout) {
    auto* marks = window.findChild<MarksOverlay*>();
    const QPointF corner = window.canvas().userAt(window.freeArea().bottomRight() - QPoint(30, 12));
    PictureMarks near;
    for (const QPointF at : {QPointF(0, 0), QPointF(0.1, 0), QPointF(0, 0.1), QPointF(0.1, 0.1), corner})
        near.points.push_back({at, QStringLiteral("(%1، %2)").arg(at.x()).arg(at.y()), 0xff0000});
    marks->setMarks(MarksOverlay::Kind::features, near);
    QTest::mouseMove(&window.canvas(), window.freeArea().center());
    marks->repaint();
    auto* readout = window.findChild<CoordinateReadout*>();
    ASSERT_TRUE(readout->isVisible());
    const std::vector<QRect> labels = window.labelPlaces().taken();
    EXPECT_EQ(labels.size(), near.points.size() + 1);
    EXPECT_TRUE(apart(labels));
    EXPECT_TRUE(std::ranges::find(labels, readout->geometry()) != labels.end());
    // Gone with the marks.
    marks->setMarks(MarksOverlay::Kind::features, {});
    EXPECT_EQ(window.labelPlaces().taken(), std::vector<QRect>{readout->geometry()});
}

}  // namespace
}  // namespace korvesta
