#pragma once

#include <QColor>
#include <QPushButton>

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
    QColor m_face;
};

}  // namespace korvesta
