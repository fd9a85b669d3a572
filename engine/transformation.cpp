#include "engine/transformation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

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
constexpr double fractionTolerance = 1e-9;

std::string arabicDigits(std::string_view latin) {
    std::string out;
    for (const char c : latin) {
        if (c >= '0' && c <= '9') {
            // U+0660 + digit, in UTF-8: D9 A0 to D9 A9.
            out += '\xD9';
            out += static_cast<char>('\xA0' + (c - '0'));
        } else if (c == '.') {
            out += "\u066B";
        } else if (c == '-') {
            out += minus;
        } else {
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
    const std::string number = std::to_string(exponent < 0 ? -exponent : exponent);
    for (const char c : number) out += digits[c - '0'];
    return out;
}

bool isWhole(double v) { return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e6; }

// x raised to exponent, as the line writes it.
std::string powerOfX(double exponent) {
    if (exponent == 1) return "س";
    if (isWhole(exponent)) return "س" + superscript(static_cast<long long>(exponent));
    return "س^(" + arabicNumber(exponent) + ")";
}

// A distance in units, with the noun as Arabic counts it.
std::string units(double distance) {
    if (distance == 1) return "وحدة واحدة";
    if (distance == 2) return "وحدتين";
    if (isWhole(distance) && distance >= 3 && distance <= 10) return arabicNumber(distance) + " وحدات";
    return arabicNumber(distance) + " وحدة";
}

// One step from the parent; a step that leaves the curve as it is says so.
struct Step {
    std::string text;
    bool changes = true;
};

void horizontalTranslation(std::vector<Step>& steps, double h) {
    if (h != 0) steps.push_back({"انسحاب أفقي " + units(std::fabs(h)) + (h > 0 ? " إلى اليمين" : " إلى اليسار")});
}

void verticalTranslation(std::vector<Step>& steps, double k) {
    if (k != 0) steps.push_back({"انسحاب رأسي " + units(std::fabs(k)) + (k > 0 ? " إلى الأعلى" : " إلى الأسفل")});
}

// By the factor |factor|, then the reflection its sign makes.
void verticalScale(std::vector<Step>& steps, double factor) {
    const double size = std::fabs(factor);
    if (size > 1) steps.push_back({"تمدد رأسي بمعامل " + arabicNumber(size)});
    if (size < 1) steps.push_back({"تضييق رأسي بمعامل " + arabicNumber(size)});
    if (factor < 0) steps.push_back({"انعكاس في محور السينات"});
}

// x multiplied by coefficient: the curve stretched or compressed across by
// 1/|coefficient|, and reflected in the y-axis for a negative one, which
// changes nothing where the parent is symmetric about it (symmetry says why).
void horizontalScale(std::vector<Step>& steps, double coefficient, std::string_view symmetry) {
    const double size = 1 / std::fabs(coefficient);
    if (size > 1) steps.push_back({"تمدد أفقي بمعامل " + arabicNumber(size)});
    if (size < 1) steps.push_back({"تضييق أفقي بمعامل " + arabicNumber(size)});
    if (coefficient < 0) {
        if (symmetry.empty()) steps.push_back({"انعكاس في محور الصادات"});
        else steps.push_back({"انعكاس في محور الصادات (لا يغيّر المنحنى لأن " + std::string(symmetry) + ")", false});
    }
}

std::string horizontalLine(double y, std::string_view because) {
    if (!std::isfinite(y)) return "لا نقاط للمنحنى، لأن " + std::string(because);
    return "مستقيم أفقي ص = " + arabicNumber(y) + "، لأن " + std::string(because);
}

std::string fromParent(std::string_view parent, const std::vector<Step>& steps) {
    const std::string curve = "ص = " + std::string(parent);
    if (steps.empty()) return "المنحنى الأصلي " + curve + " نفسه، دون تحويل";
    std::string line = "من " + curve + ": ";
    for (std::size_t i = 0; i < steps.size(); ++i) line += (i ? "، " : "") + steps[i].text;
    if (std::ranges::none_of(steps, &Step::changes)) line += "، فالمنحنى هو الأصلي نفسه";
    return line;
}

std::string power(const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    const double exponent = v(r);
    if (exponent == 0) return horizontalLine(v(s) + v(cc), "الأس صفر");
    if (v(s) == 0) return horizontalLine(v(cc), "المعامل أمام القوس صفر");
    if (v(a) == 0) return horizontalLine(v(s) * realPower(-v(bb), exponent) + v(cc), "معامل س داخل القوس صفر");
    std::vector<Step> steps;
    horizontalTranslation(steps, v(bb) / v(a));
    verticalTranslation(steps, v(cc));
    verticalScale(steps, v(s));
    // An even power, whole or an odd root p/q with p even, is the same at −x as at x.
    const std::optional<OddRoot> root = oddRootOf(exponent);
    const bool even = isWhole(exponent) ? static_cast<long long>(exponent) % 2 == 0 : root && root->p % 2 == 0;
    const std::string negated = isWhole(exponent)
                                    ? cat({"(", minus, "س)", superscript(static_cast<long long>(exponent))})
                                    : cat({"(", minus, "س)^(", arabicNumber(exponent), ")"});
    const std::string symmetry = even ? cat({negated, " = ", powerOfX(exponent)}) : std::string();
    horizontalScale(steps, v(a), symmetry);
    return fromParent(powerOfX(exponent), steps);
}

std::string rational(const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    if (v(A1) == 0) return horizontalLine(v(A3), "البسط صفر");
    std::vector<Step> steps;
    horizontalTranslation(steps, v(A2));
    verticalTranslation(steps, v(A3));
    verticalScale(steps, v(A1));
    return fromParent("١/س", steps);
}

std::string modulus(const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    if (v(d1) == 0) return horizontalLine(v(d4), "المعامل أمام القيمة المطلقة صفر");
    if (v(d2) == 0) return horizontalLine(v(d1) * std::fabs(v(d3)) + v(d4), "معامل س داخل القيمة المطلقة صفر");
    std::vector<Step> steps;
    horizontalTranslation(steps, v(d3) / v(d2));
    verticalTranslation(steps, v(d4));
    verticalScale(steps, v(d1));
    horizontalScale(steps, v(d2), cat({"|", minus, "س| = |س|"}));
    return fromParent("|س|", steps);
}

std::string degreeName(long long degree) {
    static constexpr std::string_view ordinals[] = {"الأولى",  "الثانية", "الثالثة", "الرابعة", "الخامسة",
                                                    "السادسة", "السابعة", "الثامنة", "التاسعة", "العاشرة"};
    if (degree >= 1 && degree <= 10) return "الدرجة " + std::string(ordinals[degree - 1]);
    return "الدرجة " + arabicNumber(static_cast<double>(degree));
}

std::string polynomial(const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    // The terms with like powers added, highest power first, without those whose coefficient is zero.
    struct Term {
        double exponent, coefficient;
    };
    std::vector<Term> terms;
    for (const Term term : {Term{0, v(b1)}, Term{1, v(b2)}, Term{v(b5), v(b3)}, Term{v(b6), v(b4)}}) {
        const auto like = std::ranges::find(terms, term.exponent, &Term::exponent);
        if (like == terms.end()) terms.push_back(term);
        else like->coefficient += term.coefficient;
    }
    std::erase_if(terms, [](const Term& t) { return t.coefficient == 0; });
    std::ranges::sort(terms, std::greater{}, &Term::exponent);
    if (terms.empty()) return "الدالة الصفرية: ص = ٠";

    std::string sum;
    for (const Term& t : terms) {
        const bool negative = t.coefficient < 0;
        sum += sum.empty() ? (negative ? std::string(minus) : "") : (negative ? " − " : " + ");
        const double size = std::fabs(t.coefficient);
        if (t.exponent == 0) sum += arabicNumber(size);
        // A fraction before س stands apart, so that ١/٢ س² does not read as 1/(2x²).
        else if (size == 1) sum += powerOfX(t.exponent);
        else sum += arabicNumber(size) + (isWhole(size) ? "" : " ") + powerOfX(t.exponent);
    }
    const auto odd = std::ranges::find_if(terms, [](const Term& t) { return !isWhole(t.exponent) || t.exponent < 0; });
    if (odd != terms.end())
        return "ليست كثيرة حدود، لأن الأس " + arabicNumber(odd->exponent) + " ليس عددًا صحيحًا غير سالب: ص = " + sum;
    const auto degree = static_cast<long long>(terms.front().exponent);
    if (degree == 0) return "دالة ثابتة، كثيرة حدود من الدرجة صفر: ص = " + sum;
    static constexpr std::string_view kinds[] = {"", " (دالة خطية)", " (دالة تربيعية)", " (دالة تكعيبية)"};
    const std::string_view kind = degree <= 3 ? kinds[degree] : "";
    return "كثيرة حدود من " + degreeName(degree) + std::string(kind) + "، حدودها: ص = " + sum;
}

}  // namespace

std::string arabicNumber(double value) {
    if (!std::isfinite(value)) return "؟";
    if (value == 0) return "٠";
    for (int q = 1; q <= largestDenominator; ++q) {
        const double scaled = value * q;
        const double p = std::round(scaled);
        if (p != 0 && std::fabs(p) < 1e15 && std::fabs(scaled - p) <= fractionTolerance * std::max(1.0, std::fabs(p))) {
            char text[48];
            if (q > 1) std::snprintf(text, sizeof text, "%lld/%d", static_cast<long long>(p), q);
            else std::snprintf(text, sizeof text, "%lld", static_cast<long long>(p));
            return arabicDigits(text);
        }
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return arabicDigits(buffer);
}

std::string describeTransformation(FamilyId family, const BoxValues& values) {
    switch (family) {
    case FamilyId::power: return power(values);
    case FamilyId::rational: return rational(values);
    case FamilyId::modulus: return modulus(values);
    case FamilyId::polynomial: return polynomial(values);
    }
    return {};
}

}  // namespace korvesta
