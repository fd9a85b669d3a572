#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/operations.h"
#include "platform/controls.h"

namespace korvesta {

inline constexpr int twipsPerPixel = 15;

enum class Kind { picture, image, label, button, textBox };

// "Arial" bold, Arabic script, at one of three sizes; or the platform's default font.
enum class FontSize { standard, pt12, pt11_25, pt9_75 };

enum class Align { centre, right };

// Plain colours 0x00BBGGRR and system colour references.
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color lightBlue = 0xFFC0C0;  // (192, 192, 255)
inline constexpr Color lightCyan = 0xFFFF80;  // (128, 255, 255)
inline constexpr Color menuColor = systemColorFlag | 4;
inline constexpr Color captionTextColor = systemColorFlag | 9;
inline constexpr Color inactiveCaptionTextColor = systemColorFlag | 19;
inline constexpr Color noColor = 0xFFFFFFFF;  // not set: the platform's default

// One control of the main window. Rectangles are in twips, within the container.
struct ControlSpec {
    std::string_view name;
    Kind kind;
    bool inPanel;  // a child of Picture1 rather than of the window
    int left, top, width, height;
    std::string_view text;  // caption of a button or label, first text of a box
    FontSize font = FontSize::standard;
    Color back = noColor;
    Color fore = noColor;
    Align align = Align::centre;
    std::string_view description = {};  // what a box or the panel holds, in Arabic, for assistive tools
    bool framed = false;                // a text box with the platform's standard border
};

struct WindowSpec {
    std::string_view name;  // what the load binding names
    std::string_view caption;
    int clientLeft, clientTop, clientWidth, clientHeight;  // twips on the screen
    Color back;
};

extern const WindowSpec form1;
// In stacking order, back to front, containers before what they hold. Every
// text box and engine-written button stands here once, named by its row of the
// tables in platform/controls.h.
extern const std::span<const ControlSpec> controls;
// Focus order, by control name; after the last the focus returns to the first.
extern const std::span<const std::string_view> tabOrder;

// How a formula or domain label is set around the boxes that stand in it:
// its visible pieces of text and the controls between them, from right to left.
// A letter that names a coefficient lies under its box and is no piece.
struct FormulaPart {
    std::string_view text;                     // a piece of the label's text, or empty
    std::array<std::string_view, 3> anchor{};  // the control standing here; with a text,
                                               // the piece is stretched across them all
};
struct FormulaFit {
    std::string_view label;
    std::vector<FormulaPart> parts;
};
extern const std::vector<FormulaFit> formulaFits;

// Which event of which control runs which operation.
enum class Event { load, change, click };
struct Binding {
    std::string_view control;
    Event event;
    Operation operation;
    std::string_view action;  // what the operation does, in Arabic, for messages
};
extern const std::span<const Binding> bindings;
// What the control's binding does, in Arabic; empty for a control bound to nothing.
[[nodiscard]] std::string_view actionOf(std::string_view control);

// The window's own operation: ends the program at once.
void endProgram(PlotState& state, Platform& platform);

// The name in the table of each text box and engine-written button.
[[nodiscard]] std::string_view controlName(TextBox box);
[[nodiscard]] std::string_view controlName(Button button);
[[nodiscard]] const ControlSpec& specOf(std::string_view name);

}  // namespace korvesta
