#include "engine/math_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace korvesta {
namespace {

using enum TextBox;

using Values = std::array<double, textBoxCount>;

// The boxes at the texts the window opens with, with some changed.
Values valuesWith(std::initializer_list<std::pair<TextBox, double>> changed) {
    Values values{};
    for (const TextBoxRow& row : textBoxes)
        values[static_cast<std::size_t>(row.box)] = std::stod(std::string(row.firstText));
    for (const auto& [box, value] : changed) values[static_cast<std::size_t>(box)] = value;
    return values;
}

// The text without its direction isolates, as a reader sees it in order.
std::string bare(std::string text) {
    for (const std::string_view isolate : {"\u2066", "\u2067", "\u2068", "\u2069"})
        for (std::size_t at; (at = text.find(isolate)) != std::string::npos;) text.erase(at, isolate.size());
    return text;
}

constexpr MathProfile designed{};
constexpr MathProfile mashriq{.arabicDigits = true};
constexpr MathProfile latin{.function = "f", .variable = "x", .value = "y", .reals = "ℝ", .rightToLeft = false};

struct FormulaCase {
    FamilyId family;
    std::initializer_list<std::pair<TextBox, double>> changed;
    MathProfile profile;
    MathLanguage language;
    std::string_view rich, plain, spoken;
};

TEST(MathTextTest, WritesAFormulaAsATeacherDoes) {
    using enum FamilyId;
    using L = MathLanguage;
    const FormulaCase cases[] = {
        {power,
         {{s, 2}, {bb, 3}, {cc, 1}},
         designed,
         L::arabic,
         "د(س) = 2(س − 3)<sup>2</sup> + 1",
         "د(س) = 2(س − 3)² + 1",
         "د س يساوي اثنين في مربع س ناقص ثلاثة، زائد واحد"},
        {power, {}, designed, L::arabic, "د(س) = س<sup>2</sup>", "د(س) = س²", "د س يساوي مربع س"},
        {power,
         {{s, -1}, {a, 2}, {bb, -0.5}, {r, 3}},
         latin,
         L::english,
         "f(x) = −(2x + 0.5)<sup>3</sup>",
         "f(x) = −(2x + 0.5)³",
         "f of x equals minus the cube of two x plus zero point five"},
        {power, {{s, 0}, {cc, -4}}, designed, L::arabic, "د(س) = −4", "د(س) = −4", "د س يساوي سالب أربعة"},
        {power,
         {{r, 1.0 / 3}, {bb, 1}},
         mashriq,
         L::arabic,
         "د(س) = (س − ١)<sup>١/٣</sup>",
         "د(س) = (س − ١)¹ᐟ³",
         "د س يساوي س ناقص واحد، أس ثلث"},
        {modulus,
         {{d1, -1}, {d3, -2}, {d4, 3}},
         designed,
         L::arabic,
         "د(س) = −|س + 2| + 3",
         "د(س) = −|س + 2| + 3",
         "د س يساوي سالب القيمة المطلقة لـ س زائد اثنين، زائد ثلاثة"},
        {modulus,
         {{d1, 2}, {d3, 3}},
         latin,
         L::french,
         "f(x) = 2|x − 3|",
         "f(x) = 2|x − 3|",
         "f de x égale deux fois la valeur absolue de x moins trois"},
        {rational,
         {{A1, 1}, {A2, 1}, {A3, 2}},
         designed,
         L::arabic,
         "د(س) = 1/(س − 1) + 2",
         "د(س) = 1/(س − 1) + 2",
         "د س يساوي واحد على س ناقص واحد، زائد اثنين"},
        {rational,
         {{A1, -3}, {A2, 0}, {A3, 0}},
         latin,
         L::english,
         "f(x) = −3/x",
         "f(x) = −3/x",
         "f of x equals minus three over x"},
        {polynomial,
         {{b1, 1}, {b2, -1}, {b3, 1}, {b5, 2}, {b4, -2.5}, {b6, 3}},
         designed,
         L::arabic,
         "د(س) = 1 − س + س<sup>2</sup> − 2.5س<sup>3</sup>",
         "د(س) = 1 − س + س² − 2.5س³",
         "د س يساوي واحد ناقص س زائد مربع س ناقص اثنين فاصلة خمسة مكعب س"},
    };
    for (const FormulaCase& c : cases) {
        const Values values = valuesWith(c.changed);
        const MathText text = MathWriter(c.profile, c.language).formula(c.family, values);
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(bare(text.rich), c.rich);
        EXPECT_EQ(bare(text.plain), c.plain);
        EXPECT_EQ(text.spoken, c.spoken);
    }
}

TEST(MathTextTest, WritesNumbersExactlyOrToTenDigitsWithTheMinusAtTheLeft) {
    using L = MathLanguage;
    struct Case {
        Number n;
        MathProfile profile;
        MathLanguage language;
        std::string_view written, spoken;
    } const cases[] = {
        {Number(Rational{-1, 3}), designed, L::arabic, "−1/3", "سالب ثلث"},
        {Number(Rational{2, 3}), latin, L::english, "2/3", "two thirds"},
        {Number(Rational{3, 7}), latin, L::french, "3/7", "trois septièmes"},
        {Number(Rational{5, 2}), mashriq, L::arabic, "٢٫٥", "اثنين فاصلة خمسة"},
        {Number::approximately(-0.8700394751), designed, L::arabic, "≈−0.8700394751",
         "تقريبًا سالب صفر فاصلة ثمانية سبعة صفر صفر ثلاثة تسعة أربعة سبعة خمسة واحد"},
        {Number(std::int64_t{1234}), latin, L::english, "1234", "one thousand two hundred thirty-four"},
        {Number(std::int64_t{71}), latin, L::french, "71", "soixante et onze"},
        {Number(std::int64_t{2500}), designed, L::arabic, "2500", "ألفان وخمسمئة"},
        {Number::approximately(1.5e20), latin, L::english, "≈1.5 × 10²⁰",
         "approximately one point five times ten to the power twenty"},
    };
    for (const Case& c : cases) {
        const MathText text = MathWriter(c.profile, c.language).number(c.n);
        SCOPED_TRACE(c.written);
        // One left-to-right run, whatever the text around it.
        EXPECT_TRUE(text.plain.starts_with("\u2066") && text.plain.ends_with("\u2069"));
        EXPECT_EQ(bare(text.plain), c.written);
        EXPECT_EQ(text.spoken, c.spoken);
    }
}

TEST(MathTextTest, WritesPointsIntervalsAndSetsInTheProfilesOrder) {
    const Point vertex{Number(std::int64_t{-2}), Number(std::int64_t{3})};
    const Interval drawn{Bound::at(Number(std::int64_t{-5})), Bound::infinite(1), true, false};
    const Interval all{Bound::infinite(-1), Bound::infinite(1), false, false};
    const std::array<Interval, 2> butOne{{{Bound::infinite(-1), Bound::at(Number(Rational{1, 3})), false, false},
                                          {Bound::at(Number(Rational{1, 3})), Bound::infinite(1), false, false}}};

    const MathWriter arabic(mashriq);
    // x first in the direction the profile reads: a right-to-left run.
    EXPECT_EQ(arabic.point(vertex).plain, "\u2067(\u2066−٢\u2069، \u2066٣\u2069)\u2069");
    EXPECT_EQ(arabic.point(vertex).spoken, "س تساوي سالب اثنين وص تساوي ثلاثة");
    // A point computed, to its digits and never "about".
    EXPECT_EQ(bare(arabic.point(0.5, 1.0 / 3, 4).plain), "(٠٫٥، ٠٫٣٣٣٣)");
    EXPECT_EQ(arabic.point(-1, 2, 7).spoken, "س تساوي سالب واحد وص تساوي اثنين");
    EXPECT_EQ(bare(arabic.interval(drawn).plain), "[−٥، +∞[");
    EXPECT_EQ(arabic.interval(drawn).spoken, "الفترة من سالب خمسة مشمولًا إلى ما لا نهاية");
    EXPECT_EQ(bare(arabic.set(std::span(&all, 1)).plain), "ح");
    EXPECT_EQ(bare(arabic.set(butOne).plain), "ح − {١/٣}");
    EXPECT_EQ(arabic.set(butOne).spoken, "كل الأعداد الحقيقية عدا ثلث");
    EXPECT_EQ(arabic.set({}).plain, "∅");

    const MathWriter english(latin, MathLanguage::english);
    EXPECT_EQ(english.point(vertex).plain, "\u2066(\u2066−2\u2069, \u20663\u2069)\u2069");
    EXPECT_EQ(english.point(vertex).spoken, "x equals minus two and y equals three");
    EXPECT_EQ(bare(english.set(butOne).plain), "ℝ − {1/3}");
    EXPECT_EQ(
        bare(english.line({.vertical = false, .slope = Number(std::int64_t{-1}), .intercept = Number(std::int64_t{1})})
                 .plain),
        "y = −x + 1");
    EXPECT_EQ(bare(english.line({.vertical = true, .at = Number(std::int64_t{2})}).plain), "x = 2");
}

TEST(MathTextTest, RichTextEscapesMarkupAndPlainTextHasNone) {
    const Values values = valuesWith({{TextBox::r, -1}});
    const MathText text = MathWriter().formula(FamilyId::power, values);
    EXPECT_EQ(bare(text.rich), "د(س) = س<sup>−1</sup>");
    EXPECT_EQ(bare(text.plain), "د(س) = س⁻¹");
    for (const std::string_view symbol : {"<", ">", "^", "1 ×", "+ 0", "+ −"}) {
        EXPECT_EQ(text.plain.find(symbol), std::string::npos) << symbol;
        EXPECT_EQ(text.spoken.find(symbol), std::string::npos) << symbol;
    }
}

}  // namespace
}  // namespace korvesta
