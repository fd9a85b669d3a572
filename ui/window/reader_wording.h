#pragma once

#include "engine/wording.h"

namespace korvesta {

// The engine's sentences in the language the program speaks: each marked text
// through the translations installed, and the units counted as that language
// counts them, by Arabic grammar where the texts are not translated.
[[nodiscard]] const Wording& readerWording();

}  // namespace korvesta
