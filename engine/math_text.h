#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exact.h"
#include "engine/families.h"
#include "engine/key_features.h"
#include "engine/powers.h"

namespace korvesta {

// How a classroom writes its mathematics: the names of the function and of
// the variables, the symbol of the real numbers, the digits, and the direction
// its formulas and points read in.
struct MathProfile {
    std::string_view function = "د", variable = "س", value = "ص", reals = "ح";
    bool arabicDigits = false;
    bool rightToLeft = true;
};

// The language mathematics is spoken in.
enum class MathLanguage : std::uint8_t { arabic, english, french };

// One piece of mathematics in each of its forms, UTF-8:
// - rich: for the window's rich text, exponents raised with <sup>, markup
//   characters escaped;
// - plain: one line of plain text (clipboard, tables, tooltips, the painter),
//   exponents raised with superscript characters;
// - spoken: words to be read aloud, with no symbol a voice stumbles on.
// Both written forms keep every number in a left-to-right run with its minus
// sign at the left of its digits, and a formula, a point or an interval in one
// run in the profile's direction, so that it reads the same in any text.
struct MathText {
    std::string rich, plain, spoken;
};

// A formula built from its parts, never pasted from strings: numbers, the
// variable, sums, products, powers, quotients and absolute values, and an
// equation of two of them.
class Expr {
public:
    enum class Kind : std::uint8_t { number, variable, value, call, sum, product, power, quotient, absolute, equation };
    // The terms of a sum carry their signs: a term subtracted is negative.
    struct Term {
        bool minus = false;
        std::shared_ptr<const Expr> expr;
    };

    static Expr number(const Number& n);
    static Expr variable();  // x
    static Expr value();     // y
    static Expr call();      // f(x)
    static Expr sum(std::vector<Term> terms);
    static Expr product(Expr coefficient, Expr factor);
    static Expr power(Expr base, const Number& exponent);
    static Expr quotient(Expr numerator, Expr denominator);
    static Expr absolute(Expr inside);
    static Expr equation(Expr left, Expr right);

    Kind kind = Kind::number;
    Number n{};                                      // of a number, the exponent of a power
    std::vector<std::shared_ptr<const Expr>> parts;  // in writing order
    std::vector<bool> minus;                         // of a sum: which parts are subtracted
    bool typed = false;                              // a number written as a box held it, never approximately
    std::optional<TextBox> box;                      // a number standing for a box's, written {name}
};

// Writes mathematics as the textbooks of a profile do, and speaks it in a language.
class MathWriter {
public:
    explicit MathWriter(MathProfile profile = {}, MathLanguage language = MathLanguage::arabic)
        : m_profile(profile), m_language(language) {}

    // An exact number whole (5), as its decimal where that ends (0.25) or as a
    // fraction (7/3); any other "≈" and 10 significant digits.
    [[nodiscard]] MathText number(const Number& n) const;
    // A value computed, to so many significant digits, without "≈".
    [[nodiscard]] MathText decimal(double v, int digits = 10) const;
    [[nodiscard]] MathText bound(const Bound& b) const;
    // (x، y) in the profile's order: x first in its reading direction.
    [[nodiscard]] MathText point(const Point& p) const;
    // A point computed, each coordinate to so many significant digits, without "≈".
    [[nodiscard]] MathText point(double x, double y, int digits = 10) const;
    // A bracket turned away from an end left out: [2، +∞[.
    [[nodiscard]] MathText interval(const Interval& i) const;
    // ℝ, ℝ − {a}, {a}, ∅, or intervals joined by ∪.
    [[nodiscard]] MathText set(std::span<const Interval> set) const;
    // A sum of powers of x in its order: "1 + x + x² − 2x³".
    [[nodiscard]] MathText sum(std::span<const PowerTerm> terms) const;
    // "x = 2", "y = −x + 1".
    [[nodiscard]] MathText line(const Line& line) const;
    // A value as a box held it: its shortest digits where it is not a fraction.
    [[nodiscard]] MathText typed(double v) const;
    // A Draw's domain from start to end, as its boxes held them: [−5، 5].
    [[nodiscard]] MathText domain(double start, double end) const;
    // f(x) = the family's formula with values in place of its coefficients,
    // folded as a teacher writes it: 2(x − 3)² + 1, −|x + 2| + 3, 1/(x − 1) + 2.
    // A coefficient without a value (NaN) is written "؟".
    [[nodiscard]] MathText formula(FamilyId family, std::span<const double, textBoxCount> values) const;
    // f(x) = the family's formula with {name} in the place of each box, as the
    // help shows it with the boxes in it: d(x) = {s}({a}x − {bb})^{r} + {cc}.
    [[nodiscard]] MathText formulaWithBoxes(FamilyId family) const;
    // Any expression built from parts.
    [[nodiscard]] MathText expr(const Expr& e) const;

    [[nodiscard]] const MathProfile& profile() const { return m_profile; }
    [[nodiscard]] MathLanguage language() const { return m_language; }

private:
    MathProfile m_profile;
    MathLanguage m_language;
};

// The expression of a family's formula with values, folded: no factor 1, no
// term 0, a negative term subtracted. NaN stands for a value not known.
[[nodiscard]] Expr familyExpr(FamilyId family, std::span<const double, textBoxCount> values);
// The same formula with each coefficient standing for its box, none folded.
[[nodiscard]] Expr familyTemplate(FamilyId family);

// An exponent raised as plain text writes it, in superscript characters: ², ⁻¹, ¹ᐟ³.
[[nodiscard]] std::string superscriptOf(const Number& exponent);

}  // namespace korvesta
