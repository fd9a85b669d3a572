#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <array>

class QPainter;

namespace korvesta {

// A command button in the graphical style: its face is filled with its back
// colour, so that a colour written at run time shows at once. Its caption is
// black or white, whichever contrasts more with the face, and is fitted whole
// inside the bevel; Return and Enter press it as Space does.
class FaceButton : public QPushButton {
    Q_OBJECT

public:
    FaceButton(const QString& caption, QColor face, QWidget* parent);

    void setFace(QColor face);
    [[nodiscard]] QColor face() const { return m_face; }
    // The caption's colour on the current face.
    [[nodiscard]] QColor ink() const;

    // Width of the raised bevel, in pixels; the caption keeps one pixel clear of it.
    static constexpr int bevel = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // What the look of the button depends on besides its state.
    struct Stamp {
        QSize size;
        qreal ratio = 0;
        QColor face;
        QString caption;
        QString font;
        qint64 palette = 0;
        bool operator==(const Stamp&) const = default;
    };
    void paintFace(QPainter& painter) const;

    QColor m_face;
    // The button painted in each state (down, focus, enabled) for the stamp: a
    // press repaints it at once, before the command that the click runs.
    Stamp m_stamp;
    std::array<QImage, 8> m_looks;
};

}  // namespace korvesta
