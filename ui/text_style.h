#pragma once

#include <QFont>
#include <QString>

namespace korvesta {

// The program's face for its own texts and the panel's: "Arial" where the
// system has it, else a metric-compatible Latin face and a matching Arabic one,
// else the Arabic of the face the package may depend on instead. Size in points.
[[nodiscard]] inline QFont programFont(double points, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic"),
                      QStringLiteral("DejaVu Sans")});
    font.setWeight(weight);
    font.setPointSizeF(points);
    return font;
}

// A number, a path, a date or a key kept in one left-to-right run inside Arabic
// text (left-to-right isolate ... pop directional isolate).
[[nodiscard]] inline QString leftToRight(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }

}  // namespace korvesta
