#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>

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
// A number in the digits of locale with that many decimals, in one left-to-right
// run with its sign on the left: "-2.50", never "2.50-". The direction marks that
// some locales put in their minus sign (Egypt's starts with an Arabic letter mark)
// would put the sign right of the digits even inside the run, so they are left
// out. A number that rounds to zero is written without a sign.
[[nodiscard]] inline QString localNumber(double value, int decimals, QLocale locale = QLocale()) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
    QString text = locale.toString(value, 'f', decimals);
    text.remove(QChar(0x061C)).remove(QChar(0x200E)).remove(QChar(0x200F));
    return leftToRight(text);
}
// A user's text kept in one run in the direction its own first strong letter
// gives it, as it showed where it was typed.
[[nodiscard]] inline QString asWritten(const QString& text) {
    return QChar(text.isRightToLeft() ? rightToLeftEmbedding : leftToRightEmbedding) + text + QChar(popEmbedding);
}

}  // namespace korvesta
