#pragma once

#include <QColor>
#include <QPushButton>

namespace korvesta {

// A command button in the graphical style: its face is filled with its back
// colour, so that a colour written at run time shows at once.
class FaceButton : public QPushButton {
    Q_OBJECT

public:
    FaceButton(const QString& caption, QColor face, QWidget* parent);

    void setFace(QColor face);
    [[nodiscard]] QColor face() const { return m_face; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_face;
};

}  // namespace korvesta
