#include "ui/overlays/axis_numbers_overlay.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <tuple>

#include "platform/arithmetic.h"
#include "platform/qt/color.h"
#include "ui/controls/contrast.h"
#include "ui/controls/glyph_ink.h"
#include "ui/controls/label_places.h"
#include "ui/texts/notation.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

constexpr double halo = 2;         // the width of the back colour around a label's glyphs
constexpr double padding = 3;      // around a label's text, room for its halo
constexpr double minContrast = 3;  // of the axes' colour on the back colour, for it to write the numbers

// Where a text leaves ink and takes room, with its baseline's left end at the
// origin: its advance and line height, and any ink beyond them.
QRectF roomOf(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    const QRectF line(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    return line.united(glyphInk(font, text, Qt::LeftToRight));
}

TextSize sizeOf(const QFont& font, const QString& text) {
    const QRectF room = roomOf(font, text);
    return {room.width() + 2 * padding, room.height() + 2 * padding};
}

Box boxOf(const QRect& rect) {
    return {double(rect.left()), double(rect.top()), double(rect.left() + rect.width()),
            double(rect.top() + rect.height())};
}

}  // namespace

QFont labelFont() { return programFont(10); }

AxisNumbers layOutAxisNumbers(Box area, ViewAxis x, ViewAxis y, const QFont& font, std::span<const Box> keepClear,
                              const QLocale& locale) {
    const auto name = [&](LabelKind kind) { return sizeOf(font, AxisNumbersOverlay::textOf({kind, 0, 0, {}})); };
    return layOutAxisNumbers({
        .area = area,
        .x = std::move(x),
        .y = std::move(y),
        .measure = [&](double value, int decimals) { return sizeOf(font, localNumber(value, decimals, locale)); },
        .xName = name(LabelKind::xName),
        .yName = name(LabelKind::yName),
        .keepClear = keepClear,
    });
}

AxisNumbers axisNumbersOf(MainWindow& window, std::span<const Box> keepClear) {
    const Canvas& canvas = window.canvas();
    const QRect free = window.freeArea();
    const QPointF first = canvas.userAt(free.topLeft()),
                  last = canvas.userAt(QPointF(free.topLeft() + QPoint(free.width(), free.height())));
    const auto column = [&canvas](double x) { return canvas.pixelAt({x, 0}).x(); };
    const auto row = [&canvas](double y) { return canvas.pixelAt({0, y}).y(); };
    return layOutAxisNumbers(boxOf(free), {first.x(), last.x(), column}, {first.y(), last.y(), row}, labelFont(),
                             keepClear);
}

QColor numbersInk(QColor axes, QColor back) { return contrastRatio(axes, back) >= minContrast ? axes : inkOn(back); }

void paintAxisNumbers(QPainter& painter, const AxisNumbers& numbers, const QFont& font, QColor axes, QColor back,
                      const QLocale& locale) {
    if (numbers.labels.empty() && numbers.ticks.empty()) return;
    const QColor ink = numbersInk(axes, back);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(axes, 1));
    for (const Tick& tick : numbers.ticks) painter.drawLine(QPointF(tick.x0, tick.y0), QPointF(tick.x1, tick.y1));
    painter.setFont(font);
    painter.setLayoutDirection(Qt::LeftToRight);
    for (const AxisLabel& label : numbers.labels) {
        const QString text = AxisNumbersOverlay::textOf(label, locale);
        const QRectF room = roomOf(font, text);
        const QPointF origin(label.box.left + padding - room.left(), label.box.top + padding - room.top());
        // The back colour under the text and a halo round its glyphs keep the label
        // legible over the curves and the grid: no line runs between its digits.
        painter.fillRect(room.translated(origin), back);
        QPainterPath outline;
        outline.addText(origin, font, text);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.strokePath(outline, QPen(back, 2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setPen(ink);
        painter.drawText(origin, text);
    }
    painter.restore();
}

AxisNumbersOverlay::AxisNumbersOverlay(MainWindow& window)
    : Overlay(window, QStringLiteral("axisNumbers"), tr("أرقام المحاور")) {
    window.afterEachOperation([overlay = QPointer(this)] {
        if (overlay) overlay->follow();
    });
    // A label that comes, moves or goes in front of the picture clears a number's place or takes it.
    connect(&window.labelPlaces(), &LabelPlaces::changed, this, qOverload<>(&QWidget::update));
    follow();
}

bool AxisNumbersOverlay::shows() const { return m_window.state().axesShown == 1; }

void AxisNumbersOverlay::follow() {
    // Hidden while there are no numbers, and painted again only when what they are
    // drawn with changes: an operation that leaves it so (most Draws) repaints
    // nothing under the numbers. The mapping tells its own changes.
    const std::tuple<int, int, QRgb> with(m_window.state().axesShown, m_window.state().gridColorIndex,
                                          m_window.canvas().backColor());
    setVisible(shows());
    if (with == m_drawnWith) return;
    m_drawnWith = with;
    update();
}

AxisNumbers AxisNumbersOverlay::layout(bool keepClear) const {
    if (m_window.state().axesShown != 1) return {};
    const Canvas& canvas = m_window.canvas();
    std::vector<Box> clear;
    if (keepClear)
        for (const QRect& label : m_window.labelPlaces().taken())
            clear.push_back(boxOf(QRect(canvas.mapFrom(&m_window, label.topLeft()), label.size())));
    return axisNumbersOf(m_window, clear);
}

QString AxisNumbersOverlay::textOf(const AxisLabel& label, const QLocale& locale) {
    switch (label.kind) {
    case LabelKind::xName: return notated(tr("س"));
    case LabelKind::yName: return notated(tr("ص"));
    default: return localNumber(label.value, label.decimals, locale);
    }
}

void AxisNumbersOverlay::paintOn(QPainter& painter, bool keepClear) const {
    painter.translate(-QPointF(m_window.freeArea().topLeft()));
    paintAxisNumbers(painter, layout(keepClear), labelFont(), toQColor(paletteColor(m_window.state().gridColorIndex)),
                     QColor(m_window.canvas().backColor()));
}

void AxisNumbersOverlay::paintOver(QImage& picture) const {
    QPainter painter(&picture);
    paintOn(painter);
}

}  // namespace korvesta
