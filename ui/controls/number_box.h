#pragma once

#include <QFont>
#include <QLineEdit>

namespace korvesta {

// A coefficient or domain box. While it has the focus it is an ordinary line
// edit, with the focus frame round it. Otherwise it paints its text itself so
// that what it shows is never a different number: the whole text, condensed or
// set smaller down to a legible size where it is too wide, and beyond that its
// beginning (the sign and the leading digits) followed by an ellipsis. Its
// tooltip holds its description and its whole text.
class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    NumberBox(const QString& text, const QString& description, QWidget* parent);

    // The smallest size the text is set in, in points, and the narrowest it is condensed to.
    static constexpr double smallestPointSize = 7.5;
    static constexpr double narrowest = 0.8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Fitted {
        QString text;  // the whole text, or its beginning and an ellipsis
        QFont font;
        double scaleX;  // 1, or below where condensed
    };
    // The room for the text and how the text is set in it when not being edited.
    [[nodiscard]] QRectF room() const;
    [[nodiscard]] Fitted fitted() const;
    void updateToolTip();

    QString m_description;
};

}  // namespace korvesta
