#pragma once

#include <QString>

namespace korvesta {

// Puts the program's texts in the language of code: "ar", "en" or "fr".
void useLanguage(const QString& code);

}  // namespace korvesta
