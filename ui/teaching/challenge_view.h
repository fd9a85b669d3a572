#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/challenge.h"
#include "ui/overlays/overlay.h"

class QAction;
class QFrame;
class QLabel;
class QPainter;
class QSpinBox;

namespace korvesta {

class MainWindow;

// Match the graph: «تحدٍّ» in the drawing area's context menu draws a curve of a
// family, chosen from a seed the banner over the drawing area shows, as a grey
// band; the student types coefficients in the family's boxes, which the preview
// draws over it. «تحقق» says whether their curve is the same and, where not,
// which of its features already are; «الحل» shows the coefficients; a new seed
// gives a new curve, the same one for the same seed on every machine. The band
// is an overlay; the banner stands at the top of the free area, or at its bottom
// where another label stands at the top. Ending the challenge takes both away.
class ChallengeView : public Overlay {
    Q_OBJECT

public:
    explicit ChallengeView(MainWindow& window);

    // The challenge running, if any.
    [[nodiscard]] const std::optional<Challenge>& challenge() const { return m_challenge; }
    void start(std::uint32_t seed);
    void end();
    // Compares the family's boxes with the curve and shows what it found; the text shown.
    QString check();
    // Shows the coefficients of the curve; the text shown.
    QString reveal();
    // The line of the banner under its title: the last verdict or the solution.
    [[nodiscard]] QString answer() const;
    // Paints the band with painter, whose origin is the free area's top left
    // corner and whose unit a logical pixel.
    void paintOn(QPainter& painter) const;

    static constexpr std::uint32_t largestSeed = 99999;
    static constexpr double bandWidth = 6;  // logical pixels
    static constexpr int bandAlpha = 110;   // of 255

protected:
    [[nodiscard]] bool shows() const override { return m_challenge.has_value(); }
    void paint(QPainter& painter) override { paintOn(painter); }
    // Places the banner over the free area, as high as its lines need.
    void placed() override;

private:
    // The curve to match in words, without its coefficients.
    [[nodiscard]] QString targetInWords() const;
    void buildBanner();
    void say(const QString& text);

    QAction* m_switch = nullptr;
    QAction* m_check = nullptr;
    QAction* m_reveal = nullptr;
    QFrame* m_banner = nullptr;
    QLabel* m_title = nullptr;
    QSpinBox* m_seed = nullptr;
    QLabel* m_answer = nullptr;
    std::optional<Challenge> m_challenge;
};

}  // namespace korvesta
