#include "platform/runtime.h"

#include <charconv>
#include <limits>
#include <string>

namespace korvesta {

namespace {

// Indexed by the value of TextBox, so the order here must follow the enum's. Too few names would
// still compile and leave empty ones at the end.
constexpr std::array<std::string_view, textBoxCount> boxNames = {
    "s",  "a",  "bb", "r",  "cc", "A1", "A2", "A3", "d1", "d2", "d3", "d4", "b1", "b2",
    "b3", "b4", "b5", "b6", "N",  "M",  "n1", "m1", "n2", "m2", "n4", "m4", "b",  "c",
};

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
    // A stray continuation byte, or a sequence cut off by the end of the text. This test keeps the
    // reads below in bounds.
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // bytes to follow.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Skips the lead byte alone, so the byte that broke the sequence is decoded afresh:
            // "\xC3" before "5" gives U+FFFD, then '5'.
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
    // Arabic-Indic digits, then the extended set: U+0665 lies 5 past U+0660 and gives '5'.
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
    // No comma is accepted in a number; they are kept so that parseNumber can report decimalComma
    // for them.
    case U',':
    case U'\u060C':
    case U'\u066C': return ',';
    default: return 0;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view textBoxName(TextBox box) { return boxNames[static_cast<std::size_t>(box)]; }

Parsed parseNumber(std::string_view text) {
    // Normalise to ASCII, dropping direction marks and surrounding white space.
    std::string ascii;
    ascii.reserve(text.size());
    std::size_t trailingSpace = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (isDirectionMark(c)) continue;
        if (isSpace(c)) {
            // Counted only after the first kept character, so leading space is free; trailing
            // space becomes an error once another character follows it.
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
            // The mantissa lies between 10^(magnitude-1) and 10^magnitude: "123.4" gives 3, "0.5"
            // gives 0 and "0.001" gives -2.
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
        // The cap keeps a long run of exponent digits from overflowing, while staying far beyond
        // the range of a double.
        for (; p < ascii.size() && isDigit(ascii[p]); ++p)
            exponent = std::min(exponent * 10 + (ascii[p] - '0'), 1'000'000'000LL);
        // "1e" and "1e+" are refused here; from_chars alone would read the 1 and stop before the
        // e.
        if (p == first) return {};
        if (negativeExponent) exponent = -exponent;
    }
    // Something follows a complete number, such as the second point in "1.2.3" or the comma in
    // "1e5,3".
    if (p != ascii.size()) {
        const bool comma = ascii.find(',') != std::string::npos;
        return {.value = std::nullopt, .fault = comma ? ConversionFault::decimalComma : ConversionFault::notANumber};
    }

    // from_chars takes no leading '+'.
    const char* begin = ascii.data() + mantissa;
    // Steps back onto the minus sign, which stands just before the mantissa.
    if (negative) --begin;
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    // from_chars gives the same code for too large and too small, and leaves value untouched. The
    // estimate tells them apart: "1e-400" has 1 - 400 = -399 and becomes zero with its sign kept,
    // "1e400" has 401 and is outOfRange.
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

Color paletteColor(std::int16_t index) {
    static constexpr std::array<Color, 16> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // Tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index > 15)
        throw Error::platform(PlatformFault::paletteIndex, "palette index " + std::to_string(index) + " out of 0..15");
    return palette[static_cast<std::size_t>(index)];
}

std::int16_t add16(std::int16_t a, std::int16_t b) {
    // The operands are widened to int, so the sum itself is exact: 32767 + 1 gives 32768 and fails
    // the test.
    const int sum = a + b;
    if (sum > std::numeric_limits<std::int16_t>::max() || sum < std::numeric_limits<std::int16_t>::min())
        throw Error(ErrorKind::overflow);
    return static_cast<std::int16_t>(sum);
}

std::int16_t sub16(std::int16_t a, std::int16_t b) {
    const int difference = a - b;
    if (difference > std::numeric_limits<std::int16_t>::max() || difference < std::numeric_limits<std::int16_t>::min())
        throw Error(ErrorKind::overflow);
    return static_cast<std::int16_t>(difference);
}

void raiseFloatFault(double result, std::optional<double> x, bool division) {
    // NaN comes first, so 0/0 is an invalid operation even with division set. A finite result
    // throws as well, so call this only once a fault is found.
    const FloatFault fault = std::isnan(result) ? FloatFault::invalidOperation
                             : division         ? FloatFault::divisionByZero
                                                : FloatFault::overflow;
    throw Error::floatingPoint(fault, x);
}

// Sets m_box, which what() dereferences unchecked for this kind.
Error Error::conversion(TextBox box, std::string text, ConversionFault fault) {
    Error e(ErrorKind::conversion);
    e.m_box = box;
    e.m_text = std::move(text);
    e.m_conversionFault = fault;
    return e;
}

Error Error::floatingPoint(FloatFault fault, std::optional<double> x) {
    Error e(ErrorKind::floatingPoint);
    e.m_floatFault = fault;
    e.m_x = x;
    return e;
}

Error Error::noProgress(Counter counter, double at) {
    Error e(ErrorKind::noProgress);
    e.m_counter = counter;
    e.m_x = at;
    return e;
}

Error Error::platform(PlatformFault fault, std::string detail) {
    Error e(ErrorKind::platform);
    e.m_platformFault = fault;
    e.m_text = std::move(detail);
    return e;
}

// Rewrites m_what at each call, so the pointer returned holds only until the next call or the end
// of this Error.
const char* Error::what() const noexcept {
    try {
        switch (m_kind) {
        case ErrorKind::overflow: m_what = "16-bit overflow"; break;
        case ErrorKind::floatingPoint:
            m_what = m_floatFault == FloatFault::invalidOperation ? "invalid floating-point operation"
                     : m_floatFault == FloatFault::divisionByZero ? "floating-point division by zero"
                                                                  : "floating-point overflow";
            if (m_x) {
                // The shortest form of a double that reads back exactly takes at most 24
                // characters, so 32 are enough.
                std::array<char, 32> digits{};
                const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *m_x).ptr;
                m_what += " at x = " + std::string(digits.data(), end);
            }
            break;
        case ErrorKind::conversion:
            m_what = "box " + std::string(textBoxName(*m_box)) + " holds no number: \"" + m_text + "\"";
            break;
        case ErrorKind::platform: m_what = "platform failure: " + m_text; break;
        case ErrorKind::noProgress: m_what = "counter stopped advancing"; break;
        case ErrorKind::cancelled: m_what = "cancelled"; break;
        }
    } catch (...) {
        // Building the message can run out of memory, and an exception leaving a noexcept function
        // would end the program.
        return "error";
    }
    return m_what.c_str();
}

}  // namespace korvesta
