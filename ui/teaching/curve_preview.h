#pragma once

#include <QRectF>
#include <QString>
#include <optional>

#include "engine/families.h"
#include "engine/transformation.h"
#include "ui/overlays/overlay.h"

class QAction;
class QPainter;
class QPen;

namespace korvesta {

class MainWindow;

// Paints a family's curve with values over the x from from to to, as far as the
// free area shows them, with pen, two samples to a pixel column, on painter
// whose origin is the free area's top left corner and whose unit a logical
// pixel. A domain of one x shows as a dot.
void paintCurve(QPainter& painter, MainWindow& window, FamilyId family, const BoxValues& values, double from, double to,
                const QPen& pen);

// The curve of the family being edited, following every keystroke: while a box
// of a family has the focus and every box of that family holds a number, the
// family's curve with those values, dashed in the family's colour, and beneath
// it the line that says how it comes from its parent. An overlay, never part of
// the picture, which only a Draw draws into. A switch in the drawing area's
// context menu turns it off and on; it starts on.
class CurvePreview : public Overlay {
    Q_OBJECT

public:
    explicit CurvePreview(MainWindow& window);

    // The family previewed now, if any.
    [[nodiscard]] const FamilySpec* family() const { return m_family; }
    [[nodiscard]] bool switchedOn() const;
    void switchOn(bool on);
    // Paints the curve and its line with painter, whose origin is the free
    // area's top left corner and whose unit a logical pixel.
    void paintOn(QPainter& painter) const;

    // Samples per pixel column of the free area.
    static constexpr int samplesPerPixel = 2;
    static constexpr double penWidth = 2;  // logical pixels

protected:
    [[nodiscard]] bool shows() const override { return m_family != nullptr; }
    void paint(QPainter& painter) override;

private:
    // Takes the focused family and its values afresh, and shows or hides.
    void follow();
    // The line of words under the curve, and the box it is written in.
    [[nodiscard]] QString line() const;
    [[nodiscard]] QRectF lineBox(const QString& line) const;
    void paintLine(QPainter& painter, const QString& line) const;

    QAction* m_switch = nullptr;
    const FamilySpec* m_family = nullptr;
    BoxValues m_values{};
};

}  // namespace korvesta
