#pragma once

#include <QPointF>
#include <QString>
#include <cstddef>
#include <optional>

#include "engine/challenge.h"
#include "ui/overlays/left_click.h"
#include "ui/overlays/overlay.h"

class QAction;
class QPainter;

namespace korvesta {

// Predicting the vertex: while the switch «توقّع الرأس قبل الرسم» of the drawing
// area's context menu is on, a click on the free area (a click that does not
// move: a drag still moves the picture) marks where the student expects the
// vertex of the curve they are about to draw, or its centre where it has none.
// The next Draw shows the real one beside the mark, joined to it, and says how
// far apart they are, beside them. An overlay; the switch starts off.
class VertexPrediction : public Overlay {
    Q_OBJECT

public:
    explicit VertexPrediction(MainWindow& window);

    [[nodiscard]] bool switchedOn() const;
    void switchOn(bool on);
    // Marks the point of the plane the student expects.
    void predict(QPointF at);
    // The mark, and the real point once a Draw showed it.
    [[nodiscard]] const std::optional<QPointF>& prediction() const { return m_guess.prediction; }
    [[nodiscard]] const std::optional<PredictedPoint>& actual() const { return m_guess.actual; }
    // What the marks say once a Draw showed the real point: where it is and how far.
    [[nodiscard]] const QString& result() const { return m_guess.result; }
    // Paints the marks with painter, whose origin is the free area's top left
    // corner and whose unit a logical pixel.
    void paintOn(QPainter& painter) const;

protected:
    [[nodiscard]] bool shows() const override { return m_guess.prediction.has_value(); }
    void paint(QPainter& painter) override { paintOn(painter); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followScene();
    void paintResult(QPainter& painter, QPointF near) const;

    QAction* m_switch = nullptr;
    LeftClick m_click;
    struct Guess {
        std::optional<QPointF> prediction;
        std::size_t drawsBefore = 0;  // the Draws in the scene when the mark was made
        std::optional<PredictedPoint> actual;
        QString result;  // how far the real point is, once a Draw showed it
    };
    Guess m_guess;
    Guess m_beforeClick;  // what the last click replaced, which a double click puts back
};

}  // namespace korvesta
