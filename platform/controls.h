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

// A text box: its name in the window and the UTF-8 text it holds when the window opens.
struct TextBoxRow {
    TextBox box;
    std::string_view name;
    std::string_view firstText;
};

// A command button the engine writes to, and its name in the window.
struct ButtonRow {
    Button button;
    std::string_view name;
};

// Row i carries enumerator i.
// clang-format off
inline constexpr auto textBoxes = [] {
    using enum TextBox;
    return std::to_array<TextBoxRow>({
        {s, "s", "1"}, {a, "a", "1"}, {bb, "bb", "0"}, {r, "r", "2"}, {cc, "cc", "0"},
        {A1, "A1", "1"}, {A2, "A2", "0"}, {A3, "A3", "0"},
        {d1, "d1", "1"}, {d2, "d2", "1"}, {d3, "d3", "0"}, {d4, "d4", "0"},
        {b1, "b1", "1"}, {b2, "b2", "1"}, {b3, "b3", "1"}, {b4, "b4", "1"}, {b5, "b5", "2"}, {b6, "b6", "3"},
        {N, "N", "-5"}, {M, "M", "5"}, {n1, "n1", "-5"}, {m1, "m1", "5"},
        {n2, "n2", "-5"}, {m2, "m2", "5"}, {n4, "n4", "-5"}, {m4, "m4", "5"},
        {b, "b", "0"}, {c, "c", "0"},
    });
}();

inline constexpr auto engineButtons = [] {
    using enum Button;
    return std::to_array<ButtonRow>({
        {Command3, "Command3"}, {Command4, "Command4"},
        {Command10, "Command10"}, {Command11, "Command11"}, {Command12, "Command12"},
        {Command13, "Command13"}, {Command15, "Command15"}, {Command16, "Command16"},
    });
}();
// clang-format on

inline constexpr std::size_t textBoxCount = textBoxes.size();
inline constexpr std::size_t engineButtonCount = engineButtons.size();

static_assert(
    [] {
        for (std::size_t i = 0; i < textBoxCount; ++i)
            if (static_cast<std::size_t>(textBoxes[i].box) != i) return false;
        return static_cast<std::size_t>(TextBox::c) + 1 == textBoxCount;
    }(),
    "one row per text box, in the order of the enum");
static_assert(
    [] {
        for (std::size_t i = 0; i < engineButtonCount; ++i)
            if (static_cast<std::size_t>(engineButtons[i].button) != i) return false;
        return static_cast<std::size_t>(Button::Command16) + 1 == engineButtonCount;
    }(),
    "one row per engine-written button, in the order of the enum");

[[nodiscard]] constexpr std::string_view textBoxName(TextBox box) {
    return textBoxes[static_cast<std::size_t>(box)].name;
}
[[nodiscard]] constexpr std::string_view firstText(TextBox box) {
    return textBoxes[static_cast<std::size_t>(box)].firstText;
}
[[nodiscard]] constexpr std::string_view buttonName(Button button) {
    return engineButtons[static_cast<std::size_t>(button)].name;
}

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
