#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>

#include "engine/math_text.h"

namespace korvesta {

// The digits the window writes its numbers in: those of the system's locale,
// as the designed window does, Western (0 1 2) or Arabic-Indic (٠ ١ ٢).
enum class Digits { asSystem, western, arabicIndic };

// How a classroom writes its mathematics: the function's and the variables'
// names, the digits, and whether formulas read right to left or left to right
// (their boxes then stand in the formula's left-to-right order).
struct Notation {
    std::string_view key;   // its name in the settings and in lesson files
    std::string_view name;  // as the menu shows it
    std::string_view function, variable, value;
    Digits digits;
    Qt::LayoutDirection direction;
};

// clang-format off
inline constexpr std::array<Notation, 5> notations{{
    {"designed", QT_TRANSLATE_NOOP("Notation", "كما صُمّمت النافذة"), "د", "س", "ص", Digits::asSystem, Qt::RightToLeft},
    {"mashriq", QT_TRANSLATE_NOOP("Notation", "المشرق"), "د", "س", "ص", Digits::arabicIndic, Qt::RightToLeft},
    {"jordan", QT_TRANSLATE_NOOP("Notation", "الأردن وفلسطين"), "ق", "س", "ص", Digits::arabicIndic, Qt::RightToLeft},
    {"gulf", QT_TRANSLATE_NOOP("Notation", "الخليج"), "f", "x", "y", Digits::western, Qt::LeftToRight},
    {"maghreb", QT_TRANSLATE_NOOP("Notation", "المغرب العربي"), "f", "x", "y", Digits::western, Qt::LeftToRight},
}};
// clang-format on
// What English and French write, whichever notation is chosen.
inline constexpr Notation latinNotation{"latin", {}, "f", "x", "y", Digits::western, Qt::LeftToRight};

// The languages of the program's texts, by their codes; Arabic, the first, is the one its texts are written in.
inline constexpr std::array<std::string_view, 3> languages{"ar", "en", "fr"};
// The language a system locale asks for: Arabic for any Arabic locale, English,
// French; Arabic for any other.
[[nodiscard]] QString languageForLocale(const QString& localeName);

[[nodiscard]] const Notation& designedNotation();
// The notation of that key, or nullptr.
[[nodiscard]] const Notation* notationNamed(QStringView key);

// Puts the notation chosen in use with the texts in language: numbers are
// written from then on (QLocale's default) in its digits, with the decimal
// point that the boxes take. Until it is first called the designed notation is
// in use and the default locale is left as it is.
void useNotation(const Notation& chosen, const QString& language = QStringLiteral("ar"));
// The notation chosen, and the one written: the chosen one in Arabic, Latin in
// English and French.
[[nodiscard]] const Notation& chosenNotation();
[[nodiscard]] const Notation& currentNotation();
[[nodiscard]] QString notationLanguage();

// A text written in the designed notation, as the notation in use writes it:
// the function's name "د" where it stands before its bracket, the letters "س"
// and "ص" where they stand alone, and in a Latin notation a minus written as a
// pair of tatweels as a minus sign. Other words are left as they are.
[[nodiscard]] QString notated(const QString& designed, const Notation& notation = currentNotation());

// A caption of the panel in the program's language and the notation in use: the
// panel's own (context "FormDescription"), a family's heading ("Families") or a
// caption the engine gives a button ("Overlays").
[[nodiscard]] QString panelCaption(std::string_view designed);

// The writer of mathematics in the notation in use and the program's language,
// numbers in the digits of locale; and the forms of what it writes as QStrings.
[[nodiscard]] MathWriter mathWriter(const QLocale& locale = QLocale());
[[nodiscard]] QString plainText(const MathText& text);
[[nodiscard]] QString richText(const MathText& text);
[[nodiscard]] QString spokenText(const MathText& text);

}  // namespace korvesta
