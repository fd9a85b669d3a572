#include "ui/features/picture_render.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "engine/families.h"
#include "platform/qt/color.h"
#include "platform/qt/painter_surface.h"
#include "ui/controls/contrast.h"
#include "ui/texts/formula_text.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

// The axis numbers, in screen pixels: their size, their distance from the axis
// (past its half width), the least room between two of them, and the least
// distance between two, so that at the designed view every unit is numbered.
constexpr double numberPixels = 12, numberGap = 3, numberRoom = 8, numberSpacing = 50;
constexpr int maxNumbers = 1000;    // on one axis, whatever the view
constexpr double numberPoints = 7;  // the smallest axis numbers, in points of the device

// A number in the digits of locale, kept left to right, its minus sign on the left.
QString number(double value, QLocale locale, int decimals) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return leftToRight(locale.toString(value, 'f', decimals));
}

// The step between two numbered units: 1, 2 or 5 times a power of ten, the least
// that leaves room for a label of the given length (device units) between two.
struct Step {
    double value;
    int decimals;
};
Step stepFor(double unitLength, double room) {
    for (int power = -6; power <= 15; ++power)
        for (const int mantissa : {1, 2, 5}) {
            const double step = mantissa * std::pow(10.0, power);
            if (step * unitLength >= room) return {step, std::max(0, -power)};
        }
    return {1e15, 0};
}

// The numbers of the axes over a picture drawn on surface, in colour: every
// numbered unit of each axis that lies in the picture, the units whose label
// would cross its edge left out, «س» at the positive end of the horizontal axis
// and «ص» at the top of the vertical one. An axis outside the picture has none.
void paintAxisNumbers(QPainter& painter, const PainterSurface& surface, QRgb color, const QLocale& locale) {
    const QRectF area = surface.target();
    const double pixel = surface.pixel(), gap = numberGap * pixel;
    const QPointF origin = surface.toDevice(0, 0);
    const QPointF unit = surface.toDevice(1, 1) - origin;
    const QPointF low = surface.toUser(area.bottomLeft()), high = surface.toUser(area.topRight());
    // As large as on the screen, and on paper at least as large as its smallest print.
    const double smallest = painter.device()->logicalDpiY() * numberPoints / 72;
    QFont font = programFont(9);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::max(numberPixels * pixel, smallest)))));
    painter.save();
    painter.setClipRect(area);
    painter.setFont(font);
    painter.setPen(QColor(color));
    const QFontMetricsF metrics(font, painter.device());
    const double height = metrics.height();
    const auto put = [&](const QRectF& box, const QString& text) {
        if (area.contains(box)) painter.drawText(box, Qt::AlignCenter, text);
    };
    const auto label = [&](double value, int decimals) { return number(value, locale, decimals); };
    const bool xAxis = origin.y() >= area.top() && origin.y() <= area.bottom();
    const bool yAxis = origin.x() >= area.left() && origin.x() <= area.right();
    if (xAxis) {
        const double widest = std::max(metrics.horizontalAdvance(label(std::floor(low.x()), 0)),
                                       metrics.horizontalAdvance(label(std::ceil(high.x()), 0)));
        const Step step = stepFor(std::abs(unit.x()), std::max(widest + numberRoom * pixel, numberSpacing * pixel));
        for (double k = std::ceil(low.x() / step.value), n = 0; k * step.value <= high.x() && n < maxNumbers;
             ++k, ++n) {
            if (k == 0) continue;
            const QString text = label(k * step.value, step.decimals);
            const double width = metrics.horizontalAdvance(text);
            put(QRectF(surface.toDevice(k * step.value, 0).x() - width / 2, origin.y() + gap, width, height), text);
        }
        const QString x = QStringLiteral("س");
        const double width = metrics.horizontalAdvance(x);
        put(QRectF(area.right() - gap - width, origin.y() - gap - height, width, height), x);
    }
    if (yAxis) {
        const Step step = stepFor(std::abs(unit.y()), std::max(height + numberRoom * pixel, numberSpacing * pixel));
        for (double k = std::ceil(low.y() / step.value), n = 0; k * step.value <= high.y() && n < maxNumbers;
             ++k, ++n) {
            if (k == 0) continue;
            const QString text = label(k * step.value, step.decimals);
            const double width = metrics.horizontalAdvance(text);
            put(QRectF(origin.x() - gap - width, surface.toDevice(0, k * step.value).y() - height / 2, width, height),
                text);
        }
        const QString y = QStringLiteral("ص");
        put(QRectF(origin.x() + gap, area.top() + gap, metrics.horizontalAdvance(y), height), y);
    }
    if (xAxis && yAxis) {
        const QString zero = label(0, 0);
        const double width = metrics.horizontalAdvance(zero);
        put(QRectF(origin.x() - gap - width, origin.y() + gap, width, height), zero);
    }
    painter.restore();
}

// The scene drawn onto target of the painter's device, shown through pixel
// device units per screen pixel, with the axis numbers and the marks over it.
void render(const PictureSource& source, QPainter& painter, QRectF shown, QRectF target, double pixel,
            PainterSurface::Colors colors) {
    PainterSurface surface(painter, source.viewSize, shown, target, pixel, colors);
    source.scene->replay(surface);
    surface.finish();
    if (source.axes) paintAxisNumbers(painter, surface, colors.painted(*source.axes), QLocale());
    if (source.marks.empty()) return;
    PictureMarks marks = source.marks;
    for (MarkLine& line : marks.lines) line.color = colors.painted(line.color);
    for (MarkPoint& point : marks.points) point.color = colors.painted(point.color);
    const QRectF area = surface.target();
    const MarkMapping mapping{.toDevice = [&surface](QPointF user) { return surface.toDevice(user.x(), user.y()); },
                              .area = area,
                              .user = QRectF(surface.toUser(area.topLeft()), surface.toUser(area.bottomRight())),
                              .pixel = surface.pixel()};
    paintMarks(painter, marks, mapping, colors.paper);
}

// The units of an SVG's figures per unit of the document, a logical pixel.
constexpr double svgDetail = 4;

// The most lines a legend takes on a page: what fits in this share of its height.
constexpr double legendShare = 0.3;

void paintLegend(QPainter& painter, const std::vector<LegendLine>& lines, QRectF area,
                 const PainterSurface::Colors& colors) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.lineSpacing(), swatch = metrics.ascent() * 0.7;
    const auto rows = static_cast<std::size_t>(std::max(1.0, std::floor(area.height() / line)));
    const QColor paper(Qt::white);
    for (std::size_t i = 0; i < lines.size() && i < rows; ++i) {
        const double top = area.top() + static_cast<double>(i) * line;
        if (i + 1 == rows && lines.size() > rows) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(area.left(), top, area.width(), line),
                             Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                             QStringLiteral("و%1 منحنيات أخرى").arg(leftToRight(QString::number(lines.size() - i))));
            break;
        }
        // A square of the colour, outlined, then the formula in the colour, or in black
        // where the colour would hardly show on the paper.
        const QColor color(colors.painted(lines[i].color));
        const QRectF square(area.right() - swatch, top + (line - swatch) / 2, swatch, swatch);
        painter.fillRect(square, color);
        painter.setPen(QPen(Qt::darkGray, 0));
        painter.drawRect(square);
        painter.setPen(contrastRatio(color, paper) < 2 ? QColor(Qt::black) : color);
        const double width = area.width() - swatch * 2;
        painter.drawText(QRectF(area.left(), top, width, line), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                         metrics.elidedText(lines[i].text, Qt::ElideRight, width));
    }
}

}  // namespace

QImage renderImage(const PictureSource& source, double scale) {
    const QSize size = (source.shown.size() * (source.zoom * scale)).toSize();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    render(source, painter, source.shown, QRectF(QPointF(0, 0), QSizeF(size)), scale, {source.back, source.back});
    painter.end();
    return image;
}

QByteArray renderSvg(const PictureSource& source) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = (source.shown.size() * source.zoom).toSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Korvesta"));
    svg.setDescription(QStringLiteral("رسم من كورفيستا"));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    // Figures placed as finely as in the finest image the save offers.
    painter.scale(1.0 / svgDetail, 1.0 / svgDetail);
    render(source, painter, source.shown, QRectF(QPointF(0, 0), QSizeF(size) * svgDetail), svgDetail,
           {source.back, source.back});
    if (!painter.end()) return {};
    return bytes;
}

bool paintPage(const PictureSource& source, QPrinter& printer, PrintOptions options, const QString& title) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setLayoutDirection(Qt::RightToLeft);
    const QRectF page = painter.viewport();
    painter.setFont(programFont(12, QFont::Bold));
    constexpr int titleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
    const QRectF titleArea = painter.boundingRect(page, titleFlags, title);
    painter.drawText(titleArea, titleFlags, title);
    const double gap = titleArea.height() / 2;

    painter.setFont(programFont(10));
    const std::vector<LegendLine> legend = legendOf(*source.scene);
    const double line = QFontMetricsF(painter.font(), painter.device()).lineSpacing();
    const double legendHeight =
        std::min(static_cast<double>(legend.size()) * line, std::floor(page.height() * legendShare / line) * line);
    const double top = titleArea.bottom() + gap;
    const QRectF room(page.left(), top, page.width(), page.bottom() - top - (legend.empty() ? 0 : legendHeight + gap));

    QRectF shown = source.shown;
    QSizeF size;
    double pixel = 1;
    if (options.trueScale) {
        // Device units per logical pixel across and down, for 1 cm a unit.
        const double centimetre = printer.resolution() / 2.54;
        const double across = centimetre / source.unitPixels.width(), down = centimetre / source.unitPixels.height();
        const QSizeF fits(std::min(shown.width(), room.width() / across),
                          std::min(shown.height(), room.height() / down));
        shown = QRectF(QPointF(0, 0), fits);
        shown.moveCenter(source.shown.center());
        size = QSizeF(shown.width() * across, shown.height() * down);
        pixel = std::min(across, down);
    } else {
        size = shown.size().scaled(room.size(), Qt::KeepAspectRatio);
        pixel = size.width() / shown.width();
    }
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QPointF(room.center().x(), 0));
    target.moveTop(room.top());
    const PainterSurface::Colors colors{source.back, options.whiteBackground ? qRgb(255, 255, 255) : source.back};
    // Pens keep their width in screen pixels, whatever the camera's zoom.
    render(source, painter, shown, target, pixel / source.zoom, colors);
    if (!legend.empty())
        paintLegend(painter, legend,
                    QRectF(page.left(), target.bottom() + gap, target.right() - page.left(), legendHeight), colors);
    return painter.end();
}

QString formulaWithValues(const DrawRecord& record, const QLocale& locale) {
    QLocale digits = locale;
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    // A right-to-left mark after each number, so that no sign or bracket stands
    // between two left-to-right runs and joins them.
    const auto value = [&digits](double v) {
        return (std::isnan(v) ? QStringLiteral("؟")
                              : leftToRight(digits.toString(v, 'g', QLocale::FloatingPointShortest))) +
               QChar(0x200F);
    };
    const FamilySpec& family = families.at(record.family);
    QString formula = withBoxes(family.writtenFormula, [&](std::string_view name) {
        const auto row = std::ranges::find(textBoxes, name, &TextBoxRow::name);
        return value(record.values[static_cast<std::size_t>(row->box)]);
    });
    formula.replace(QStringLiteral("<sup>"), QStringLiteral("^")).remove(QStringLiteral("</sup>"));
    return QStringLiteral("%1    المجال [%2 ، %3]").arg(formula, value(record.start), value(record.end));
}

std::vector<LegendLine> legendOf(const Scene& scene, const QLocale& locale) {
    std::vector<LegendLine> lines;
    for (const DrawRecord& record : scene.draws()) {
        const LegendLine line{formulaWithValues(record, locale), toQColor(record.color).rgb()};
        if (std::ranges::none_of(lines,
                                 [&](const LegendLine& l) { return l.text == line.text && l.color == line.color; }))
            lines.push_back(line);
    }
    return lines;
}

}  // namespace korvesta
