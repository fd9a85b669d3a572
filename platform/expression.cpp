#include "platform/expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/arithmetic.h"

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

bool isSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u205F' || c == U'\u3000' || c == U'\uFEFF';
}

// The characters the grammar knows, each as the one ASCII symbol it stands for; a
// range of digits stands for symbol plus its offset in the range.
struct Symbol {
    char32_t first, last;
    char symbol;
};
constexpr Symbol symbols[] = {
    {U'0', U'9', '0'},           {U'\u0660', U'\u0669', '0'}, {U'\u06F0', U'\u06F9', '0'},  // digits
    {U'.', U'.', '.'},           {U'\u066B', U'\u066B', '.'},                               // points
    {U'+', U'+', '+'},           {U'-', U'-', '-'},           {U'\u2212', U'\u2212', '-'},  // signs
    {U'*', U'*', '*'},           {U'\u00D7', U'\u00D7', '*'},                               // times
    {U'/', U'/', '/'},           {U'\u00F7', U'\u00F7', '/'},                               // divide
    {U'^', U'^', '^'},           {U'(', U'(', '('},           {U')', U')', ')'},
    {U'\u03C0', U'\u03C0', 'p'}, {U'\u0637', U'\u0637', 'p'},                               // π, ط
    {U'\u221A', U'\u221A', 'r'},                                                            // √
    {U'e', U'e', 'e'},           {U'E', U'E', 'E'},                                         // exponent
    {U',', U',', ','},           {U'\u060C', U'\u060C', ','}, {U'\u066C', U'\u066C', ','},  // commas
};
constexpr char elsewhere = '?';  // a character that fits nowhere

constexpr char symbolInTable(char32_t c) {
    for (const Symbol& s : symbols)
        if (c >= s.first && c <= s.last) return static_cast<char>(s.symbol + (c - s.first));
    return elsewhere;
}

// The table again for ASCII, by index, which is most of what boxes hold.
constexpr auto asciiSymbols = [] {
    std::array<char, 128> table{};
    for (char32_t c = 0; c < table.size(); ++c) table[c] = symbolInTable(c);
    return table;
}();

char symbolOf(char32_t c) { return c < asciiSymbols.size() ? asciiSymbols[c] : symbolInTable(c); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The embeddings, overrides and isolates and their ends: each changes the order in
// which the characters after it are shown.
bool changesOrder(char32_t c) { return (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069'); }

// Recursive descent over the symbols of a text, one symbol a character, computing
// as it parses. A refusal ends the parse; a failed step is kept and the parse goes
// on, so that a text which does not parse is refused as such.
class Evaluator {
public:
    explicit Evaluator(std::string_view symbols) : m_s(symbols) {}

    Parsed run() {
        std::optional<double> value = expression();
        if (value && peek() != end) value = unexpected(m_i);
        if (!value) return m_refusal;
        if (m_failedStep) return *m_failedStep;
        return {.value = *value};
    }

private:
    static constexpr char end = '\0';  // no symbol is NUL

    // One more level of nesting for as long as it lives.
    class Deeper {
    public:
        explicit Deeper(int& depth) : m_depth(++depth) {}
        ~Deeper() { --m_depth; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;

    private:
        int& m_depth;
    };

    char peek() {
        while (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
        return m_i < m_s.size() ? m_s[m_i] : end;
    }

    // Takes an optional sign; true for a minus.
    bool minus() {
        const char c = peek();
        if (c != '+' && c != '-') return false;
        ++m_i;
        return c == '-';
    }

    std::optional<double> refuse(ConversionFault fault, std::optional<std::size_t> index) {
        m_refusal = {
            .value = std::nullopt, .fault = fault, .position = index ? std::optional(*index + 1) : std::nullopt};
        return std::nullopt;
    }

    // Refuses the symbol at index i, or the end of the text there.
    std::optional<double> unexpected(std::size_t i) {
        using enum ConversionFault;
        if (i >= m_s.size()) return refuse(incomplete, std::nullopt);
        return refuse(m_s[i] == ',' ? decimalComma : unexpectedCharacter, i);
    }

    // A step's result, kept as the fault of the text when it is the first not finite.
    double step(double result, ConversionFault fault, std::size_t index) {
        if (!std::isfinite(result) && !m_failedStep) [[unlikely]]
            m_failedStep = Parsed{.value = std::nullopt, .fault = fault, .position = index + 1};
        return result;
    }

    std::optional<double> expression() {
        const bool negative = minus();
        const std::optional<double> first = product();
        if (!first) return first;
        double value = negative ? -*first : *first;
        for (char op = peek(); op == '+' || op == '-'; op = peek()) {
            const std::size_t at = m_i++;
            const std::optional<double> term = product();
            if (!term) return term;
            value = step(op == '+' ? value + *term : value - *term, ConversionFault::overflow, at);
        }
        return value;
    }

    std::optional<double> product() {
        using enum ConversionFault;
        const std::optional<double> first = chain();
        if (!first) return first;
        double value = *first;
        for (char op = peek(); op == '*' || op == '/'; op = peek()) {
            const std::size_t at = m_i++;
            const bool negative = minus();
            const std::optional<double> next = chain();
            if (!next) return next;
            const double operand = negative ? -*next : *next;
            value = op == '*' ? step(value * operand, overflow, at)
                              : step(value / operand, operand == 0 ? divisionByZero : overflow, at);
        }
        return value;
    }

    std::optional<double> chain() {
        const std::optional<double> first = factor();
        if (!first) return first;
        double value = *first;
        for (char c = peek(); c == 'p' || c == 'r' || c == '('; c = peek()) {
            const std::size_t at = m_i;
            const std::optional<double> next = factor();
            if (!next) return next;
            value = step(value * *next, ConversionFault::overflow, at);
        }
        return value;
    }

    std::optional<double> factor() {
        if (peek() != 'r') return power();
        const std::size_t at = m_i++;
        if (m_depth == maxNesting) return refuse(ConversionFault::tooDeep, at);
        const Deeper deeper(m_depth);
        const bool negative = minus();
        const std::optional<double> radicand = factor();
        if (!radicand) return radicand;
        return step(std::sqrt(negative ? -*radicand : *radicand), ConversionFault::negativeRoot, at);
    }

    std::optional<double> power() {
        using enum ConversionFault;
        const std::optional<double> base = primary();
        if (!base || peek() != '^') return base;
        const std::size_t at = m_i++;
        if (m_depth == maxNesting) return refuse(tooDeep, at);
        const Deeper deeper(m_depth);
        const bool negative = minus();
        const std::optional<double> exponent = factor();
        if (!exponent) return exponent;
        const double p = realPower(*base, negative ? -*exponent : *exponent);
        return step(p, std::isnan(p) ? noRealPower : *base == 0 ? divisionByZero : overflow, at);
    }

    std::optional<double> primary() {
        const char c = peek();
        if (isDigit(c) || c == '.') return number();
        if (c == 'p') {
            ++m_i;
            return std::numbers::pi;
        }
        if (c != '(') return unexpected(m_i);
        const std::size_t open = m_i++;
        if (m_depth == maxNesting) return refuse(ConversionFault::tooDeep, open);
        const Deeper deeper(m_depth);
        const std::optional<double> inner = expression();
        if (!inner) return inner;
        if (peek() == ')') {
            ++m_i;
            return inner;
        }
        return m_i < m_s.size() ? unexpected(m_i) : refuse(ConversionFault::unclosedParenthesis, open);
    }

    // digits [. digits] [(e|E) [sign] digits], with at least one digit before the
    // exponent; an "e" without digits after it is no part of the number.
    std::optional<double> number() {
        const std::size_t start = m_i;
        std::size_t p = start;
        std::size_t digits = 0;
        long long magnitude = 0;  // decimal exponent of the leading significant digit, roughly
        bool seenPoint = false, seenSignificant = false;
        for (; p < m_s.size(); ++p) {
            const char ch = m_s[p];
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
        if (digits == 0) return unexpected(start);
        long long exponent = 0;
        if (p < m_s.size() && (m_s[p] == 'e' || m_s[p] == 'E')) {
            std::size_t q = p + 1;
            const bool negativeExponent = q < m_s.size() && m_s[q] == '-';
            if (q < m_s.size() && (m_s[q] == '+' || m_s[q] == '-')) ++q;
            if (q < m_s.size() && isDigit(m_s[q])) {
                for (; q < m_s.size() && isDigit(m_s[q]); ++q)
                    exponent = std::min(exponent * 10 + (m_s[q] - '0'), 1'000'000'000LL);
                if (negativeExponent) exponent = -exponent;
                p = q;
            }
        }
        m_i = p;

        double value = 0;
        const char* last = m_s.data() + p;
        const auto [stop, ec] = std::from_chars(m_s.data() + start, last, value);
        if (ec == std::errc::result_out_of_range) {
            if (!seenSignificant || magnitude + exponent <= 0) return 0.0;  // underflow passes
            return refuse(ConversionFault::outOfRange, start);
        }
        if (ec != std::errc{} || stop != last || !std::isfinite(value)) return unexpected(start);
        return value;
    }

    std::string_view m_s;
    std::size_t m_i = 0;  // index of the next symbol
    int m_depth = 0;
    Parsed m_refusal;
    std::optional<Parsed> m_failedStep;
};

}  // namespace

bool isDirectionMark(char32_t c) { return c == U'\u200E' || c == U'\u200F' || c == U'\u061C' || changesOrder(c); }

std::size_t visibleLength(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size();) length += isDirectionMark(nextCodePoint(text, i)) ? 0 : 1;
    return length;
}

Parsed evaluate(std::string_view text) {
    // One symbol a character. Marks that change no order are dropped before the first
    // and after the last visible character; one between them, or a control of order
    // anywhere, refuses a text that has a visible character.
    std::string symbols;
    symbols.reserve(text.size());
    bool seenVisible = false;
    std::optional<std::size_t> markAt;     // index of the character after a mark behind a visible one
    std::optional<std::size_t> refusedAt;  // index of the character after the first mark that refuses
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (isDirectionMark(c)) {
            if (changesOrder(c) && !refusedAt) refusedAt = symbols.size();
            if (seenVisible && !markAt) markAt = symbols.size();
            continue;
        }
        const char symbol = isSpace(c) ? ' ' : symbolOf(c);
        if (symbol != ' ') {
            if (markAt) refusedAt = std::min(refusedAt.value_or(*markAt), *markAt);
            seenVisible = true;
        }
        symbols.push_back(symbol);
    }
    if (!seenVisible) return {};
    if (refusedAt) return {.value = std::nullopt, .fault = ConversionFault::directionMark, .position = *refusedAt + 1};
    return Evaluator(symbols).run();
}

}  // namespace korvesta
