// libFuzzer target for the text-to-double conversion. Built and run by
// scripts/fuzz.sh with AddressSanitizer and UndefinedBehaviorSanitizer.
//
// Properties checked on every input:
//  - the input, taken as text, either is refused or gives a finite double, and is
//    only ever accepted when it is well-formed UTF-8;
//  - the input's first 8 bytes, taken as a double, survive a round trip through
//    its shortest decimal text in every form a user may type it: ASCII digits,
//    Arabic-Indic digits with the Arabic decimal separator, Extended Arabic-Indic
//    digits with the minus sign U+2212, behind a right-to-left mark, between
//    white space, and in plain (non-exponent) notation, which can run to
//    hundreds of digits.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/conversion.h"

namespace {

void require(bool ok) {
    if (!ok) __builtin_trap();
}

// Well-formed UTF-8 by the table of well-formed byte sequences in the Unicode
// standard: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isWellFormedUtf8(std::string_view s) {
    struct Lead {
        unsigned char first, last;  // range of the lead byte
        std::size_t length;
        unsigned char low, high;  // range of the second byte
    };
    static constexpr Lead leads[] = {
        {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
        {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
        {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    for (std::size_t i = 0; i < s.size();) {
        const Lead* lead = nullptr;
        for (const Lead& l : leads)
            if (at(i) >= l.first && at(i) <= l.last) lead = &l;
        if (lead == nullptr || s.size() - i < lead->length) return false;
        for (std::size_t k = 1; k < lead->length; ++k) {
            const unsigned char c = at(i + k);
            if (k == 1 ? (c < lead->low || c > lead->high) : (c & 0xC0) != 0x80) return false;
        }
        i += lead->length;
    }
    return true;
}

// Rewrites the ASCII digits, point and minus of a number as other characters.
std::string rewrite(std::string_view ascii, char32_t zero, std::string_view point, std::string_view minus) {
    std::string out;
    for (const char c : ascii) {
        if (c >= '0' && c <= '9') {
            const char32_t d = zero + static_cast<char32_t>(c - '0');  // two-byte code points only
            out.push_back(static_cast<char>(0xC0 | (d >> 6)));
            out.push_back(static_cast<char>(0x80 | (d & 0x3F)));
        } else if (c == '.') {
            out += point;
        } else if (c == '-') {
            out += minus;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void requireSameDouble(std::string_view text, double expected) {
    const korvesta::Parsed p = korvesta::parseNumber(text);
    require(p.value.has_value());
    std::uint64_t got = 0, want = 0;
    std::memcpy(&got, &*p.value, sizeof got);
    std::memcpy(&want, &expected, sizeof want);
    require(got == want);
}

void requireRoundTrip(std::string_view ascii, double d) {
    requireSameDouble(ascii, d);
    requireSameDouble("\t " + std::string(ascii) + "\u00A0", d);
    const std::string arabic = rewrite(ascii, U'\u0660', "\u066B", "-");
    requireSameDouble(arabic, d);
    requireSameDouble("\u200F" + arabic, d);
    requireSameDouble(rewrite(ascii, U'\u06F0', ".", "\u2212"), d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Copy into a buffer of exactly the input's size, so that a read past the end
    // is caught by AddressSanitizer.
    char* text = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
    if (size != 0) std::memcpy(text, data, size);
    const std::string_view view(text, size);
    const korvesta::Parsed parsed = korvesta::parseNumber(view);
    if (parsed.value) {
        require(std::isfinite(*parsed.value));
        require(isWellFormedUtf8(view));
    }
    std::free(text);

    if (size >= sizeof(double)) {
        double d = 0;
        std::memcpy(&d, data, sizeof d);
        if (std::isfinite(d)) {
            char buffer[512];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
            require(r.ec == std::errc{});
            requireRoundTrip(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)), d);
            r = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed);
            require(r.ec == std::errc{});
            requireRoundTrip(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)), d);
        }
    }
    return 0;
}
