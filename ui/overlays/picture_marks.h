#pragma once

#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "platform/host.h"
#include "ui/overlays/overlay.h"

class QPainter;

namespace korvesta {

class MainWindow;

// Marks over the picture, in user coordinates: the key features of the curves
// drawn and the points of a table of values.

// A dashed line: x = at where vertical, else y = slope·x + intercept.
struct MarkLine {
    bool vertical = false;
    double at = 0, slope = 0, intercept = 0;
    QRgb color = 0;
};

// A point, a ring in color with its label beside it; no label for a plain point.
struct MarkPoint {
    QPointF at;
    QString label;
    QRgb color = 0;
};

struct PictureMarks {
    std::vector<MarkLine> lines;
    std::vector<MarkPoint> points;
    [[nodiscard]] bool empty() const { return lines.empty() && points.empty(); }
};

// The features of the curves of records worth marking: their asymptotes, and
// their intercepts with the axes, vertices, centres, extrema and points of
// inflection, each point once, labelled with its coordinates in the digits of locale.
[[nodiscard]] PictureMarks featureMarks(std::span<const DrawRecord> records, const QLocale& locale = QLocale());

// How marks land on a device: toDevice takes a point of the plane to the device,
// area is the part of the device they are painted on, and users the same part
// as a rectangle of the plane (any orientation); pixel is device units per
// screen pixel, so that marks are as large on every device as on the screen.
struct MarkMapping {
    std::function<QPointF(QPointF)> toDevice;
    QRectF area;
    QRectF user;
    double pixel = 1;
};
// Paints marks, clipped to the mapping's area, back the colour that their
// labels stand out from. Each label stands at the first of the four places
// about its point (above and to the right first, else where the area does not
// cut it) that overlaps no label of taken and no label painted before it, else
// at the first; the labels' rectangles, in the device's units.
std::vector<QRectF> paintMarks(QPainter& painter, const PictureMarks& marks, const MarkMapping& mapping, QRgb back,
                               std::span<const QRectF> taken = {});

// The marks as an overlay, their labels clear of the other labels in front of
// the picture; copying, saving and printing paint them over the picture. Each
// kind of marks is set by whoever shows it and kept until it is set again.
class MarksOverlay : public Overlay {
    Q_OBJECT

public:
    enum class Kind { features, table };
    explicit MarksOverlay(MainWindow& window);

    void setMarks(Kind kind, PictureMarks marks);
    // Every mark shown, of either kind.
    [[nodiscard]] PictureMarks marks() const;
    // Paints the marks over an image of the free area such as the window's picture.
    void paintOver(QImage& picture) const;

protected:
    [[nodiscard]] bool shows() const override { return !m_features.empty() || !m_table.empty(); }
    void paint(QPainter& painter) override;

private:
    [[nodiscard]] MarkMapping mapping() const;

    PictureMarks m_features, m_table;
};

}  // namespace korvesta
