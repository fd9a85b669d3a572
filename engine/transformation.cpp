/*
 * Turns a family's coefficients into one sentence. describeTransformation picks the family's
 * function, which first returns early for coefficients that flatten the curve into a horizontal
 * line, then collects Steps in the order they are to be read and hands them to fromParent to join.
 * The early returns must stay ahead of the steps, since some of these divide by the same
 * coefficients. The polynomial has no steps: it merges, sorts and writes its terms instead. Words
 * carries the wording through a whole call, and arabicNumber writes the coefficients.
 */
#include "engine/transformation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/text_mark.h"
#include "platform/arithmetic.h"

namespace korvesta {

namespace {

using enum TextBox;

constexpr std::string_view minus = "\u2212";

// The pieces one after another (GCC 12 warns wrongly of overlap on a literal
// added to a string).
std::string cat(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (const std::string_view piece : pieces) out.append(piece);
    return out;
}

// The largest denominator a number is written over, and how near it must be.
constexpr int largestDenominator = 12;
// Absolute while the numerator is at most 1, relative to the numerator beyond that.
constexpr double fractionTolerance = 1e-9;

std::string arabicDigits(std::string_view latin) {
    std::string out;
    for (const char c : latin) {
        if (c >= '0' && c <= '9') {
            // U+0660 + digit, in UTF-8: D9 A0 to D9 A9.
            out += '\xD9';
            // The sum is an int and is cut back to one byte, whether char is signed or not: '7'
            // gives A7, so the pair is D9 A7.
            out += static_cast<char>('\xA0' + (c - '0'));
        } else if (c == '.') {
            out += "\u066B";
        } else if (c == '-') {
            out += minus;
        } else {
            // The slash of a fraction passes through here, as do the e and plus sign that %.6g may
            // write.
            out += c;
        }
    }
    return out;
}

// A whole exponent as superscript digits, as textbooks write س².
std::string superscript(long long exponent) {
    static constexpr std::string_view digits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                  "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string out = exponent < 0 ? "\u207B" : "";
    // The sign is already written, so the loop meets digits only and can index by them: −12 gives
    // ⁻¹². Callers pass values that isWhole accepted, so the negation cannot overflow.
    const std::string number = std::to_string(exponent < 0 ? -exponent : exponent);
    for (const char c : number) out += digits[c - '0'];
    return out;
}

// The bound keeps the casts to long long that follow this test in range. NaN and infinities are
// not whole.
bool isWhole(double v) { return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e6; }

// The texts of the lines, marked for translation.
constexpr const char* context = "Transformation";

// The texts a line is written in, in the reader's language.
class Words {
public:
    explicit Words(const Wording& wording) : m_wording(wording), m_x(say(KORVESTA_TEXT("Transformation", "س"))) {}

    [[nodiscard]] std::string say(const char* text, std::initializer_list<std::string_view> values = {}) const {
        return m_wording.phrase(context, text, values);
    }
    // A distance in units, with the noun as the language counts it.
    [[nodiscard]] std::string units(double distance) const { return m_wording.units(distance, arabicNumber(distance)); }
    // The variable of the curves.
    [[nodiscard]] const std::string& x() const { return m_x; }

    // x raised to exponent, as the line writes it.
    [[nodiscard]] std::string powerOfX(double exponent) const {
        if (exponent == 1) return m_x;
        // An exponent of 2 gives س², and 0.5 gives س^(١/٢), since only whole exponents have
        // superscript digits here.
        if (isWhole(exponent)) return m_x + superscript(static_cast<long long>(exponent));
        return cat({m_x, "^(", arabicNumber(exponent), ")"});
    }

private:
    // Held by reference, so the wording must outlive this object. It must also stay declared
    // before m_x, whose initialiser already calls say through it.
    const Wording& m_wording;
    std::string m_x;
};

// One step from the parent; a step that leaves the curve as it is says so.
struct Step {
    std::string text;
    // Left true except for a reflection in the y-axis of a symmetric parent; fromParent reads it
    // to tell whether the whole list left the curve alone.
    bool changes = true;
};

// A positive h moves the curve right. The direction is told by the choice of text, so the distance
// is given without its sign.
void horizontalTranslation(const Words& w, std::vector<Step>& steps, double h) {
    if (h == 0) return;
    const std::string distance = w.units(std::fabs(h));
    steps.push_back({h > 0 ? w.say(KORVESTA_TEXT("Transformation", "انسحاب أفقي %1 إلى اليمين"), {distance})
                           : w.say(KORVESTA_TEXT("Transformation", "انسحاب أفقي %1 إلى اليسار"), {distance})});
}

// A positive k moves the curve up; zero adds no step.
void verticalTranslation(const Words& w, std::vector<Step>& steps, double k) {
    if (k == 0) return;
    const std::string distance = w.units(std::fabs(k));
    steps.push_back({k > 0 ? w.say(KORVESTA_TEXT("Transformation", "انسحاب رأسي %1 إلى الأعلى"), {distance})
                           : w.say(KORVESTA_TEXT("Transformation", "انسحاب رأسي %1 إلى الأسفل"), {distance})});
}

// By the factor |factor|, then the reflection its sign makes.
void verticalScale(const Words& w, std::vector<Step>& steps, double factor) {
    // A factor of −1/2 gives a compression by 1/2 and then a reflection; −1 gives the reflection
    // alone, since a size of exactly 1 adds no step. Callers have already returned for zero.
    const double size = std::fabs(factor);
    if (size > 1)
        steps.push_back({w.say(KORVESTA_TEXT("Transformation", "تمدد رأسي بمعامل %1"), {arabicNumber(size)})});
    if (size < 1)
        steps.push_back({w.say(KORVESTA_TEXT("Transformation", "تضييق رأسي بمعامل %1"), {arabicNumber(size)})});
    if (factor < 0) steps.push_back({w.say(KORVESTA_TEXT("Transformation", "انعكاس في محور السينات"))});
}

// x multiplied by coefficient: the curve stretched or compressed across by
// 1/|coefficient|, and reflected in the y-axis for a negative one, which
// changes nothing where the parent is symmetric about it (symmetry says why).
void horizontalScale(const Words& w, std::vector<Step>& steps, double coefficient, std::string_view symmetry) {
    // The coefficient must not be zero, which callers rule out first. For −2 the size is 1/2, so a
    // compression by 1/2 comes first and the reflection after it.
    const double size = 1 / std::fabs(coefficient);
    if (size > 1)
        steps.push_back({w.say(KORVESTA_TEXT("Transformation", "تمدد أفقي بمعامل %1"), {arabicNumber(size)})});
    if (size < 1)
        steps.push_back({w.say(KORVESTA_TEXT("Transformation", "تضييق أفقي بمعامل %1"), {arabicNumber(size)})});
    if (coefficient < 0) {
        // An empty symmetry means that the parent is not symmetric, so the reflection counts as a
        // change.
        if (symmetry.empty()) steps.push_back({w.say(KORVESTA_TEXT("Transformation", "انعكاس في محور الصادات"))});
        else
            steps.push_back(
                {w.say(KORVESTA_TEXT("Transformation", "انعكاس في محور الصادات (لا يغيّر المنحنى لأن %1)"), {symmetry}),
                 false});
    }
}

std::string horizontalLine(const Words& w, double y, const char* because) {
    // An infinite or NaN height cannot be written as an equation, so only the reason is given.
    // That reason arrives as marked text and goes through say here.
    if (!std::isfinite(y)) return w.say(KORVESTA_TEXT("Transformation", "لا نقاط للمنحنى، لأن %1"), {w.say(because)});
    return w.say(KORVESTA_TEXT("Transformation", "مستقيم أفقي ص = %1، لأن %2"), {arabicNumber(y), w.say(because)});
}

std::string fromParent(const Words& w, std::string_view parent, const std::vector<Step>& steps) {
    const std::string curve = w.say(KORVESTA_TEXT("Transformation", "ص = %1"), {parent});
    if (steps.empty()) return w.say(KORVESTA_TEXT("Transformation", "المنحنى الأصلي %1 نفسه، دون تحويل"), {curve});
    std::string line = steps.front().text;
    // Each round nests the line so far as %1 of the next text: A and B become one value, which is
    // then joined with C.
    for (std::size_t i = 1; i < steps.size(); ++i)
        line = w.say(KORVESTA_TEXT("Transformation", "%1، %2"), {line, steps[i].text});
    // The list is not empty here; an empty one would satisfy none_of as well. A lone reflection of
    // |x| gets this ending, but a compression followed by that reflection does not, since the
    // first step changes the curve.
    if (std::ranges::none_of(steps, &Step::changes))
        line = w.say(KORVESTA_TEXT("Transformation", "%1، فالمنحنى هو الأصلي نفسه"), {line});
    return w.say(KORVESTA_TEXT("Transformation", "من %1: %2"), {curve, line});
}

std::string power(const Words& w, const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    const double exponent = v(r);
    // Tested first because a zero exponent makes the power 1 whatever is inside, leaving the
    // height s + cc. When several coefficients are zero, the order of these tests decides which
    // reason is told.
    if (exponent == 0) return horizontalLine(w, v(s) + v(cc), KORVESTA_TEXT("Transformation", "الأس صفر"));
    if (v(s) == 0) return horizontalLine(w, v(cc), KORVESTA_TEXT("Transformation", "المعامل أمام القوس صفر"));
    // The inside is then the constant −bb: with s = 2, bb = −3, exponent 2 and cc = 1 the height
    // is 2·3² + 1 = 19. Returning here also keeps the division by a below from meeting zero.
    if (v(a) == 0)
        return horizontalLine(w, v(s) * realPower(-v(bb), exponent) + v(cc),
                              KORVESTA_TEXT("Transformation", "معامل س داخل القوس صفر"));
    std::vector<Step> steps;
    // The inside a·x − bb equals a·(x − bb/a), so the shift is bb/a and not bb: 2x − 6 gives 3 to
    // the right.
    horizontalTranslation(w, steps, v(bb) / v(a));
    verticalTranslation(w, steps, v(cc));
    verticalScale(w, steps, v(s));
    // An even power, whole or an odd root p/q with p even, is the same at −x as at x.
    const std::optional<OddRoot> root = oddRootOf(exponent);
    // An exponent of 2/3 has p = 2 and counts as even, 1/3 has p = 1 and does not, and 1/2 has no
    // odd root at all, so it does not either. oddRootOf returns nothing for whole exponents, hence
    // their separate test.
    const bool even = isWhole(exponent) ? static_cast<long long>(exponent) % 2 == 0 : root && root->p % 2 == 0;
    const std::string negated = isWhole(exponent)
                                    ? cat({"(", minus, w.x(), ")", superscript(static_cast<long long>(exponent))})
                                    : cat({"(", minus, w.x(), ")^(", arabicNumber(exponent), ")"});
    // For exponent 2 this reads (−س)² = س². Left empty for a power that is not even, which tells
    // horizontalScale that a reflection does change the curve.
    const std::string symmetry = even ? cat({negated, " = ", w.powerOfX(exponent)}) : std::string();
    horizontalScale(w, steps, v(a), symmetry);
    return fromParent(w, w.powerOfX(exponent), steps);
}

// The steps describe A1/(x − A2) + A3. As x has no coefficient, A2 is the shift undivided and
// there is no horizontal scale.
std::string rational(const Words& w, const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    if (v(A1) == 0) return horizontalLine(w, v(A3), KORVESTA_TEXT("Transformation", "البسط صفر"));
    std::vector<Step> steps;
    horizontalTranslation(w, steps, v(A2));
    verticalTranslation(w, steps, v(A3));
    verticalScale(w, steps, v(A1));
    return fromParent(w, cat({arabicNumber(1), "/", w.x()}), steps);
}

std::string modulus(const Words& w, const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    if (v(d1) == 0) return horizontalLine(w, v(d4), KORVESTA_TEXT("Transformation", "المعامل أمام القيمة المطلقة صفر"));
    // The inside is then the constant −d3: d1 = 2, d3 = −3 and d4 = 1 give 2·3 + 1 = 7. Must come
    // before d3/d2 is taken.
    if (v(d2) == 0)
        return horizontalLine(w, v(d1) * std::fabs(v(d3)) + v(d4),
                              KORVESTA_TEXT("Transformation", "معامل س داخل القيمة المطلقة صفر"));
    std::vector<Step> steps;
    horizontalTranslation(w, steps, v(d3) / v(d2));
    verticalTranslation(w, steps, v(d4));
    verticalScale(w, steps, v(d1));
    // |x| is symmetric about the y-axis, so the reason is always passed and a negative d2 never
    // counts as a change by itself.
    horizontalScale(w, steps, v(d2), cat({"|", minus, w.x(), "| = |", w.x(), "|"}));
    return fromParent(w, cat({"|", w.x(), "|"}), steps);
}

std::string degreeName(const Words& w, long long degree) {
    static constexpr const char* ordinals[] = {
        KORVESTA_TEXT("Transformation", "الدرجة الأولى"),  KORVESTA_TEXT("Transformation", "الدرجة الثانية"),
        KORVESTA_TEXT("Transformation", "الدرجة الثالثة"), KORVESTA_TEXT("Transformation", "الدرجة الرابعة"),
        KORVESTA_TEXT("Transformation", "الدرجة الخامسة"), KORVESTA_TEXT("Transformation", "الدرجة السادسة"),
        KORVESTA_TEXT("Transformation", "الدرجة السابعة"), KORVESTA_TEXT("Transformation", "الدرجة الثامنة"),
        KORVESTA_TEXT("Transformation", "الدرجة التاسعة"), KORVESTA_TEXT("Transformation", "الدرجة العاشرة")};
    // The bounds match the ten entries of ordinals and must change with them. Degree 11 and above
    // is written with its number.
    if (degree >= 1 && degree <= 10) return w.say(ordinals[degree - 1]);
    return w.say(KORVESTA_TEXT("Transformation", "الدرجة %1"), {arabicNumber(static_cast<double>(degree))});
}

std::string polynomial(const Words& w, const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    // The terms with like powers added, highest power first, without those whose coefficient is zero.
    struct Term {
        double exponent, coefficient;
    };
    std::vector<Term> terms;
    // The sum is b1 + b2·x + b3·x^b5 + b4·x^b6. The exponents b5 and b6 are free, so they may
    // repeat each other or the fixed 0 and 1: b2 = 3 with b3 = 2 and b5 = 1 merges into 5x.
    for (const Term term : {Term{0, v(b1)}, Term{1, v(b2)}, Term{v(b5), v(b3)}, Term{v(b6), v(b4)}}) {
        const auto like = std::ranges::find(terms, term.exponent, &Term::exponent);
        if (like == terms.end()) terms.push_back(term);
        else like->coefficient += term.coefficient;
    }
    // Must follow the merging, since like terms can cancel: 3x and −3x leave nothing. A zero term
    // left in could be taken for the leading one and give a false degree.
    std::erase_if(terms, [](const Term& t) { return t.coefficient == 0; });
    std::ranges::sort(terms, std::greater{}, &Term::exponent);
    if (terms.empty()) return w.say(KORVESTA_TEXT("Transformation", "الدالة الصفرية: ص = %1"), {arabicNumber(0)});

    std::string sum;
    for (const Term& t : terms) {
        const bool negative = t.coefficient < 0;
        // The first term carries its minus directly and has no plus; later ones are joined by a
        // spaced sign. The size is then written unsigned, so −x² + 3x comes out as −س² + ٣س.
        sum += sum.empty() ? (negative ? std::string(minus) : "") : (negative ? " − " : " + ");
        const double size = std::fabs(t.coefficient);
        // Comes before the test for a size of 1, because a coefficient of 1 is left out only where
        // x follows; a constant 1 must still be written.
        if (t.exponent == 0) sum += arabicNumber(size);
        // A fraction before x stands apart, so that ١/٢ س² does not read as 1/(2x²).
        else if (size == 1) sum += w.powerOfX(t.exponent);
        else sum += arabicNumber(size) + (isWhole(size) ? "" : " ") + w.powerOfX(t.exponent);
    }
    // The terms are sorted, so the highest offending exponent is the one named: with powers 3, 1/2
    // and −1 it is 1/2.
    const auto odd = std::ranges::find_if(terms, [](const Term& t) { return !isWhole(t.exponent) || t.exponent < 0; });
    if (odd != terms.end())
        return w.say(KORVESTA_TEXT("Transformation", "ليست كثيرة حدود، لأن الأس %1 ليس عددًا صحيحًا غير سالب: ص = %2"),
                     {arabicNumber(odd->exponent), sum});
    // Each exponent has passed isWhole by now, so the cast is exact, and the first term has the
    // highest power.
    const auto degree = static_cast<long long>(terms.front().exponent);
    if (degree == 0)
        return w.say(KORVESTA_TEXT("Transformation", "دالة ثابتة، كثيرة حدود من الدرجة صفر: ص = %1"), {sum});
    // Indexed by degree; entry 0 is never read, because degree 0 has returned above.
    static constexpr const char* kinds[] = {nullptr, KORVESTA_TEXT("Transformation", "%1 (دالة خطية)"),
                                            KORVESTA_TEXT("Transformation", "%1 (دالة تربيعية)"),
                                            KORVESTA_TEXT("Transformation", "%1 (دالة تكعيبية)")};
    std::string named = degreeName(w, degree);
    if (degree <= 3) named = w.say(kinds[degree], {named});
    return w.say(KORVESTA_TEXT("Transformation", "كثيرة حدود من %1، حدودها: ص = %2"), {named, sum});
}

}  // namespace

std::string arabicNumber(double value) {
    if (!std::isfinite(value)) return "؟";
    // Catches −0 too, which compares equal to zero, so no minus is written for it.
    if (value == 0) return "٠";
    // The smallest denominator that fits wins, so fractions come out in lowest terms: 0.5 stops at
    // 1/2 and never reaches 2/4.
    for (int q = 1; q <= largestDenominator; ++q) {
        const double scaled = value * q;
        const double p = std::round(scaled);
        // A p of zero is refused, or 1e-10 would pass the tolerance and be written as 0. The bound
        // of 1e15 keeps the cast in range and the text within its buffer. 0.333333333333 times 3
        // misses 1 by 1e-12 and so becomes 1/3.
        if (p != 0 && std::fabs(p) < 1e15 && std::fabs(scaled - p) <= fractionTolerance * std::max(1.0, std::fabs(p))) {
            char text[48];
            if (q > 1) std::snprintf(text, sizeof text, "%lld/%d", static_cast<long long>(p), q);
            else std::snprintf(text, sizeof text, "%lld", static_cast<long long>(p));
            return arabicDigits(text);
        }
    }
    char buffer[32];
    // Reached when no small denominator fits: 3.14159265 becomes ٣٫١٤١٥٩.
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return arabicDigits(buffer);
}

std::string describeTransformation(FamilyId family, const BoxValues& values, const Wording& wording) {
    const Words words(wording);
    switch (family) {
    case FamilyId::power: return power(words, values);
    case FamilyId::rational: return rational(words, values);
    case FamilyId::modulus: return modulus(words, values);
    case FamilyId::polynomial: return polynomial(words, values);
    }
    // Reached only by a value outside the four families, which gives an empty string.
    return {};
}

}  // namespace korvesta
