#pragma once

#include <QString>

namespace korvesta {

// Puts the program in a language, "ar", "en" or "fr" (any other code counts
// as "ar"): the program's translation and Qt's own for its dialogs and
// buttons, and the layout direction, right to left for Arabic. Call it before
// the window is built: the window takes its texts when it is built.
void useLanguage(const QString& code);

// The code of the language in use: "ar" until useLanguage chooses another.
[[nodiscard]] QString languageInUse();

// Whether the program speaks Arabic, its source language, whose grammar of numbers the code writes.
[[nodiscard]] bool speaksArabic();

// A name from the tables set into a sentence: in a language other than Arabic
// in a run of its own direction, so that an Arabic name not translated yet
// keeps its words and the sentence's punctuation in their order.
[[nodiscard]] QString nameInSentence(const QString& name);

}  // namespace korvesta
