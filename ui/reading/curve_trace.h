#pragma once

#include <QLocale>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw_samples.h"
#include "engine/families.h"
#include "platform/surface.h"
#include "ui/overlays/left_click.h"
#include "ui/overlays/overlay.h"

namespace korvesta {

class CoordinateReadout;
// The trace of a drawn curve. A click on or near a curve (a click that does not
// move: a drag still moves the picture) puts a marker on the point of the curve
// nearest to it, and the readout shows that sample's x and y as the Draw
// computed them, with the family's name. While the drawing area has the focus,
// Enter starts a trace of the last curve drawn; the left and right arrows move
// by a pixel column of the view (with Shift ten, with Ctrl a whole unit of x),
// Home and End to the ends of the curve, Up and Down to the next and the
// previous key point (vertex or centre, intercepts, extrema, points of
// inflection, beside a vertical asymptote), Tab and Page Up to the next curve of
// the scene, Shift+Tab and Page Down to the previous one, and Escape ends the
// trace; a click away from every curve ends it
// too, and so does a double click, which goes back to the designed view and takes
// away the trace its first click started. The marker is an overlay; it follows
// the camera, and the trace ends when its curve goes (undo, clear).
class CurveTrace : public Overlay {
    Q_OBJECT

public:
    static constexpr double reach = 5;  // from a click to a curve's dot, in logical pixels
    static constexpr int bigStep = 10;  // pixel columns, with Shift

    CurveTrace(MainWindow& window, CoordinateReadout& readout);

    // Starts a trace at the point of a curve nearest to pixel (the canvas's
    // logical pixels), if one lies within reach; whether one did.
    bool traceAt(QPointF pixel);
    // Moves by samples (left if negative) to the nearest point that way; at the
    // curve's end, or where no point follows, it stays.
    void step(std::int64_t samples);
    // To the next curve of the scene (+1) or the previous one (-1), round the
    // scene's Draws, at its point nearest to the x traced.
    void nextCurve(int direction);
    // Starts a trace of the last curve drawn at its point nearest to the centre
    // of the view; whether there was one.
    bool traceLast();
    // By so many pixel columns of the view, or so many units of x (left if negative).
    void stepColumns(int columns);
    void stepUnits(int units);
    // To the curve's first or last point.
    void toEnd(bool last);
    // To the next key point of the curve on the right (+1) or on the left (-1).
    void nextKeyPoint(int direction);
    // The name of the key point traced, if the trace stands on one.
    [[nodiscard]] const QString& keyPoint() const { return m_keyPoint; }
    void end();

    [[nodiscard]] bool tracing() const { return m_samples.has_value(); }
    // What is traced: the curve's place among the scene's Draws, the sample, its x and y.
    [[nodiscard]] std::size_t curve() const { return m_curve; }
    [[nodiscard]] std::uint64_t sample() const { return m_sample; }
    [[nodiscard]] double x() const { return m_samples ? m_samples->x(m_sample) : 0; }
    [[nodiscard]] double y() const { return m_y; }
    // The centre of the marker, in the canvas's logical pixels: the centre of the sample's dot.
    [[nodiscard]] QPointF markerAt() const;

    // What the readout says of a sample: «الدالة الكسرية: س = 0.5   ص = 2».
    [[nodiscard]] static QString textFor(const FamilySpec& family, double x, double y,
                                         const QLocale& locale = QLocale());
    // What a voice says of a sample, with the family's name where the trace comes to its curve.
    [[nodiscard]] static QString spokenFor(const FamilySpec& family, double x, double y, bool named);

signals:
    // The trace started or went to another sample.
    void moved();

protected:
    [[nodiscard]] bool shows() const override { return tracing(); }
    void paint(QPainter& painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Traces sample of the scene's Draw curve, which has a point there.
    void go(std::size_t curve, DrawSamples samples, std::uint64_t sample);
    // After an operation, an undo or a redo: the trace ends if its curve went.
    void followScene();
    // x (across) or y as the readout writes it: 0 where it is nearer to 0 than the view can tell.
    [[nodiscard]] double shown(double value, bool across) const;

    CoordinateReadout& m_readout;
    std::optional<DrawRecord> m_record;  // the Draw traced
    std::optional<SurfaceView> m_view;   // the view it was drawn in
    std::optional<DrawSamples> m_samples;
    std::size_t m_curve = 0;
    std::uint64_t m_sample = 0;
    double m_y = 0;
    QString m_keyPoint;
    LeftClick m_click;
};

}  // namespace korvesta
