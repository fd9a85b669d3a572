// Writes the program's pictures: the control panel's backdrop and the
// application icon in every form the program and the desktop need.
//
//   korvesta_make_resources <output directory>
//
// Everything is drawn here, so the committed files can be rebuilt at any
// time and come out byte for byte the same on the same Qt.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// 96 dots per inch, written into every file so nothing depends on the screen.
constexpr int dotsPerMeter = 3780;

// ---------------------------------------------------------------------------
// The panel picture.
//
// The picture is stretched onto a rectangle of 4305 x 8505 twips whose top
// left corner lies 360 twips below the top of the panel.  Behind each of the
// four curve sections it shows one framed block; the rows above the first
// block stay plain, since two rows of buttons stand there.

constexpr int panelWidth = 281;
constexpr int panelHeight = 545;
constexpr int pictureTopTwips = 360;
constexpr int pictureHeightTwips = 8505;

struct Section {
    int top;            // twips inside the panel: the section's heading
    int headingBottom;  // twips inside the panel: the foot of the heading
    int bottom;         // twips inside the panel: the foot of its domain line
};

constexpr Section sections[] = {
    {1580, 1955, 3135},  // powers
    {3399, 3774, 4984},  // rationals
    {5240, 5495, 6805},  // modulus
    {7080, 7335, 8650},  // polynomials
};

constexpr int blockMargin = 4;   // pixels left free at each side
constexpr int blockPadding = 5;  // pixels between a section and its frame
constexpr double blockRadius = 8.0;

const QColor panelColor(192, 192, 255);
const QColor blockTop(214, 214, 255);
const QColor blockBottom(204, 204, 255);
const QColor blockFrame(110, 110, 212);
// A deep blue band behind each heading, on which the light-cyan titles read well.
const QColor headingBand(38, 52, 138);

double pictureRow(int panelTwips) { return double(panelTwips - pictureTopTwips) * panelHeight / pictureHeightTwips; }

QImage drawPanel() {
    QImage image(panelWidth, panelHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(panelColor);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Section& section : sections) {
        const int top = int(std::floor(pictureRow(section.top))) - blockPadding;
        const int bottom = int(std::ceil(pictureRow(section.bottom))) + blockPadding;
        // Pixel rows top..bottom and columns blockMargin..width-blockMargin-1,
        // with the one-pixel frame on the outermost of them.
        const QRectF block(blockMargin + 0.5, top + 0.5, panelWidth - 2 * blockMargin - 1, bottom - top);
        QLinearGradient fill(0, block.top(), 0, block.bottom());
        fill.setColorAt(0, blockTop);
        fill.setColorAt(1, blockBottom);
        painter.setBrush(fill);
        painter.setPen(QPen(blockFrame, 1.0));
        painter.drawRoundedRect(block, blockRadius, blockRadius);

        QPainterPath outline;
        outline.addRoundedRect(block, blockRadius, blockRadius);
        const double bandBottom = std::ceil(pictureRow(section.headingBottom)) + 1;
        QPainterPath band;
        band.addRect(QRectF(block.left(), block.top(), block.width(), bandBottom - block.top()));
        painter.fillPath(outline.intersected(band), headingBand);
    }
    painter.end();
    return image;
}

// ---------------------------------------------------------------------------
// The icon, on a 32-unit grid: a white board with rounded corners and a
// light-blue border, a faint grid, two dark axes, the hyperbola y = 1/x in
// blue and the parabola y = x^2 in red over it; the two meet at (1, 1), on a
// crossing of the grid.  The same table of shapes feeds both the painter and
// the SVG text, so the two cannot drift apart.
//
// At 32 pixels the axes and the grid fall on whole pixel columns and rows.

constexpr double iconGrid = 32.0;
const QRectF board(1, 1, 30, 30);
constexpr double boardRadius = 5.0;
constexpr double borderWidth = 2.0;
const QColor boardFill(255, 255, 255);
const QColor boardBorder(0x86, 0xb4, 0xea);

const QColor gridColor(0xd3, 0xde, 0xec);
const QColor axisColor(0x26, 0x32, 0x38);
const QColor hyperbolaColor(0x1e, 0x5f, 0xd0);
const QColor parabolaColor(0xe0, 0x2b, 0x2b);
constexpr double curveWidth = 2.0;

constexpr double originX = 15.5;
constexpr double originY = 16.5;
constexpr double unit = 5.0;   // one graph unit, in grid units
constexpr double inner = 2.0;  // inner edge of the border
constexpr double outer = 30.0;

// One piece of a path: a straight line (one point), a quadratic curve (two
// points) or a cubic curve (three points), each ending on its last point.
struct Segment {
    std::vector<QPointF> points;
};

struct Stroke {
    QColor color;
    double width;
    bool roundCaps;
    QPointF start;
    std::vector<Segment> segments;
};

// Rounded to the four decimals the SVG text carries, so both draw the same points.
double rounded(double v) { return std::round(v * 1e4) / 1e4; }

QPointF graphPoint(double x, double y) { return {rounded(originX + x * unit), rounded(originY - y * unit)}; }

// The branch of y = 1/x between x = from and x = to, in four cubic pieces
// that match the curve and its slope at their ends (within 0.01 pixel at
// 32 pixels).
Stroke hyperbolaBranch(double from, double to) {
    Stroke stroke{hyperbolaColor, curveWidth, true, graphPoint(from, 1 / from), {}};
    constexpr int pieces = 4;
    const double ratio = std::pow(to / from, 1.0 / pieces);
    double a = from;
    for (int i = 1; i <= pieces; ++i) {
        const double b = i == pieces ? to : a * ratio;
        const double third = (b - a) / 3;
        stroke.segments.push_back({{graphPoint(a + third, 1 / a - third / (a * a)),
                                    graphPoint(b - third, 1 / b + third / (b * b)), graphPoint(b, 1 / b)}});
        a = b;
    }
    return stroke;
}

std::vector<Stroke> iconStrokes() {
    std::vector<Stroke> strokes;
    for (int k : {-2, -1, 1, 2}) {
        const double x = originX + k * unit;
        const double y = originY + k * unit;
        strokes.push_back({gridColor, 1.0, false, {x, inner}, {{{{x, outer}}}}});
        strokes.push_back({gridColor, 1.0, false, {inner, y}, {{{{outer, y}}}}});
    }
    strokes.push_back({axisColor, 1.0, false, {inner, originY}, {{{{outer, originY}}}}});
    strokes.push_back({axisColor, 1.0, false, {originX, inner}, {{{{originX, outer}}}}});

    // Symmetric about y = x, and clear of the border and of the axes.
    constexpr double near = 0.45;
    strokes.push_back(hyperbolaBranch(near, 1 / near));
    strokes.push_back(hyperbolaBranch(-1 / near, -near));

    // y = x^2 on [-a, a] is exactly the quadratic curve through
    // (-a, a^2), (0, -a^2), (a, a^2).
    constexpr double a = 1.5;
    strokes.push_back(
        {parabolaColor, curveWidth, true, graphPoint(-a, a * a), {{{graphPoint(0, -a * a), graphPoint(a, a * a)}}}});
    return strokes;
}

QPainterPath strokePath(const Stroke& stroke) {
    QPainterPath path(stroke.start);
    for (const Segment& segment : stroke.segments) {
        const auto& p = segment.points;
        if (p.size() == 1) path.lineTo(p[0]);
        else if (p.size() == 2) path.quadTo(p[0], p[1]);
        else path.cubicTo(p[0], p[1], p[2]);
    }
    return path;
}

void drawIcon(QPainter& painter, int size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / iconGrid, size / iconGrid);

    QPainterPath boardPath;
    boardPath.addRoundedRect(board, boardRadius, boardRadius);
    painter.fillPath(boardPath, boardFill);

    for (const Stroke& stroke : iconStrokes()) {
        const QPen pen(stroke.color, stroke.width, Qt::SolidLine, stroke.roundCaps ? Qt::RoundCap : Qt::FlatCap,
                       Qt::RoundJoin);
        painter.strokePath(strokePath(stroke), pen);
    }

    painter.strokePath(boardPath, QPen(boardBorder, borderWidth));
    painter.restore();
}

QString num(double v) { return QString::number(v, 'g', 10); }
QString pt(QPointF p) { return num(p.x()) + QLatin1Char(' ') + num(p.y()); }

QString iconSvg() {
    QString svg;
    QTextStream out(&svg);
    const QString boardRect =
        QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"")
            .arg(num(board.x()), num(board.y()), num(board.width()), num(board.height()), num(boardRadius));
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
        << "  <title>Korvesta</title>\n"
        << "  <rect " << boardRect << " fill=\"" << boardFill.name() << "\"/>\n"
        << "  <g fill=\"none\" stroke-linejoin=\"round\">\n";
    for (const Stroke& stroke : iconStrokes()) {
        out << "    <path d=\"M " << pt(stroke.start);
        for (const Segment& segment : stroke.segments) {
            out << (segment.points.size() == 1 ? " L" : segment.points.size() == 2 ? " Q" : " C");
            for (QPointF p : segment.points) out << ' ' << pt(p);
        }
        out << "\" stroke=\"" << stroke.color.name() << "\" stroke-width=\"" << num(stroke.width) << "\"";
        if (stroke.roundCaps) out << " stroke-linecap=\"round\"";
        out << "/>\n";
    }
    out << "  </g>\n"
        << "  <rect " << boardRect << " fill=\"none\" stroke=\"" << boardBorder.name() << "\" stroke-width=\""
        << num(borderWidth) << "\"/>\n"
        << "</svg>\n";
    return svg;
}

QImage renderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawIcon(painter, size);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The icon in 8-bit indexed colour.  Qt quantises and dithers any image with
// an alpha channel, which speckles the border and the grid; the drawing has
// far fewer than 256 colours, so give the conversion the exact table instead.
// Alpha becomes all or nothing, as an indexed picture with one transparent
// entry needs.
QImage toIndexed(const QImage& argb) {
    QImage image = argb.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qAlpha(c) < 128 ? qRgba(0, 0, 0, 0) : qRgba(qRed(c), qGreen(c), qBlue(c), 255);
            if (!table.contains(line[x])) table.append(line[x]);
        }
    }
    if (table.size() > 256) return image.convertToFormat(QImage::Format_Indexed8);
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

// ---------------------------------------------------------------------------
// Writing.

bool failed = false;

void report(const QString& path, bool ok, const QString& error = {}) {
    if (ok) {
        std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    } else {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(QDir::toNativeSeparators(path)), qPrintable(error));
        failed = true;
    }
}

void writeImage(const QString& path, const QImage& image, const char* format, int quality = -1) {
    QImageWriter writer(path, format);
    if (quality >= 0) writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    const bool ok = writer.write(image);
    report(path, ok, writer.errorString());
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    report(path, ok && file.flush(), file.errorString());
}

void writeText(const QString& path, const QString& text) { writeBytes(path, text.toUtf8()); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: korvesta_make_resources <output directory>\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }

    writeImage(out.filePath(QStringLiteral("panel.jpg")), drawPanel(), "jpeg", 92);

    writeText(out.filePath(QStringLiteral("korvesta.svg")), iconSvg());

    writeImage(out.filePath(QStringLiteral("korvesta.png")), toIndexed(renderIcon(32)), "png");

    for (int size : {32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(dir)) {
            report(out.filePath(dir), false, QStringLiteral("cannot create the directory"));
            continue;
        }
        writeImage(out.filePath(dir + QStringLiteral("/korvesta.png")), renderIcon(size), "png");
    }

    return failed ? 1 : 0;
}
