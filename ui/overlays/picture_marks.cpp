#include "ui/overlays/picture_marks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/key_features.h"
#include "platform/qt/color.h"
#include "ui/controls/contrast.h"
#include "ui/controls/label_places.h"
#include "ui/overlays/number_text.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

// In screen pixels: the radius of a point's ring, its pen, the width of a
// dashed line, the gap between a point and its label, the halo about the label.
constexpr double ringRadius = 4, ringPen = 1.5, linePen = 1.5, labelGap = 5, halo = 2;
constexpr double minContrast = 3;  // of a curve's colour on the back colour, for it to write the labels

QRgb rgbOf(Color color) { return toQColor(color).rgb(); }

void addPoint(PictureMarks& marks, const Point& p, QRgb color, const QLocale& locale) {
    const QPointF at(p.x.value, p.y.value);
    if (!std::isfinite(at.x()) || !std::isfinite(at.y())) return;
    if (std::ranges::any_of(marks.points, [&](const MarkPoint& m) { return m.at == at && m.color == color; })) return;
    // x first in the notation's direction, as every window writes a point.
    marks.points.push_back({at, pointText(p, locale), color});
}

}  // namespace

PictureMarks featureMarks(std::span<const DrawRecord> records, const QLocale& locale) {
    PictureMarks marks;
    for (const DrawRecord& record : records) {
        const KeyFeatures f = keyFeatures(record);
        if (!f.missing.empty() || f.kind == CurveKind::nothing) continue;
        const QRgb color = rgbOf(record.color);
        for (const Line& line : f.asymptotes)
            marks.lines.push_back({line.vertical, line.at.value, line.slope.value, line.intercept.value, color});
        // Of a constant or a line every point is alike: only its intercepts are marked.
        for (const Number& x : f.xIntercepts) addPoint(marks, {x, Number(0)}, color, locale);
        if (f.yIntercept) addPoint(marks, *f.yIntercept, color, locale);
        if (f.vertex) addPoint(marks, *f.vertex, color, locale);
        if (f.centre) addPoint(marks, *f.centre, color, locale);
        for (const Extremum& e : f.extrema)
            if (!e.atEnd) addPoint(marks, e.at, color, locale);
        for (const Point& p : f.inflections) addPoint(marks, p, color, locale);
    }
    return marks;
}

std::vector<QRectF> paintMarks(QPainter& painter, const PictureMarks& marks, const MarkMapping& mapping, QRgb back,
                               std::span<const QRectF> taken) {
    if (marks.empty()) return {};
    painter.save();
    painter.setClipRect(mapping.area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double px = mapping.pixel;
    const double left = std::min(mapping.user.left(), mapping.user.right()),
                 right = std::max(mapping.user.left(), mapping.user.right());
    const double bottom = std::min(mapping.user.top(), mapping.user.bottom()),
                 top = std::max(mapping.user.top(), mapping.user.bottom());
    for (const MarkLine& line : marks.lines) {
        QPen pen(QColor(line.color), linePen * px, Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        if (line.vertical) {
            if (line.at < left || line.at > right) continue;
            painter.drawLine(mapping.toDevice({line.at, bottom}), mapping.toDevice({line.at, top}));
        } else {
            const double y0 = line.slope * left + line.intercept, y1 = line.slope * right + line.intercept;
            if (!std::isfinite(y0) || !std::isfinite(y1)) continue;
            if (std::max(y0, y1) < bottom || std::min(y0, y1) > top) continue;
            // Cut to the rectangle of the plane shown, so that the device's figures stay small.
            QPointF a(left, y0), b(right, y1);
            if (line.slope != 0) {
                const auto xAt = [&](double y) { return (y - line.intercept) / line.slope; };
                const auto cut = [&](QPointF& p) {
                    if (p.y() > top) p = {xAt(top), top};
                    else if (p.y() < bottom) p = {xAt(bottom), bottom};
                };
                cut(a);
                cut(b);
            }
            painter.drawLine(mapping.toDevice(a), mapping.toDevice(b));
        }
    }
    QFont font = programFont(9);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(12 * px))));
    painter.setFont(font);
    painter.setLayoutDirection(Qt::LeftToRight);
    const QFontMetricsF metrics(font, painter.device());
    const QColor backColor(back);
    std::vector<QRectF> labels(taken.begin(), taken.end());
    const auto painted = static_cast<std::ptrdiff_t>(labels.size());
    for (const MarkPoint& point : marks.points) {
        if (point.at.x() < left || point.at.x() > right || point.at.y() < bottom || point.at.y() > top) continue;
        const QPointF at = mapping.toDevice(point.at);
        const QColor color(point.color);
        painter.setPen(QPen(backColor, (ringPen + 2) * px));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, ringRadius * px, ringRadius * px);
        painter.setPen(QPen(color, ringPen * px));
        painter.drawEllipse(at, ringRadius * px, ringRadius * px);
        if (point.label.isEmpty()) continue;
        // Above and to the right of the point; to its left or below it where the
        // area ends, or where a label stands already.
        const double width = metrics.horizontalAdvance(point.label), gap = labelGap * px;
        std::array<double, 2> xs{at.x() + gap, at.x() - gap - width};
        std::array<double, 2> ys{at.y() - gap - metrics.descent(), at.y() + gap + metrics.ascent()};
        if (xs[0] + width > mapping.area.right()) std::swap(xs[0], xs[1]);
        if (ys[0] - metrics.ascent() < mapping.area.top()) std::swap(ys[0], ys[1]);
        const auto boxAt = [&](QPointF origin) {
            return QRectF(origin.x(), origin.y() - metrics.ascent(), width, metrics.ascent() + metrics.descent())
                .adjusted(-halo * px, -halo * px, halo * px, halo * px);
        };
        const std::array<QPointF, 4> places{{{xs[0], ys[0]}, {xs[1], ys[0]}, {xs[0], ys[1]}, {xs[1], ys[1]}}};
        // Compared in whole pixels of the device, as the places of the window's labels are.
        const auto free = std::ranges::find_if(places, [&](QPointF origin) {
            return std::ranges::none_of(labels, [box = boxAt(origin).toAlignedRect()](const QRectF& label) {
                return label.toAlignedRect().intersects(box);
            });
        });
        const QPointF origin = free == places.end() ? places[0] : *free;
        labels.push_back(boxAt(origin));
        QPainterPath outline;
        outline.addText(origin, font, point.label);
        painter.strokePath(outline, QPen(backColor, 2 * halo * px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setPen(contrastRatio(color, backColor) >= minContrast ? color : inkOn(backColor));
        painter.drawText(origin, point.label);
    }
    painter.restore();
    labels.erase(labels.begin(), labels.begin() + painted);
    return labels;
}

MarksOverlay::MarksOverlay(MainWindow& window)
    : Overlay(window, QStringLiteral("pictureMarks"), tr("علامات على الرسم")) {
    // The labels keep clear of the others as they come, move and go.
    connect(&window.labelPlaces(), &LabelPlaces::changed, this, qOverload<>(&QWidget::update));
}

void MarksOverlay::setMarks(Kind kind, PictureMarks marks) {
    (kind == Kind::features ? m_features : m_table) = std::move(marks);
    // What assistive tools read of the marks: each point in words.
    QStringList said;
    for (const MarkPoint& point : this->marks().points)
        said << spokenText(mathWriter().point({Number::of(point.at.x()), Number::of(point.at.y())}));
    setAccessibleDescription(said.join(tr("؛ ", "between the points marked, read aloud")));
    refresh();
}

PictureMarks MarksOverlay::marks() const {
    PictureMarks all = m_features;
    all.lines.insert(all.lines.end(), m_table.lines.begin(), m_table.lines.end());
    all.points.insert(all.points.end(), m_table.points.begin(), m_table.points.end());
    return all;
}

MarkMapping MarksOverlay::mapping() const {
    const Canvas& canvas = m_window.canvas();
    const QRect free = m_window.freeArea();
    const QPointF corner = free.topLeft();
    const QPointF first = canvas.userAt(corner), last = canvas.userAt(corner + QPointF(free.width(), free.height()));
    return {.toDevice = [&canvas, corner](QPointF user) { return canvas.pixelAt(user) - corner; },
            .area = QRectF(QPointF(0, 0), QSizeF(free.size())),
            .user = QRectF(first, last),
            .pixel = 1};
}

void MarksOverlay::paintOver(QImage& picture) const {
    QPainter painter(&picture);
    paintMarks(painter, marks(), mapping(), m_window.canvas().backColor());
}

void MarksOverlay::paint(QPainter& painter) {
    std::vector<QRectF> others;
    for (const QRect& label : othersLabels()) others.emplace_back(label);
    std::vector<QRect> labels;
    for (const QRectF& label : paintMarks(painter, marks(), mapping(), m_window.canvas().backColor(), others))
        labels.push_back(label.toAlignedRect());
    holdLabels(labels);
}

}  // namespace korvesta
