#pragma once

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "engine/scene.h"
#include "ui/overlays/picture_marks.h"

class QPrinter;

namespace korvesta {

// What a picture is rendered from: the scene, drawn again on any device, and
// how the window shows it. Nothing is taken from the retained image.
struct PictureSource {
    const Scene* scene = nullptr;
    QSize viewSize;                   // the client area that the view maps, in logical pixels
    QRectF shown;                     // the part of the plane shown, in those logical pixels: the free area
    double zoom = 1;                  // screen pixels per logical pixel of the plane: the camera's zoom
    QSizeF unitPixels;                // logical pixels per unit of x and per unit of y in the view in force
    QRgb back = qRgb(255, 255, 255);  // the back colour in force
    std::optional<QRgb> axes;         // the axes' colour while they are marked as drawn: they carry numbers
    PictureMarks marks;               // shown over the picture: key features, points of a table
};

// The picture at scale device pixels per screen pixel, figures and pen widths
// alike; at 1 it is the picture the window shows, pixel for pixel.
[[nodiscard]] QImage renderImage(const PictureSource& source, double scale);
// The picture as an SVG document the size of the shown area, one unit a logical
// pixel at 96 dpi: the grid and the axes are lines, the dots of a Draw paths,
// placed as finely as in an image at four times the screen's resolution.
[[nodiscard]] QByteArray renderSvg(const PictureSource& source);

struct PrintOptions {
    bool whiteBackground = false;  // the back colour printed as white
    bool trueScale = false;        // one unit of x and one of y are 1 cm on the page
};
// The page of a print, at the printer's resolution: the title line, the picture
// under it, as large as the page allows with its aspect kept or at true scale
// (cut about its centre to the page if it is larger), and under the picture the
// legend. False if the printer could not be painted on.
[[nodiscard]] bool paintPage(const PictureSource& source, QPrinter& printer, PrintOptions options,
                             const QString& title);

// The pages of a worksheet: the picture as drawn; the grid of the same view,
// blank, for the students to sketch the curves of its legend on; and that grid
// with the curves, the answer key.
enum class Worksheet { picture, blankGrid, answerKey };
// A page of a worksheet, on white and at true scale, right to left: its title,
// lines for the student's name, class and date, the picture or the grid with its
// axes numbered, and the legend of the curves in their colours.
[[nodiscard]] bool paintWorksheet(const PictureSource& source, QPrinter& printer, Worksheet kind);

// A Draw as the legend writes it: its formula with the values it drew with, in
// the digits of locale, each number left to right: «د(س) = 1 × (1 × س − 0)^2 + 0»,
// and the domain.
[[nodiscard]] QString formulaWithValues(const DrawRecord& record, const QLocale& locale = QLocale());
struct LegendLine {
    QString text;
    QRgb color;  // the Draw's colour
};
// One line for each Draw since the last clear, in order; a Draw repeated with the
// same values and colour once.
[[nodiscard]] std::vector<LegendLine> legendOf(const Scene& scene, const QLocale& locale = QLocale());

}  // namespace korvesta
