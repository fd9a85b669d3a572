#include "ui/output/picture_render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "engine/families.h"
#include "platform/qt/color.h"
#include "platform/qt/painter_surface.h"
#include "ui/controls/contrast.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

constexpr double numberPoints = 7;  // the smallest axis numbers, in points of the device

// The numbers of the axes over a picture drawn on surface, laid out as the
// window lays them out over its drawing, in screen pixels, and as large as on
// the screen, but on paper at least numberPoints.
void paintAxisNumbers(QPainter& painter, const PainterSurface& surface, QColor axes, QColor back) {
    const double pixel = surface.pixel();
    const QRectF area = surface.target();
    const QPointF first = surface.toUser(area.topLeft()), last = surface.toUser(area.bottomRight());
    QFont font = labelFont();
    const double smallest = painter.device()->logicalDpiY() * numberPoints / 72 / pixel;
    font.setPixelSize(std::max(QFontInfo(font).pixelSize(), static_cast<int>(std::ceil(smallest))));
    const AxisNumbers numbers =
        layOutAxisNumbers({area.left() / pixel, area.top() / pixel, area.right() / pixel, area.bottom() / pixel},
                          {first.x(), last.x(), [&](double x) { return surface.toDevice(x, 0).x() / pixel; }},
                          {first.y(), last.y(), [&](double y) { return surface.toDevice(0, y).y() / pixel; }}, font);
    painter.save();
    painter.setClipRect(area);
    painter.scale(pixel, pixel);
    paintAxisNumbers(painter, numbers, font, axes, back);
    painter.restore();
}

// Marks over what surface drew, in the colours it paints in.
void paintMarksOn(QPainter& painter, const PainterSurface& surface, PictureMarks marks,
                  const PainterSurface::Colors& colors) {
    if (marks.empty()) return;
    for (MarkLine& line : marks.lines) line.color = colors.painted(line.color);
    for (MarkPoint& point : marks.points) point.color = colors.painted(point.color);
    const QRectF area = surface.target();
    const MarkMapping mapping{.toDevice = [&surface](QPointF user) { return surface.toDevice(user.x(), user.y()); },
                              .area = area,
                              .user = QRectF(surface.toUser(area.topLeft()), surface.toUser(area.bottomRight())),
                              .pixel = surface.pixel()};
    paintMarks(painter, marks, mapping, colors.paper);
}

// The scene drawn onto target of the painter's device, shown through pixel
// device units per screen pixel, with the axis numbers and the marks over it.
void render(const PictureSource& source, QPainter& painter, QRectF shown, QRectF target, double pixel,
            PainterSurface::Colors colors) {
    PainterSurface surface(painter, source.viewSize, shown, target, pixel, colors);
    source.scene->replay(surface);
    surface.finish();
    if (source.axes) paintAxisNumbers(painter, surface, QColor(colors.painted(*source.axes)), QColor(colors.paper));
    paintMarksOn(painter, surface, source.marks, colors);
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
    // The swatch first, where the page's lines start: at the right in Arabic.
    const bool fromRight = painter.layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment side = (fromRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    for (std::size_t i = 0; i < lines.size() && i < rows; ++i) {
        const double top = area.top() + static_cast<double>(i) * line;
        if (i + 1 == rows && lines.size() > rows) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(area.left(), top, area.width(), line), side,
                             QCoreApplication::translate("PictureRender", "و%1 منحنيات أخرى", "two or more")
                                 .arg(leftToRight(QString::number(lines.size() - i))));
            break;
        }
        // A square of the colour, outlined, then the formula in the colour, or in black
        // where the colour would hardly show on the paper.
        const QColor color(colors.painted(lines[i].color));
        const QRectF square(fromRight ? area.right() - swatch : area.left(), top + (line - swatch) / 2, swatch, swatch);
        painter.fillRect(square, color);
        painter.setPen(QPen(Qt::darkGray, 0));
        painter.drawRect(square);
        painter.setPen(contrastRatio(color, paper) < 2 ? QColor(Qt::black) : color);
        const double width = area.width() - swatch * 2;
        painter.drawText(QRectF(fromRight ? area.left() : area.left() + swatch * 2, top, width, line), side,
                         metrics.elidedText(lines[i].text, Qt::ElideRight, width));
    }
}

// Passes on to a surface only what a worksheet's part takes from the scene: the
// views, so that every figure stands where it was drawn, and the dots of the
// Draws where the curves are wanted. The lines of the grid and the axes are the
// sheet's own.
class SheetFilter : public Surface {
public:
    SheetFilter(Surface& to, bool curves) : m_to(to), m_curves(curves) {}
    void scale(double x1, double y1, double x2, double y2) override { m_to.scale(x1, y1, x2, y2); }
    void pset(float x, float y, Color color) override {
        if (m_curves) m_to.pset(x, y, color);
    }
    void psetMany(std::span<const Point> points, Color color) override {
        if (m_curves) m_to.psetMany(points, color);
    }
    void line(float, float, float, float, Color) override {}
    void cls() override {}
    void setDrawWidth(std::int16_t width) override { m_to.setDrawWidth(width); }
    void setBackColor(Color color) override { m_to.setBackColor(color); }

private:
    Surface& m_to;
    bool m_curves;
};

constexpr int maxSheetLines = 200;  // of the sheet's grid in each direction, whatever the view

// A worksheet's grid over the picture of surface, in the view it was left in, while
// the surface draws: a light line at every unit, the axes in black over them.
void paintSheetGrid(QPainter& painter, const PainterSurface& surface) {
    const QRectF target = surface.target(), area(QPointF(0, 0), target.size());
    const QPointF a = surface.toUser(target.topLeft()), b = surface.toUser(target.bottomRight());
    const double pixel = surface.pixel();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(170, 170, 170), pixel, Qt::SolidLine, Qt::FlatCap));
    const auto units = [](double from, double to, const auto& draw) {
        int n = 0;
        for (double u = std::ceil(std::min(from, to)); u <= std::max(from, to) && n < maxSheetLines; ++u, ++n) draw(u);
    };
    units(a.x(), b.x(), [&](double x) {
        const double at = surface.toPainter(x, 0).x();
        painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
    });
    units(a.y(), b.y(), [&](double y) {
        const double at = surface.toPainter(0, y).y();
        painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
    });
    const QPointF origin = surface.toPainter(0, 0);
    painter.setPen(QPen(Qt::black, 3 * pixel, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(area.left(), origin.y()), QPointF(area.right(), origin.y()));
    painter.drawLine(QPointF(origin.x(), area.top()), QPointF(origin.x(), area.bottom()));
    painter.restore();
}

// What a page holds: its title, lines for a student to write on, how its picture
// is printed, and whether it is a part of a worksheet rather than the picture as drawn.
struct PageParts {
    QString title;
    PrintOptions options;
    std::optional<Worksheet> sheet;
};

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
    svg.setDescription(QCoreApplication::translate("PictureRender", "رسم من كورفيستا"));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    // Figures placed as finely as in the finest image the save offers.
    painter.scale(1.0 / svgDetail, 1.0 / svgDetail);
    render(source, painter, source.shown, QRectF(QPointF(0, 0), QSizeF(size) * svgDetail), svgDetail,
           {source.back, source.back});
    if (!painter.end()) return {};
    return bytes;
}

namespace {

bool paint(const PictureSource& source, QPrinter& printer, const PageParts& parts) {
    const QString& title = parts.title;
    const PrintOptions options = parts.options;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    const QRectF page = painter.viewport();
    painter.setFont(programFont(12, QFont::Bold));
    constexpr int titleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
    const QRectF titleArea = painter.boundingRect(page, titleFlags, title);
    painter.drawText(titleArea, titleFlags, title);
    double gap = titleArea.height() / 2, below = titleArea.bottom();
    if (parts.sheet) {
        // Lines for the student to write on, across the page under the title.
        painter.setFont(programFont(11));
        const QString lines = QCoreApplication::translate("PictureRender", "الاسم: %1    الصف: %2    التاريخ: %2")
                                  .arg(QString(40, QLatin1Char('_')), QString(16, QLatin1Char('_')));
        const QRectF area = painter.boundingRect(QRectF(page.left(), below + gap, page.width(), 0),
                                                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, lines);
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, lines);
        below = area.bottom();
    }

    painter.setFont(programFont(10));
    const std::vector<LegendLine> legend = legendOf(*source.scene);
    const double line = QFontMetricsF(painter.font(), painter.device()).lineSpacing();
    const double legendHeight =
        std::min(static_cast<double>(legend.size()) * line, std::floor(page.height() * legendShare / line) * line);
    const double top = below + gap;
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
    if (!parts.sheet || *parts.sheet == Worksheet::picture) {
        render(source, painter, shown, target, pixel / source.zoom, colors);
    } else {
        PainterSurface surface(painter, source.viewSize, shown, target, pixel / source.zoom, colors);
        SheetFilter views(surface, false);
        source.scene->replay(views);  // the view in force, for the grid
        paintSheetGrid(painter, surface);
        if (*parts.sheet == Worksheet::answerKey) {
            SheetFilter curves(surface, true);
            source.scene->replay(curves);
        }
        surface.finish();
        paintAxisNumbers(painter, surface, Qt::black, QColor(colors.paper));
        // The answer marks what a student is asked to find: the vertex or the
        // centre, the intercepts and the asymptotes of every curve.
        if (*parts.sheet == Worksheet::answerKey)
            paintMarksOn(painter, surface, featureMarks(source.scene->draws()), colors);
    }
    if (!legend.empty())
        paintLegend(painter, legend,
                    QRectF(page.left(), target.bottom() + gap, target.right() - page.left(), legendHeight), colors);
    return painter.end();
}

}  // namespace

bool paintPage(const PictureSource& source, QPrinter& printer, PrintOptions options, const QString& title) {
    return paint(source, printer, {title, options, std::nullopt});
}

bool paintWorksheet(const PictureSource& source, QPrinter& printer, Worksheet kind) {
    const QString title =
        kind == Worksheet::blankGrid
            ? QCoreApplication::translate("PictureRender", "ورقة عمل: ارسم منحنى كل دالة من الدوال الآتية")
        : kind == Worksheet::answerKey ? QCoreApplication::translate("PictureRender", "ورقة عمل: الحل")
                                       : QCoreApplication::translate("PictureRender", "ورقة عمل");
    return paint(source, printer, {title, {.whiteBackground = true, .trueScale = true}, kind});
}

QString formulaWithValues(const DrawRecord& record, const QLocale& locale) {
    const MathWriter writer = mathWriter(locale);
    return QCoreApplication::translate("PictureRender", "%1    المجال %2")
        .arg(plainText(writer.formula(families.at(record.family).id, record.values)),
             plainText(writer.domain(record.start, record.end)));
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
