// Notations: what each writes (formula rows, readout, axes, feature lines), the
// boxes taking both digit sets in each, a left-to-right panel with its boxes in
// the formula's order inside the panel, the choice kept between runs and in a
// lesson, and the designed panel put back exactly.
#include <gtest/gtest.h>

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/families.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/formula_label.h"
#include "ui/controls/number_box.h"
#include "ui/menu/user_settings.h"
#include "ui/output/lesson_file.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/overlays/number_text.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/texts/text_style.h"
#include "ui/texts/written_formula.h"

namespace korvesta {
namespace {

// A text without its direction isolates.
QString plain(QString text) {
    for (char16_t mark : {leftToRightIsolate, rightToLeftIsolate, firstStrongIsolate, popIsolate})
        text.remove(QChar(mark));
    return text;
}

const Notation& named(const char* key) { return *notationNamed(QString::fromLatin1(key)); }

class NotationTest : public test::WindowTest {
protected:
    void use(const Notation& notation, const QString& language = QStringLiteral("ar")) {
        useLanguage(language);
        useNotation(notation, language);
        window.applyNotation();
        QApplication::processEvents();
    }
    void TearDown() override {
        useLanguage(QStringLiteral("ar"));
        useNotation(designedNotation());
    }

    FormulaLabel* label(std::string_view name) { return static_cast<FormulaLabel*>(control(name)); }
    // A control's rectangle in the window.
    QRect inWindow(std::string_view name) {
        QWidget* widget = control(name);
        return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
    }
    // Every control's rectangle, by name.
    std::map<std::string_view, QRect> places() {
        std::map<std::string_view, QRect> all;
        for (const ControlSpec& entry : controls) all[entry.name] = control(entry.name)->geometry();
        return all;
    }
};

TEST_F(NotationTest, EachNotationWritesItsNamesAndDigits) {
    struct Case {
        const char* notation;
        const char* language;
        QString formulaRow, readout, axisName, featureLine, number;
    };
    // The designed notation keeps the digits of the default locale, Western here.
    const std::vector<Case> cases{
        {"designed", "ar", "د (س) = s ( a س − bb ) أس r + cc", "س = 2.00   ص = -1.50", "س", "ص = 2س + 1", "2.5"},
        {"mashriq", "ar", "د (س) = s ( a س − bb ) أس r + cc", "س = ٢٫٠٠   ص = -١٫٥٠", "س", "ص = ٢س + ١", "٢٫٥"},
        {"jordan", "ar", "ق (س) = s ( a س − bb ) أس r + cc", "س = ٢٫٠٠   ص = -١٫٥٠", "س", "ص = ٢س + ١", "٢٫٥"},
        {"gulf", "ar", "f (x) = s ( a x − bb ) أس r + cc", "x = 2.00   y = -1.50", "x", "y = 2x + 1", "2.5"},
        {"maghreb", "ar", "f (x) = s ( a x − bb ) أس r + cc", "x = 2.00   y = -1.50", "x", "y = 2x + 1", "2.5"},
        // English and French write f(x) whatever the notation chosen.
        {"mashriq", "en", "f (x) = s ( a x − bb ) to the power r + cc", "x = 2.00   y = -1.50", "x", "y = 2x + 1",
         "2.5"},
        {"jordan", "fr", "f (x) = s ( a x − bb ) puissance r + cc", "x = 2.00   y = -1.50", "x", "y = 2x + 1", "2.5"},
    };
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Line line{.slope = Number::of(2), .intercept = Number::of(1)};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.notation) + " " + c.language);
        use(named(c.notation), QString::fromLatin1(c.language));
        EXPECT_EQ(label("Label1")->accessibleName(), c.formulaRow);
        EXPECT_EQ(plain(CoordinateReadout::textFor({2, -1.5})), c.readout);
        EXPECT_EQ(AxisNumbersOverlay::textOf({LabelKind::xName, 0, 0, {}}), c.axisName);
        EXPECT_EQ(plain(richText(mathWriter().line(line))), c.featureLine);
        EXPECT_EQ(plain(AxisNumbersOverlay::textOf({LabelKind::xNumber, 2.5, 1, {}})), c.number);
        // The written formula, as help and tooltips show it, in the same names.
        const QString formula = fillFormula(mathWriter().formulaWithBoxes(FamilyId::power).rich,
                                            [](std::string_view) { return QString(); });
        const QString name = c.formulaRow.left(c.formulaRow.indexOf(QLatin1Char('='))).remove(QLatin1Char(' '));
        EXPECT_TRUE(plain(formula).remove(QLatin1Char(' ')).startsWith(name)) << formula.toStdString();
    }
}

TEST(NotatedTest, OnlyTheNamesChange) {
    const Notation& latin = named("gulf");
    EXPECT_EQ(notated(QStringLiteral("د(س) = ١ + س"), latin), QStringLiteral("f(x) = ١ + x"));
    EXPECT_EQ(notated(QStringLiteral("د (س) ="), named("jordan")), QStringLiteral("ق (س) ="));
    EXPECT_EQ(notated(QStringLiteral("إشارة د'(س)"), latin), QStringLiteral("إشارة f'(x)"));
    // Letters inside words, a coefficient's letter and a number's sign stay as they are.
    EXPECT_EQ(notated(QStringLiteral("الدالة التربيعية"), latin), QStringLiteral("الدالة التربيعية"));
    EXPECT_EQ(notated(QStringLiteral("د س + -5"), latin), QStringLiteral("د x + -5"));
    EXPECT_EQ(notated(QStringLiteral("قيمة عند س"), latin), QStringLiteral("قيمة عند x"));
    // A pair of tatweels or a hyphen between words is a minus; the fraction bar is no minus.
    EXPECT_EQ(notated(QStringLiteral("س ــ"), latin), QStringLiteral("x \u2212"));
    EXPECT_EQ(notated(QStringLiteral("س -"), latin), QStringLiteral("x \u2212"));
    EXPECT_EQ(notated(QStringLiteral("ــــــ"), latin), QStringLiteral("ــــــ"));
    EXPECT_EQ(notated(QStringLiteral("س ــ"), named("mashriq")), QStringLiteral("س ــ"));
}

TEST(NotatedTest, TheLanguageFollowsTheSystemLocale) {
    for (const auto& [locale, language] : std::vector<std::pair<const char*, const char*>>{{"ar_EG", "ar"},
                                                                                           {"ar", "ar"},
                                                                                           {"en_US", "en"},
                                                                                           {"en_GB", "en"},
                                                                                           {"fr_CA", "fr"},
                                                                                           {"de_DE", "ar"},
                                                                                           {"C", "ar"},
                                                                                           {"english", "ar"}})
        EXPECT_EQ(languageForLocale(QString::fromLatin1(locale)), QString::fromLatin1(language)) << locale;
}

TEST_F(NotationTest, BoxesTakeBothDigitSetsInEveryNotation) {
    for (const Notation& notation : notations) {
        SCOPED_TRACE(notation.key);
        use(notation);
        for (const QString& typed : {QStringLiteral("1.5"), QStringLiteral("١٫٥"), QStringLiteral("١.5")}) {
            box("b1")->setText(typed);
            const std::optional<BoxValues> values = window.familyValues(families[3]);
            ASSERT_TRUE(values) << typed.toStdString();
            EXPECT_EQ((*values)[static_cast<std::size_t>(TextBox::b1)], 1.5) << typed.toStdString();
        }
    }
}

TEST_F(NotationTest, ABoxAtRestShowsItsNumberInTheNotationsDigitsAndKeepsItsText) {
    auto* start = static_cast<NumberBox*>(box("N"));  // a domain box, wide enough for the whole number
    start->setText(QStringLiteral("-2.5"));
    for (const auto& [key, shown] :
         {std::pair{"designed", "-2.5"}, std::pair{"mashriq", "-٢٫٥"}, std::pair{"gulf", "-2.5"}}) {
        use(named(key));
        EXPECT_EQ(start->shownText().toStdString(), shown) << key;
        EXPECT_EQ(start->text(), QStringLiteral("-2.5")) << key;
    }
}

// The boxes of each formula and domain row stand left to right in the order the
// formula reads, apart from each other, inside the panel, and the pieces of text
// between them no nearer to them than in the designed panel (where a bracket
// between an exponent and the box before it touches both).
TEST_F(NotationTest, LeftToRightRowsPlaceTheirBoxesInReadingOrder) {
    // For each row, the boxes standing alone in reading order, and which piece meets which box.
    const auto rows = [this] {
        std::map<std::string_view, std::pair<std::vector<QRect>, std::set<std::pair<std::size_t, std::size_t>>>> all;
        for (const FormulaFit& fit : formulaFits) {
            auto& [boxes, meeting] = all[fit.label];
            for (const FormulaPart& part : fit.parts)
                if (part.text.empty()) boxes.push_back(inWindow(part.anchor.front()));
            const FormulaLabel* row = label(fit.label);
            const QPoint origin = row->mapTo(&window, QPoint(0, 0));
            const std::vector<QRectF> pieces = row->pieceRects();
            for (std::size_t p = 0; p < pieces.size(); ++p)
                for (std::size_t b = 0; b < boxes.size(); ++b)
                    if (pieces[p].translated(origin).intersects(boxes[b])) meeting.insert({p, b});
        }
        return all;
    };
    const auto designed = rows();
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        use(named("gulf"), QString::fromLatin1(language));
        const QRect panel = inWindow("Picture1");
        for (const auto& [name, row] : rows()) {
            SCOPED_TRACE(name);
            const auto& [boxes, meeting] = row;
            for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
                EXPECT_LT(boxes[i].center().x(), boxes[i + 1].center().x());
                EXPECT_FALSE(boxes[i].intersects(boxes[i + 1]));
            }
            for (const QRect& b : boxes) EXPECT_TRUE(panel.contains(b));
            // Pieces and boxes both in reading order: a piece meets only a box it met as designed.
            EXPECT_TRUE(std::includes(designed.at(name).second.begin(), designed.at(name).second.end(), meeting.begin(),
                                      meeting.end()));
            // The first piece, the function's name or the domain's, stands at the left of the boxes.
            const FormulaLabel* formula = label(name);
            const std::vector<QRectF> pieces = formula->pieceRects();
            ASSERT_FALSE(pieces.empty());
            if (!boxes.empty()) {
                const QPoint origin = formula->mapTo(&window, QPoint(0, 0));
                EXPECT_LT(pieces.front().translated(origin).right(), boxes.front().left());
            }
        }
    }
}

TEST_F(NotationTest, TheDesignedPanelComesBackExactly) {
    const auto designed = places();
    const QString formula = label("Label13")->accessibleName();
    for (const char* key : {"gulf", "mashriq", "designed"}) use(named(key));
    EXPECT_EQ(places(), designed);
    EXPECT_EQ(label("Label13")->accessibleName(), formula);
    // What the boxes hold stays as it is through the changes.
    box("b2")->setText("٣");
    use(named("maghreb"));
    EXPECT_EQ(box("b2")->text(), QStringLiteral("٣"));
}

// A box being edited moves with its row, keeping the focus and its size.
TEST_F(NotationTest, ABoxBeingEditedMovesWithItsRow) {
    use(named("gulf"));
    const QRect mirrored = inWindow("s");
    use(designedNotation());
    box("s")->setFocus();
    box("s")->setText("123456789");
    QApplication::processEvents();
    use(named("gulf"));
    EXPECT_TRUE(box("s")->hasFocus());
    EXPECT_EQ(inWindow("s"), mirrored);
    control("Picture1")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(inWindow("s"), mirrored);
}

TEST_F(NotationTest, TheChoiceIsKeptBetweenRuns) {
    auto* menu = window.findChild<QMenu*>(QStringLiteral("notationMenu"));
    ASSERT_NE(menu, nullptr);
    auto* gulf = menu->findChild<QAction*>(QStringLiteral("gulf"));
    ASSERT_NE(gulf, nullptr);
    gulf->trigger();
    QApplication::processEvents();
    EXPECT_EQ(&chosenNotation(), &named("gulf"));
    EXPECT_EQ(UserSettings::notation(), QStringLiteral("gulf"));
    EXPECT_EQ(label("Label1")->accessibleName().left(6), QStringLiteral("f (x) "));
    auto* french = window.findChild<QMenu*>(QStringLiteral("languageMenu"))->findChild<QAction*>(QStringLiteral("fr"));
    ASSERT_NE(french, nullptr);
    french->trigger();
    QApplication::processEvents();
    EXPECT_EQ(UserSettings::language(), QStringLiteral("fr"));
    EXPECT_EQ(notationLanguage(), QStringLiteral("fr"));
    UserSettings::setLanguage({});
    UserSettings::setNotation({});
    EXPECT_TRUE(UserSettings::notation().isEmpty());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}

TEST_F(NotationTest, ALessonKeepsItsNotation) {
    use(named("jordan"));
    const QByteArray saved = lessonJson(window.lesson());
    EXPECT_EQ(QJsonDocument::fromJson(saved).object().value("notation").toString(), QStringLiteral("jordan"));
    use(designedNotation());
    EXPECT_EQ(window.openLesson(std::get<MainWindow::Lesson>(parseLesson(saved))), std::nullopt);
    EXPECT_EQ(&chosenNotation(), &named("jordan"));
    EXPECT_TRUE(label("Label1")->accessibleName().startsWith(QStringLiteral("ق (س)")));

    // A lesson without a notation opens in the one in use; one of a notation unknown is refused.
    QJsonObject root = QJsonDocument::fromJson(saved).object();
    root.remove("notation");
    const auto without = parseLesson(QJsonDocument(root).toJson());
    ASSERT_TRUE(std::holds_alternative<MainWindow::Lesson>(without));
    EXPECT_EQ(window.openLesson(std::get<MainWindow::Lesson>(without)), std::nullopt);
    EXPECT_EQ(&chosenNotation(), &named("jordan"));
    root.insert("notation", "klingon");
    const auto unknown = parseLesson(QJsonDocument(root).toJson());
    ASSERT_TRUE(std::holds_alternative<QString>(unknown));
    EXPECT_TRUE(std::get<QString>(unknown).contains(QStringLiteral("notation")));
}

}  // namespace
}  // namespace korvesta
