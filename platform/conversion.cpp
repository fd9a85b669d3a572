#include "platform/conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace korvesta {

namespace {

// Decodes one UTF-8 code point at text[i], advancing i; malformed bytes give U+FFFD.
// Overlong forms, surrogates and values past U+10FFFF are malformed: an overlong
// "\xC0\xB5" must not pass for the digit 5.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < shortest[extra] || cp > U'\U0010FFFF' || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return U'\uFFFD';
    }
    i += extra + 1;
    return cp;
}

bool isDirectionMark(char32_t c) {
    return c == U'\u200E' || c == U'\u200F' || c == U'\u061C' || (c >= U'\u202A' && c <= U'\u202E') ||
           (c >= U'\u2066' && c <= U'\u2069');
}

bool isSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u205F' || c == U'\u3000' || c == U'\uFEFF';
}

// The ASCII form of one character of a number, or 0 for a character that has none.
char asciiOf(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<char>(c);
    if (c >= U'\u0660' && c <= U'\u0669') return static_cast<char>('0' + (c - U'\u0660'));
    if (c >= U'\u06F0' && c <= U'\u06F9') return static_cast<char>('0' + (c - U'\u06F0'));
    switch (c) {
    case U'+':
    case U'-':
    case U'.':
    case U'e':
    case U'E': return static_cast<char>(c);
    case U'\u2212': return '-';
    case U'\u066B': return '.';
    case U',':
    case U'\u060C':
    case U'\u066C': return ',';
    default: return 0;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Parsed parseNumber(std::string_view text) {
    // Normalise to ASCII, dropping direction marks and surrounding white space.
    std::string ascii;
    ascii.reserve(text.size());
    std::size_t trailingSpace = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (isDirectionMark(c)) continue;
        if (isSpace(c)) {
            if (!ascii.empty()) ++trailingSpace;
            continue;
        }
        if (trailingSpace > 0) return {};  // white space inside the number
        const char a = asciiOf(c);
        if (a == 0) return {};
        ascii.push_back(a);
    }

    // [sign] digits [. digits] [(e|E) [sign] digits], with at least one mantissa digit.
    std::size_t p = 0;
    const bool negative = p < ascii.size() && ascii[p] == '-';
    if (p < ascii.size() && (ascii[p] == '+' || ascii[p] == '-')) ++p;
    const std::size_t mantissa = p;
    std::size_t digits = 0;
    long long magnitude = 0;  // decimal exponent of the leading significant digit, roughly
    bool seenPoint = false, seenSignificant = false;
    for (; p < ascii.size(); ++p) {
        const char ch = ascii[p];
        if (isDigit(ch)) {
            ++digits;
            if (ch != '0') seenSignificant = true;
            if (!seenPoint && seenSignificant) ++magnitude;
            if (seenPoint && !seenSignificant) --magnitude;
        } else if (ch == '.' && !seenPoint) {
            seenPoint = true;
        } else if (ch == ',') {
            return {.value = std::nullopt, .fault = ConversionFault::decimalComma};
        } else {
            break;
        }
    }
    if (digits == 0) return {};
    long long exponent = 0;
    if (p < ascii.size() && (ascii[p] == 'e' || ascii[p] == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < ascii.size() && (ascii[p] == '+' || ascii[p] == '-')) negativeExponent = ascii[p++] == '-';
        const std::size_t first = p;
        for (; p < ascii.size() && isDigit(ascii[p]); ++p)
            exponent = std::min(exponent * 10 + (ascii[p] - '0'), 1'000'000'000LL);
        if (p == first) return {};
        if (negativeExponent) exponent = -exponent;
    }
    if (p != ascii.size()) {
        const bool comma = ascii.find(',') != std::string::npos;
        return {.value = std::nullopt, .fault = comma ? ConversionFault::decimalComma : ConversionFault::notANumber};
    }

    // from_chars takes no leading '+'.
    const char* begin = ascii.data() + mantissa;
    if (negative) --begin;
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!seenSignificant || magnitude + exponent <= 0) return {.value = negative ? -0.0 : 0.0};
        return {.value = std::nullopt, .fault = ConversionFault::outOfRange};
    }
    if (ec != std::errc{} || end != ascii.data() + ascii.size() || !std::isfinite(value)) return {};
    return {.value = value};
}

double toDouble(TextBox box, std::string_view text) {
    const Parsed parsed = parseNumber(text);
    if (!parsed.value) throw Error::conversion(box, std::string(text), parsed.fault);
    return *parsed.value;
}

}  // namespace korvesta
