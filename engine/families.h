#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/plot_state.h"
#include "engine/text_mark.h"
#include "platform/controls.h"

namespace korvesta {

// The curve families, in the order of their rows below.
enum class FamilyId : std::uint8_t { power, rational, modulus, polynomial };

// A box of a family and what it holds, in Arabic, for messages, the help and
// assistive tools. The texts of the rows are marked for translation under
// "Families", where they are shown; the written formulas are not: the notation
// they are shown in rewrites them.
struct FamilyBox {
    TextBox box;
    std::string_view description;
};

// Everything the program knows of a curve family apart from its formula (the
// formula's row here, its written form in engine/math_text.h) and the places of
// its controls in the window.
struct FamilySpec {
    FamilyId id;
    std::string_view heading;                 // the heading of its section in the panel
    std::string_view name;                    // the short name messages and descriptions use
    std::span<const FamilyBox> coefficients;  // in reading order, from right to left
    FamilyBox start, end;                     // the domain
    std::span<const TextBox> reads;           // the order in which a Draw reads the coefficient texts
    double step;                              // of x between two samples
    std::int16_t PlotState::*colorIndex;
    std::string_view drawButton;  // the Draw button's name in the window
    Button colorButton;
    std::string_view drawAction, colorAction;  // what the two buttons do, in Arabic
    std::optional<TextBox> pole;               // an x equal to this box's value moves on by a whole unit
    bool cubes;                                // the default Draw takes a cube, which fused multiply-adds speed up
};

// The formulas: y for x, or no value where a power has none. k(box) is the value
// of a coefficient, fp the checked arithmetic of the sample (add, sub, mul, div,
// power).
constexpr auto powerFormula = [](double x, auto& k, const auto& fp) -> std::optional<double> {
    using enum TextBox;
    const double exponent = k(r);
    double t = fp.mul(k(a), x);
    t = fp.sub(t, k(bb));
    const std::optional<double> p = fp.power(t, exponent, x);
    if (!p) return std::nullopt;
    t = fp.mul(k(s), *p);
    return fp.add(k(cc), t);
};

constexpr auto rationalFormula = [](double x, auto& k, const auto& fp) -> std::optional<double> {
    using enum TextBox;
    const double numerator = k(A1);
    const double q = fp.div(numerator, fp.sub(x, k(A2)));
    return fp.add(k(A3), q);
};

constexpr auto modulusFormula = [](double x, auto& k, const auto& fp) -> std::optional<double> {
    using enum TextBox;
    double t = fp.mul(k(d2), x);
    t = std::fabs(fp.sub(t, k(d3)));
    t = fp.mul(k(d1), t);
    return fp.add(k(d4), t);
};

constexpr auto polynomialFormula = [](double x, auto& k, const auto& fp) -> std::optional<double> {
    using enum TextBox;
    const std::optional<double> p1 = fp.power(x, k(b5), x);
    if (!p1) return std::nullopt;
    const double t1 = fp.mul(k(b3), *p1);
    const double t2 = fp.mul(k(b2), x);
    double u = fp.add(k(b1), t2);
    u = fp.add(u, t1);
    const std::optional<double> p2 = fp.power(x, k(b6), x);
    if (!p2) return std::nullopt;
    const double t3 = fp.mul(k(b4), *p2);
    return fp.add(t3, u);
};

// A row of the table: the family and its formula, whose type is part of the row
// so that the sampling loop of each Draw is compiled with its formula inlined.
template <class Formula>
struct Family {
    FamilySpec entry;
    Formula formula;
};
// Spelled out for compilers that do not yet deduce an aggregate's arguments.
template <class Formula>
Family(FamilySpec, Formula) -> Family<Formula>;

namespace family_boxes {
using enum TextBox;
inline constexpr auto powerBoxes = std::to_array<FamilyBox>({
    {s, KORVESTA_TEXT("Families", "المعامل أمام القوس في الدالة التربيعية والتكعيبية")},
    {a, KORVESTA_TEXT("Families", "معامل س داخل القوس في الدالة التربيعية والتكعيبية")},
    {bb, KORVESTA_TEXT("Families", "العدد المطروح داخل القوس في الدالة التربيعية والتكعيبية")},
    {r, KORVESTA_TEXT("Families", "أس الدالة التربيعية والتكعيبية")},
    {cc, KORVESTA_TEXT("Families", "العدد المضاف في الدالة التربيعية والتكعيبية")},
});
inline constexpr auto rationalBoxes = std::to_array<FamilyBox>({
    {A1, KORVESTA_TEXT("Families", "بسط الدالة الكسرية")},
    {A2, KORVESTA_TEXT("Families", "العدد المطروح من س في مقام الدالة الكسرية")},
    {A3, KORVESTA_TEXT("Families", "العدد المضاف في الدالة الكسرية")},
});
inline constexpr auto modulusBoxes = std::to_array<FamilyBox>({
    {d1, KORVESTA_TEXT("Families", "المعامل أمام القيمة المطلقة في دالة المقياس")},
    {d2, KORVESTA_TEXT("Families", "معامل س داخل القيمة المطلقة في دالة المقياس")},
    {d3, KORVESTA_TEXT("Families", "العدد المطروح داخل القيمة المطلقة في دالة المقياس")},
    {d4, KORVESTA_TEXT("Families", "العدد المضاف في دالة المقياس")},
});
inline constexpr auto polynomialBoxes = std::to_array<FamilyBox>({
    {b1, KORVESTA_TEXT("Families", "الحد الثابت في كثيرة الحدود")},
    {b2, KORVESTA_TEXT("Families", "معامل س في كثيرة الحدود")},
    {b3, KORVESTA_TEXT("Families", "معامل القوة الأولى في كثيرة الحدود")},
    {b5, KORVESTA_TEXT("Families", "أس القوة الأولى في كثيرة الحدود")},
    {b4, KORVESTA_TEXT("Families", "معامل القوة الثانية في كثيرة الحدود")},
    {b6, KORVESTA_TEXT("Families", "أس القوة الثانية في كثيرة الحدود")},
});
inline constexpr std::array powerReads{a, bb, r, cc, s};
inline constexpr std::array rationalReads{A2, A3, A1};
inline constexpr std::array modulusReads{d2, d3, d4, d1};
inline constexpr std::array polynomialReads{b2, b3, b5, b4, b6, b1};
}  // namespace family_boxes

// One row per family, in the order of FamilyId.
// clang-format off
inline constexpr auto familyRows = [] {
    using namespace family_boxes;
    return std::make_tuple(
        Family{{.id = FamilyId::power,
                .heading = KORVESTA_TEXT("Families", "الدالة التربيعية والتكعيبية"),
                .name = KORVESTA_TEXT("Families", "الدالة التربيعية والتكعيبية"),
                .coefficients = powerBoxes,
                .start = {N, KORVESTA_TEXT("Families", "بداية مجال الدالة التربيعية والتكعيبية")},
                .end = {M, KORVESTA_TEXT("Families", "نهاية مجال الدالة التربيعية والتكعيبية")},
                .reads = powerReads,
                .step = 0.0001,
                .colorIndex = &PlotState::powerColorIndex,
                .drawButton = "Command1",
                .colorButton = Button::Command11,
                .drawAction = KORVESTA_TEXT("Families", "رسم الدالة التربيعية والتكعيبية"),
                .colorAction = KORVESTA_TEXT("Families", "تغيير لون الدالة التربيعية والتكعيبية"),
                .pole = std::nullopt,
                .cubes = false},
               powerFormula},
        Family{{.id = FamilyId::rational,
                .heading = KORVESTA_TEXT("Families", "الدالة الكسرية"),
                .name = KORVESTA_TEXT("Families", "الدالة الكسرية"),
                .coefficients = rationalBoxes,
                .start = {n1, KORVESTA_TEXT("Families", "بداية مجال الدالة الكسرية")},
                .end = {m1, KORVESTA_TEXT("Families", "نهاية مجال الدالة الكسرية")},
                .reads = rationalReads,
                .step = 0.00007,
                .colorIndex = &PlotState::rationalColorIndex,
                .drawButton = "Command5",
                .colorButton = Button::Command12,
                .drawAction = KORVESTA_TEXT("Families", "رسم الدالة الكسرية"),
                .colorAction = KORVESTA_TEXT("Families", "تغيير لون الدالة الكسرية"),
                .pole = A2,
                .cubes = false},
               rationalFormula},
        Family{{.id = FamilyId::modulus,
                .heading = KORVESTA_TEXT("Families", "دالة المقياس"),
                .name = KORVESTA_TEXT("Families", "دالة المقياس"),
                .coefficients = modulusBoxes,
                .start = {n2, KORVESTA_TEXT("Families", "بداية مجال دالة المقياس")},
                .end = {m2, KORVESTA_TEXT("Families", "نهاية مجال دالة المقياس")},
                .reads = modulusReads,
                .step = 0.0001,
                .colorIndex = &PlotState::modulusColorIndex,
                .drawButton = "Command2",
                .colorButton = Button::Command13,
                .drawAction = KORVESTA_TEXT("Families", "رسم دالة المقياس"),
                .colorAction = KORVESTA_TEXT("Families", "تغيير لون دالة المقياس"),
                .pole = std::nullopt,
                .cubes = false},
               modulusFormula},
        Family{{.id = FamilyId::polynomial,
                .heading = KORVESTA_TEXT("Families", "كثيرة حدود في الحالة العامة"),
                .name = KORVESTA_TEXT("Families", "كثيرة الحدود"),
                .coefficients = polynomialBoxes,
                .start = {n4, KORVESTA_TEXT("Families", "بداية مجال كثيرة الحدود")},
                .end = {m4, KORVESTA_TEXT("Families", "نهاية مجال كثيرة الحدود")},
                .reads = polynomialReads,
                .step = 0.0001,
                .colorIndex = &PlotState::polynomialColorIndex,
                .drawButton = "Command9",
                .colorButton = Button::Command15,
                .drawAction = KORVESTA_TEXT("Families", "رسم كثيرة الحدود"),
                .colorAction = KORVESTA_TEXT("Families", "تغيير لون كثيرة الحدود"),
                .pole = std::nullopt,
                .cubes = true},
               polynomialFormula});
}();
// clang-format on

inline constexpr std::size_t familyCount = std::tuple_size_v<std::remove_const_t<decltype(familyRows)>>;

// The rows without their formulas, for everything but the sampling loop.
inline constexpr std::array<FamilySpec, familyCount> families =
    std::apply([](const auto&... row) { return std::array<FamilySpec, familyCount>{row.entry...}; }, familyRows);

[[nodiscard]] constexpr const FamilySpec& familyOf(FamilyId id) { return families[static_cast<std::size_t>(id)]; }

// The row of the family a box belongs to, as a coefficient or a domain end;
// familyCount for a box of no family. (An index rather than a pointer, so that
// compilers that check pointers in sanitizer builds still evaluate it at
// compile time.)
[[nodiscard]] constexpr std::size_t familyRowOf(TextBox box) {
    for (std::size_t i = 0; i < familyCount; ++i) {
        const FamilySpec& family = families[i];
        if (family.start.box == box || family.end.box == box) return i;
        for (const FamilyBox& coefficient : family.coefficients)
            if (coefficient.box == box) return i;
    }
    return familyCount;
}

// The family a box belongs to, if any.
[[nodiscard]] constexpr const FamilySpec* familyOf(TextBox box) {
    const std::size_t row = familyRowOf(box);
    return row < familyCount ? &families[row] : nullptr;
}

// What a box of a family holds, in Arabic; empty for a box of no family.
[[nodiscard]] constexpr std::string_view familyBoxDescription(TextBox box) {
    const std::size_t row = familyRowOf(box);
    if (row == familyCount) return {};
    const FamilySpec& family = families[row];
    if (family.start.box == box) return family.start.description;
    if (family.end.box == box) return family.end.description;
    for (const FamilyBox& coefficient : family.coefficients)
        if (coefficient.box == box) return coefficient.description;
    return {};
}

static_assert(
    [] {
        for (std::size_t i = 0; i < familyCount; ++i)
            if (static_cast<std::size_t>(families[i].id) != i) return false;
        return true;
    }(),
    "one row per family, in the order of FamilyId");
static_assert(
    [] {
        for (std::size_t i = 0; i < familyCount; ++i) {
            const FamilySpec& family = families[i];
            if (family.reads.size() != family.coefficients.size()) return false;
            for (const TextBox read : family.reads)
                if (familyRowOf(read) != i || read == family.start.box || read == family.end.box) return false;
        }
        return true;
    }(),
    "a Draw reads each coefficient box of its family once");
static_assert(
    [] {
        for (const TextBoxRow& row : textBoxes) {
            std::size_t owners = 0;
            for (const FamilySpec& family : families) {
                owners += family.start.box == row.box;
                owners += family.end.box == row.box;
                for (const FamilyBox& coefficient : family.coefficients) owners += coefficient.box == row.box;
            }
            const bool centre = row.box == TextBox::b || row.box == TextBox::c;
            if (owners != (centre ? 0u : 1u)) return false;
        }
        return true;
    }(),
    "every box but the view centre belongs to one family, once");

}  // namespace korvesta
