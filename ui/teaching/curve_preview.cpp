#include "ui/teaching/curve_preview.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "engine/preview.h"
#include "platform/arithmetic.h"
#include "platform/qt/color.h"
#include "ui/menu/commands.h"
#include "ui/menu/user_settings.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"
#include "ui/window/reader_wording.h"

namespace korvesta {

namespace {

constexpr int lineMargin = 8;  // between the line of words and the edges of the free area, in pixels
// The band the curve is cut to reaches this many heights of the free area beyond it on either side.
constexpr double bandBeyond = 1;
constexpr std::size_t mostIntervals = 1 << 14;

}  // namespace

CurvePreview::CurvePreview(MainWindow& window) : Overlay(window, QStringLiteral("curvePreview"), tr("معاينة المنحنى")) {
    Canvas& canvas = window.canvas();
    m_switch = new QAction(tr("معاينة المنحنى أثناء الكتابة"), &canvas);
    m_switch->setObjectName(QStringLiteral("previewSwitch"));
    m_switch->setCheckable(true);
    m_switch->setChecked(UserSettings::preview());
    addViewSwitch(canvas, m_switch);
    connect(m_switch, &QAction::toggled, this, &CurvePreview::follow);
    // Kept between runs when the user switches it, not when the program does.
    connect(m_switch, &QAction::triggered, this, [](bool on) { UserSettings::setPreview(on); });

    connect(qApp, &QApplication::focusChanged, this, &CurvePreview::follow);
    for (const TextBoxRow& row : textBoxes)
        if (familyOf(row.box))
            if (auto* box = qobject_cast<QLineEdit*>(window.control(row.name)))
                connect(box, &QLineEdit::textChanged, this, &CurvePreview::follow);
    // A colour button, a clear or an undo may change what the preview looks like.
    window.afterEachOperation([preview = QPointer(this)] {
        if (preview) preview->follow();
    });
}

bool CurvePreview::switchedOn() const { return m_switch->isChecked(); }

void CurvePreview::switchOn(bool on) { m_switch->setChecked(on); }

void CurvePreview::follow() {
    // The focus also moves while the window is being destroyed, when it is no longer one.
    if (!dynamic_cast<MainWindow*>(parentWidget())) return;
    const FamilySpec* family = switchedOn() ? m_window.focusedFamily() : nullptr;
    std::optional<BoxValues> values;
    if (family) values = m_window.familyValues(*family);
    m_family = values ? family : nullptr;
    if (values) m_values = *values;
    // What assistive tools read of the dashed curve: its formula in words.
    setAccessibleDescription(m_family ? spokenText(mathWriter().formula(m_family->id, m_values)) : QString());
    refresh();
}

void paintCurve(QPainter& painter, MainWindow& window, FamilyId family, const BoxValues& values, double from, double to,
                const QPen& pen) {
    const Canvas& canvas = window.canvas();
    const QRect free = window.freeArea();
    if (free.isEmpty()) return;
    const QPointF first = canvas.userAt(free.topLeft());
    const QPointF last = canvas.userAt(QPointF(free.left() + free.width(), free.top() + free.height()));
    const double xLow = std::min(first.x(), last.x()), xHigh = std::max(first.x(), last.x());
    const double yLow = std::min(first.y(), last.y()), yHigh = std::max(first.y(), last.y());
    const double beyond = (yHigh - yLow) * bandBeyond;
    PreviewSpan span{
        .from = std::max(from, xLow), .to = std::min(to, xHigh), .yLow = yLow - beyond, .yHigh = yHigh + beyond};
    if (from == to) span.from = span.to = from;  // its one point, wherever the view is
    if (span.from < span.to) {
        const double columns = (span.to - span.from) / (xHigh - xLow) * free.width() * CurvePreview::samplesPerPixel;
        span.intervals = static_cast<std::size_t>(std::clamp(std::ceil(columns), 1.0, double(mostIntervals)));
    }
    const std::vector<PreviewLine> lines = previewCurve(family, values, span);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    const QPointF origin = free.topLeft();
    for (const PreviewLine& line : lines) {
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(line.size()));
        for (const PreviewPoint& p : line) points << canvas.pixelAt({p.x, p.y}) - origin;
        if (points.size() == 1) {
            const double size = std::max(3.0, pen.widthF());
            painter.fillRect(QRectF(points[0] - QPointF(size / 2, size / 2), QSizeF(size, size)), pen.color());
        } else {
            painter.drawPolyline(points);
        }
    }
    painter.restore();
}

void CurvePreview::paintOn(QPainter& painter) const {
    if (!m_family) return;
    const QColor color = toQColor(paletteColor(m_window.state().*m_family->colorIndex));
    paintCurve(painter, m_window, m_family->id, m_values, m_values[static_cast<std::size_t>(m_family->start.box)],
               m_values[static_cast<std::size_t>(m_family->end.box)],
               QPen(color, penWidth, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
    paintLine(painter, line());
}

void CurvePreview::paint(QPainter& painter) {
    paintOn(painter);
    // Its line of words is a label the others keep clear of, with the box round it.
    if (m_family)
        holdLabels(
            {lineBox(line()).adjusted(-lineMargin, -lineMargin / 2.0, lineMargin, lineMargin / 2.0).toAlignedRect()});
}

QString CurvePreview::line() const {
    return withLocalDigits(toQString(describeTransformation(m_family->id, m_values, readerWording())));
}

QRectF CurvePreview::lineBox(const QString& line) const {
    const QRect free = m_window.freeArea();
    const QFontMetricsF metrics(programFont(11, QFont::Bold));
    const double width = std::max(1.0, free.width() - 4.0 * lineMargin);
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, width, 1e4), Qt::AlignCenter | Qt::TextWordWrap, line);
    return {lineMargin * 2 + (width - needed.width()) / 2, free.height() - lineMargin * 2 - needed.height(),
            needed.width(), needed.height()};
}

void CurvePreview::paintLine(QPainter& painter, const QString& line) const {
    const QFont font = programFont(11, QFont::Bold);
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(QGuiApplication::layoutDirection());
    option.setWrapMode(QTextOption::WordWrap);
    const QRectF text = lineBox(line);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(text.adjusted(-lineMargin, -lineMargin / 2.0, lineMargin, lineMargin / 2.0), 4, 4);
    painter.setFont(font);
    painter.setPen(QColor(32, 32, 32));
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    painter.drawText(text, line, option);
    painter.restore();
}

}  // namespace korvesta
