// libFuzzer target for the conversion of a box's text: the number scanner and the
// expression evaluator. Built and run by scripts/fuzz.sh with AddressSanitizer and
// UndefinedBehaviorSanitizer.
//
// Properties checked on every input:
//  - the input, taken as text, either is refused or gives a finite double, and is
//    only ever accepted when it is well-formed UTF-8; a refusal names a character
//    of the text exactly for the faults that lie at one;
//  - a text whose display order may differ from its logical order is never
//    accepted: an accepted text holds no embedding, override or isolate, nor the
//    end of one, and direction marks only before its first and after its last
//    visible character, so that it shows its characters in the order they are
//    read; it gives the same double as the text without its marks; and a text
//    with a visible character and one of those controls is refused as
//    directionMark;
//  - a plain number gives the same double, bit for bit, as the number scanner that
//    came before the expressions (kept below as the reference);
//  - an accepted text t gives the same double as "(t)";
//  - the input split in two accepted texts a and b: "(a)/(b)", and "a/b" when both
//    are plain numbers, give the quotient of their doubles, or the division by zero
//    or the overflow at the "/";
//  - the input's first 8 bytes, taken as a double, survive a round trip through
//    its shortest decimal text in every form a user may type it: ASCII digits,
//    Arabic-Indic digits with the Arabic decimal separator, with and without a
//    leading right-to-left mark, Extended Arabic-Indic digits with the minus sign
//    U+2212 and a trailing Arabic letter mark, between white space, and in plain
//    (non-exponent) notation, which can run to hundreds of digits.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// The code points of well-formed UTF-8.
std::u32string codePoints(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

// The marks of writing direction, written out here so that the property does not
// rest on the evaluator's own table: those that change no order (LRM, RLM, ALM),
// and the embeddings, overrides, isolates and their ends, which reorder what
// follows them.
bool keepsOrder(char32_t c) { return c == U'\u200E' || c == U'\u200F' || c == U'\u061C'; }
bool changesOrder(char32_t c) { return (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069'); }
bool isDirectionMark(char32_t c) { return keepsOrder(c) || changesOrder(c); }

bool isSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u205F' || c == U'\u3000' || c == U'\uFEFF';
}

// What the properties need to know of a well-formed text: how many characters the
// user sees (direction marks not counted), and which direction marks it holds.
struct Shape {
    std::size_t visible = 0;
    bool anyVisible = false;  // a character that is neither space nor mark
    bool anyMark = false;
    bool anyControl = false;  // a mark that changes the order
    bool markInside = false;  // between two characters that are neither space nor mark
    std::string withoutMarks;
};

Shape shapeOf(std::string_view utf8, const std::u32string& text) {
    Shape shape;
    bool pendingMark = false;
    std::size_t byte = 0;
    for (const char32_t c : text) {
        const std::size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (isDirectionMark(c)) {
            shape.anyMark = true;
            shape.anyControl = shape.anyControl || changesOrder(c);
            pendingMark = pendingMark || shape.anyVisible;
        } else {
            ++shape.visible;
            shape.withoutMarks += utf8.substr(byte, length);
            if (!isSpace(c)) {
                shape.markInside = shape.markInside || pendingMark;
                shape.anyVisible = true;
            }
        }
        byte += length;
    }
    return shape;
}

// The number scanner as it was before the expressions, the reference for plain
// numbers: direction marks dropped anywhere, surrounding white space skipped,
// [sign] digits [. digits] [(e|E) [sign] digits].
char previousAsciiOf(char32_t c) {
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
    default: return 0;
    }
}

std::optional<double> previousNumber(const std::u32string& text) {
    std::string ascii;
    std::size_t trailingSpace = 0;
    for (const char32_t c : text) {
        if (isDirectionMark(c)) continue;
        if (isSpace(c)) {
            if (!ascii.empty()) ++trailingSpace;
            continue;
        }
        const char a = previousAsciiOf(c);
        if (trailingSpace > 0 || a == 0) return std::nullopt;
        ascii.push_back(a);
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t p = 0;
    const bool negative = p < ascii.size() && ascii[p] == '-';
    if (p < ascii.size() && (ascii[p] == '+' || ascii[p] == '-')) ++p;
    const std::size_t mantissa = p;
    std::size_t digits = 0;
    long long magnitude = 0;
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
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (p < ascii.size() && (ascii[p] == 'e' || ascii[p] == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < ascii.size() && (ascii[p] == '+' || ascii[p] == '-')) negativeExponent = ascii[p++] == '-';
        const std::size_t first = p;
        for (; p < ascii.size() && isDigit(ascii[p]); ++p)
            exponent = std::min(exponent * 10 + (ascii[p] - '0'), 1'000'000'000LL);
        if (p == first) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (p != ascii.size()) return std::nullopt;
    const char* begin = ascii.data() + mantissa;
    if (negative) --begin;
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!seenSignificant || magnitude + exponent <= 0) return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc{} || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool sameBits(double a, double b) {
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

bool liesAtACharacter(korvesta::ConversionFault fault) {
    using enum korvesta::ConversionFault;
    return fault != notANumber && fault != incomplete;
}

// "(a)/(b)", or "a/b" when bare, gives the quotient of a and b, or the fault of the
// quotient at the "/".
void requireQuotient(const std::string& a, double va, const std::string& b, double vb, std::size_t visibleA,
                     bool bare) {
    using enum korvesta::ConversionFault;
    const std::string text = bare ? a + "/" + b : "(" + a + ")/(" + b + ")";
    const std::size_t slash = visibleA + (bare ? 1 : 3);
    const korvesta::Parsed p = korvesta::evaluate(text);
    if (!bare && !p.value && p.fault == tooDeep) return;
    const double q = va / vb;
    if (vb == 0) {
        require(!p.value && p.fault == divisionByZero && p.position == slash);
    } else if (!std::isfinite(q)) {
        require(!p.value && p.fault == overflow && p.position == slash);
    } else {
        require(p.value && sameBits(*p.value, q));
    }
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
    const korvesta::Parsed p = korvesta::evaluate(text);
    require(p.value && sameBits(*p.value, expected));
}

void requireRoundTrip(std::string_view ascii, double d) {
    requireSameDouble(ascii, d);
    requireSameDouble("\t " + std::string(ascii) + "\u00A0", d);
    const std::string arabic = rewrite(ascii, U'\u0660', "\u066B", "-");
    requireSameDouble(arabic, d);
    requireSameDouble("\u200F" + arabic, d);
    requireSameDouble(rewrite(ascii, U'\u06F0', ".", "\u2212") + "\u061C", d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Copy into a buffer of exactly the input's size, so that a read past the end
    // is caught by AddressSanitizer.
    char* text = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
    if (size != 0) std::memcpy(text, data, size);
    const std::string_view view(text, size);
    const korvesta::Parsed parsed = korvesta::evaluate(view);
    std::free(text);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool wellFormed = isWellFormedUtf8(input);
    const std::u32string points = wellFormed ? codePoints(input) : std::u32string();
    const Shape shape = shapeOf(input, points);
    if (parsed.value) {
        require(std::isfinite(*parsed.value));
        require(wellFormed);
        require(!shape.anyControl && !shape.markInside);
        if (shape.anyMark) requireSameDouble(shape.withoutMarks, *parsed.value);
    } else {
        require(parsed.position.has_value() == liesAtACharacter(parsed.fault));
        if (parsed.position) require(*parsed.position >= 1 && *parsed.position <= size);
        // A mark that ends the text lies one past its last character.
        const std::size_t last = shape.visible + (parsed.fault == korvesta::ConversionFault::directionMark ? 1 : 0);
        if (parsed.position && wellFormed) require(*parsed.position <= last);
    }
    if (wellFormed && shape.anyControl && shape.anyVisible)
        require(!parsed.value && parsed.fault == korvesta::ConversionFault::directionMark);

    if (wellFormed && !shape.anyControl && !shape.markInside) {
        if (const std::optional<double> previous = previousNumber(points))
            require(parsed.value && sameBits(*parsed.value, *previous));
    }
    if (parsed.value && !shape.anyMark) {
        const korvesta::Parsed wrapped = korvesta::evaluate("(" + input + ")");
        require(wrapped.value ? sameBits(*wrapped.value, *parsed.value)
                              : wrapped.fault == korvesta::ConversionFault::tooDeep);
    }

    if (size >= 2) {
        const std::size_t cut = 1 + data[0] % (size - 1);
        const std::string a = input.substr(1, cut - 1), b = input.substr(cut);
        const korvesta::Parsed pa = korvesta::evaluate(a), pb = korvesta::evaluate(b);
        if (pa.value && pb.value) {
            const std::u32string pointsA = codePoints(a), pointsB = codePoints(b);
            const Shape shapeA = shapeOf(a, pointsA);
            if (!shapeA.anyMark && !shapeOf(b, pointsB).anyMark) {
                requireQuotient(a, *pa.value, b, *pb.value, shapeA.visible, false);
                if (previousNumber(pointsA) && previousNumber(pointsB))
                    requireQuotient(a, *pa.value, b, *pb.value, shapeA.visible, true);
            }
        }
    }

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
