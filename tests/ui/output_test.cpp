// What is saved and printed is drawn again from the scene: images at a multiple of
// the screen's resolution, SVG of lines and paths, PDF pages at the printer's
// resolution with a legend, on white on request and at true scale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/ui/dialog_script.h"
#include "ui/features/picture_actions.h"
#include "ui/output/picture_render.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/window/camera_control.h"
#include "window_fixture.h"

namespace korvesta {
namespace {

const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), yellow = qRgb(255, 255, 0);

// A program's output, or an empty text where it could not run.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool havePoppler() {
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

// The page of a PDF as a grey image at dpi.
QImage pageOf(const QString& pdf, int dpi, const QTemporaryDir& dir, bool gray = false) {
    QStringList arguments{"-r", QString::number(dpi), "-png", "-singlefile"};
    if (gray) arguments << "-gray";
    run("pdftoppm", arguments << pdf << dir.filePath("page"));
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

// The centres of the dark runs of a row or column of pixels, each weighed by its darkness.
std::vector<double> darkCentres(const std::vector<int>& darkness, int threshold) {
    std::vector<double> centres;
    for (std::size_t i = 0; i < darkness.size();) {
        if (darkness[i] < threshold) {
            ++i;
            continue;
        }
        double sum = 0, weighed = 0;
        for (; i < darkness.size() && darkness[i] >= threshold; ++i) {
            sum += darkness[i];
            weighed += darkness[i] * static_cast<double>(i);
        }
        centres.push_back(weighed / sum);
    }
    return centres;
}

// The rows a colour shows in: a curve crosses hundreds, a legend line a few dozen.
int rowsWith(const QImage& page, QRgb color) {
    int rows = 0;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        rows += std::any_of(line, line + page.width(), [&](QRgb p) { return (p & 0xffffff) == (color & 0xffffff); });
    }
    return rows;
}

class OutputTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        actions = window.findChild<PictureActions*>();
        ASSERT_NE(actions, nullptr);
    }
    void clickAll(std::initializer_list<const char*> names) {
        for (const char* name : names) click(name);
    }
    // The grid, the axes and the four curves of the first boxes.
    void drawDefaultPicture() { clickAll({"Command3", "Command4", "Command1", "Command5", "Command2", "Command9"}); }
    [[nodiscard]] std::optional<QString> printToPdf(const QString& path, PrintOptions options) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printer.setOutputFileName(path);
        return PictureActions::printPicture(actions->source(), printer, options);
    }

    PictureActions* actions = nullptr;
    QTemporaryDir dir;
};

// Everything the picture shows but the axis numbers, which the screen does not show.
TEST_F(OutputTest, DrawnAgainAtTheScreensResolutionThePictureIsTheScreensPixelForPixel) {
    const struct {
        const char* name;
        std::vector<const char*> presses;
        std::vector<std::pair<const char*, const char*>> texts;  // typed after the presses
        std::vector<const char*> then;
    } cases[] = {
        {"default", {"Command3", "Command4", "Command1", "Command5", "Command2", "Command9"}, {}, {}},
        {"erased on a new back", {"Command16", "Command1", "Command3", "Command4", "Command3", "Command10"}, {}, {}},
        {"moved centre", {"Command1", "Command3"}, {{"b", "2"}, {"c", "-1"}}, {"Command3", "Command4", "Command2"}},
        {"cleared", {"Command3", "Command1", "Command7", "Command16", "Command16", "Command9"}, {}, {}},
    };
    for (const auto& c : cases) {
        click("Command7");
        for (const char* name : c.presses) click(name);
        for (const auto& [name, text] : c.texts) box(name)->setText(text);
        for (const char* name : c.then) click(name);
        PictureSource source = actions->source();
        source.axes.reset();
        EXPECT_EQ(renderImage(source, 1),
                  window.canvas().picture(window.freeArea()).convertToFormat(QImage::Format_RGB32))
            << c.name;
    }
}

TEST_F(OutputTest, PngAtTwiceAndFourTimesTheResolutionDrawsTheSameFiguresFiner) {
    drawDefaultPicture();
    const auto drawn = [](const QImage& image) {
        double pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) pixels += image.pixel(x, y) != white;
        return pixels;
    };
    double once = 0;
    for (const int scale : {1, 2, 4}) {
        const QString path = dir.filePath(QStringLiteral("plot%1.png").arg(scale));
        ASSERT_EQ(PictureActions::savePicture(actions->source(), path, scale), std::nullopt);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(599, 576) * scale);
        // The vertical axis, x = 0, is column 300 of the free area, 3 screen pixels wide:
        // at every scale 3 times the scale, about the same place.
        const int row = 100 * scale;  // y = 3.26, between grid lines, clear of the curves near the axis
        int left = 300 * scale, right = left;
        while (image.pixel(left - 1, row) == black) --left;
        while (image.pixel(right + 1, row) == black) ++right;
        EXPECT_EQ(right - left + 1, 3 * scale) << scale;
        EXPECT_LE(std::abs((left + right + 1) / 2.0 - 300.5 * scale), scale / 2.0 + 0.5) << scale;
        // Figures of the same size on the plane, scale by scale as many pixels.
        if (scale == 1) once = drawn(image);
        EXPECT_NEAR(drawn(image) / (once * scale * scale), 1.0, 0.1) << scale;
    }
    // An image too large to draw in memory is refused, and says how large it would be.
    const QString huge = dir.filePath("huge.png");
    const std::optional<QString> refused = PictureActions::savePicture(actions->source(), huge, 20);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains("11980")) << refused->toStdString();
    EXPECT_TRUE(refused->contains("اختر دقة أقل")) << refused->toStdString();
    EXPECT_FALSE(QFile::exists(huge));
}

// The quantisation tables that the JPEG library makes for a quality, from the
// standard tables of the JPEG format (luminance and chrominance), sorted.
std::vector<int> tablesFor(int quality) {
    const int luminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                               14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                               18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                               49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::vector<int> table;
    for (const int q : luminance) table.push_back(std::clamp((q * scale + 50) / 100, 1, 255));
    std::sort(table.begin(), table.end());
    return table;
}

// The first quantisation table of a JPEG file (the luminance one), sorted.
std::vector<int> firstTableOf(const QByteArray& jpeg) {
    const qsizetype at = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
    if (at < 0 || at + 5 + 64 > jpeg.size() || (jpeg[at + 4] & 0xF0) != 0) return {};
    std::vector<int> table;
    for (int i = 0; i < 64; ++i) table.push_back(static_cast<unsigned char>(jpeg[at + 5 + i]));
    std::sort(table.begin(), table.end());
    return table;
}

TEST_F(OutputTest, JpegIsSavedAtQuality95) {
    drawDefaultPicture();
    const QString path = dir.filePath("plot.jpg");
    ASSERT_EQ(PictureActions::savePicture(actions->source(), path, 1), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<int> table = firstTableOf(file.readAll());
    EXPECT_EQ(table, tablesFor(95));
    EXPECT_NE(table, tablesFor(85));
}

TEST_F(OutputTest, SvgHoldsLinesAndPathsOnlyAndIsSmall) {
    // Each curve in a colour of its own: blue, green, cyan and red.
    clickAll({"Command11", "Command12", "Command12", "Command13", "Command13", "Command13"});
    clickAll({"Command15", "Command15", "Command15", "Command15"});
    drawDefaultPicture();
    const QString path = dir.filePath("plot.svg");
    ASSERT_EQ(PictureActions::savePicture(actions->source(), path, 1), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_LT(svg.size(), 3 * 1024 * 1024);
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 599 576\""));
    // The grid's lines, the axes and the ticks at their numbers, as the window has them.
    const auto* overlay = window.findChild<const AxisNumbersOverlay*>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(svg.count("<polyline"), 22 + 2 + static_cast<qsizetype>(overlay->layout(false).ticks.size()));
    EXPECT_GE(svg.count("<path"), 4);  // the dots of each Draw in paths
    EXPECT_FALSE(svg.contains("<image"));
    EXPECT_GE(svg.count("<text"), 8 + 8 + 3);  // the axis numbers, 0, «س» and «ص»

    // Drawn by another renderer at four times its size, without the numbers, it is the
    // picture at four times the screen's resolution.
    if (QStandardPaths::findExecutable("rsvg-convert").isEmpty()) GTEST_SKIP() << "rsvg-convert missing";
    PictureSource source = actions->source();
    source.axes.reset();
    QFile bare(dir.filePath("bare.svg"));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    bare.write(renderSvg(source));
    bare.close();
    run("rsvg-convert", {"--zoom", "4", "-o", dir.filePath("bare.png"), bare.fileName()});
    const QImage drawn = QImage(dir.filePath("bare.png")).convertToFormat(QImage::Format_RGB32);
    const QImage finest = renderImage(source, 4);
    ASSERT_EQ(drawn.size(), finest.size());
    int differ = 0;  // by more than the other renderer's rounding of colours
    for (int y = 0; y < finest.height(); ++y)
        for (int x = 0; x < finest.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = finest.pixel(x, y);
            differ += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))}) > 8;
        }
    EXPECT_EQ(differ, 0);
}

// The bounding box of the pixels of one colour, give or take the rasteriser's blending.
QRect boxOf(const QImage& image, QRgb color, int tolerance = 24) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(color)) < tolerance && std::abs(qGreen(p) - qGreen(color)) < tolerance &&
                std::abs(qBlue(p) - qBlue(color)) < tolerance)
                box = box.united(QRect(x, y, 1, 1));
        }
    return box;
}

TEST_F(OutputTest, PrintedPageIsVectorOnA4WithALegendLineForEveryCurveInItsColour) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils missing: the printed page is not looked at";
    clickAll({"Command11", "Command12", "Command12", "Command13", "Command13", "Command13"});
    clickAll({"Command15", "Command15", "Command15", "Command15"});
    drawDefaultPicture();
    click("Command1");  // drawn again with the same values: no second line
    const QString pdf = dir.filePath("plot.pdf");
    ASSERT_EQ(printToPdf(pdf, {}), std::nullopt);
    EXPECT_TRUE(run("pdfinfo", {pdf})
                    .contains(QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")));
    // No picture of pixels in it: every figure is drawn at the printer's resolution.
    EXPECT_EQ(run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size(), 2) << "only the heading";
    const QString words = run("pdftotext", {"-raw", pdf, "-"});
    EXPECT_TRUE(words.contains("-4 -3 -2 -1 1 2 3 4")) << words.toStdString();  // the x axis

    // Under the picture, a line of text in each curve's colour, one under the other,
    // in the order they were drawn.
    const QImage page = pageOf(pdf, 100, dir);
    const QRect picture = boxOf(page, black);  // the grid
    const QRgb colors[] = {qRgb(0, 0, 128), qRgb(0, 128, 0), qRgb(0, 128, 128), qRgb(128, 0, 0)};
    int last = picture.bottom();
    for (const QRgb color : colors) {
        const QRect line = boxOf(page.copy(0, picture.bottom() + 2, page.width(), page.height()), color)
                               .translated(0, picture.bottom() + 2);
        ASSERT_FALSE(line.isEmpty()) << std::hex << color;
        EXPECT_GT(line.top(), last) << std::hex << color;
        EXPECT_LT(line.height(), 30) << std::hex << color;  // one line: the power curve once
        EXPECT_GT(line.width(), picture.width() / 4) << std::hex << color;
        EXPECT_LE(std::abs(line.right() - picture.right()), 3) << std::hex << color;  // from the right
        last = line.bottom();
    }
}

TEST(LegendTest, WritesEachFormulaWithItsValuesAndDomain) {
    using enum TextBox;
    const auto record = [](std::uint8_t family, std::vector<std::pair<TextBox, double>> values, double start,
                           double end) {
        DrawRecord r{.family = family, .start = start, .end = end};
        for (const auto& [box, value] : values) r.values[static_cast<std::size_t>(box)] = value;
        return r;
    };
    const auto plain = [](QString text) {
        for (const char16_t mark : {u'\u2066', u'\u2067', u'\u2068', u'\u2069', u'\u200F'}) text.remove(QChar(mark));
        return text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        DrawRecord record;
        const char* written;
    } cases[] = {
        {record(0, {{s, 1}, {a, 1}, {bb, 0}, {r, 2}, {cc, 0}}, -5, 5), "د(س) = س²    المجال [−5، 5]"},
        {record(1, {{A1, 1}, {A2, -2.5}, {A3, 0.1}}, 0, 1e20), "د(س) = 1/(س + 2.5) + 0.1    المجال [0، 10²⁰]"},
        {record(2, {{d1, 1}, {d2, 1}, {d3, nan}, {d4, 0}}, -5, 5), "د(س) = |س − ؟|    المجال [−5، 5]"},
        {record(3, {{b1, 1}, {b2, 1}, {b3, 1}, {b4, 1}, {b5, 2}, {b6, 0.5}}, 0, 5),
         "د(س) = 1 + س + س² + س¹ᐟ²    المجال [0، 5]"},
    };
    const QLocale western(QLocale::English, QLocale::UnitedStates);
    for (const auto& c : cases) EXPECT_EQ(plain(formulaWithValues(c.record, western)).toStdString(), c.written);
    // The digits are those of the locale, the same as the readout's.
    const QString arabic = formulaWithValues(cases[1].record, QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_TRUE(arabic.contains("٢٫٥")) << arabic.toStdString();
    // Every number in a left-to-right run: "−5" shows its minus sign on the left.
    EXPECT_TRUE(formulaWithValues(cases[0].record, western).contains(QStringLiteral("\u2066−5\u2069")));
}

// Measures the page at 254 dpi, 100 pixels a centimetre: the grid lines of one unit
// are 1 cm apart, ± 0.2 mm, across and down.
TEST_F(OutputTest, TrueScalePrintsOneUnitAsOneCentimetre) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils missing: the printed page is not looked at";
    click("Command16");  // on a yellow back, printed on white
    clickAll({"Command3", "Command4", "Command1"});
    const QString pdf = dir.filePath("plot.pdf");
    ASSERT_EQ(printToPdf(pdf, {.whiteBackground = true, .trueScale = true}), std::nullopt);
    const QImage page = pageOf(pdf, 254, dir, true);
    EXPECT_EQ(page.width(), 2100);  // A4
    EXPECT_NEAR(page.height(), 2970, 1);
    // The lines of the grid and the axes, dark over most of a column or row of the picture.
    const QRect picture = boxOf(page, black, 100);
    std::vector<int> columns(page.width()), rows(page.height());
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x) {
            const int dark = 255 - qGray(page.pixel(x, y));
            columns[x] += dark;
            rows[y] += dark;
        }
    const auto spacings = [](const std::vector<double>& centres) {
        std::vector<double> d;
        for (std::size_t i = 1; i < centres.size(); ++i) d.push_back(centres[i] - centres[i - 1]);
        return d;
    };
    const std::vector<double> across = darkCentres(columns, 255 * picture.height() * 8 / 10);
    const std::vector<double> down = darkCentres(rows, 255 * picture.width() * 8 / 10);
    // x = -5 … 5 and y = 5 … -5; a line on the picture's edge shows half its width.
    ASSERT_EQ(across.size(), 11u);
    ASSERT_EQ(down.size(), 11u);
    for (const double d : spacings(across)) EXPECT_NEAR(d, 100, 2);
    for (const double d : spacings(down)) EXPECT_NEAR(d, 100, 2);
    EXPECT_NEAR(across.back() - across.front(), 1000, 2);
    EXPECT_NEAR(down.back() - down.front(), 1000, 2);
    EXPECT_NEAR(picture.width(), 1003, 3);  // 599 pixels of 15/896 units
    EXPECT_TRUE(boxOf(page, qRgb(255, 255, 0)).isEmpty());
}

// The three pages of a worksheet, on a yellow back with a red power curve drawn in
// a view moved by b = 10: each on A4 at true scale with the grid of that view.
TEST_F(OutputTest, WorksheetPagesShowTheGridOfTheViewAtTrueScaleWithOrWithoutTheCurves) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils missing: the printed page is not looked at";
    const QRgb red = qRgb(128, 0, 0);
    clickAll({"Command11", "Command11", "Command11", "Command11"});  // the power curve in dark red
    click("Command16");                                              // on yellow
    box("b")->setText("10");
    box("bb")->setText("10");  // y = (x - 10)², from x = 5 to 15
    box("N")->setText("5");
    box("M")->setText("15");
    clickAll({"Command4", "Command1"});
    // The pixels of page in color that are not so on other, a page laid out alike.
    const auto inkOf = [](const QImage& page, const QImage& other, QRgb color) {
        int count = 0;
        for (int y = 0; y < std::min(page.height(), other.height()); ++y)
            for (int x = 0; x < page.width(); ++x) count += page.pixel(x, y) == color && other.pixel(x, y) != color;
        return count;
    };
    QImage withoutMarks;
    int marked = 0;
    for (const Worksheet kind : {Worksheet::picture, Worksheet::blankGrid, Worksheet::answerKey}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QString pdf = dir.filePath("sheet.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printer.setOutputFileName(pdf);
        ASSERT_EQ(PictureActions::printWith(printer,
                                            [&](QPrinter& on) { return paintWorksheet(actions->source(), on, kind); }),
                  std::nullopt);
        const QImage page = pageOf(pdf, 254, dir);
        EXPECT_EQ(page.width(), 2100);  // A4
        EXPECT_NEAR(page.height(), 2970, 1);
        EXPECT_TRUE(boxOf(page, yellow).isEmpty()) << "printed on white";
        EXPECT_EQ(rowsWith(page, red) > 300, kind != Worksheet::blankGrid) << "the curve, where it is wanted";
        if (kind == Worksheet::picture) withoutMarks = page;
        if (kind == Worksheet::answerKey) marked = inkOf(page, withoutMarks, red);
        if (kind == Worksheet::picture) continue;
        // The sheet's grid: a light line at every unit, 1 cm apart, x from 5 to 15 (b = 10).
        std::vector<int> columns(page.width());
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) columns[x] += std::abs(qGray(page.pixel(x, y)) - 170) < 10;
        const std::vector<double> across = darkCentres(columns, 300);
        ASSERT_GE(across.size(), 9u);
        for (std::size_t i = 1; i < across.size(); ++i) EXPECT_NEAR(across[i] - across[i - 1], 100, 2);
    }
    // The answer marks the vertex (10، 0) in the curve's colour: a ring and a label more than the picture's page.
    EXPECT_GT(marked, 50);
}

TEST_F(OutputTest, WhiteBackgroundTradesTheBackColourForWhite) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils missing: the printed page is not looked at";
    for (int i = 0; i < 15; ++i) click("Command16");  // black
    for (int i = 0; i < 15; ++i) click("Command11");  // the power curve in white
    clickAll({"Command1", "Command3"});               // and the grid in black, unseen on screen
    ASSERT_EQ(window.canvas().backColor(), black);
    const auto share = [](const QImage& image, const QRect& area, QRgb color) {
        double count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == color;
        return count / (area.width() * area.height());
    };
    const QString pdf = dir.filePath("plot.pdf");
    ASSERT_EQ(printToPdf(pdf, {}), std::nullopt);
    const QImage asShown = pageOf(pdf, 50, dir);
    const QRect picture = boxOf(asShown, black);
    EXPECT_GT(share(asShown, picture, black), 0.9);
    ASSERT_EQ(printToPdf(pdf, {.whiteBackground = true}), std::nullopt);
    const QImage onWhite = pageOf(pdf, 50, dir);
    EXPECT_GT(share(onWhite, picture, white), 0.9);
    // The white curve prints in the back colour, black; the black grid, unseen on the
    // screen, stays unseen.
    EXPECT_GT(share(onWhite, picture, black), 0.002);
    EXPECT_LT(share(onWhite, picture, black), 0.05);
}

// The print dialog offers both options on a page of its own, and a print to a
// file follows them.
TEST_F(OutputTest, PrintDialogOffersTheOptionsAndThePrintFollowsThem) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils missing: the printed page is not looked at";
    click("Command16");
    clickAll({"Command3", "Command1"});
    const QString pdf = dir.filePath("dialog.pdf");
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || seen) return;
        seen = true;
        QWidget* options = dialog->findChild<QWidget*>("printOptions");
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->windowTitle(), "الرسم");
        for (const char* name : {"whiteBackground", "trueScale"}) {
            auto* box = dialog->findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << name;
            EXPECT_FALSE(box->isChecked()) << name;
            box->setChecked(true);
        }
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        auto* file = dialog->findChild<QLineEdit*>("filename");
        if (file) file->setText(pdf);
        dialog->accept();
    });
    poll.start(20);
    actions->print();
    ASSERT_TRUE(seen);
    ASSERT_TRUE(QFile::exists(pdf));
    const QImage page = pageOf(pdf, 254, dir, true);
    EXPECT_TRUE(boxOf(page, qRgb(255, 255, 0)).isEmpty());
    EXPECT_NEAR(boxOf(page, black, 100).width(), 1003, 3);  // at true scale
}

TEST_F(OutputTest, WorksheetDialogOffersItsPagesAndPrintsTheOneChosen) {
    if (!havePoppler()) GTEST_SKIP() << "poppler-utils missing: the printed page is not looked at";
    clickAll({"Command11", "Command11", "Command11", "Command11", "Command1"});  // the parabola in dark red
    const QString pdf = dir.filePath("sheet.pdf");
    test::DialogScript script({[&](QWidget* window) {
        auto* dialog = qobject_cast<QPrintDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        if (auto* file = dialog->findChild<QLineEdit*>("filename")) file->setText(pdf);
        const auto* group = dialog->findChild<QWidget*>("worksheetPages");
        const auto pages = group ? group->findChildren<QRadioButton*>() : QList<QRadioButton*>();
        if (pages.size() == 3) {
            EXPECT_TRUE(pages[1]->isChecked()) << "the blank grid first";
            pages[2]->setChecked(true);  // the answer key
        }
        EXPECT_EQ(pages.size(), 3) << "the picture, the blank grid and the answer key";
        dialog->accept();
    }});
    actions->printWorksheet();
    ASSERT_TRUE(script.done());
    const QImage page = pageOf(pdf, 254, dir);
    EXPECT_EQ(page.width(), 2100);  // A4
    EXPECT_GT(rowsWith(page, qRgb(170, 170, 170)), 1000) << "the sheet's grid";
    EXPECT_GT(rowsWith(page, qRgb(128, 0, 0)), 300) << "and the curve of the answer key";
}

// The numbers go with the axes: an axes press that erases them takes them away.
TEST_F(OutputTest, TheSavedPictureFollowsTheCamera) {
    clickAll({"Command3", "Command4", "Command1", "Command5"});
    for (const double zoom : {2.0, 0.5}) {
        window.camera().reset();
        window.camera().zoomBy(zoom, window.canvas().pixelAt({1, 1}));
        PictureSource source = actions->source();
        source.axes.reset();
        const QImage saved = renderImage(source, 1);
        EXPECT_EQ(saved.size(), window.freeArea().size()) << zoom;
        EXPECT_EQ(saved, window.canvas().picture(window.freeArea()).convertToFormat(QImage::Format_RGB32)) << zoom;
    }
}

TEST_F(OutputTest, AxisNumbersShowWhileTheAxesAreMarkedAsDrawn) {
    const auto numbers = [this] {
        const QByteArray svg = renderSvg(actions->source());
        QStringList texts;
        static const QRegularExpression text(">([^<]*)</text>");
        for (const QRegularExpressionMatch& m : text.globalMatch(QString::fromUtf8(svg))) {
            QString t = m.captured(1);
            t.remove(QChar(0x2066)).remove(QChar(0x2069));
            if (!t.isEmpty()) texts << t;
        }
        return texts;
    };
    clickAll({"Command3", "Command1"});
    EXPECT_EQ(numbers(), QStringList());
    click("Command4");
    QStringList shown = numbers();
    shown.sort();
    QStringList expected(
        {"-4", "-3", "-2", "-1", "1", "2", "3", "4", "س", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "ص", "0"});
    expected.sort();
    EXPECT_EQ(shown, expected);
    click("Command4");
    EXPECT_EQ(numbers(), QStringList());
}

// The type chosen in the save dialog sets the resolution; the extension the format.
TEST_F(OutputTest, SaveDialogOffersEachResolutionAndSvg) {
    drawDefaultPicture();
    const struct {
        const char* filter;
        const char* name;  // typed without an extension: the type gives it
        QSize size;
    } cases[] = {
        {"صورة PNG بضعف دقة الشاشة (*.png)", "twice", QSize(1198, 1152)},
        {"صورة PNG بأربعة أضعاف دقة الشاشة (*.png)", "four", QSize(2396, 2304)},
        {"رسم متجه SVG (*.svg)", "vector", {}},
    };
    for (const auto& c : cases) {
        QStringList offered;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !offered.isEmpty()) return;
            offered = dialog->nameFilters();
            dialog->selectNameFilter(QString::fromUtf8(c.filter));
            emit dialog->filterSelected(QString::fromUtf8(c.filter));
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(dir.filePath(c.name));
            static_cast<QDialog*>(dialog)->accept();
        });
        poll.start(20);
        actions->save();
        EXPECT_EQ(offered.size(), 6) << c.name;
        const QString saved = dir.filePath(c.name) + (QString(c.filter).contains("svg") ? ".svg" : ".png");
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << saved.toStdString();
        if (c.size.isValid()) {
            EXPECT_EQ(QImageReader(&file).size(), c.size) << c.name;
        } else {
            EXPECT_TRUE(file.readAll().contains("viewBox=\"0 0 599 576\"")) << c.name;
        }
    }
}

}  // namespace
}  // namespace korvesta
