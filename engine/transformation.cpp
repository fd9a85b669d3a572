#include "engine/transformation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math_text.h"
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
        if (isWhole(exponent)) return m_x + superscript(static_cast<long long>(exponent));
        return m_x + superscriptOf(Number::of(exponent));
    }

private:
    // Held by reference, so the wording must outlive this object. It must also stay declared
    // before m_x, whose initialiser already calls say through it.
    const Wording& m_wording;
    std::string m_x;
};

double boxValue(const BoxValues& k, TextBox box) { return k[static_cast<std::size_t>(box)]; }

// An even power, whole or an odd root p/q with p even, is the same at −x as at x.
bool evenPower(double exponent) {
    if (exponent == std::trunc(exponent)) return std::fmod(exponent, 2) == 0;
    const std::optional<OddRoot> root = oddRootOf(exponent);
    return root && root->p % 2 == 0;
}

// A curve that is a horizontal line, or the part of one where its power has a value.
struct Level {
    enum class Part : std::uint8_t { line, lineWithoutPoint, halfLine };
    double y;             // not finite where the curve has no point
    const char* because;  // why, a marked text
    Part part = Part::line;
    double at = 0;                   // the x of the point left out, or where the half-line ends
    std::string_view relation = {};  // of x to at along the half-line: ≥, >, ≤ or <
};

std::optional<Level> levelOf(FamilyId family, const BoxValues& k) {
    const auto v = [&k](TextBox box) { return boxValue(k, box); };
    switch (family) {
    case FamilyId::power: {
        const double exponent = v(r);
        if (exponent == 0) return Level{v(s) + v(cc), KORVESTA_TEXT("Transformation", "الأس صفر")};
        if (v(a) == 0)
            return Level{v(s) * realPower(-v(bb), exponent) + v(cc),
                         KORVESTA_TEXT("Transformation", "معامل س داخل القوس صفر")};
        if (v(s) != 0) return std::nullopt;
        // 0·(a·x − b)^r has a value where the power has one: at every x, at every x but b/a for a
        // negative exponent, or on one side of b/a for a fraction that is no odd root.
        Level level{v(cc), KORVESTA_TEXT("Transformation", "المعامل أمام القوس صفر")};
        level.at = v(bb) / v(a);
        if (exponent == std::trunc(exponent) || oddRootOf(exponent)) {
            if (exponent < 0) level.part = Level::Part::lineWithoutPoint;
            return level;
        }
        static constexpr std::string_view relations[2][2] = {{"≤", "<"}, {"≥", ">"}};  // [a > 0][exponent < 0]
        level.part = Level::Part::halfLine;
        level.relation = relations[v(a) > 0][exponent < 0];
        return level;
    }
    case FamilyId::rational:
        if (v(A1) != 0) return std::nullopt;
        return Level{v(A3), KORVESTA_TEXT("Transformation", "البسط صفر"), Level::Part::lineWithoutPoint, v(A2)};
    case FamilyId::modulus:
        if (v(d1) == 0) return Level{v(d4), KORVESTA_TEXT("Transformation", "المعامل أمام القيمة المطلقة صفر")};
        if (v(d2) == 0)
            return Level{v(d1) * std::fabs(v(d3)) + v(d4),
                         KORVESTA_TEXT("Transformation", "معامل س داخل القيمة المطلقة صفر")};
        return std::nullopt;
    case FamilyId::polynomial: return std::nullopt;
    }
    return std::nullopt;
}

// The parent's x multiplied by coefficient less offset: stretched or compressed,
// reflected, then moved along by offset/coefficient. symmetric: the parent is the
// same at −x as at x, so the reflection leaves it as it is.
void across(std::vector<TransformationStep>& steps, double coefficient, double offset, bool symmetric) {
    if (const double factor = 1 / std::fabs(coefficient); factor != 1)
        steps.push_back({StepKind::horizontalScale, factor});
    if (coefficient < 0) steps.push_back({StepKind::yAxisReflection, 0, !symmetric});
    if (offset != 0) steps.push_back({StepKind::horizontalTranslation, offset / coefficient});
}

// The parent's value multiplied by factor plus offset.
void upDown(std::vector<TransformationStep>& steps, double factor, double offset) {
    if (std::fabs(factor) != 1) steps.push_back({StepKind::verticalScale, std::fabs(factor)});
    if (factor < 0) steps.push_back({StepKind::xAxisReflection});
    if (offset != 0) steps.push_back({StepKind::verticalTranslation, offset});
}

std::string levelText(const Words& w, const Level& level) {
    const std::string because = w.say(level.because);
    if (!std::isfinite(level.y)) return w.say(KORVESTA_TEXT("Transformation", "لا نقاط للمنحنى، لأن %1"), {because});
    const std::string y = arabicNumber(level.y);
    switch (level.part) {
    case Level::Part::line: return w.say(KORVESTA_TEXT("Transformation", "مستقيم أفقي ص = %1، لأن %2"), {y, because});
    case Level::Part::lineWithoutPoint:
        return w.say(KORVESTA_TEXT("Transformation", "مستقيم أفقي ص = %1 ما عدا نقطته عند س = %2، لأن %3"),
                     {y, arabicNumber(level.at), because});
    case Level::Part::halfLine:
        return w.say(KORVESTA_TEXT("Transformation", "نصف مستقيم أفقي ص = %1 حيث %2، لأن %3"),
                     {y, cat({w.x(), " ", level.relation, " ", arabicNumber(level.at)}), because});
    }
    return {};
}

// symmetry: why a reflection in the y-axis that changes nothing leaves the curve as it is.
std::string stepText(const Words& w, const TransformationStep& step, std::string_view symmetry) {
    const double size = std::fabs(step.amount);
    switch (step.kind) {
    case StepKind::horizontalScale:
        return size > 1 ? w.say(KORVESTA_TEXT("Transformation", "تمدد أفقي بمعامل %1"), {arabicNumber(size)})
                        : w.say(KORVESTA_TEXT("Transformation", "تضييق أفقي بمعامل %1"), {arabicNumber(size)});
    case StepKind::yAxisReflection:
        return step.changesCurve
                   ? w.say(KORVESTA_TEXT("Transformation", "انعكاس في محور الصادات"))
                   : w.say(KORVESTA_TEXT("Transformation", "انعكاس في محور الصادات (لا يغيّر المنحنى لأن %1)"),
                           {symmetry});
    case StepKind::horizontalTranslation:
        return step.amount > 0 ? w.say(KORVESTA_TEXT("Transformation", "انسحاب أفقي %1 إلى اليمين"), {w.units(size)})
                               : w.say(KORVESTA_TEXT("Transformation", "انسحاب أفقي %1 إلى اليسار"), {w.units(size)});
    case StepKind::verticalScale:
        return size > 1 ? w.say(KORVESTA_TEXT("Transformation", "تمدد رأسي بمعامل %1"), {arabicNumber(size)})
                        : w.say(KORVESTA_TEXT("Transformation", "تضييق رأسي بمعامل %1"), {arabicNumber(size)});
    case StepKind::xAxisReflection: return w.say(KORVESTA_TEXT("Transformation", "انعكاس في محور السينات"));
    case StepKind::verticalTranslation:
        return step.amount > 0 ? w.say(KORVESTA_TEXT("Transformation", "انسحاب رأسي %1 إلى الأعلى"), {w.units(size)})
                               : w.say(KORVESTA_TEXT("Transformation", "انسحاب رأسي %1 إلى الأسفل"), {w.units(size)});
    }
    return {};
}

// The parent as the line writes it, and why it is the same at −x as at x where it is.
struct Parent {
    std::string curve, symmetry;
};

Parent parentOf(const Words& w, FamilyId family, const BoxValues& k) {
    switch (family) {
    case FamilyId::power: {
        const double exponent = boxValue(k, r);
        const std::string curve = w.powerOfX(exponent);
        const std::string negated = isWhole(exponent)
                                        ? cat({"(", minus, w.x(), ")", superscript(static_cast<long long>(exponent))})
                                        : cat({"(", minus, w.x(), ")", superscriptOf(Number::of(exponent))});
        return {curve, cat({negated, " = ", curve})};
    }
    case FamilyId::rational: return {cat({arabicNumber(1), "/", w.x()}), {}};
    case FamilyId::modulus: return {cat({"|", w.x(), "|"}), cat({"|", minus, w.x(), "| = |", w.x(), "|"})};
    case FamilyId::polynomial: break;
    }
    return {};
}

std::string fromParent(const Words& w, const Parent& parent, const std::vector<TransformationStep>& steps) {
    const std::string curve = w.say(KORVESTA_TEXT("Transformation", "ص = %1"), {parent.curve});
    if (steps.empty()) return w.say(KORVESTA_TEXT("Transformation", "المنحنى الأصلي %1 نفسه، دون تحويل"), {curve});
    std::string line = stepText(w, steps.front(), parent.symmetry);
    for (std::size_t i = 1; i < steps.size(); ++i)
        line = w.say(KORVESTA_TEXT("Transformation", "%1، ثم %2"), {line, stepText(w, steps[i], parent.symmetry)});
    if (std::ranges::none_of(steps, &TransformationStep::changesCurve))
        line = w.say(KORVESTA_TEXT("Transformation", "%1، فالمنحنى هو الأصلي نفسه"), {line});
    return w.say(KORVESTA_TEXT("Transformation", "من %1: %2"), {curve, line});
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

std::optional<std::vector<TransformationStep>> transformationSteps(FamilyId family, const BoxValues& values) {
    if (family == FamilyId::polynomial || levelOf(family, values)) return std::nullopt;
    const auto v = [&values](TextBox box) { return boxValue(values, box); };
    std::vector<TransformationStep> steps;
    switch (family) {
    case FamilyId::power:
        across(steps, v(a), v(bb), evenPower(v(r)));
        upDown(steps, v(s), v(cc));
        break;
    case FamilyId::rational:
        across(steps, 1, v(A2), false);
        upDown(steps, v(A1), v(A3));
        break;
    case FamilyId::modulus:
        across(steps, v(d2), v(d3), true);
        upDown(steps, v(d1), v(d4));
        break;
    case FamilyId::polynomial: break;
    }
    return steps;
}

std::string describeTransformation(FamilyId family, const BoxValues& values, const Wording& wording) {
    const Words words(wording);
    if (family == FamilyId::polynomial) return polynomial(words, values);
    if (const std::optional<Level> level = levelOf(family, values)) return levelText(words, *level);
    return fromParent(words, parentOf(words, family, values), *transformationSteps(family, values));
}

}  // namespace korvesta
