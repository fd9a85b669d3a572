#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/preview.h"
#include "engine/transformation.h"

namespace korvesta {
namespace {

using enum TextBox;

// The boxes at the texts the window opens with, with some changed.
BoxValues valuesWith(std::initializer_list<std::pair<TextBox, double>> changed) {
    BoxValues values{};
    for (const TextBoxRow& row : textBoxes)
        values[static_cast<std::size_t>(row.box)] = std::stod(std::string(row.firstText));
    // Applied after the opening values so that they replace them; a box named twice takes its last
    // value.
    for (const auto& [box, value] : changed) values[static_cast<std::size_t>(box)] = value;
    return values;
}

struct Case {
    FamilyId family;
    // The list does not own its pairs: their array lives only as long as the Case it initialized,
    // so a copy must not outlive the original.
    std::initializer_list<std::pair<TextBox, double>> changed;
    std::string_view expected;
};

TEST(TransformationTest, SaysHowEachCurveComesFromItsParent) {
    using enum FamilyId;
    const Case cases[] = {
        {power, {}, "المنحنى الأصلي ص = س² نفسه، دون تحويل"},
        {power, {{bb, 2}}, "من ص = س²: انسحاب أفقي وحدتين إلى اليمين"},
        {power,
         {{bb, -3}, {cc, -1}},
         "من ص = س²: انسحاب أفقي ٣ وحدات إلى اليسار، ثم انسحاب رأسي وحدة واحدة إلى الأسفل"},
        {power, {{cc, 11}}, "من ص = س²: انسحاب رأسي ١١ وحدة إلى الأعلى"},
        {power, {{s, 3}}, "من ص = س²: تمدد رأسي بمعامل ٣"},
        {power, {{s, 0.5}}, "من ص = س²: تضييق رأسي بمعامل ١/٢"},
        {power, {{s, -2}}, "من ص = س²: تمدد رأسي بمعامل ٢، ثم انعكاس في محور السينات"},
        {power, {{a, 2}, {bb, 2}, {r, 3}}, "من ص = س³: تضييق أفقي بمعامل ١/٢، ثم انسحاب أفقي وحدة واحدة إلى اليمين"},
        {power, {{a, 3}, {bb, 1}}, "من ص = س²: تضييق أفقي بمعامل ١/٣، ثم انسحاب أفقي ١/٣ وحدة إلى اليمين"},
        {power,
         {{a, -1}, {bb, 2}},
         "من ص = س²: انعكاس في محور الصادات (لا يغيّر المنحنى لأن (−س)² = س²)، ثم انسحاب أفقي وحدتين إلى اليسار"},
        {power,
         {{a, -1}},
         "من ص = س²: انعكاس في محور الصادات (لا يغيّر المنحنى لأن (−س)² = س²)، فالمنحنى هو الأصلي نفسه"},
        {power, {{a, -1}, {r, 3}}, "من ص = س³: انعكاس في محور الصادات"},
        {power, {{a, 0.5}, {r, 0.5}}, "من ص = س¹ᐟ²: تمدد أفقي بمعامل ٢"},
        {power,
         {{a, -1}, {r, 2.0 / 3}},
         "من ص = س²ᐟ³: انعكاس في محور الصادات (لا يغيّر المنحنى لأن (−س)²ᐟ³ = س²ᐟ³)، فالمنحنى هو الأصلي نفسه"},
        {power, {{a, -1}, {r, 1.0 / 3}}, "من ص = س¹ᐟ³: انعكاس في محور الصادات"},
        {power, {{a, 0}, {bb, 8}, {r, 1.0 / 3}}, "مستقيم أفقي ص = −٢، لأن معامل س داخل القوس صفر"},
        {power, {{r, 4}, {s, -1}, {cc, 2.5}}, "من ص = س⁴: انعكاس في محور السينات، ثم انسحاب رأسي ٥/٢ وحدة إلى الأعلى"},
        {power, {{a, 0}, {bb, 2}, {cc, 1}}, "مستقيم أفقي ص = ٥، لأن معامل س داخل القوس صفر"},
        {power, {{a, 0}, {bb, 2}, {r, 0.5}}, "لا نقاط للمنحنى، لأن معامل س داخل القوس صفر"},
        {power, {{s, 0}, {cc, -2}}, "مستقيم أفقي ص = −٢، لأن المعامل أمام القوس صفر"},
        {power, {{r, 0}}, "مستقيم أفقي ص = ١، لأن الأس صفر"},
        {power,
         {{s, 2}, {bb, 3}, {cc, 1}},
         "من ص = س²: انسحاب أفقي ٣ وحدات إلى اليمين، ثم تمدد رأسي بمعامل ٢، ثم انسحاب رأسي وحدة واحدة إلى الأعلى"},
        {power,
         {{a, 2}, {bb, 3}, {cc, 1}},
         "من ص = س²: تضييق أفقي بمعامل ١/٢، ثم انسحاب أفقي ٣/٢ وحدة إلى اليمين، ثم انسحاب رأسي وحدة واحدة إلى الأعلى"},
        {power,
         {{a, -0.5}, {bb, 1}, {r, 3}, {s, -3}, {cc, -2}},
         "من ص = س³: تمدد أفقي بمعامل ٢، ثم انعكاس في محور الصادات، ثم انسحاب أفقي وحدتين إلى اليسار، ثم تمدد رأسي "
         "بمعامل ٣، ثم انعكاس في محور السينات، ثم انسحاب رأسي وحدتين إلى الأسفل"},
        {power, {{s, 0}, {r, 0.5}, {bb, 1}}, "نصف مستقيم أفقي ص = ٠ حيث س ≥ ١، لأن المعامل أمام القوس صفر"},
        {power,
         {{s, 0}, {r, -0.5}, {a, -2}, {bb, 1}, {cc, 4}},
         "نصف مستقيم أفقي ص = ٤ حيث س < −١/٢، لأن المعامل أمام القوس صفر"},
        {power, {{s, 0}, {r, -1}, {bb, 2}}, "مستقيم أفقي ص = ٠ ما عدا نقطته عند س = ٢، لأن المعامل أمام القوس صفر"},
        {power, {{s, 0}, {r, 1.0 / 3}, {bb, 2}}, "مستقيم أفقي ص = ٠، لأن المعامل أمام القوس صفر"},
        {power, {{s, 0}, {a, 0}, {bb, 2}, {r, 0.5}}, "لا نقاط للمنحنى، لأن معامل س داخل القوس صفر"},
        {rational, {}, "المنحنى الأصلي ص = ١/س نفسه، دون تحويل"},
        {rational,
         {{A1, -4}, {A2, -1}, {A3, 2}},
         "من ص = ١/س: انسحاب أفقي وحدة واحدة إلى اليسار، ثم تمدد رأسي بمعامل ٤، ثم انعكاس في محور السينات، ثم "
         "انسحاب رأسي وحدتين إلى الأعلى"},
        {rational, {{A1, 0.25}, {A2, 1.5}}, "من ص = ١/س: انسحاب أفقي ٣/٢ وحدة إلى اليمين، ثم تضييق رأسي بمعامل ١/٤"},
        {rational, {{A1, 0}, {A3, 3}}, "مستقيم أفقي ص = ٣ ما عدا نقطته عند س = ٠، لأن البسط صفر"},
        {modulus, {}, "المنحنى الأصلي ص = |س| نفسه، دون تحويل"},
        {modulus,
         {{d2, -1}},
         "من ص = |س|: انعكاس في محور الصادات (لا يغيّر المنحنى لأن |−س| = |س|)، فالمنحنى هو الأصلي نفسه"},
        {modulus,
         {{d1, 2}, {d3, 3}, {d4, -1}},
         "من ص = |س|: انسحاب أفقي ٣ وحدات إلى اليمين، ثم تمدد رأسي بمعامل ٢، ثم انسحاب رأسي وحدة واحدة إلى الأسفل"},
        {modulus,
         {{d2, -2}, {d3, 4}},
         "من ص = |س|: تضييق أفقي بمعامل ١/٢، ثم انعكاس في محور الصادات (لا يغيّر المنحنى لأن |−س| = |س|)، ثم انسحاب "
         "أفقي وحدتين إلى اليسار"},
        {modulus,
         {{d1, -1}, {d3, -2}, {d4, 3}},
         "من ص = |س|: انسحاب أفقي وحدتين إلى اليسار، ثم انعكاس في محور السينات، ثم انسحاب رأسي ٣ وحدات إلى الأعلى"},
        {modulus, {{d1, -0.123}}, "من ص = |س|: تضييق رأسي بمعامل ٠٫١٢٣، ثم انعكاس في محور السينات"},
        {modulus, {{d1, 0}, {d4, 2}}, "مستقيم أفقي ص = ٢، لأن المعامل أمام القيمة المطلقة صفر"},
        {modulus, {{d2, 0}, {d1, 2}, {d3, -3}, {d4, 1}}, "مستقيم أفقي ص = ٧، لأن معامل س داخل القيمة المطلقة صفر"},
        {polynomial, {}, "كثيرة حدود من الدرجة الثالثة (دالة تكعيبية)، حدودها: ص = س³ + س² + س + ١"},
        {polynomial, {{b4, 0}, {b3, -2}, {b1, 0}}, "كثيرة حدود من الدرجة الثانية (دالة تربيعية)، حدودها: ص = −٢س² + س"},
        {polynomial, {{b3, 0}, {b4, 0}, {b2, -1}}, "كثيرة حدود من الدرجة الأولى (دالة خطية)، حدودها: ص = −س + ١"},
        {polynomial, {{b6, 7}, {b4, 0.25}}, "كثيرة حدود من الدرجة السابعة، حدودها: ص = ١/٤ س⁷ + س² + س + ١"},
        {polynomial, {{b5, 1}, {b6, 1}, {b4, -2}}, "دالة ثابتة، كثيرة حدود من الدرجة صفر: ص = ١"},
        {polynomial, {{b1, 0}, {b2, 0}, {b3, 0}, {b4, 0}}, "الدالة الصفرية: ص = ٠"},
        {polynomial, {{b5, 0.5}}, "ليست كثيرة حدود، لأن الأس ١/٢ ليس عددًا صحيحًا غير سالب: ص = س³ + س + س¹ᐟ² + ١"},
        {polynomial, {{b6, -1}}, "ليست كثيرة حدود، لأن الأس −١ ليس عددًا صحيحًا غير سالب: ص = س² + س + ١ + س⁻¹"},
    };
    for (const Case& c : cases) {
        std::string changed;
        for (const auto& [box, value] : c.changed)
            changed += std::string(textBoxes[static_cast<std::size_t>(box)].name) + "=" + std::to_string(value) + " ";
        EXPECT_EQ(describeTransformation(c.family, valuesWith(c.changed)), c.expected)
            << familyOf(c.family).name << " with " << changed;
    }
}

// xʳ as textbooks define it: a negative x to an odd root p/q is (−1)^p·|x|^(p/q);
// NaN where the power has no real value.
double textbookPower(double x, double exponent) {
    if (x >= 0 || exponent == std::trunc(exponent)) return std::pow(x, exponent);
    if (exponent == 1.0 / 3) return std::cbrt(x);
    if (exponent == -1.0 / 3) return 1 / std::cbrt(x);
    if (exponent == 2.0 / 3) return std::cbrt(x) * std::cbrt(x);
    return NAN;
}

double parentCurve(FamilyId family, double x, const BoxValues& k) {
    switch (family) {
    case FamilyId::power: return textbookPower(x, k[static_cast<std::size_t>(r)]);
    case FamilyId::rational: return 1 / x;
    default: return std::fabs(x);
    }
}

double familyCurve(FamilyId family, double x, const BoxValues& k) {
    const auto v = [&k](TextBox box) { return k[static_cast<std::size_t>(box)]; };
    switch (family) {
    case FamilyId::power: return v(s) * textbookPower(v(a) * x - v(bb), v(r)) + v(cc);
    case FamilyId::rational: return v(A1) / (x - v(A2)) + v(A3);
    default: return v(d1) * std::fabs(v(d2) * x - v(d3)) + v(d4);
    }
}

struct Point {
    double x, y;
};

// Where a step, done as its words say, takes a point.
Point moved(Point p, const TransformationStep& step) {
    switch (step.kind) {
    case StepKind::horizontalScale: return {step.amount * p.x, p.y};
    case StepKind::yAxisReflection: return {-p.x, p.y};
    case StepKind::horizontalTranslation: return {p.x + step.amount, p.y};
    case StepKind::verticalScale: return {p.x, step.amount * p.y};
    case StepKind::xAxisReflection: return {p.x, -p.y};
    case StepKind::verticalTranslation: return {p.x, p.y + step.amount};
    }
    return p;
}

// Coefficients as students type them: often ±1, 0, a small whole number, a
// simple fraction or one near zero, else anything from −6 to 6.
class Coefficients {
public:
    double next(bool zeroAllowed) {
        static constexpr double typical[] = {-3, -2, -1, -0.5, -0.25, -1e-3, 0, 1e-3, 0.25, 0.5, 1, 1.5, 2, 3};
        for (;;) {
            const double v = m_coin(m_random) ? typical[m_pick(m_random)] : m_any(m_random);
            if (v != 0 || zeroAllowed) return v;
        }
    }
    double exponent() {
        static constexpr double exponents[] = {1, 2, 3, 4, -1, -2, 0.5, 1.5, 1.0 / 3, -1.0 / 3, 2.0 / 3};
        return exponents[std::uniform_int_distribution<std::size_t>(0, std::size(exponents) - 1)(m_random)];
    }

private:
    std::mt19937 m_random{20270104};
    std::bernoulli_distribution m_coin{0.5};
    std::uniform_int_distribution<std::size_t> m_pick{0, 13};
    std::uniform_real_distribution<double> m_any{-6, 6};
};

// The boxes of a family at random coefficients, none of them one that makes the curve a line.
BoxValues randomValues(FamilyId family, Coefficients& random) {
    BoxValues k = valuesWith({});
    const auto set = [&k, &random](TextBox box, bool zeroAllowed) {
        k[static_cast<std::size_t>(box)] = random.next(zeroAllowed);
    };
    switch (family) {
    case FamilyId::power:
        set(s, false), set(a, false), set(bb, true), set(cc, true);
        k[static_cast<std::size_t>(r)] = random.exponent();
        break;
    case FamilyId::rational: set(A1, false), set(A2, true), set(A3, true); break;
    default: set(d1, false), set(d2, false), set(d3, true), set(d4, true); break;
    }
    return k;
}

std::string written(FamilyId family, const BoxValues& k) {
    std::ostringstream out;
    out.precision(17);
    out << familyOf(family).name << " with";
    for (const FamilyBox& box : familyOf(family).coefficients)
        out << ' ' << textBoxName(box.box) << '=' << k[static_cast<std::size_t>(box.box)];
    return out.str();
}

// Each point of the parent, moved by the steps one after another, lies on the
// family's curve; and so it does without the steps said to change nothing.
void expectStepsGiveTheCurve(FamilyId family, const BoxValues& k, const std::vector<TransformationStep>& steps) {
    for (const bool all : {true, false}) {
        for (int i = -12; i <= 12; ++i) {
            if (i == 0) continue;  // near a pole, and where a root's domain ends
            Point p{i / 4.0, parentCurve(family, i / 4.0, k)};
            if (!std::isfinite(p.y)) continue;
            for (const TransformationStep& step : steps)
                if (all || step.changesCurve) p = moved(p, step);
            const double y = familyCurve(family, p.x, k);
            ASSERT_NEAR(p.y, y, 1e-9 * std::max(1.0, std::fabs(y)))
                << written(family, k) << " at x = " << p.x << (all ? "" : " without the steps that change nothing");
        }
    }
}

TEST(TransformationTest, TheStepsDoneInTheirOrderGiveTheCurve) {
    Coefficients random;
    for (const FamilyId family : {FamilyId::power, FamilyId::rational, FamilyId::modulus}) {
        for (int i = 0; i < 400; ++i) {
            const BoxValues k = randomValues(family, random);
            const std::optional<std::vector<TransformationStep>> steps = transformationSteps(family, k);
            ASSERT_TRUE(steps) << written(family, k);
            for (const TransformationStep& step : *steps) {
                const bool scale = step.kind == StepKind::horizontalScale || step.kind == StepKind::verticalScale;
                const bool translation =
                    step.kind == StepKind::horizontalTranslation || step.kind == StepKind::verticalTranslation;
                EXPECT_TRUE(!scale || (step.amount > 0 && step.amount != 1)) << written(family, k);
                EXPECT_TRUE(!translation || step.amount != 0) << written(family, k);
            }
            expectStepsGiveTheCurve(family, k, *steps);
        }
    }
}

// The sentence cut at its steps: after the parent, between the words for "then".
std::vector<std::string> saidSteps(std::string sentence) {
    const std::string unchanged = "، فالمنحنى هو الأصلي نفسه";
    if (sentence.ends_with(unchanged)) sentence.resize(sentence.size() - unchanged.size());
    std::vector<std::string> parts;
    std::size_t from = sentence.find(": ") + 2;
    for (std::size_t then; (then = sentence.find("، ثم ", from)) != std::string::npos; from = then + 1)
        parts.push_back(sentence.substr(from, then - from)), then += std::string_view("، ثم ").size() - 1;
    parts.push_back(sentence.substr(from));
    return parts;
}

TEST(TransformationTest, TheSentenceSaysTheStepsInTheirOrder) {
    Coefficients random;
    for (const FamilyId family : {FamilyId::power, FamilyId::rational, FamilyId::modulus}) {
        for (int i = 0; i < 200; ++i) {
            const BoxValues k = randomValues(family, random);
            const std::vector<TransformationStep> steps = *transformationSteps(family, k);
            const std::string sentence = describeTransformation(family, k);
            if (steps.empty()) {
                EXPECT_TRUE(sentence.starts_with("المنحنى الأصلي")) << sentence;
                continue;
            }
            const std::vector<std::string> parts = saidSteps(sentence);
            ASSERT_EQ(parts.size(), steps.size()) << sentence;
            for (std::size_t j = 0; j < steps.size(); ++j) {
                const TransformationStep& step = steps[j];
                const std::string& part = parts[j];
                const bool up = step.amount > 0;
                const bool stretch = step.amount > 1;
                switch (step.kind) {
                case StepKind::horizontalScale:
                    EXPECT_EQ(part, (stretch ? "تمدد أفقي بمعامل " : "تضييق أفقي بمعامل ") + arabicNumber(step.amount));
                    break;
                case StepKind::yAxisReflection:
                    EXPECT_EQ(part == "انعكاس في محور الصادات", step.changesCurve) << part;
                    EXPECT_TRUE(part.starts_with("انعكاس في محور الصادات")) << part;
                    break;
                case StepKind::horizontalTranslation:
                    EXPECT_TRUE(part.starts_with("انسحاب أفقي ") && part.ends_with(up ? "إلى اليمين" : "إلى اليسار"))
                        << part;
                    break;
                case StepKind::verticalScale:
                    EXPECT_EQ(part, (stretch ? "تمدد رأسي بمعامل " : "تضييق رأسي بمعامل ") + arabicNumber(step.amount));
                    break;
                case StepKind::xAxisReflection: EXPECT_EQ(part, "انعكاس في محور السينات"); break;
                case StepKind::verticalTranslation:
                    EXPECT_TRUE(part.starts_with("انسحاب رأسي ") && part.ends_with(up ? "إلى الأعلى" : "إلى الأسفل"))
                        << part;
                    break;
                }
            }
        }
    }
}

// Fractions are used for small denominators, 12 still being taken and 13 not: 1/13 becomes a
// decimal of six significant digits, 0.0769231. Negative zero loses its sign.
TEST(TransformationTest, WritesNumbersInArabicDigitsAsSmallFractions) {
    const std::pair<double, std::string_view> cases[] = {
        {0, "٠"},
        {-0.0, "٠"},
        {7, "٧"},
        {-12, "−١٢"},
        {0.5, "١/٢"},
        {-2.0 / 3, "−٢/٣"},
        {0.1, "١/١٠"},
        {1.0 / 12, "١/١٢"},
        {1.0 / 13, "٠٫٠٧٦٩٢٣١"},
        {3.14159265, "٣٫١٤١٥٩"},
        {1e20, "١e+٢٠"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(arabicNumber(value), text) << value;
}

// Every point of a line lies on the curve or, where a line was cut, on the band's edge.
void expectOnCurve(const std::vector<PreviewLine>& lines, double (*curve)(double), const PreviewSpan& span) {
    for (const PreviewLine& line : lines) {
        // A failed ASSERT leaves only this helper, not the calling test. A preview of one point
        // would fail here, so it needs its own check.
        ASSERT_GE(line.size(), 2u);
        for (const PreviewPoint& p : line) {
            EXPECT_GE(p.x, span.from);
            EXPECT_LE(p.x, span.to);
            EXPECT_GE(p.y, span.yLow - 1e-9);
            EXPECT_LE(p.y, span.yHigh + 1e-9);
            // A cut point lies on the chord between two samples, not on the curve, so edge points
            // skip the comparison with it; 1e-9 leaves room for rounding.
            const bool onEdge = std::fabs(p.y - span.yLow) < 1e-9 || std::fabs(p.y - span.yHigh) < 1e-9;
            if (!onEdge) {
                EXPECT_DOUBLE_EQ(p.y, curve(p.x)) << p.x;
            }
        }
    }
}

TEST(PreviewTest, ParabolaIsOneLineCutToTheBand) {
    const PreviewSpan span{-5, 5, 1000, -5, 5};
    const auto lines = previewCurve(FamilyId::power, valuesWith({}), span);
    // Above y = 5 beyond |x| = √5 on both sides: one line between, cut at the band's top.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].front().x, -std::sqrt(5), 1e-4);  // where the chord meets the band's edge
    EXPECT_NEAR(lines[0].back().x, std::sqrt(5), 1e-4);
    expectOnCurve(
        lines, [](double x) { return x * x; }, span);
}

TEST(PreviewTest, HyperbolaBreaksAtItsPole) {
    for (const double pole : {0.0, 0.01, 0.005}) {  // between samples, and on one
        const PreviewSpan span{-5, 5, 1000, -5, 5};
        const auto lines = previewCurve(FamilyId::rational, valuesWith({{A2, pole}}), span);
        // Unbroken, the line would join the branch far below the band to the one far above it by a
        // steep stroke. The outer ends lie inside the band and stay uncut, for pole 0 at y = -0.2
        // and 0.2, so they can be held to the formula.
        ASSERT_EQ(lines.size(), 2u) << pole;
        EXPECT_LT(lines[0].back().x, pole);
        EXPECT_GT(lines[1].front().x, pole);
        EXPECT_DOUBLE_EQ(lines[0].front().y, 1 / (-5 - pole));
        EXPECT_DOUBLE_EQ(lines[1].back().y, 1 / (5 - pole));
    }
    // Where the band holds the whole jump the pole still breaks the line.
    const PreviewSpan tall{-1, 1, 10, -1e9, 1e9};
    EXPECT_EQ(previewCurve(FamilyId::rational, valuesWith({{A2, 0.05}}), tall).size(), 2u);
}

TEST(PreviewTest, LeavesOutWhereThePowerHasNoValue) {
    const PreviewSpan span{-5, 5, 100, -10, 10};
    const auto lines = previewCurve(FamilyId::power, valuesWith({{r, 0.5}}), span);
    ASSERT_EQ(lines.size(), 1u);
    // Negative bases have no square root, but 0 has one, so the line must begin at 0 itself and
    // not at a later sample.
    EXPECT_EQ(lines[0].front().x, 0);
    EXPECT_EQ(lines[0].back(), (PreviewPoint{5, std::sqrt(5)}));
    expectOnCurve(
        lines, [](double x) { return std::sqrt(x); }, span);
}

TEST(PreviewTest, TakesTheRealOddRootOfANegativeBaseAsADrawDoes) {
    const PreviewSpan span{-8, 8, 16, -10, 10};
    const auto lines = previewCurve(FamilyId::power, valuesWith({{r, 1.0 / 3}}), span);
    // The exponent is only the double nearest to 1/3, and std::pow gives NaN for -8 raised to it,
    // so the odd root has to be recognized. A single line also means no gap at zero.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].front(), (PreviewPoint{-8, -2}));
    EXPECT_EQ(lines[0].back(), (PreviewPoint{8, 2}));
}

TEST(PreviewTest, AnEmptyDomainShowsNothingAndADomainOfOneXOnePoint) {
    EXPECT_TRUE(previewCurve(FamilyId::modulus, valuesWith({}), {5, -5, 100, -5, 5}).empty());
    // With d1 = 0 and d4 = 9 the curve is y = 9 throughout, above the band's top of 5, so no line
    // is left.
    EXPECT_TRUE(previewCurve(FamilyId::modulus, valuesWith({{d1, 0}, {d4, 9}}), {-5, 5, 100, -5, 5}).empty());
    const auto one = previewCurve(FamilyId::modulus, valuesWith({}), {2, 2, 100, -5, 5});
    ASSERT_EQ(one.size(), 1u);  // one x, one point
    EXPECT_EQ(one[0], (PreviewLine{{2, 2}}));
}

}  // namespace
}  // namespace korvesta
