#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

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

// The direction embeddings that set a run apart inside a text. Embeddings
// rather than isolates: Qt 6.4 lays an isolated run out in the direction of the
// paragraph around it in a message box, while it honours embeddings in every
// text it lays out.
inline constexpr char16_t leftToRightEmbedding = 0x202A, rightToLeftEmbedding = 0x202B, popEmbedding = 0x202C;

// A number, a path, a date or a key kept in one left-to-right run inside Arabic text.
[[nodiscard]] inline QString leftToRight(const QString& text) {
    return QChar(leftToRightEmbedding) + text + QChar(popEmbedding);
}
// A user's text kept in one run in the direction its own first strong letter
// gives it, as it showed where it was typed.
[[nodiscard]] inline QString asWritten(const QString& text) {
    return QChar(text.isRightToLeft() ? rightToLeftEmbedding : leftToRightEmbedding) + text + QChar(popEmbedding);
}

}  // namespace korvesta
