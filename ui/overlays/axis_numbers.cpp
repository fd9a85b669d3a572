#include "ui/overlays/axis_numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvesta {

namespace {

constexpr double edgeMargin = 2;  // between a label and the edge of the area
constexpr double labelGap = 4;    // between two labels, at least
constexpr double axisOffset = 6;  // from the centre line of an axis to its labels
constexpr double tickReach = 4;   // a tick reaches this far to either side of the centre line
// Beyond this many steps from 0, numbers one step apart may no longer differ in a double.
constexpr double maxSteps = 1e15;
constexpr double maxCount = 100000;  // numbers along one axis, at most

// The centre of the pixel that holds a position, where the canvas draws a line through it.
double pixelCentre(double pixel) { return std::floor(pixel) + 0.5; }

struct Number {
    double value;
    double at;  // the pixel centre along the axis
    TextSize size;
};

struct Choice {
    LabelStep step;
    std::vector<Number> numbers;
};

// The numbers at every step between the ends of the axis, but 0.
std::vector<Number> numbersAt(const ViewAxis& axis, LabelStep step, const AxisNumbersInput& input) {
    std::vector<Number> numbers;
    for (const double value : multiplesBetween(axis.first, axis.last, step))
        if (value != 0)
            numbers.push_back({value, pixelCentre(axis.pixelOf(value)), input.measure(value, step.decimals())});
    return numbers;
}

// The smallest step at which numbers stand at least minSpacing apart and no two
// come closer than the gap; extent gives the room of a number along the axis.
std::optional<Choice> choose(const ViewAxis& axis, double TextSize::*extent, const AxisNumbersInput& input) {
    const double pixelsPerUnit =
        std::abs((axis.pixelOf(axis.last) - axis.pixelOf(axis.first)) / (axis.last - axis.first));
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) return std::nullopt;
    LabelStep step = stepFor(pixelsPerUnit, minSpacing);
    for (int tries = 0; tries < 64; ++tries, step = step.next()) {
        std::vector<Number> numbers = numbersAt(axis, step, input);
        double widest = 0;
        for (const Number& n : numbers) widest = std::max(widest, n.size.*extent);
        // One pixel more, for the flooring of each position.
        if (step.value() * pixelsPerUnit >= widest + labelGap + 1) return Choice{step, std::move(numbers)};
    }
    return std::nullopt;
}

// A row (or column) of labels extent pixels deep beside an axis.
struct Band {
    double start;
    double extent;
    bool after;  // below the horizontal axis, right of the vertical one
};

// The band beside the axis centred on centre, between lo and hi: on the side
// it prefers where it fits, else on the other side, else against the edge
// nearest the axis.
Band bandBeside(double centre, double extent, double lo, double hi, bool preferAfter) {
    const double after = centre + axisOffset, before = centre - axisOffset - extent;
    const auto fits = [&](double start) { return start >= lo && start + extent <= hi; };
    if (fits(preferAfter ? after : before)) return {preferAfter ? after : before, extent, preferAfter};
    if (fits(preferAfter ? before : after)) return {preferAfter ? before : after, extent, !preferAfter};
    const double start = std::clamp(preferAfter ? after : before, lo, std::max(lo, hi - extent));
    return {start, extent, start + extent / 2 > centre};
}

// Where a name extent pixels deep starts: across the axis from its numbers
// where it fits, else in line with them.
double nameStart(const Band& numbers, double centre, double extent, double lo, double hi) {
    const double across = numbers.after ? centre - axisOffset - extent : centre + axisOffset;
    if (across >= lo && across + extent <= hi) return across;
    return numbers.after ? numbers.start : numbers.start + numbers.extent - extent;
}

bool within(double pixel, double lo, double hi) { return pixel >= lo && pixel < hi; }

}  // namespace

double LabelStep::times(double n) const {
    return exponent >= 0 ? n * mantissa * std::pow(10.0, exponent) : n * mantissa / std::pow(10.0, -exponent);
}

LabelStep LabelStep::next() const {
    switch (mantissa) {
    case 1: return {2, exponent};
    case 2: return {5, exponent};
    default: return {1, exponent + 1};
    }
}

std::vector<double> multiplesBetween(double first, double last, LabelStep step) {
    const double lo = std::min(first, last), hi = std::max(first, last), size = step.value();
    if (std::max(std::abs(lo), std::abs(hi)) / size > maxSteps) return {};
    const double low = std::ceil(lo / size), high = std::floor(hi / size);
    if (!(high - low < maxCount)) return {};
    std::vector<double> values;
    for (double n = low; n <= high; ++n) values.push_back(step.times(n));
    return values;
}

LabelStep stepFor(double pixelsPerUnit, double spacing) {
    const double units = spacing / pixelsPerUnit;
    if (!std::isfinite(units) || units <= 0) return {};
    LabelStep step{1, static_cast<int>(std::floor(std::log10(units)))};
    while (step.value() * pixelsPerUnit < spacing) step = step.next();
    return step;
}

AxisNumbers layOutAxisNumbers(const AxisNumbersInput& input) {
    AxisNumbers result;
    const Box& area = input.area;
    const Box inner{area.left + edgeMargin, area.top + edgeMargin, area.right - edgeMargin, area.bottom - edgeMargin};
    if (!(inner.right > inner.left && inner.bottom > inner.top)) return result;
    const std::optional<Choice> xs = choose(input.x, &TextSize::width, input);
    const std::optional<Choice> ys = choose(input.y, &TextSize::height, input);
    if (xs) result.xStep = xs->step;
    if (ys) result.yStep = ys->step;
    const std::vector<Number> none;
    const std::vector<Number>& xNumbers = xs ? xs->numbers : none;
    const std::vector<Number>& yNumbers = ys ? ys->numbers : none;

    // The horizontal axis lies on y = 0, the vertical one on x = 0.
    const double axisRow = pixelCentre(input.y.pixelOf(0)), axisColumn = pixelCentre(input.x.pixelOf(0));
    const bool xAxisShows = within(axisRow, area.top, area.bottom);
    const bool yAxisShows = within(axisColumn, area.left, area.right);
    const TextSize zero = input.measure(0, 0);

    double height = zero.height, width = zero.width;
    for (const Number& n : xNumbers) height = std::max(height, n.size.height);
    for (const Number& n : yNumbers) width = std::max(width, n.size.width);
    const Band xBand = bandBeside(axisRow, height, inner.top, inner.bottom, true);
    const Band yBand = bandBeside(axisColumn, width, inner.left, inner.right, false);
    // A box in the x band, centred on a column; and one in the y band, centred on a row.
    const auto inXBand = [&](double column, TextSize size) {
        const double top = xBand.start + (xBand.extent - size.height) / 2;
        return Box{column - size.width / 2, top, column + size.width / 2, top + size.height};
    };
    const auto inYBand = [&](double row, TextSize size) {
        const double left = yBand.after ? yBand.start : yBand.start + yBand.extent - size.width;
        return Box{left, row - size.height / 2, left + size.width, row + size.height / 2};
    };

    std::vector<Box> taken;
    for (const Box& box : input.keepClear) taken.push_back(box.grownBy(labelGap / 2));
    const auto place = [&](LabelKind kind, double value, int decimals, Box box) {
        const Box room = box.grownBy(labelGap / 2);
        if (!inner.contains(box) || std::ranges::any_of(taken, [&](const Box& t) { return t.overlaps(room); })) return;
        taken.push_back(room);
        result.labels.push_back({kind, value, decimals, box});
    };

    const double xNameTop = nameStart(xBand, axisRow, input.xName.height, inner.top, inner.bottom);
    place(LabelKind::xName, 0, 0,
          {inner.right - input.xName.width, xNameTop, inner.right, xNameTop + input.xName.height});
    const double yNameLeft = nameStart(yBand, axisColumn, input.yName.width, inner.left, inner.right);
    place(LabelKind::yName, 0, 0,
          {yNameLeft, inner.top, yNameLeft + input.yName.width, inner.top + input.yName.height});
    if (xAxisShows && yAxisShows) {
        const Box x = inXBand(axisColumn, zero), y = inYBand(axisRow, zero);
        place(LabelKind::origin, 0, 0, {y.left, x.top, y.right, x.bottom});
    }
    for (const Number& n : xNumbers) place(LabelKind::xNumber, n.value, result.xStep.decimals(), inXBand(n.at, n.size));
    for (const Number& n : yNumbers) place(LabelKind::yNumber, n.value, result.yStep.decimals(), inYBand(n.at, n.size));

    if (xAxisShows)
        for (const Number& n : xNumbers)
            if (within(n.at, area.left, area.right))
                result.ticks.push_back({n.at, axisRow - tickReach, n.at, axisRow + tickReach});
    if (yAxisShows)
        for (const Number& n : yNumbers)
            if (within(n.at, area.top, area.bottom))
                result.ticks.push_back({axisColumn - tickReach, n.at, axisColumn + tickReach, n.at});
    return result;
}

}  // namespace korvesta
