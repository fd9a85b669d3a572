#include "ui/texts/notation.h"

#include <QLocale>
#include <algorithm>
#include <optional>

#include "ui/texts/text.h"

namespace korvesta {

namespace {

const Notation* chosen = &notations.front();
QString language = QStringLiteral("ar");
// The default locale before a notation first set one, for the designed notation to put back.
std::optional<QLocale> systemDefault;

// The locale whose numbers a notation writes: its digits with the decimal point,
// the one sign that the boxes take.
QLocale numbersOf(const Notation& notation) {
    switch (notation.digits) {
    case Digits::asSystem: return systemDefault.value_or(QLocale());
    case Digits::western: return QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates);
    case Digits::arabicIndic: return QLocale(QLocale::Arabic, QLocale::Egypt);
    }
    return QLocale();
}

bool standsAlone(const QString& text, qsizetype at) {
    const auto letter = [&](qsizetype i) { return i >= 0 && i < text.size() && text[i].isLetterOrNumber(); };
    return !letter(at - 1) && !letter(at + 1);
}

}  // namespace

QString languageForLocale(const QString& localeName) {
    for (std::string_view code : languages)
        if (localeName.startsWith(toQString(code)) &&
            (localeName.size() == 2 || localeName[2] == QLatin1Char('_') || localeName[2] == QLatin1Char('-')))
            return toQString(code);
    return QStringLiteral("ar");
}

const Notation& designedNotation() { return notations.front(); }

const Notation* notationNamed(QStringView key) {
    const auto it = std::ranges::find_if(notations, [&](const Notation& n) { return toQString(n.key) == key; });
    return it == notations.end() ? nullptr : &*it;
}

void useNotation(const Notation& notation, const QString& code) {
    if (!systemDefault) systemDefault = QLocale();
    chosen = &notation;
    language = code;
    QLocale numbers = numbersOf(currentNotation());
    if (language == QLatin1String("en") || language == QLatin1String("fr"))
        numbers = QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(numbers);
}

const Notation& chosenNotation() { return *chosen; }

const Notation& currentNotation() { return language == QLatin1String("ar") ? *chosen : latinNotation; }

QString notationLanguage() { return language; }

QString notated(const QString& designed, const Notation& notation) {
    const bool latin = notation.variable == "x";
    if (notation.function == "د" && notation.variable == "س" && notation.value == "ص") return designed;
    QString text;
    text.reserve(designed.size());
    for (qsizetype i = 0; i < designed.size(); ++i) {
        const QChar c = designed[i];
        if (c == QChar(0x062F) && standsAlone(designed, i)) {
            // The function's name stands before its bracket: "د(س)", "د (س)", "د'(س)".
            qsizetype next = i + 1;
            while (next < designed.size() && (designed[next] == QLatin1Char('\'') || designed[next] == QChar(0x2032)))
                ++next;
            while (next < designed.size() && designed[next] == QLatin1Char(' ')) ++next;
            if (next < designed.size() && designed[next] == QLatin1Char('(')) {
                text += toQString(notation.function);
                text += designed.mid(i + 1, next - i - 1);  // the primes and the space as written
                i = next - 1;
                continue;
            }
        } else if (c == QChar(0x0633) && standsAlone(designed, i)) {
            text += toQString(notation.variable);
            continue;
        } else if (c == QChar(0x0635) && standsAlone(designed, i)) {
            text += toQString(notation.value);
            continue;
        } else if (latin && c == QChar(0x0640) && designed.mid(i, 2) == QStringLiteral("ــ") &&
                   (i + 2 >= designed.size() || designed[i + 2] != QChar(0x0640)) &&
                   (i == 0 || designed[i - 1] != QChar(0x0640))) {
            text += QChar(0x2212);
            ++i;
            continue;
        } else if (latin && c == QLatin1Char('-') && (i == 0 || designed[i - 1] == QLatin1Char(' ')) &&
                   (i + 1 == designed.size() || designed[i + 1] == QLatin1Char(' '))) {
            // A hyphen between words is a minus; one before a number is its sign.
            text += QChar(0x2212);
            continue;
        }
        text += c;
    }
    return text;
}

QString panelCaption(std::string_view designed) {
    // The panel's own captions, the families' headings, the captions the engine gives its buttons.
    const QString source = toQString(designed);
    for (const char* context : {"FormDescription", "Families", "Overlays"})
        if (const QString text = translated(context, designed); text != source) return notated(text);
    return notated(source);
}

MathWriter mathWriter(const QLocale& locale) {
    const Notation& notation = currentNotation();
    const QString language = notationLanguage();
    const MathLanguage spoken = language == QLatin1String("en")   ? MathLanguage::english
                                : language == QLatin1String("fr") ? MathLanguage::french
                                                                  : MathLanguage::arabic;
    const MathProfile profile{.function = notation.function,
                              .variable = notation.variable,
                              .value = notation.value,
                              .reals = notation.variable == "س" ? std::string_view("ح") : std::string_view("ℝ"),
                              .arabicDigits = locale.toString(0) == QChar(0x0660),
                              .rightToLeft = notation.direction == Qt::RightToLeft};
    return MathWriter(profile, spoken);
}

QString plainText(const MathText& text) { return toQString(text.plain); }
QString richText(const MathText& text) { return toQString(text.rich); }
QString spokenText(const MathText& text) { return toQString(text.spoken); }

}  // namespace korvesta
