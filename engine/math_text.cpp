#include "engine/math_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace korvesta {

namespace {

using Language = MathLanguage;

constexpr std::string_view minusSign = "\u2212";
// Direction isolates: left to right, right to left, and their end.
constexpr std::string_view ltr = "\u2066", rtl = "\u2067", pop = "\u2069";

// The pieces one after another (GCC 12 warns wrongly of overlap on a literal
// added to a string).
std::string cat(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (const std::string_view piece : pieces) out.append(piece);
    return out;
}

// ---- Numbers as digits ----------------------------------------------------

// How a number is written before its script is chosen: ASCII digits with '.'
// and '/', the power of ten of a very large or small one apart.
struct Digits {
    bool approximate = false;
    bool negative = false;
    std::string mantissa;  // of the magnitude
    int exponent = 0;      // the magnitude is mantissa × 10^exponent
};

bool decimalEnds(std::int64_t q) {
    for (const std::int64_t f : {2, 5})
        while (q % f == 0) q /= f;
    return q == 1;
}

std::string shortest(double v) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    return {buffer.data(), end};
}

// v's digits to so many significant digits, trailing zeros dropped, as
// mantissa and power of ten where the power would be far from the digits.
Digits significant(double v, int digits) {
    Digits d;
    d.negative = v < 0;
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, std::fabs(v));
    std::string text(buffer.data());
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        d.exponent = std::atoi(text.c_str() + e + 1);
        text.resize(e);
    }
    d.mantissa = text;
    return d;
}

// The digits of a number: exact ones whole, as an ending decimal or as a
// fraction; any other approximately, to ten significant digits, or as typed
// (its shortest digits) where it is a value a box held.
Digits digitsOf(const Number& n, bool typed) {
    if (const std::optional<Rational> r = n.exact) {
        const std::int64_t p = std::llabs(r->p);
        Digits d;
        d.negative = r->p < 0;
        if (r->q == 1 && p < 1'000'000'000'000'000) {
            d.mantissa = std::to_string(p);
            return d;
        }
        if (r->q <= 1'000'000 && decimalEnds(r->q)) {
            d.mantissa = shortest(std::fabs(n.value));
            if (d.mantissa.find('e') == std::string::npos) return d;
        } else if (std::to_string(p).size() + std::to_string(r->q).size() <= 12) {
            d.mantissa = std::to_string(p) + "/" + std::to_string(r->q);
            return d;
        }
    }
    if (typed) {
        Digits d;
        d.negative = n.value < 0;
        d.mantissa = shortest(std::fabs(n.value));
        if (d.mantissa.find('e') == std::string::npos) return d;
    }
    Digits d = significant(n.value, 10);
    d.approximate = !typed;
    return d;
}

// An exponent's digits with its sign: a fraction as one where it is exact, as
// the textbooks raise ½ and ⅓.
std::string exponentDigits(const Number& e) {
    if (e.exact && e.exact->q != 1)
        return cat(
            {e.exact->p < 0 ? minusSign : "", std::to_string(std::llabs(e.exact->p)), "/", std::to_string(e.exact->q)});
    const Digits d = digitsOf(e, true);
    return cat({d.negative ? minusSign : "", d.mantissa});
}

// Latin digits in the profile's script.
std::string scripted(std::string_view latin, bool arabic) {
    if (!arabic) return std::string(latin);
    std::string out;
    for (const char c : latin) {
        if (c >= '0' && c <= '9') {
            out += '\xD9';  // U+0660 + digit: D9 A0 to D9 A9
            out += static_cast<char>('\xA0' + (c - '0'));
        } else if (c == '.') {
            out += "\u066B";
        } else {
            out += c;
        }
    }
    return out;
}

// A text raised as an exponent in plain text, in superscript characters.
std::string superscript(std::string_view latin) {
    static constexpr std::array<std::string_view, 10> digits{"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                             "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string out;
    for (std::size_t i = 0; i < latin.size(); ++i) {
        const char c = latin[i];
        if (c >= '0' && c <= '9') out += digits[c - '0'];
        else if (c == '.') out += "\u00B7";
        else if (c == '/') out += "\u141F";
        else if (latin.substr(i, minusSign.size()) == minusSign) out += "\u207B", i += minusSign.size() - 1;
        else out += c;
    }
    return out;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// ---- Numbers in words -----------------------------------------------------

struct Words {
    std::array<std::string_view, 20> ones;
    std::array<std::string_view, 10> tens;
    std::string_view minus, point, approximately, infinity, minusInfinity, plusInfinity, unknown;
    std::string_view plus, less, times, over, equals, x10;
};

constexpr Words arabicWords{{"صفر",       "واحد",     "اثنين",   "ثلاثة",    "أربعة",      "خمسة",     "ستة",
                             "سبعة",      "ثمانية",   "تسعة",    "عشرة",     "أحد عشر",    "اثنا عشر", "ثلاثة عشر",
                             "أربعة عشر", "خمسة عشر", "ستة عشر", "سبعة عشر", "ثمانية عشر", "تسعة عشر"},
                            {"", "", "عشرون", "ثلاثون", "أربعون", "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"},
                            "سالب",
                            "فاصلة",
                            "تقريبًا",
                            "ما لا نهاية",
                            "سالب ما لا نهاية",
                            "ما لا نهاية",
                            "قيمة مجهولة",
                            "زائد",
                            "ناقص",
                            "في",
                            "على",
                            "يساوي",
                            "في عشرة أس"};
constexpr Words englishWords{
    {"zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
     "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"},
    {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
    "minus",
    "point",
    "approximately",
    "infinity",
    "minus infinity",
    "plus infinity",
    "an unknown value",
    "plus",
    "minus",
    "times",
    "over",
    "equals",
    "times ten to the power"};
constexpr Words frenchWords{
    {"zéro", "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
     "dix",  "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"},
    {"", "", "vingt", "trente", "quarante", "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"},
    "moins",
    "virgule",
    "environ",
    "l'infini",
    "moins l'infini",
    "plus l'infini",
    "une valeur inconnue",
    "plus",
    "moins",
    "fois",
    "sur",
    "égale",
    "fois dix puissance"};

const Words& wordsOf(Language language) {
    switch (language) {
    case Language::english: return englishWords;
    case Language::french: return frenchWords;
    case Language::arabic: break;
    }
    return arabicWords;
}

// Below a thousand.
std::string arabicHundreds(int n) {
    static constexpr std::array<std::string_view, 10> hundreds{"",       "مئة",   "مئتان",  "ثلاثمئة", "أربعمئة",
                                                               "خمسمئة", "ستمئة", "سبعمئة", "ثمانمئة", "تسعمئة"};
    std::string out(hundreds[n / 100]);
    const int rest = n % 100;
    if (rest == 0) return out;
    if (!out.empty()) out += " و";
    if (rest < 20) return out + std::string(arabicWords.ones[rest]);
    if (rest % 10 != 0) out += cat({arabicWords.ones[rest % 10], " و"});
    return out + std::string(arabicWords.tens[rest / 10]);
}

std::string arabicWhole(std::uint64_t n) {
    if (n == 0) return std::string(arabicWords.ones[0]);
    struct Scale {
        std::uint64_t size;
        std::string_view one, two, few, many;
    };
    static constexpr std::array<Scale, 4> scales{{{1'000'000'000'000, "تريليون", "تريليونان", "تريليونات", "تريليون"},
                                                  {1'000'000'000, "مليار", "ملياران", "مليارات", "مليار"},
                                                  {1'000'000, "مليون", "مليونان", "ملايين", "مليون"},
                                                  {1'000, "ألف", "ألفان", "آلاف", "ألف"}}};
    std::string out;
    const auto join = [&](const std::string& part) { out += out.empty() ? part : cat({" و", part}); };
    for (const Scale& scale : scales) {
        const std::uint64_t count = n / scale.size;
        n %= scale.size;
        if (count == 0) continue;
        const std::string words = count < 1000 ? arabicHundreds(static_cast<int>(count)) : arabicWhole(count);
        if (count == 1) join(std::string(scale.one));
        else if (count == 2) join(std::string(scale.two));
        else if (count <= 10) join(words + " " + std::string(scale.few));
        else join(words + " " + std::string(scale.many));
    }
    if (n > 0) join(arabicHundreds(static_cast<int>(n)));
    return out;
}

std::string englishWhole(std::uint64_t n) {
    if (n < 20) return std::string(englishWords.ones[n]);
    if (n < 100) return cat({englishWords.tens[n / 10], n % 10 ? "-" : "", n % 10 ? englishWords.ones[n % 10] : ""});
    if (n < 1000)
        return cat({englishWhole(n / 100), " hundred", n % 100 ? " " : "", n % 100 ? englishWhole(n % 100) : ""});
    static constexpr std::array<std::pair<std::uint64_t, std::string_view>, 4> scales{
        {{1'000'000'000'000, "trillion"}, {1'000'000'000, "billion"}, {1'000'000, "million"}, {1'000, "thousand"}}};
    for (const auto& [size, name] : scales)
        if (n >= size)
            return cat(
                {englishWhole(n / size), " ", name, n % size ? " " : "", n % size ? englishWhole(n % size) : ""});
    return {};
}

std::string frenchWhole(std::uint64_t n) {
    if (n < 20) return std::string(frenchWords.ones[n]);
    if (n < 100) {
        const std::uint64_t ten = n / 10, unit = n % 10;
        // 70 to 79 and 90 to 99 count on from 60 and 80 with 10 to 19.
        const std::uint64_t rest = (ten == 7 || ten == 9) ? unit + 10 : unit;
        std::string out(frenchWords.tens[ten]);
        if (rest == 0) return ten == 8 ? out + "s" : out;
        if ((unit == 1) && ten != 8 && ten != 9) return out + " et " + std::string(frenchWords.ones[rest]);
        return out + "-" + std::string(frenchWords.ones[rest]);
    }
    if (n < 1000) {
        const std::uint64_t hundreds = n / 100, rest = n % 100;
        std::string out = hundreds == 1 ? "cent" : frenchWhole(hundreds) + " cent";
        if (rest == 0) return hundreds > 1 ? out + "s" : out;
        return out + " " + frenchWhole(rest);
    }
    if (n < 1'000'000) {
        const std::uint64_t thousands = n / 1000, rest = n % 1000;
        std::string out = thousands == 1 ? "mille" : frenchWhole(thousands) + " mille";
        return rest ? out + " " + frenchWhole(rest) : out;
    }
    static constexpr std::array<std::pair<std::uint64_t, std::string_view>, 3> scales{
        {{1'000'000'000'000, "billion"}, {1'000'000'000, "milliard"}, {1'000'000, "million"}}};
    for (const auto& [size, name] : scales)
        if (n >= size) {
            const std::uint64_t count = n / size, rest = n % size;
            std::string out = frenchWhole(count) + " " + std::string(name) + (count > 1 ? "s" : "");
            return rest ? out + " " + frenchWhole(rest) : out;
        }
    return {};
}

std::string whole(std::uint64_t n, Language language) {
    switch (language) {
    case Language::english: return englishWhole(n);
    case Language::french: return frenchWhole(n);
    case Language::arabic: break;
    }
    return arabicWhole(n);
}

// p/q in words, q > 1, p > 0: the names of fractions where a language has one.
std::string fractionWords(std::int64_t p, std::int64_t q, Language language) {
    const Words& w = wordsOf(language);
    const auto over = [&] {
        return whole(static_cast<std::uint64_t>(p), language) + " " + std::string(w.over) + " " +
               whole(static_cast<std::uint64_t>(q), language);
    };
    if (p >= q) return over();
    switch (language) {
    case Language::arabic: {
        if (q > 10) return over();
        static constexpr std::array<std::string_view, 11> one{"",    "",    "نصف", "ثلث", "ربع", "خمس",
                                                              "سدس", "سبع", "ثمن", "تسع", "عشر"};
        static constexpr std::array<std::string_view, 11> two{"",      "",      "",      "ثلثان", "ربعان", "خمسان",
                                                              "سدسان", "سبعان", "ثمنان", "تسعان", "عشران"};
        static constexpr std::array<std::string_view, 11> many{"",      "",      "",      "",      "أرباع", "أخماس",
                                                               "أسداس", "أسباع", "أثمان", "أتساع", "أعشار"};
        if (p == 1) return std::string(one[q]);
        if (p == 2) return std::string(two[q]);
        return cat({arabicWords.ones[p], " ", many[q]});
    }
    case Language::english: {
        if (q > 12) return over();
        static constexpr std::array<std::string_view, 13> names{"",      "",         "half",    "third",  "quarter",
                                                                "fifth", "sixth",    "seventh", "eighth", "ninth",
                                                                "tenth", "eleventh", "twelfth"};
        std::string name(names[q]);
        if (p > 1) name = q == 2 ? "halves" : name + "s";
        return whole(static_cast<std::uint64_t>(p), language) + " " + name;
    }
    case Language::french: {
        if (q > 12) return over();
        static constexpr std::array<std::string_view, 13> names{
            "",         "",         "demi",     "tiers",   "quart",   "cinquième", "sixième",
            "septième", "huitième", "neuvième", "dixième", "onzième", "douzième"};
        std::string name(names[q]);
        if (p > 1 && q != 3) name += "s";
        return whole(static_cast<std::uint64_t>(p), language) + " " + name;
    }
    }
    return over();
}

// Written digits read aloud: a whole part in words, then each decimal digit.
std::string decimalWords(std::string_view mantissa, Language language) {
    const Words& w = wordsOf(language);
    const std::size_t dot = mantissa.find('.');
    std::uint64_t integer = 0;
    std::from_chars(mantissa.data(), mantissa.data() + std::min(dot, mantissa.size()), integer);
    std::string out = whole(integer, language);
    if (dot == std::string_view::npos) return out;
    out += cat({" ", w.point});
    for (const char c : mantissa.substr(dot + 1)) out += cat({" ", w.ones[c - '0']});
    return out;
}

std::string spokenDigits(const Digits& d, Language language) {
    const Words& w = wordsOf(language);
    std::string out;
    if (d.approximate) out += cat({w.approximately, " "});
    if (d.negative) out += cat({w.minus, " "});
    if (const std::size_t slash = d.mantissa.find('/'); slash != std::string::npos) {
        out += fractionWords(std::atoll(d.mantissa.c_str()), std::atoll(d.mantissa.c_str() + slash + 1), language);
    } else {
        out += decimalWords(d.mantissa, language);
    }
    if (d.exponent != 0) {
        out += cat({" ", w.x10, " "});
        if (d.exponent < 0) out += cat({w.minus, " "});
        out += whole(static_cast<std::uint64_t>(std::abs(d.exponent)), language);
    }
    return out;
}

// ---- Writing --------------------------------------------------------------

enum class Form : std::uint8_t { rich, plain, spoken };

class Writer {
public:
    Writer(const MathProfile& profile, Language language) : m_profile(profile), m_language(language) {}

    // A number's digits in a written form, in a run of their own, or its words.
    [[nodiscard]] std::string digits(const Digits& d, Form form) const {
        if (form == Form::spoken) return spokenDigits(d, m_language);
        std::string text = d.approximate ? "≈" : "";
        if (d.negative) text += minusSign;
        text += scripted(d.mantissa, m_profile.arabicDigits);
        if (d.exponent != 0) {
            if (d.mantissa != "1") text += " × ";
            else text.resize(text.size() - 1);
            text += scripted("10", m_profile.arabicDigits);
            text += raised(cat({d.exponent < 0 ? minusSign : "", std::to_string(std::abs(d.exponent))}), form);
        }
        return cat({ltr, text, pop});
    }

    [[nodiscard]] std::string number(const Number& n, Form form, bool typed = false) const {
        if (std::isnan(n.value))
            return form == Form::spoken ? std::string(words().unknown) : m_language == Language::arabic ? "؟" : "?";
        if (std::isinf(n.value)) return infinity(n.value < 0, form);
        return digits(digitsOf(n, typed), form);
    }

    [[nodiscard]] std::string infinity(bool negative, Form form) const {
        if (form == Form::spoken) return std::string(negative ? words().minusInfinity : words().plusInfinity);
        return cat({ltr, negative ? minusSign : "+", "∞", pop});
    }

    // An exponent in its written form.
    [[nodiscard]] std::string raised(const std::string& latin, Form form) const {
        if (form == Form::plain) return superscript(latin);
        return cat({"<sup>", scripted(latin, m_profile.arabicDigits), "</sup>"});
    }

    [[nodiscard]] std::string expr(const Expr& e, Form form) const {
        return form == Form::spoken ? spoken(e) : written(e, form);
    }

    // The text in a run of the profile's direction.
    [[nodiscard]] std::string run(const std::string& text) const {
        return cat({m_profile.rightToLeft ? rtl : ltr, text, pop});
    }

    // Between the two numbers of a point or an interval: the Arabic comma, or
    // as French sets them apart from its decimal commas.
    [[nodiscard]] std::string_view separator() const {
        if (m_profile.rightToLeft) return "، ";
        return m_language == Language::french ? "\u00A0; " : ", ";
    }

    [[nodiscard]] const Words& words() const { return wordsOf(m_language); }
    [[nodiscard]] Language language() const { return m_language; }
    [[nodiscard]] const MathProfile& profile() const { return m_profile; }

private:
    [[nodiscard]] std::string text(std::string_view t, Form form) const {
        return form == Form::rich ? escaped(t) : std::string(t);
    }

    // A factor or a base in brackets where it is more than one symbol.
    [[nodiscard]] std::string bracketed(const Expr& e, Form form) const {
        const bool simple = e.kind == Expr::Kind::variable || e.kind == Expr::Kind::absolute || e.box ||
                            (e.kind == Expr::Kind::number && e.n.value >= 0 &&
                             digitsOf(e.n, e.typed).mantissa.find('/') == std::string::npos);
        return simple ? written(e, form) : cat({"(", written(e, form), ")"});
    }

    [[nodiscard]] std::string written(const Expr& e, Form form) const {
        using enum Expr::Kind;
        switch (e.kind) {
        case number:
            if (e.box) return cat({"{", textBoxName(*e.box), "}"});
            return this->number(e.n, form, e.typed);
        case variable: return text(m_profile.variable, form);
        case value: return text(m_profile.value, form);
        case call: return text(cat({m_profile.function, "(", m_profile.variable, ")"}), form);
        case sum: {
            std::string out;
            for (std::size_t i = 0; i < e.parts.size(); ++i) {
                const Expr& part = *e.parts[i];
                // A negative number keeps its minus in its own run, at the left of its digits.
                if (i == 0 && e.minus[i] && part.kind == number) {
                    out += this->number(-part.n, form, part.typed);
                    continue;
                }
                if (i == 0) out += e.minus[i] ? std::string(minusSign) : "";
                else out += cat({" ", e.minus[i] ? minusSign : "+", " "});
                out += written(part, form);
            }
            return out;
        }
        case product: {
            const Expr& factor = *e.parts[1];
            const bool juxtaposed = factor.kind != Expr::Kind::number;
            return bracketed(*e.parts[0], form) + (juxtaposed ? "" : " × ") +
                   (factor.kind == sum || factor.kind == quotient ? cat({"(", written(factor, form), ")"})
                                                                  : written(factor, form));
        }
        case power: {
            const Expr& base = *e.parts[0];
            const std::string b = base.kind == variable ? written(base, form) : cat({"(", written(base, form), ")"});
            if (e.parts.size() > 1) return cat({b, "<sup>", written(*e.parts[1], form), "</sup>"});
            return b + raised(exponentDigits(e.n), form);
        }
        case quotient: return bracketed(*e.parts[0], form) + "/" + bracketed(*e.parts[1], form);
        case absolute: return cat({"|", written(*e.parts[0], form), "|"});
        case equation: return written(*e.parts[0], form) + " = " + written(*e.parts[1], form);
        }
        return {};
    }

    // Whether e is read with a pause after it: it holds a sum of its own.
    [[nodiscard]] static bool compound(const Expr& e) {
        if (e.kind == Expr::Kind::sum) return e.parts.size() > 1;
        for (const auto& part : e.parts)
            if (compound(*part)) return true;
        return false;
    }

    [[nodiscard]] std::string spoken(const Expr& e) const {
        using enum Expr::Kind;
        const Words& w = words();
        const bool arabic = m_language == Language::arabic, english = m_language == Language::english;
        switch (e.kind) {
        case number:
            if (e.box) return std::string(textBoxName(*e.box));
            return this->number(e.n, Form::spoken, e.typed);
        case variable: return std::string(m_profile.variable);
        case value: return std::string(m_profile.value);
        case call:
            return arabic ? cat({m_profile.function, " ", m_profile.variable})
                          : cat({m_profile.function, english ? " of " : " de ", m_profile.variable});
        case sum: {
            std::string out;
            for (std::size_t i = 0; i < e.parts.size(); ++i) {
                if (i == 0 && e.minus[i]) out += cat({w.minus, " "});
                if (i > 0) out += cat({compound(*e.parts[i - 1]) ? "، " : " ", e.minus[i] ? w.less : w.plus, " "});
                out += spoken(*e.parts[i]);
            }
            if (!arabic)
                for (std::size_t at; (at = out.find("، ")) != std::string::npos;) out.replace(at, 4, ", ");
            return out;
        }
        case product: {
            const Expr& factor = *e.parts[1];
            const bool ofX = factor.kind == variable || (factor.kind == power && factor.parts[0]->kind == variable);
            return spoken(*e.parts[0]) + (ofX ? " " : cat({" ", w.times, " "})) + spoken(factor);
        }
        case power: {
            const Expr& base = *e.parts[0];
            const bool simple = base.kind == variable;
            const std::string b = spoken(base);
            const double r = e.parts.size() > 1 ? 0 : e.n.value;
            const std::string exponent =
                e.parts.size() > 1 ? spoken(*e.parts[1]) : this->number(e.n, Form::spoken, true);
            const std::string_view pause = simple ? " " : (arabic ? "، " : ", ");
            switch (m_language) {
            case Language::arabic:
                if (r == 2) return cat({"مربع ", b});
                if (r == 3) return cat({"مكعب ", b});
                return cat({b, pause, "أس ", exponent});
            case Language::english:
                if (r == 2) return simple ? cat({b, " squared"}) : cat({"the square of ", b});
                if (r == 3) return simple ? cat({b, " cubed"}) : cat({"the cube of ", b});
                return cat({b, pause, "to the power ", exponent});
            case Language::french:
                if (r == 2) return simple ? cat({b, " au carré"}) : cat({"le carré de ", b});
                if (r == 3) return simple ? cat({b, " au cube"}) : cat({"le cube de ", b});
                return cat({b, pause, "puissance ", exponent});
            }
            return b;
        }
        case quotient: return cat({spoken(*e.parts[0]), " ", w.over, " ", spoken(*e.parts[1])});
        case absolute: {
            const std::string_view of = arabic    ? "القيمة المطلقة لـ "
                                        : english ? "the absolute value of "
                                                  : "la valeur absolue de ";
            return cat({of, spoken(*e.parts[0])});
        }
        case equation: return cat({spoken(*e.parts[0]), " ", w.equals, " ", spoken(*e.parts[1])});
        }
        return {};
    }

    MathProfile m_profile;
    Language m_language;
};

MathText allForms(const auto& write) { return {write(Form::rich), write(Form::plain), write(Form::spoken)}; }

using ExprPtr = std::shared_ptr<const Expr>;
ExprPtr shared(Expr e) { return std::make_shared<const Expr>(std::move(e)); }

// A value as a box held it: its shortest digits where it is not a small fraction.
Expr typedNumber(double v) {
    Expr e = Expr::number(Number::of(v));
    e.typed = true;
    return e;
}

// A coefficient of a family: its value, or its box where the formula is
// written with its boxes (a box is never folded).
struct Coefficient {
    double value;
    std::optional<TextBox> box;
};

Expr placeholder(TextBox box) {
    Expr e;
    e.kind = Expr::Kind::number;
    e.box = box;
    return e;
}

// coefficient × factor as a term of a sum: none where the coefficient is 0, the
// factor alone where it is 1, subtracted where it is negative; the coefficient
// alone where there is no factor.
std::optional<Expr::Term> term(const Coefficient& c, const Expr* factor) {
    if (c.box)
        return Expr::Term{false, shared(factor ? Expr::product(placeholder(*c.box), *factor) : placeholder(*c.box))};
    const double coefficient = c.value;
    if (coefficient == 0) return std::nullopt;
    const bool negative = coefficient < 0;
    const double size = std::fabs(coefficient);
    if (!factor) return Expr::Term{negative, shared(typedNumber(size))};
    if (size == 1) return Expr::Term{negative, shared(*factor)};
    return Expr::Term{negative, shared(Expr::product(typedNumber(std::isnan(size) ? coefficient : size), *factor))};
}

// The terms in their order; 0 where none is left, the one term alone where it is added.
Expr sumOf(std::initializer_list<std::optional<Expr::Term>> terms) {
    std::vector<Expr::Term> kept;
    for (const auto& t : terms)
        if (t) kept.push_back(*t);
    if (kept.empty()) return typedNumber(0);
    if (kept.size() == 1 && !kept.front().minus) return *kept.front().expr;
    return Expr::sum(std::move(kept));
}

// a·x − b; a b not known is subtracted, as the formula writes it.
Expr linear(const Coefficient& a, const Coefficient& b) {
    const Expr x = Expr::variable();
    const std::optional<Expr::Term> subtracted = b.box                 ? Expr::Term{true, shared(placeholder(*b.box))}
                                                 : std::isnan(b.value) ? Expr::Term{true, shared(typedNumber(b.value))}
                                                                       : term({-b.value, {}}, nullptr);
    return sumOf({term(a, &x), subtracted});
}

// base^r, base itself for r = 1.
Expr raisedTo(const Expr& base, const Coefficient& r) {
    if (r.box) {
        Expr e = Expr::power(base, Number());
        e.parts.push_back(shared(placeholder(*r.box)));
        return e;
    }
    if (r.value == 1) return base;
    return Expr::power(base, Number::of(r.value));
}

// The family's formula, each coefficient as k gives it.
Expr familyShape(FamilyId family, const std::function<Coefficient(TextBox)>& k) {
    using enum TextBox;
    const Expr x = Expr::variable();
    const Coefficient one{1, {}};
    switch (family) {
    case FamilyId::power: {
        const Expr body = raisedTo(linear(k(a), k(bb)), k(r));
        return sumOf({term(k(s), &body), term(k(cc), nullptr)});
    }
    case FamilyId::rational: {
        // The numerator stands over the denominator rather than before it.
        const Coefficient numerator = k(A1);
        std::optional<Expr::Term> q;
        if (numerator.box) {
            q = Expr::Term{false, shared(Expr::quotient(placeholder(*numerator.box), linear(one, k(A2))))};
        } else if (numerator.value != 0) {
            const double size = std::fabs(numerator.value);
            q = Expr::Term{
                numerator.value < 0,
                shared(Expr::quotient(typedNumber(std::isnan(size) ? numerator.value : size), linear(one, k(A2))))};
        }
        return sumOf({q, term(k(A3), nullptr)});
    }
    case FamilyId::modulus: {
        const Expr body = Expr::absolute(linear(k(d2), k(d3)));
        return sumOf({term(k(d1), &body), term(k(d4), nullptr)});
    }
    case FamilyId::polynomial: {
        const Expr first = raisedTo(x, k(b5)), second = raisedTo(x, k(b6));
        const auto powerTerm = [&](TextBox c, TextBox e, const Expr& power) {
            const Coefficient exponent = k(e);
            return !exponent.box && exponent.value == 0 ? term(k(c), nullptr) : term(k(c), &power);
        };
        return sumOf({term(k(b1), nullptr), term(k(b2), &x), powerTerm(b3, b5, first), powerTerm(b4, b6, second)});
    }
    }
    return typedNumber(0);
}

// c·xᵉ + … in their order, with the signs of the coefficients taken out.
Expr sumOfPowers(std::span<const PowerTerm> terms);

}  // namespace

// ---- Expr -----------------------------------------------------------------

Expr Expr::number(const Number& n) {
    Expr e;
    e.kind = Kind::number;
    e.n = n;
    return e;
}
Expr Expr::variable() {
    Expr e;
    e.kind = Kind::variable;
    return e;
}
Expr Expr::value() {
    Expr e;
    e.kind = Kind::value;
    return e;
}
Expr Expr::call() {
    Expr e;
    e.kind = Kind::call;
    return e;
}
Expr Expr::sum(std::vector<Term> terms) {
    Expr e;
    e.kind = Kind::sum;
    for (Term& t : terms) {
        e.parts.push_back(std::move(t.expr));
        e.minus.push_back(t.minus);
    }
    return e;
}
Expr Expr::product(Expr coefficient, Expr factor) {
    Expr e;
    e.kind = Kind::product;
    e.parts = {shared(std::move(coefficient)), shared(std::move(factor))};
    return e;
}
Expr Expr::power(Expr base, const Number& exponent) {
    Expr e;
    e.kind = Kind::power;
    e.n = exponent;
    e.parts = {shared(std::move(base))};
    return e;
}
Expr Expr::quotient(Expr numerator, Expr denominator) {
    Expr e;
    e.kind = Kind::quotient;
    e.parts = {shared(std::move(numerator)), shared(std::move(denominator))};
    return e;
}
Expr Expr::absolute(Expr inside) {
    Expr e;
    e.kind = Kind::absolute;
    e.parts = {shared(std::move(inside))};
    return e;
}
Expr Expr::equation(Expr left, Expr right) {
    Expr e;
    e.kind = Kind::equation;
    e.parts = {shared(std::move(left)), shared(std::move(right))};
    return e;
}

Expr familyExpr(FamilyId family, std::span<const double, textBoxCount> values) {
    return familyShape(family, [&](TextBox box) { return Coefficient{values[static_cast<std::size_t>(box)], {}}; });
}

Expr familyTemplate(FamilyId family) {
    return familyShape(family, [](TextBox box) { return Coefficient{0, box}; });
}

namespace {

Expr sumOfPowers(std::span<const PowerTerm> terms) {
    std::vector<Expr::Term> kept;
    for (const PowerTerm& t : terms) {
        if (t.c.isZero()) continue;
        const bool negative = t.c.value < 0;
        const Number size = negative ? -t.c : t.c;
        const bool one = size.exact && *size.exact == Rational{1, 1};
        Expr factor = t.e.isZero()                                ? Expr::number(size)
                      : t.e.exact && *t.e.exact == Rational{1, 1} ? Expr::variable()
                                                                  : Expr::power(Expr::variable(), t.e);
        if (!t.e.isZero() && !one) factor = Expr::product(Expr::number(size), std::move(factor));
        kept.push_back({negative, shared(std::move(factor))});
    }
    if (kept.empty()) return Expr::number(Number(0));
    if (kept.size() == 1 && !kept.front().minus) return *kept.front().expr;
    return Expr::sum(std::move(kept));
}

}  // namespace

std::string superscriptOf(const Number& exponent) { return superscript(exponentDigits(exponent)); }

// ---- MathWriter -----------------------------------------------------------

MathText MathWriter::number(const Number& n) const {
    const Writer w(m_profile, m_language);
    return allForms([&](Form f) { return w.number(n, f); });
}

MathText MathWriter::decimal(double v, int digits) const {
    const Writer w(m_profile, m_language);
    return allForms([&](Form f) {
        if (std::isinf(v)) return w.infinity(v < 0, f);
        const Digits d = significant(v == 0 ? 0 : v, digits);
        return w.digits(d, f);
    });
}

MathText MathWriter::bound(const Bound& b) const {
    const Writer w(m_profile, m_language);
    return allForms([&](Form f) {
        return b.finite() ? w.number(b.value, f) : w.infinity(b.kind == Bound::Kind::minusInfinity, f);
    });
}

namespace {

// A point whose coordinates number writes in each form.
MathText pointOf(const Writer& w, const auto& number) {
    return allForms([&](Form f) {
        const std::string x = number(0, f), y = number(1, f);
        if (f != Form::spoken) return w.run(cat({"(", x, w.separator(), y, ")"}));
        const MathProfile& profile = w.profile();
        switch (w.language()) {
        case Language::arabic: return cat({profile.variable, " تساوي ", x, " و", profile.value, " تساوي ", y});
        case Language::english: return cat({profile.variable, " equals ", x, " and ", profile.value, " equals ", y});
        case Language::french: break;
        }
        return cat({profile.variable, " égale ", x, " et ", profile.value, " égale ", y});
    });
}

}  // namespace

MathText MathWriter::point(const Point& p) const {
    const Writer w(m_profile, m_language);
    return pointOf(w, [&](int which, Form f) { return w.number(which == 0 ? p.x : p.y, f); });
}

MathText MathWriter::point(double x, double y, int digits) const {
    const Writer w(m_profile, m_language);
    return pointOf(w, [&](int which, Form f) {
        const double v = which == 0 ? x : y;
        return std::isinf(v) ? w.infinity(v < 0, f) : w.digits(significant(v == 0 ? 0 : v, digits), f);
    });
}

MathText MathWriter::interval(const Interval& i) const {
    const Writer w(m_profile, m_language);
    const auto end = [&](const Bound& b) {
        return b.finite() ? w.number(b.value, Form::spoken)
                          : w.infinity(b.kind == Bound::Kind::minusInfinity, Form::spoken);
    };
    const auto included = [&](const Bound& b, bool closed) -> std::string {
        if (!b.finite()) return {};
        switch (m_language) {
        case Language::arabic: return closed ? " مشمولًا" : " غير مشمول";
        case Language::english: return closed ? " included" : " excluded";
        case Language::french: return closed ? " inclus" : " exclu";
        }
        return {};
    };
    return allForms([&](Form f) {
        if (f != Form::spoken) {
            const std::string from =
                i.from.finite() ? w.number(i.from.value, f) : w.infinity(i.from.kind == Bound::Kind::minusInfinity, f);
            const std::string to =
                i.to.finite() ? w.number(i.to.value, f) : w.infinity(i.to.kind == Bound::Kind::minusInfinity, f);
            return w.run(cat({i.fromClosed ? "[" : "]", from, w.separator(), to, i.toClosed ? "]" : "["}));
        }
        const std::string_view from = m_language == Language::arabic    ? "الفترة من "
                                      : m_language == Language::english ? "the interval from "
                                                                        : "l'intervalle de ";
        const std::string_view to = m_language == Language::arabic    ? " إلى "
                                    : m_language == Language::english ? " to "
                                                                      : " à ";
        return cat({from, end(i.from), included(i.from, i.fromClosed), to, end(i.to), included(i.to, i.toClosed)});
    });
}

MathText MathWriter::set(std::span<const Interval> set) const {
    using enum Bound::Kind;
    const Writer w(m_profile, m_language);
    const bool arabic = m_language == Language::arabic, english = m_language == Language::english;
    const std::string_view allReals = arabic ? "كل الأعداد الحقيقية" : english ? "all real numbers" : "tous les réels";
    return allForms([&](Form f) -> std::string {
        const bool spoken = f == Form::spoken;
        if (set.empty())
            return spoken ? (arabic ? "المجموعة الخالية" : english ? "the empty set" : "l'ensemble vide") : "∅";
        const Interval& first = set.front();
        const Interval& last = set.back();
        if (set.size() == 1 && first.from.kind == minusInfinity && first.to.kind == plusInfinity)
            return spoken ? std::string(allReals) : std::string(m_profile.reals);
        if (set.size() == 1 && first.from.finite() && first.to.finite() &&
            first.from.value.value == first.to.value.value) {
            const std::string n = w.number(first.from.value, f);
            if (!spoken) return cat({"{", n, "}"});
            return arabic ? cat({"العدد ", n, " وحده"}) : cat({english ? "only " : "seulement ", n});
        }
        if (set.size() == 2 && first.from.kind == minusInfinity && last.to.kind == plusInfinity && first.to.finite() &&
            last.from.finite() && first.to.value.value == last.from.value.value && !first.toClosed &&
            !last.fromClosed) {
            const std::string n = w.number(first.to.value, f);
            if (!spoken) return w.run(cat({m_profile.reals, " ", minusSign, " {", n, "}"}));
            return cat({allReals, arabic ? " عدا " : english ? " except " : " sauf ", n});
        }
        std::string out;
        for (const Interval& i : set) {
            if (!out.empty()) out += spoken ? (arabic ? "، أو " : english ? ", or " : ", ou ") : " ∪ ";
            const MathText t = interval(i);
            out += f == Form::rich ? t.rich : f == Form::plain ? t.plain : t.spoken;
        }
        return out;
    });
}

MathText MathWriter::sum(std::span<const PowerTerm> terms) const { return expr(sumOfPowers(terms)); }

MathText MathWriter::line(const Line& line) const {
    if (line.vertical) return expr(Expr::equation(Expr::variable(), Expr::number(line.at)));
    const std::array<PowerTerm, 2> terms{{{line.slope, Number(1)}, {line.intercept, Number(0)}}};
    return expr(Expr::equation(Expr::value(), sumOfPowers(terms)));
}

MathText MathWriter::typed(double v) const { return expr(typedNumber(v)); }

MathText MathWriter::domain(double start, double end) const {
    const Writer w(m_profile, m_language);
    Expr from = typedNumber(start), to = typedNumber(end);
    return allForms([&](Form f) {
        if (f == Form::spoken)
            return cat({m_language == Language::arabic    ? "من "
                        : m_language == Language::english ? "from "
                                                          : "de ",
                        w.expr(from, f),
                        m_language == Language::arabic    ? " إلى "
                        : m_language == Language::english ? " to "
                                                          : " à ",
                        w.expr(to, f)});
        return w.run(cat({"[", w.expr(from, f), w.separator(), w.expr(to, f), "]"}));
    });
}

MathText MathWriter::formula(FamilyId family, std::span<const double, textBoxCount> values) const {
    return expr(Expr::equation(Expr::call(), familyExpr(family, values)));
}

MathText MathWriter::formulaWithBoxes(FamilyId family) const {
    return expr(Expr::equation(Expr::call(), familyTemplate(family)));
}

MathText MathWriter::expr(const Expr& e) const {
    const Writer w(m_profile, m_language);
    return allForms([&](Form f) {
        const std::string text = w.expr(e, f);
        // A lone number is a run of its own already.
        return f == Form::spoken || e.kind == Expr::Kind::number ? text : w.run(text);
    });
}

}  // namespace korvesta
