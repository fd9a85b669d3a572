/*
 * Describes the main window as tables: its controls, the parts of its formula labels, the focus
 * order and the handlers bound to events. Small constexpr functions build the rows from the box,
 * button and family tables, so that names and family texts have one source. The tables refer to
 * each other by control name, and static_asserts check these references, so a wrong name stops the
 * build. Other code gets the tables as spans, or looks up one row with specOf and one action text
 * with actionOf. Apart from formulaFits, the tables are constant expressions.
 */
#include "ui/window/form_description.h"

#include <QtGlobal>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/overlays.h"

namespace korvesta {

namespace {
// QT_TRANSLATE_NOOP marks a text for the translators and leaves it as it is, so the tables hold
// the source texts. The gaps in this caption leave room for the two boxes that lie over the label.
constexpr std::string_view domainCaption = QT_TRANSLATE_NOOP("FormDescription", "المجال [         ،          ] م");
constexpr std::string_view color = QT_TRANSLATE_NOOP("FormDescription", "اللون");
constexpr std::string_view draw = QT_TRANSLATE_NOOP("FormDescription", "رسم");
using enum Kind;
using enum FontSize;
using enum TextBox;
using enum Button;

// The names of the boxes and the engine-written buttons, and the boxes' first
// texts, come from their tables in platform/controls.h.
constexpr std::string_view name(TextBox box) { return textBoxName(box); }
// With these overloads a row can give a box or button by its bare enumerator. Controls without one
// here, such as "Command6", are written as strings.
constexpr std::string_view name(Button button) { return buttonName(button); }

// A text box; a box of a family says what it holds as the family's row does.
constexpr ControlSpec textBoxRow(TextBox box, int left, int top, int width, int height, FontSize font, Color back,
                                 std::string_view description = {}, bool framed = false) {
    // An empty description is replaced by the family's own. The boxes c and b, the centre of the
    // view, pass one themselves. Fields not named here keep the defaults of ControlSpec.
    return {.name = name(box),
            .kind = textBox,
            .inPanel = false,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = firstText(box),
            .font = font,
            .back = back,
            .description = description.empty() ? familyBoxDescription(box) : description,
            .framed = framed};
}

constexpr ControlSpec buttonRow(Button button, int left, int top, int width, int height, std::string_view caption,
                                FontSize font, Color back) {
    // The values go by position, so they must follow the order of the fields in ControlSpec.
    // Kind::button is written out because the parameter button hides the enumerator.
    return {name(button), Kind::button, false, left, top, width, height, caption, font, back};
}

// The heading, Draw button and colour button of a family's section.
constexpr ControlSpec headingRow(std::string_view label, FamilyId id, int left, int top, int width, int height) {
    // The third value sets inPanel, unlike in the button and box rows. Such positions count from
    // the panel, whose top is -600: Label1 at 2280 comes to 1680, level with its boxes at 1695.
    return {label, Kind::label, true, left, top, width, height, familyOf(id).heading, pt12, noColor, lightCyan};
}
// A Draw button at 1530 with height 615 ends at 2145, while its colour button starts at 2130. The
// two overlap by 15, which is why their order in the table matters.
constexpr ControlSpec drawButtonRow(FamilyId id, int left, int top, int width, int height) {
    // drawButton is already a control's name, while colorButton is a Button value that buttonRow
    // turns into one.
    return {familyOf(id).drawButton, Kind::button, false, left, top, width, height, draw, standard,
            inactiveCaptionTextColor};
}
constexpr ControlSpec colorButtonRow(FamilyId id, int left, int top, int width, int height) {
    return buttonRow(familyOf(id).colorButton, left, top, width, height, color, standard, white);
}
}  // namespace

// The load event is bound to this name, which is not in the table of controls, so the check of the
// bindings treats it apart.
constexpr WindowSpec form1{"Form1", "Korvesta", 450, 1605, 13440, 8640, captionTextColor};

namespace {
// clang-format off
constexpr auto controlTable = std::to_array<ControlSpec>({
    // The panel, its picture and its labels.
    {"Picture1", picture, false, 0, -600, 4455, 11295, {}, standard, lightBlue, noColor, Align::centre, QT_TRANSLATE_NOOP("FormDescription", "لوحة التحكم")},
    {"Image2", image, true, 0, 360, 4305, 8505, {}},
    headingRow("Label2", FamilyId::power, 120, 1580, 3975, 375),
    {"Label1", label, true, 840, 2280, 3375, 375, "د (س) =     (     س ــ     )   + د", pt12},
    {"Label3", label, true, 960, 2880, 3135, 255, domainCaption},
    headingRow("Label4", FamilyId::rational, 120, 3399, 3975, 375),
    {"Label5", label, true, 960, 4050, 3375, 375, "د (س) = ــــــــــــــــــ  + د  ", pt12},
    {"Label17", label, true, 2160, 4250, 615, 255, "س ــ ", pt12, noColor, noColor, Align::right},
    {"Label7", label, true, 960, 4729, 3135, 255, domainCaption},
    headingRow("Label6", FamilyId::modulus, 120, 5240, 4095, 255),
    {"Label8", label, true, 960, 5930, 3255, 255, "د (س) =  ا  |  أ  س -  ب  | +  ج", pt12},
    {"Label9", label, true, 1080, 6550, 3135, 255, domainCaption},
    headingRow("Label12", FamilyId::polynomial, 120, 7080, 4095, 255),
    {"Label13", label, true, 1080, 7845, 3135, 375, "د(س) =  ا +  ب س + جـ س  +  د س", pt12},
    {"Label14", label, true, 960, 8395, 3135, 255, domainCaption},
    {"Label16", label, true, 120, 8930, 4095, 255, QT_TRANSLATE_NOOP("FormDescription", "إعداد فريق كورفيستا لطلاب الرياضيات"), standard, noColor, menuColor},

    // Buttons; each colour button after the Draw button it overlaps.
    {"Command6", button, false, 240, 120, 615, 300, QT_TRANSLATE_NOOP("FormDescription", "انهاء"), standard, inactiveCaptionTextColor},
    {"Command7", button, false, 960, 120, 615, 300, QT_TRANSLATE_NOOP("FormDescription", "مسح"), standard, inactiveCaptionTextColor},
    buttonRow(Command3, 1800, 120, 1095, 300, gridCaptions.draw, pt9_75, inactiveCaptionTextColor),
    buttonRow(Command4, 3000, 120, 1095, 300, axesCaptions.draw, pt9_75, inactiveCaptionTextColor),
    buttonRow(Command16, 240, 480, 1335, 300, QT_TRANSLATE_NOOP("FormDescription", "لون الخلفية"), standard, white),
    buttonRow(Command10, 1800, 480, 1095, 300, QT_TRANSLATE_NOOP("FormDescription", "لون الشبكة"), standard, white),
    drawButtonRow(FamilyId::power, 240, 1530, 615, 615),
    colorButtonRow(FamilyId::power, 240, 2130, 615, 375),
    drawButtonRow(FamilyId::rational, 240, 3360, 615, 615),
    colorButtonRow(FamilyId::rational, 240, 3960, 615, 375),
    drawButtonRow(FamilyId::modulus, 240, 5200, 615, 615),
    colorButtonRow(FamilyId::modulus, 240, 5800, 615, 375),
    drawButtonRow(FamilyId::polynomial, 240, 7040, 615, 615),
    colorButtonRow(FamilyId::polynomial, 240, 7640, 615, 375),

    // Text boxes.
    textBoxRow(c, 3600, 480, 495, 285, standard, white, QT_TRANSLATE_NOOP("FormDescription", "الإحداثي الصادي لمركز العرض"), true),
    textBoxRow(b, 3000, 480, 495, 285, standard, white, QT_TRANSLATE_NOOP("FormDescription", "الإحداثي السيني لمركز العرض"), true),
    textBoxRow(s, 2880, 1695, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(a, 2520, 1695, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(bb, 1800, 1695, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(r, 1560, 1605, 180, 250, pt9_75, inactiveCaptionTextColor),
    textBoxRow(cc, 1170, 1695, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(N, 2480, 2300, 350, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(M, 2000, 2300, 350, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(A1, 2160, 3355, 435, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(A2, 2040, 3705, 315, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(A3, 1440, 3480, 315, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(n1, 2480, 4140, 350, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(m1, 2000, 4140, 350, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(d1, 3000, 5370, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(d2, 2640, 5360, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(d3, 1920, 5370, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(d4, 1320, 5370, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(n2, 2595, 5940, 350, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(m2, 2115, 5940, 350, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(b1, 3290, 7280, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(b2, 2899, 7280, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(b3, 2160, 7280, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(b5, 1770, 7150, 200, 240, pt9_75, inactiveCaptionTextColor),
    textBoxRow(b4, 1440, 7280, 200, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(b6, 1050, 7150, 200, 240, pt9_75, inactiveCaptionTextColor),
    textBoxRow(n4, 2480, 7790, 350, 270, pt11_25, inactiveCaptionTextColor),
    textBoxRow(m4, 2000, 7790, 350, 270, pt11_25, inactiveCaptionTextColor),
});
// clang-format on
}  // namespace

// The span points into a table that lives as long as the program, so rows and names taken from it
// stay valid.
constexpr std::span<const ControlSpec> controls{controlTable};

namespace {
// A part that is one box and no text. A part may also hold both: in Label5 the fraction bar
// carries A1, A2 and Label17, which stand above and below it.
FormulaPart box(TextBox box) { return {{}, {name(box)}}; }
// Gives five parts in reading order: opening text, start, comma, end, closing text. Arabic reads
// from the right, so the start is the right-hand box: N at 2480, with M, the end, at 2000.
std::vector<FormulaPart> domain(TextBox start, TextBox end) {
    // The vector is made at run time, so formulaFits is filled during start-up and must not be
    // read by the initializer of a global in another source file.
    return {{QT_TRANSLATE_NOOP("FormDescription", "المجال [")},
            box(start),
            {QT_TRANSLATE_NOOP("FormDescription", "،")},
            box(end),
            {QT_TRANSLATE_NOOP("FormDescription", "] م")}};
}
}  // namespace

// clang-format off
const std::vector<FormulaFit> formulaFits{
    {"Label1", {{"د (س) ="}, box(s), {"("}, box(a), {"س ــ"}, box(bb), {")"}, box(r), {"+"}, box(cc)}},
    {"Label5", {{"د (س) ="}, {"ــــــــــــــــــ", {name(A1), name(A2), "Label17"}}, {"+"}, box(A3)}},
    {"Label8", {{"د (س) ="}, box(d1), {"|"}, box(d2), {"س -"}, box(d3), {"| +"}, box(d4)}},
    {"Label13", {{"د(س) ="}, box(b1), {"+"}, box(b2), {"س +"}, box(b3), {"س"}, box(b5), {"+"}, box(b4), {"س"}, box(b6)}},
    {"Label3", domain(N, M)},
    {"Label7", domain(n1, m1)},
    {"Label9", domain(n2, m2)},
    {"Label14", domain(n4, m4)},
};
// clang-format on

namespace {
// clang-format off
constexpr auto focusOrder = std::to_array<std::string_view>({
    "Command1", "Command2", name(a), name(r), name(cc), name(bb), name(s), name(c), name(b),
    "Picture1", name(Command4), name(Command3), "Command5", "Command6", "Command7", "Command9",
    name(m4), name(n4), name(d1), name(d2), name(m1), name(m2), name(n2), name(n1), name(A3), name(A1), name(A2),
    name(M), name(N), name(b6), name(b4), name(b5), name(b3), name(b2), name(b1), name(d4), name(d3),
    name(Command10), name(Command11), name(Command12), name(Command13), name(Command15), name(Command16),
});

// Rows for controls that belong to no family. A handler is named here once, and its action text
// describes it to the user through actionOf.
constexpr auto fixedBindings = std::to_array<Binding>({
    {form1.name, Event::load, initPlotState, QT_TRANSLATE_NOOP("FormDescription", "بدء البرنامج")},
    {name(b), Event::change, markViewChanged, QT_TRANSLATE_NOOP("FormDescription", "تغيير مركز العرض")},
    {name(c), Event::change, markViewChanged, QT_TRANSLATE_NOOP("FormDescription", "تغيير مركز العرض")},
    {name(Command3), Event::click, toggleGrid, QT_TRANSLATE_NOOP("FormDescription", "رسم الشبكة أو مسحها")},
    {name(Command4), Event::click, toggleAxes, QT_TRANSLATE_NOOP("FormDescription", "رسم المحاور أو مسحها")},
    {"Command7", Event::click, clearDrawing, QT_TRANSLATE_NOOP("FormDescription", "مسح الرسم")},
    {name(Command10), Event::click, cycleGridColor, QT_TRANSLATE_NOOP("FormDescription", "تغيير لون الشبكة")},
    {name(Command16), Event::click, cycleBackColor, QT_TRANSLATE_NOOP("FormDescription", "تغيير لون الخلفية")},
    {"Command6", Event::click, endProgram, QT_TRANSLATE_NOOP("FormDescription", "إنهاء البرنامج")},
});
// clang-format on

// The fixed bindings, then each family's Draw and colour buttons.
constexpr auto bindingTable = [] {
    // Two rows for each family follow the fixed ones. With 9 fixed rows, family 0 takes rows 9 and
    // 10, family 1 rows 11 and 12. The size follows from both counts, so a new fixed binding needs
    // no change here.
    std::array<Binding, fixedBindings.size() + 2 * familyCount> table{};
    std::copy(fixedBindings.begin(), fixedBindings.end(), table.begin());
    // The handlers are templates over FamilyId, so i must be a constant; a plain loop could not
    // name them. The index pack writes out both assignments for each family. families[i] must be
    // the row of the FamilyId with value i, or a button would draw another family's curve.
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        ((table[fixedBindings.size() + 2 * i] = {families[i].drawButton, Event::click,
                                                 &drawFamilyCurve<static_cast<FamilyId>(i)>, families[i].drawAction},
          table[fixedBindings.size() + 2 * i + 1] = {name(families[i].colorButton), Event::click,
                                                     &cycleFamilyColor<static_cast<FamilyId>(i)>,
                                                     families[i].colorAction}),
         ...);
    }
    (std::make_index_sequence<familyCount>{});
    // Built as a constant expression, so the static_assert on the bindings can read the finished
    // table.
    return table;
}();
// clang-format on

constexpr std::size_t rowsNamed(std::string_view wanted) {
    // Counts rather than finds, so that the check for unique names can tell one row from two.
    return static_cast<std::size_t>(std::count_if(controlTable.begin(), controlTable.end(),
                                                  [&](const ControlSpec& c) { return c.name == wanted; }));
}
constexpr const ControlSpec* rowNamed(std::string_view wanted) {
    // Takes the first match, which is the sole one since names are checked to be unique. The
    // variable c hides the text box c brought in by using enum.
    for (const ControlSpec& c : controlTable)
        if (c.name == wanted) return &c;
    // Null lets the checks below fail with their own message; a throw would stop the build with a
    // less helpful one.
    return nullptr;
}

// Lookups by name stop at the first match, so a second row of the same name could not be reached
// through them.
static_assert(std::all_of(controlTable.begin(), controlTable.end(),
                          [](const ControlSpec& c) { return rowsNamed(c.name) == 1; }),
              "every control has a name of its own");
// A box added to textBoxes without a textBoxRow in the table stops the build here.
static_assert(std::all_of(textBoxes.begin(), textBoxes.end(),
                          [](const TextBoxRow& row) {
                              const ControlSpec* c = rowNamed(row.name);
                              // The null test comes first: reading kind through a null pointer is
                              // not a constant expression.
                              return c && c->kind == Kind::textBox;
                          }),
              "every text box stands in the table");
// The same rule for buttons: a row in engineButtons needs a control of its name, and of kind
// button.
static_assert(std::all_of(engineButtons.begin(), engineButtons.end(),
                          [](const ButtonRow& row) {
                              const ControlSpec* c = rowNamed(row.name);
                              return c && c->kind == Kind::button;
                          }),
              "every engine-written button stands in the table");
// Checks the names that are listed, not that the list is complete: a new control left out of
// focusOrder still compiles.
static_assert(std::all_of(focusOrder.begin(), focusOrder.end(),
                          [](std::string_view n) { return rowNamed(n) != nullptr && rowNamed(n)->kind != label; }),
              "the focus order names controls of the table that can take the focus");
static_assert(std::all_of(bindingTable.begin(), bindingTable.end(),
                          [](const Binding& binding) {
                              // Load belongs to the window, for which rowNamed would give null, so
                              // it is settled before the lookup.
                              if (binding.event == Event::load) return binding.control == form1.name;
                              const ControlSpec* c = rowNamed(binding.control);
                              // A change needs a text box and the remaining event, click, a
                              // button. A click bound to Label1 would fail here.
                              return c && c->kind == (binding.event == Event::change ? textBox : Kind::button);
                          }),
              "the bindings name the window or a control of the table of the kind their event needs");
}  // namespace

constexpr std::span<const std::string_view> tabOrder{focusOrder};
constexpr std::span<const Binding> bindings{bindingTable};

// Gives the action text of the first binding of a control, whatever its event: for "Command7" the
// text on clearing the drawing.
std::string_view actionOf(std::string_view control) {
    const auto it =
        std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.control == control; });
    // A control without a binding, such as "Label1", gives an empty view and no error, so a caller
    // can ask about any name.
    return it == bindings.end() ? std::string_view() : it->action;
}

// Bound to Command6. The plot state is unused, but the parameter stays because all handlers in the
// table share one signature.
void endProgram(PlotState&, Platform& platform) { platform.host.quit(); }

// Makes the names used in the tables available outside, where the name functions of the unnamed
// namespace cannot be reached.
std::string_view controlName(TextBox box) { return textBoxName(box); }
std::string_view controlName(Button button) { return buttonName(button); }

// For names that must exist: an unknown one throws, where actionOf would give an empty text. The
// reference is to the static table and stays valid.
const ControlSpec& specOf(std::string_view name) {
    const auto it =
        std::find_if(controls.begin(), controls.end(), [&](const ControlSpec& c) { return c.name == name; });
    // The view is made a std::string first, as a literal and a string_view cannot be joined with
    // +.
    if (it == controls.end()) throw std::out_of_range("no control " + std::string(name));
    return *it;
}

}  // namespace korvesta
