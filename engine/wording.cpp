/*
 * Supplies the Arabic wording, which keeps each marked text as it is, fills its placeholders and
 * counts units by Arabic rules.
 */
#include "engine/wording.h"

#include <cmath>

#include "engine/transformation.h"

namespace korvesta {

namespace {

class ArabicWording final : public Wording {
public:
    std::string phrase(const char*, const char* text, std::initializer_list<std::string_view> values) const override {
        return filled(text, values);
    }
    std::string units(double distance, std::string_view number) const override {
        // One and two are told by the noun alone, so number goes unused.
        if (distance == 1) return "وحدة واحدة";
        if (distance == 2) return "وحدتين";
        const bool few = distance == std::trunc(distance) && distance >= 3 && distance <= 10;
        // 3 takes the plural; 11 and 2.5 take the singular.
        return std::string(number) + (few ? " وحدات" : " وحدة");
    }
};

}  // namespace

const Wording& arabicWording() {
    static const ArabicWording wording;
    return wording;
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // With two values, %3 has index 2 and is copied unchanged. The digit test guards the
        // index, which wraps for characters below '1'.
        if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out.append(values.begin()[index]);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace korvesta
