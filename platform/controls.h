#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvesta {

// The 28 text boxes, named after the letters of the written formulas.
// clang-format off
enum class TextBox : std::uint8_t {
    s, a, bb, r, cc,          // power curve
    A1, A2, A3,               // rational curve
    d1, d2, d3, d4,           // modulus curve
    b1, b2, b3, b4, b5, b6,   // polynomial curve
    N, M, n1, m1, n2, m2, n4, m4,  // domain start and end of each family
    b, c,                     // view centre
};
// clang-format on
inline constexpr std::size_t textBoxCount = 28;

// The command buttons the engine writes to.
enum class Button : std::uint8_t {
    Command3,
    Command4,  // grid and axes toggles
    Command10,
    Command11,
    Command12,
    Command13,
    Command15,
    Command16,  // colour buttons
};

[[nodiscard]] std::string_view textBoxName(TextBox box);

// A colour: 0x00BBGGRR, or 0x80000000 plus the index of a system colour.
using Color = std::uint32_t;
inline constexpr Color systemColorFlag = 0x80000000u;

// The control properties the engine uses. A failing call throws Error of kind platform.
class Controls {
public:
    virtual ~Controls() = default;
    // The box's current text, UTF-8.
    [[nodiscard]] virtual std::string text(TextBox box) const = 0;
    virtual void setCaption(Button button, std::string_view caption) = 0;
    virtual void setBackColor(Button button, Color color) = 0;
};

}  // namespace korvesta
