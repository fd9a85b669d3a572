// Long random sequences of clicks and edits on the built window. After every
// event the window's state must be sound and the window must go on working.
// KORVESTA_SEED replays a sequence; KORVESTA_EVENTS sets its length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <random>

#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/qt/color.h"
#include "tests/ui/dialog_script.h"
#include "ui/controls/face_button.h"
#include "ui/features/features.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

// Texts at the edges of what a number box can receive: empty and blank, values too large or too
// small for a double, digits of other scripts and mixed scripts, direction marks around a number,
// and the Unicode minus. The order and number of entries matter, since an entry is picked by a
// random number modulo the size: adding one changes what a known seed replays.
const std::vector<QString> texts = [] {
    std::vector<QString> t{
        "",
        "   ",
        "abc",
        "1e400",
        "1e-400",
        "-0",
        "٢٫٥",
        "2,5",
        "--5",
        "0",
        "1",
        "-1",
        "0.5",
        "3",
        "-3",
        "1e300",
        "-1e300",
        "1e17",
        "0.01",
        "١2",
        "\u200F-2\u200E",
        "۳",
        "\u2212"
        "1",
        "1e6",
        "-0.5",
        "+2",
        "0x1",
    };
    // Two texts of 10000 digits, far past the largest double of about 1.8e308, one in ASCII digits
    // and one in Arabic-Indic ones (U+0661 is the digit one).
    t.push_back(QString(10000, '7'));
    t.push_back(QString(10000, QChar(0x0661)));
    return t;
}();

// Every button that runs an operation, as the bindings name them.
const std::vector<std::string_view> buttons = [] {
    std::vector<std::string_view> names;
    for (const Binding& binding : bindings)
        if (binding.event == Event::click) names.push_back(binding.control);
    return names;
}();

// A colour button with the PlotState field that holds its palette index. The field is a pointer to
// member, so one loop can check each button against the current state with state.*index.
struct ColorButton {
    std::string_view name;
    std::int16_t PlotState::*index;
};
const std::vector<ColorButton> colorButtons = [] {
    std::vector<ColorButton> rows{{"Command10", &PlotState::gridColorIndex}, {"Command16", &PlotState::backColorIndex}};
    for (const FamilySpec& family : families) rows.push_back({controlName(family.colorButton), family.colorIndex});
    return rows;
}();

// Domain ends stay small, so that every Draw is short.
bool isDomainBox(TextBox box) {
    // A box that belongs to no family gives null here and so is no domain box.
    const FamilySpec* family = familyOf(box);
    return family && (family->start.box == box || family->end.box == box);
}
// Text that gives no value passes too, so the domain boxes still meet bad input. Only a readable
// value beyond 12 in size is refused: -3 passes, a million does not.
bool shortDomainText(const QString& text) {
    const Parsed p = evaluate(text.toStdString());
    return !p.value || std::abs(*p.value) <= 12;
}

std::uint32_t seedFromEnvironment() {
    const QByteArray s = qgetenv("KORVESTA_SEED");
    // An empty variable counts as unset. Text that is no unsigned number makes toUInt return 0, so
    // the run then uses seed 0.
    return s.isEmpty() ? 20261222u : s.toUInt();
}

TEST(RandomEvents, WindowStaysSoundWhateverIsClickedOrTyped) {
    const std::uint32_t seed = seedFromEnvironment();
    const int events =
        qEnvironmentVariableIsSet("KORVESTA_EVENTS") ? qEnvironmentVariableIntValue("KORVESTA_EVENTS") : 1500;
    // The standard fixes the output of mt19937, and the picks below use plain modulo instead of a
    // library distribution, whose results may differ between implementations. A seed therefore
    // gives the same draws everywhere, as long as the tables and the order of the calls to random
    // stay the same.
    std::mt19937 random(seed);

    MainWindow window;
    addFeatures(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Domains are narrowed before the first event, because a Draw may be clicked before any domain
    // box is edited. A box that opens at -5 gets -0.5, the others 0.5.
    for (const TextBoxRow& row : textBoxes)
        if (isDomainBox(row.box))
            static_cast<QLineEdit*>(window.control(row.name))->setText(row.firstText == "-5" ? "-0.5" : "0.5");

    // Every message box is closed as soon as it shows, and counted.
    test::DialogScript closer(test::DialogScript::EveryOne{}, [](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        if (!box) {
            // An unexpected dialog fails the test but is still closed, so that the sequence can go
            // on.
            ADD_FAILURE() << "not a message: " << shown->metaObject()->className();
            shown->close();
            return;
        }
        EXPECT_TRUE(box->text().startsWith("تعذّر")) << box->text().toStdString();
        box->accept();
    });

    // Set at a button's first click and never cleared; until then its face is not compared with
    // the palette.
    std::vector<bool> pressed(colorButtons.size(), false);

    for (int step = 0; step < events; ++step) {
        std::string event;
        if (random() % 2 == 0) {
            const std::string_view name = buttons[random() % buttons.size()];
            event = "click " + std::string(name);
            QTest::mouseClick(static_cast<QPushButton*>(window.control(name)), Qt::LeftButton);
            for (std::size_t i = 0; i < colorButtons.size(); ++i)
                pressed[i] = pressed[i] || colorButtons[i].name == name;
            if (name == "Command6") {
                EXPECT_FALSE(window.isVisible());
                window.show();  // the program would have ended; carry on with the same window
            }
        } else {
            const TextBoxRow& box = textBoxes[random() % textBoxes.size()];
            const std::string_view name = box.name;
            QString text = texts[random() % texts.size()];
            // A long domain is replaced by 0 rather than drawn again, so each edit uses the same
            // number of random draws.
            if (isDomainBox(box.box) && !shortDomainText(text)) text = "0";
            // Twenty characters are enough to tell the texts apart and keep the 10000 digit ones
            // from flooding a failure message.
            event = "edit " + std::string(name) + " = " + text.left(20).toStdString();
            static_cast<QLineEdit*>(window.control(name))->setText(text);
        }
        const int before = closer.handled();
        // Work queued by the click or edit has to run before the state is read below.
        QApplication::processEvents();
        SCOPED_TRACE("seed " + std::to_string(seed) + ", event " + std::to_string(step) + ": " + event);

        const PlotState& state = window.state();
        ASSERT_FALSE(window.busy());
        for (std::int16_t flag : {state.viewChanged, state.gridShown, state.axesShown})
            ASSERT_TRUE(flag == 0 || flag == 1);
        for (std::size_t i = 0; i < colorButtons.size(); ++i) {
            const std::int16_t index = state.*colorButtons[i].index;
            // Checked before the index is used for a palette lookup: a failed ASSERT leaves the
            // test, so paletteColor gets only 0 to 15 here.
            ASSERT_TRUE(index >= 0 && index <= 15);
            if (pressed[i]) {
                ASSERT_EQ(static_cast<FaceButton*>(window.control(colorButtons[i].name))->face(),
                          toQColor(paletteColor(index)));
            }
        }
        // The caption names what the next click does, so a shown grid reads as an offer to erase
        // it.
        ASSERT_EQ(static_cast<QPushButton*>(window.control("Command3"))->text(),
                  state.gridShown ? "مسح الشبكة" : "رسم الشبكة");
        ASSERT_EQ(static_cast<QPushButton*>(window.control("Command4"))->text(),
                  state.axesShown ? "مسح المحاور" : "رسم المحاور");
        if (closer.handled() > before) {
            ASSERT_TRUE(window.lastError().has_value()) << "a message without a known kind of error";
            ASSERT_NE(*window.lastError(), ErrorKind::cancelled);
        }
    }
    // Guards against a run that proves little: a sequence in which no message appeared would never
    // have exercised the error checks.
    EXPECT_GT(closer.handled(), 0) << "the sequence raised no error at all";
}

}  // namespace
}  // namespace korvesta
