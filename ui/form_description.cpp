/*
 * Holds the form as constant tables joined by control names: what each control is and where it
 * stands, how formula labels are cut into pieces around their boxes, the tab order, and the
 * operation each event runs. Renaming a control therefore means changing it in each table that has
 * it. The tab order lists 43 of the 58 controls, leaving out the 14 labels and the image. The
 * functions at the end turn an enumerator into a name, and a name into its row in controls.
 */
#include "ui/form_description.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvesta {

namespace {
// Shared by the four domain labels. The runs of spaces leave room for the start and end boxes on
// either side of the comma. domain() below cuts the same wording into pieces, so a change of words
// belongs in both.
constexpr std::string_view domainCaption = "المجال [         ،          ] م";
constexpr std::string_view colour = "اللون";
constexpr std::string_view draw = "رسم";
using enum Kind;
using enum FontSize;
}  // namespace

// Values are matched to fields by position, here and in the rows of controls, so two numbers
// exchanged still compile. A row that stops early, as Label3's does after its caption, takes the
// defaults for the rest; to give a later field, those before it must be written out. The array
// sizes are fixed too: a row too many does not compile, and a size too large leaves empty rows at
// the end.
const WindowSpec form1{"Korvesta", 450, 1605, 13440, 8640, captionTextColor};

// clang-format off
const std::array<ControlSpec, 58> controls{{
    // The panel, its picture and its labels.
    {"Picture1", picture, false, 0, -600, 4455, 11295, {}, standard, lightBlue, noColor, Align::centre, "لوحة التحكم"},
    {"Image2", image, true, 0, 360, 4305, 8505, {}},
    {"Label2", label, true, 120, 1580, 3975, 375, "الدالة التربيعية والتكعيبية", pt12, noColor, lightCyan},
    {"Label1", label, true, 840, 2280, 3375, 375, "د (س) =     (     س ــ     )   + د", pt12},
    {"Label3", label, true, 960, 2880, 3135, 255, domainCaption},
    {"Label4", label, true, 120, 3399, 3975, 375, "الدالة الكسرية", pt12, noColor, lightCyan},
    {"Label5", label, true, 960, 4050, 3375, 375, "د (س) = ــــــــــــــــــ  + د  ", pt12},
    {"Label17", label, true, 2160, 4250, 615, 255, "س ــ ", pt12, noColor, noColor, Align::right},
    {"Label7", label, true, 960, 4729, 3135, 255, domainCaption},
    {"Label6", label, true, 120, 5240, 4095, 255, "دالة المقياس", pt12, noColor, lightCyan},
    {"Label8", label, true, 960, 5930, 3255, 255, "د (س) =  ا  |  أ  س -  ب  | +  ج", pt12},
    {"Label9", label, true, 1080, 6550, 3135, 255, domainCaption},
    {"Label12", label, true, 120, 7080, 4095, 255, "كثيرة حدود في الحالة العامة", pt12, noColor, lightCyan},
    {"Label13", label, true, 1080, 7845, 3135, 375, "د(س) =  ا +  ب س + جـ س  +  د س", pt12},
    {"Label14", label, true, 960, 8395, 3135, 255, domainCaption},
    {"Label16", label, true, 120, 8930, 4095, 255, "إعداد فريق كورفيستا لطلاب الرياضيات", standard, noColor, menuColor},

    // Buttons; each colour button after the Draw button it overlaps.
    {"Command6", button, false, 240, 120, 615, 300, "انهاء", standard, inactiveCaptionTextColor},
    {"Command7", button, false, 960, 120, 615, 300, "مسح", standard, inactiveCaptionTextColor},
    {"Command3", button, false, 1800, 120, 1095, 300, "رسم الشبكة", pt9_75, inactiveCaptionTextColor},
    {"Command4", button, false, 3000, 120, 1095, 300, "رسم المحاور", pt9_75, inactiveCaptionTextColor},
    {"Command16", button, false, 240, 480, 1335, 300, "لون الخلفية", standard, white},
    {"Command10", button, false, 1800, 480, 1095, 300, "لون الشبكة", standard, white},
    {"Command1", button, false, 240, 1530, 615, 615, draw, standard, inactiveCaptionTextColor},
    {"Command11", button, false, 240, 2130, 615, 375, colour, standard, white},
    {"Command5", button, false, 240, 3360, 615, 615, draw, standard, inactiveCaptionTextColor},
    {"Command12", button, false, 240, 3960, 615, 375, colour, standard, white},
    {"Command2", button, false, 240, 5200, 615, 615, draw, standard, inactiveCaptionTextColor},
    {"Command13", button, false, 240, 5800, 615, 375, colour, standard, white},
    {"Command9", button, false, 240, 7040, 615, 615, draw, standard, inactiveCaptionTextColor},
    {"Command15", button, false, 240, 7640, 615, 375, colour, standard, white},

    // Text boxes.
    {"c", textBox, false, 3600, 480, 495, 285, "0", standard, white, noColor, Align::centre, "الإحداثي الصادي لمركز العرض", true},
    {"b", textBox, false, 3000, 480, 495, 285, "0", standard, white, noColor, Align::centre, "الإحداثي السيني لمركز العرض", true},
    {"s", textBox, false, 2880, 1695, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "المعامل أمام القوس في الدالة التربيعية والتكعيبية"},
    {"a", textBox, false, 2520, 1695, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "معامل س داخل القوس في الدالة التربيعية والتكعيبية"},
    {"bb", textBox, false, 1800, 1695, 200, 270, "0", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "العدد المطروح داخل القوس في الدالة التربيعية والتكعيبية"},
    {"r", textBox, false, 1560, 1605, 180, 250, "2", pt9_75, inactiveCaptionTextColor, noColor, Align::centre, "أس الدالة التربيعية والتكعيبية"},
    {"cc", textBox, false, 1170, 1695, 200, 270, "0", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "العدد المضاف في الدالة التربيعية والتكعيبية"},
    {"N", textBox, false, 2480, 2300, 350, 270, "-5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "بداية مجال الدالة التربيعية والتكعيبية"},
    {"M", textBox, false, 2000, 2300, 350, 270, "5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "نهاية مجال الدالة التربيعية والتكعيبية"},
    {"A1", textBox, false, 2160, 3355, 435, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "بسط الدالة الكسرية"},
    {"A2", textBox, false, 2040, 3705, 315, 270, "0", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "العدد المطروح من س في مقام الدالة الكسرية"},
    {"A3", textBox, false, 1440, 3480, 315, 270, "0", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "العدد المضاف في الدالة الكسرية"},
    {"n1", textBox, false, 2480, 4140, 350, 270, "-5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "بداية مجال الدالة الكسرية"},
    {"m1", textBox, false, 2000, 4140, 350, 270, "5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "نهاية مجال الدالة الكسرية"},
    {"d1", textBox, false, 3000, 5370, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "المعامل أمام القيمة المطلقة في دالة المقياس"},
    {"d2", textBox, false, 2640, 5360, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "معامل س داخل القيمة المطلقة في دالة المقياس"},
    {"d3", textBox, false, 1920, 5370, 200, 270, "0", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "العدد المطروح داخل القيمة المطلقة في دالة المقياس"},
    {"d4", textBox, false, 1320, 5370, 200, 270, "0", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "العدد المضاف في دالة المقياس"},
    {"n2", textBox, false, 2595, 5940, 350, 270, "-5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "بداية مجال دالة المقياس"},
    {"m2", textBox, false, 2115, 5940, 350, 270, "5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "نهاية مجال دالة المقياس"},
    {"b1", textBox, false, 3290, 7280, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "الحد الثابت في كثيرة الحدود"},
    {"b2", textBox, false, 2899, 7280, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "معامل س في كثيرة الحدود"},
    {"b3", textBox, false, 2160, 7280, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "معامل القوة الأولى في كثيرة الحدود"},
    {"b5", textBox, false, 1770, 7150, 200, 240, "2", pt9_75, inactiveCaptionTextColor, noColor, Align::centre, "أس القوة الأولى في كثيرة الحدود"},
    {"b4", textBox, false, 1440, 7280, 200, 270, "1", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "معامل القوة الثانية في كثيرة الحدود"},
    {"b6", textBox, false, 1050, 7150, 200, 240, "3", pt9_75, inactiveCaptionTextColor, noColor, Align::centre, "أس القوة الثانية في كثيرة الحدود"},
    {"n4", textBox, false, 2480, 7790, 350, 270, "-5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "بداية مجال كثيرة الحدود"},
    {"m4", textBox, false, 2000, 7790, 350, 270, "5", pt11_25, inactiveCaptionTextColor, noColor, Align::centre, "نهاية مجال كثيرة الحدود"},
}};
// clang-format on

namespace {
// A part with no text that names one box. FormulaLabel draws nothing for such a part and bounds
// the text beside it by the box's edges. So in the lists below a plain text never stands next to
// another plain text, which has no edges to offer: in Label1 the plus lies between r and cc.
FormulaPart box(std::string_view name) { return {{}, {name}}; }
// Parts run from right to left, as the formula reads, so start is the box further right: N at 2480
// stands right of M at 2000, and the comma gets the room between them. With the two exchanged that
// room would be negative, and FormulaLabel would squeeze the comma to its narrowest.
std::vector<FormulaPart> domain(std::string_view start, std::string_view end) {
    return {{"المجال ["}, box(start), {"،"}, box(end), {"] م"}};
}
}  // namespace

// clang-format off
const std::vector<FormulaFit> formulaFits{
    {"Label1", {{"د (س) ="}, box("s"), {"("}, box("a"), {"س ــ"}, box("bb"), {")"}, box("r"), {"+"}, box("cc")}},
    {"Label5", {{"د (س) ="}, {"ــــــــــــــــــ", {"A1", "A2", "Label17"}}, {"+"}, box("A3")}},
    {"Label8", {{"د (س) ="}, box("d1"), {"|"}, box("d2"), {"س -"}, box("d3"), {"| +"}, box("d4")}},
    {"Label13",
     {{"د(س) ="}, box("b1"), {"+"}, box("b2"), {"س +"}, box("b3"), {"س"}, box("b5"), {"+"}, box("b4"), {"س"}, box("b6")}},
    {"Label3", domain("N", "M")},
    {"Label7", domain("n1", "m1")},
    {"Label9", domain("n2", "m2")},
    {"Label14", domain("n4", "m4")},
};
// clang-format on

const std::array<std::string_view, 43> tabOrder{
    "Command1", "Command2",  "a",         "r",         "cc",        "bb",        "s",         "c",  "b",
    "Picture1", "Command4",  "Command3",  "Command5",  "Command6",  "Command7",  "Command9",  "m4", "n4",
    "d1",       "d2",        "m1",        "m2",        "n2",        "n1",        "A3",        "A1", "A2",
    "M",        "N",         "b6",        "b4",        "b5",        "b3",        "b2",        "b1", "d4",
    "d3",       "Command10", "Command11", "Command12", "Command13", "Command15", "Command16",
};

// Ties a control's event to the operation it runs and to that operation's Arabic wording: a click
// on Command5 runs drawRationalCurve. Each of the 14 buttons has one row; of the text boxes only b
// and c, the centre of the view, have a change row, so typing in a formula's box runs nothing from
// this table. Form1 is the window and has no row in controls, so specOf would throw for it.
const std::array<Binding, 17> bindings{{
    {"Form1", Event::load, initPlotState, "بدء البرنامج"},
    {"b", Event::change, markViewChanged, "تغيير مركز العرض"},
    {"c", Event::change, markViewChanged, "تغيير مركز العرض"},
    {"Command1", Event::click, drawPowerCurve, "رسم الدالة التربيعية والتكعيبية"},
    {"Command5", Event::click, drawRationalCurve, "رسم الدالة الكسرية"},
    {"Command2", Event::click, drawModulusCurve, "رسم دالة المقياس"},
    {"Command9", Event::click, drawPolynomialCurve, "رسم كثيرة الحدود"},
    {"Command3", Event::click, toggleGrid, "رسم الشبكة أو مسحها"},
    {"Command4", Event::click, toggleAxes, "رسم المحاور أو مسحها"},
    {"Command7", Event::click, clearDrawing, "مسح الرسم"},
    {"Command10", Event::click, cycleGridColor, "تغيير لون الشبكة"},
    {"Command11", Event::click, cyclePowerColor, "تغيير لون الدالة التربيعية والتكعيبية"},
    {"Command12", Event::click, cycleRationalColor, "تغيير لون الدالة الكسرية"},
    {"Command13", Event::click, cycleModulusColor, "تغيير لون دالة المقياس"},
    {"Command15", Event::click, cyclePolynomialColor, "تغيير لون كثيرة الحدود"},
    {"Command16", Event::click, cycleBackColor, "تغيير لون الخلفية"},
    {"Command6", Event::click, endProgram, "إنهاء البرنامج"},
}};

// Takes the plot state without using it, so that it has the form the table expects of an
// operation.
void endProgram(PlotState&, Platform& platform) { platform.host.quit(); }

std::string_view controlName(TextBox box) { return textBoxName(box); }

// Names the two toggles and the six colour buttons only; the Draw, clear and quit buttons are
// reached by name through bindings.
std::string_view controlName(Button button) {
    // Indexed by the enumerator's value, so the order must be that of Button: value 2 gives
    // Command10. An enumerator added needs its name at the same place, as the index is not
    // checked.
    static constexpr std::array<std::string_view, 8> names{"Command3",  "Command4",  "Command10", "Command11",
                                                           "Command12", "Command13", "Command15", "Command16"};
    return names[static_cast<std::size_t>(button)];
}

// Names are compared exactly, capitals included: N and n1 are different boxes, as are a and A1.
// The reference points into controls itself, so it stays valid for the whole run.
const ControlSpec& specOf(std::string_view name) {
    const auto it =
        std::find_if(controls.begin(), controls.end(), [&](const ControlSpec& c) { return c.name == name; });
    // A misspelt or empty name stops here, with the name in the message, rather than at a read
    // past the end of the table.
    if (it == controls.end()) throw std::out_of_range("no control " + std::string(name));
    return *it;
}

}  // namespace korvesta
