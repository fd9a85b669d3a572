// Where the numbers of the axes stand, without Qt: the designed window's free
// area, 599 by 576 pixels right of the panel, with the view mapped as the
// canvas maps it and numbers measured by their characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/overlays/axis_numbers.h"

namespace korvesta {
namespace {

const Box freeArea{297, 0, 896, 576};

// The view centred on (b, c), zoomed about that centre: at zoom 1 it is the
// designed view, x from b - 10 at the canvas's left edge to b + 5 at its right
// over 896 columns, y from c + 5 to c - 5 over 576 rows.
struct View {
    double b = 0, c = 0, zoom = 1;
};

std::string written(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// 7 pixels a character, 3 of padding on each side; 20 pixels high.
TextSize measure(double value, int decimals) {
    return {7.0 * static_cast<double>(written(value, decimals).size()) + 6, 20};
}

AxisNumbers layOut(View view, std::span<const Box> keepClear = {}) {
    const double perColumn = 896 / 15.0 * view.zoom, perRow = 576 / 10.0 * view.zoom;
    const double centreColumn = 10 * 896 / 15.0, centreRow = 288;  // where (b, c) lies
    const AxisNumbersInput input{
        .area = freeArea,
        .x = {view.b + (freeArea.left - centreColumn) / perColumn, view.b + (freeArea.right - centreColumn) / perColumn,
              [=](double x) { return centreColumn + (x - view.b) * perColumn; }},
        .y = {view.c - (freeArea.top - centreRow) / perRow, view.c - (freeArea.bottom - centreRow) / perRow,
              [=](double y) { return centreRow - (y - view.c) * perRow; }},
        .measure = measure,
        .xName = {14, 22},
        .yName = {14, 22},
        .keepClear = keepClear,
    };
    return layOutAxisNumbers(input);
}

std::vector<const AxisLabel*> labelsOf(const AxisNumbers& numbers, LabelKind kind) {
    std::vector<const AxisLabel*> found;
    for (const AxisLabel& label : numbers.labels)
        if (label.kind == kind) found.push_back(&label);
    return found;
}

std::vector<std::string> textsOf(const AxisNumbers& numbers, LabelKind kind) {
    std::vector<std::string> texts;
    for (const AxisLabel* label : labelsOf(numbers, kind)) texts.push_back(written(label->value, label->decimals));
    std::ranges::sort(texts, [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); });
    return texts;
}

double centreX(const Box& box) { return (box.left + box.right) / 2; }
double centreY(const Box& box) { return (box.top + box.bottom) / 2; }

TEST(AxisNumbersTest, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double pixelsPerUnit;
        LabelStep step;
    } cases[] = {
        {59.73, {1, 0}},    // the designed view along x
        {57.6, {1, 0}},     // and along y
        {40, {1, 0}},       // exactly the least spacing
        {39.9, {2, 0}},     // just under it
        {119.47, {5, -1}},  // zoomed in twice
        {29.87, {2, 0}},    // zoomed out twice
        {11.95, {5, 0}},    // five times
        {5.97, {1, 1}},     // ten times
        {597.3, {1, -1}},   // zoomed in ten times
        {6e5, {1, -4}},    {0.006, {1, 4}},
    };
    for (const auto& c : cases) {
        const LabelStep step = stepFor(c.pixelsPerUnit, minSpacing);
        EXPECT_EQ(step, c.step) << c.pixelsPerUnit;
        EXPECT_GE(step.value() * c.pixelsPerUnit, minSpacing);
    }
    EXPECT_DOUBLE_EQ((LabelStep{1, -1}.times(3)), 0.3);
    EXPECT_EQ((LabelStep{5, -1}.decimals()), 1);
    EXPECT_EQ((LabelStep{2, 3}.decimals()), 0);
    EXPECT_EQ((LabelStep{5, -1}.next()), (LabelStep{1, 0}));
}

// The numbers of one axis, smallest first, separated by spaces.
std::string joined(const AxisNumbers& numbers, LabelKind kind) {
    std::string all;
    for (const std::string& text : textsOf(numbers, kind)) all += (all.empty() ? "" : " ") + text;
    return all;
}

TEST(AxisNumbersTest, NumbersOfTheViewsFromATable) {
    // In the designed view every unit from -4 to 4 but 0; the units ±5 at the
    // edges of the area would be cut.
    const char* const units = "-4 -3 -2 -1 1 2 3 4";
    const char* const fiveToFifteen = "6 7 8 9 10 11 12 13 14";  // the view spans 5 to 15
    const char* const halves = "-2.0 -1.5 -1.0 -0.5 0.5 1.0 1.5 2.0";
    const char* const tenths = "-0.4 -0.3 -0.2 -0.1 0.1 0.2 0.3 0.4";
    const char* const twos = "-8 -6 -4 -2 2 4 6 8";
    const char* const tens = "-40 -30 -20 -10 10 20 30 40";
    // clang-format off
    const struct {
        const char* what;
        View view;
        LabelStep xStep, yStep;
        const char* x;
        const char* y;
        bool origin;
    } cases[] = {
        {"designed view",           {0, 0, 1},   {1, 0},  {1, 0},  units,         units,         true},
        {"b = 10, y axis left",     {10, 0, 1},  {1, 0},  {1, 0},  fiveToFifteen, units,         false},
        {"c = 10, x axis below",    {0, 10, 1},  {1, 0},  {1, 0},  units,         fiveToFifteen, false},
        {"zoomed in twice",         {0, 0, 2},   {5, -1}, {5, -1}, halves,        halves,        true},
        {"zoomed out twice",        {0, 0, 0.5}, {2, 0},  {2, 0},  twos,          twos,          true},
        {"zoomed in ten times",     {0, 0, 10},  {1, -1}, {1, -1}, tenths,        tenths,        true},
        {"zoomed out ten times",    {0, 0, 0.1}, {1, 1},  {1, 1},  tens,          tens,          true},
    };
    // clang-format on
    for (const auto& c : cases) {
        const AxisNumbers numbers = layOut(c.view);
        EXPECT_EQ(numbers.xStep, c.xStep) << c.what;
        EXPECT_EQ(numbers.yStep, c.yStep) << c.what;
        EXPECT_EQ(joined(numbers, LabelKind::xNumber), c.x) << c.what;
        EXPECT_EQ(joined(numbers, LabelKind::yNumber), c.y) << c.what;
        EXPECT_EQ(labelsOf(numbers, LabelKind::origin).size(), c.origin ? 1U : 0U) << c.what;
        EXPECT_EQ(labelsOf(numbers, LabelKind::xName).size(), 1U) << c.what;
        EXPECT_EQ(labelsOf(numbers, LabelKind::yName).size(), 1U) << c.what;
    }
}

TEST(AxisNumbersTest, NumbersStandBelowAndLeftOfTheAxesAtTheirUnits) {
    const AxisNumbers numbers = layOut({});
    // The axes' centre lines: x = 0 in column 597, y = 0 in row 288; each line is 3 pixels wide.
    const double axisColumn = 597.5, axisRow = 288.5;
    for (const AxisLabel* label : labelsOf(numbers, LabelKind::xNumber)) {
        // x = 4 lies in column floor((4 + 10) * 896 / 15) = 836.
        EXPECT_DOUBLE_EQ(centreX(label->box), std::floor((label->value + 10) * 896 / 15) + 0.5);
        EXPECT_GT(label->box.top, axisRow + 1.5);
        EXPECT_EQ(label->value < 0, centreX(label->box) < axisColumn);
    }
    for (const AxisLabel* label : labelsOf(numbers, LabelKind::yNumber)) {
        EXPECT_DOUBLE_EQ(centreY(label->box), std::floor((5 - label->value) * 57.6) + 0.5);
        EXPECT_LT(label->box.right, axisColumn - 1.5);
        EXPECT_EQ(label->value<0, centreY(label->box)> axisRow);
    }
    const AxisLabel* origin = labelsOf(numbers, LabelKind::origin).at(0);
    EXPECT_LT(origin->box.right, axisColumn);
    EXPECT_GT(origin->box.top, axisRow);
    // «س» at the right end above the horizontal axis, «ص» at the top right of the vertical one.
    const AxisLabel* xName = labelsOf(numbers, LabelKind::xName).at(0);
    EXPECT_EQ(xName->box.right, freeArea.right - 2);
    EXPECT_LT(xName->box.bottom, axisRow);
    const AxisLabel* yName = labelsOf(numbers, LabelKind::yName).at(0);
    EXPECT_EQ(yName->box.top, freeArea.top + 2);
    EXPECT_GT(yName->box.left, axisColumn);
    // A tick across each axis at every step in the area but 0; like the grid's
    // lines there, those at x = 5 and y = -5 fall just outside it.
    EXPECT_EQ(numbers.ticks.size(), 18U);
}

TEST(AxisNumbersTest, AnAxisOutsideTheViewKeepsItsNumbersAtTheEdge) {
    const AxisNumbers left = layOut({10, 0, 1});  // x = 0 lies under the panel
    for (const AxisLabel* label : labelsOf(left, LabelKind::yNumber)) EXPECT_EQ(label->box.left, freeArea.left + 2);
    const AxisNumbers right = layOut({-20, 0, 1});  // and far to the right
    for (const AxisLabel* label : labelsOf(right, LabelKind::yNumber)) EXPECT_EQ(label->box.right, freeArea.right - 2);
    const AxisNumbers below = layOut({0, 10, 1});
    for (const AxisLabel* label : labelsOf(below, LabelKind::xNumber))
        EXPECT_EQ(label->box.bottom, freeArea.bottom - 2);
    const AxisNumbers above = layOut({0, -10, 1});
    for (const AxisLabel* label : labelsOf(above, LabelKind::xNumber)) EXPECT_EQ(label->box.top, freeArea.top + 2);
    // Only the ticks of the axis that shows.
    for (const Tick& tick : left.ticks) EXPECT_EQ(tick.x0, tick.x1);
    EXPECT_FALSE(left.ticks.empty());
    EXPECT_TRUE(layOut({20, 20, 1}).ticks.empty());
}

TEST(AxisNumbersTest, LabelsNeverOverlapNorLeaveTheAreaNorCoverWhatIsKeptClear) {
    const Box readout{700, 548, 890, 570};
    std::size_t dropped = 0;
    for (double b : {-1e15, -1e6, -37.3, -5.0, 0.0, 2.5, 10.0, 123456.7, 1e15, 1e300})
        for (double c : {-1e6, -5.0, 0.0, 0.3, 4.99, 5.0, 10.0, 1e9})
            for (double zoom : {0.003, 0.1, 0.37, 1.0, 2.9, 40.0, 1e4}) {
                const AxisNumbers numbers = layOut({b, c, zoom}, std::span(&readout, 1));
                const std::string what = written(b, 1) + ", " + written(c, 2) + " ×" + written(zoom, 3);
                for (std::size_t i = 0; i < numbers.labels.size(); ++i) {
                    const Box& box = numbers.labels[i].box;
                    EXPECT_TRUE(freeArea.contains(box)) << what;
                    EXPECT_FALSE(box.overlaps(readout)) << what;
                    for (std::size_t j = i + 1; j < numbers.labels.size(); ++j)
                        EXPECT_FALSE(box.grownBy(1).overlaps(numbers.labels[j].box)) << what;
                }
                for (LabelKind kind : {LabelKind::xNumber, LabelKind::yNumber}) {
                    std::vector<std::string> texts = textsOf(numbers, kind);
                    EXPECT_EQ(std::ranges::adjacent_find(texts), texts.end()) << what;
                }
                dropped += layOut({b, c, zoom}).labels.size() - numbers.labels.size();
            }
    EXPECT_GT(dropped, 0U);  // the readout did stand where numbers would have
}

TEST(AxisNumbersTest, LongNumbersTakeALargerStepRatherThanTouch) {
    // Around 1234567 a number is 55 pixels wide: at 60 pixels to the unit, one
    // at every unit would stand closer than the gap.
    const AxisNumbers numbers = layOut({1234567, 0, 1});
    EXPECT_EQ(numbers.xStep, (LabelStep{2, 0}));
    EXPECT_EQ(numbers.yStep, (LabelStep{1, 0}));
    EXPECT_EQ(textsOf(numbers, LabelKind::xNumber),
              (std::vector<std::string>{"1234564", "1234566", "1234568", "1234570"}));
}

}  // namespace
}  // namespace korvesta
