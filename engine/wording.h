#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvesta {

// How the engine's sentences read in the reader's language. The engine writes
// them from texts marked with KORVESTA_TEXT, in Arabic, with %1, %2, … where it
// puts a value; a wording gives each marked text in the reader's language and
// counts units as that language counts them.
class Wording {
public:
    virtual ~Wording() = default;
    // text, marked under context, in the reader's language, with %1, %2, …
    // replaced by values in their order.
    [[nodiscard]] virtual std::string phrase(const char* context, const char* text,
                                             std::initializer_list<std::string_view> values = {}) const = 0;
    // A distance of so many units; number is the distance as the line writes it.
    [[nodiscard]] virtual std::string units(double distance, std::string_view number) const = 0;
};

// The texts as they are marked, and the units as Arabic counts them: one unit,
// two units, three to ten units, and the singular past ten and for fractions.
[[nodiscard]] const Wording& arabicWording();

// text with %1 to %9 replaced by values in their order, in one pass, so that a
// value holding a % sign stays as it is; a placeholder without a value stays too.
[[nodiscard]] std::string filled(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace korvesta
