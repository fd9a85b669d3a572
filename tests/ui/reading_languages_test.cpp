// The reading features and the engine's sentences in English and French, with
// the catalogues of their texts loaded: translated, left to right, counted as
// each language counts, and Arabic as before where no catalogue is loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTextBrowser>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/challenge.h"
#include "engine/transformation.h"
#include "tests/ui/window_fixture.h"
#include "ui/overlays/number_text.h"
#include "ui/reading/key_features_window.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/reader_wording.h"

namespace korvesta {
namespace {

using enum TextBox;

// The boxes at the texts the window opens with, with some changed.
BoxValues valuesWith(std::initializer_list<std::pair<TextBox, double>> changed) {
    // Boxes are indexed by their enum value. The opening texts go in first and the changes after
    // them, so a change wins over the opening value, and the last one wins if a box is listed
    // twice.
    BoxValues values{};
    for (const TextBoxRow& row : textBoxes)
        values[static_cast<std::size_t>(row.box)] = std::stod(std::string(row.firstText));
    for (const auto& [box, value] : changed) values[static_cast<std::size_t>(box)] = value;
    return values;
}

// How a curve comes from its parent, as the window shows it in locale's digits.
QString transformationLine(FamilyId family, const BoxValues& values, const QLocale& locale) {
    // The wording supplies the translated words, and the digits are put into the locale's form
    // afterwards, on the finished sentence.
    return withLocalDigits(toQString(describeTransformation(family, values, readerWording())), locale);
}

// A text without the marks that keep its numbers left to right.
QString plain(QString text) {
    text.remove(QChar(0x2066));
    text.remove(QChar(0x2069));
    text.remove(QChar(0x2067));
    text.remove(QChar(0x2068));
    return text;
}

bool hasArabicLetters(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// The window in language, read left to right.
class ReadingLanguageTest : public test::WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const QString language = QString::fromLatin1(GetParam());
        useLanguage(language);
        useNotation(designedNotation(), language);
        m_locale = QLocale(language);
        QLocale::setDefault(m_locale);
        test::WindowTest::SetUp();
    }
    void TearDown() override {
        useLanguage(QStringLiteral("ar"));
        useNotation(designedNotation(), QStringLiteral("ar"));
        QLocale::setDefault(QLocale::system());
    }
    [[nodiscard]] bool english() const { return std::string_view(GetParam()) == "en"; }

    QLocale m_locale;
};

// The initializer_list does not own its pairs. They live as long as the array of cases initialised
// with them, so a Case copied out of the test would be left pointing at dead entries.
struct Case {
    FamilyId family;
    std::initializer_list<std::pair<TextBox, double>> changed;
    const char* english;
    const char* french;
};

TEST_P(ReadingLanguageTest, TransformationsReadAsTheLanguageWritesThemWithItsCountsOfUnits) {
    using enum FamilyId;
    const Case cases[] = {
        {power,
         {},
         "The parent curve y = x² itself, with no transformation",
         "La courbe de référence y = x² elle-même, sans transformation"},
        {power,
         {{bb, 2}},
         "From y = x²: horizontal translation of 2 units to the right",
         "À partir de y = x² : translation horizontale de 2 unités vers la droite"},
        {power,
         {{bb, -3}, {cc, -1}},
         "From y = x²: horizontal translation of 3 units to the left, then vertical translation of 1 unit down",
         "À partir de y = x² : translation horizontale de 3 unités vers la gauche, puis translation verticale de 1 "
         "unité vers le bas"},
        {power,
         {{a, 3}, {bb, 1}},
         "From y = x²: horizontal compression by a factor of 1/3, then horizontal translation of 1/3 unit to the right",
         "À partir de y = x² : contraction horizontale de rapport 1/3, puis translation horizontale de 1/3 unité "
         "vers la droite"},
        {power,
         {{r, 4}, {s, -1}, {cc, 2.5}},
         "From y = x⁴: reflection in the x-axis, then vertical translation of 5/2 units up",
         "À partir de y = x⁴ : symétrie par rapport à l’axe des abscisses, puis translation verticale de 5/2 unités "
         "vers le haut"},
        {modulus,
         {{d2, -1}},
         "From y = |x|: reflection in the y-axis (which leaves the curve unchanged, since |−x| = |x|), so the curve "
         "is the parent curve itself",
         "À partir de y = |x| : symétrie par rapport à l’axe des ordonnées (qui ne change pas la courbe, car |−x| = "
         "|x|), donc la courbe est la courbe de référence elle-même"},
        {rational,
         {{A1, 0.25}, {A2, 1.5}},
         "From y = 1/x: horizontal translation of 3/2 units to the right, then vertical compression by a factor of 1/4",
         "À partir de y = 1/x : translation horizontale de 3/2 unité vers la droite, puis contraction verticale de "
         "rapport 1/4"},
        {rational,
         {{A1, 0}, {A3, 3}},
         "A horizontal line y = 3 except its point at x = 0, since the numerator is zero",
         "Une droite horizontale y = 3 privée de son point en x = 0, car le numérateur est nul"},
        {polynomial,
         {},
         "A polynomial of degree 3 (a cubic function), with the terms: y = x³ + x² + x + 1",
         "Un polynôme de degré 3 (fonction du troisième degré), de termes : y = x³ + x² + x + 1"},
        {polynomial,
         {{b5, 0.5}},
         "Not a polynomial, since the exponent 1/2 is not a non-negative whole number: y = x³ + x + x¹ᐟ² + 1",
         "Ce n’est pas un polynôme, car l’exposant 1/2 n’est pas un entier naturel : y = x³ + x + x¹ᐟ² + 1"},
    };
    for (const Case& c : cases) {
        QString expected = QString::fromUtf8(english() ? c.english : c.french);
        expected.replace(QStringLiteral(" : "), QStringLiteral("\u00A0: "));  // the French space before a colon
        EXPECT_EQ(transformationLine(c.family, valuesWith(c.changed), m_locale).toStdString(), expected.toStdString());
    }
}

TEST_P(ReadingLanguageTest, ChallengeVerdictsAndTheFeaturesWindowAreTranslatedAndReadLeftToRight) {
    ChallengeVerdict verdict;
    // The flag says whether the feature is right: true puts the vertex in the "Right" sentence,
    // false puts the asymptotes in the "Not yet right" one.
    verdict.features = {{ChallengeFeature::vertex, true}, {ChallengeFeature::asymptotes, false}};
    EXPECT_EQ(QString::fromStdString(describeVerdict(verdict, readerWording())),
              english() ? QStringLiteral("The curve does not match the one asked for yet. Right: the vertex. Not yet "
                                         "right: the asymptotes.")
                        : QStringLiteral("La courbe ne correspond pas encore à la courbe demandée. Juste\u00A0: le "
                                         "sommet. Pas encore juste\u00A0: les asymptotes."));

    // Every text of the window in the language, but the formula, which the notation writes.
    click("Command5");  // the rational function: asymptotes, no extremum, a table of variations
    click("Command1");  // and the parabola: a vertex, an axis of symmetry, extrema
    // The features window is then found as a child of the main window, so this relies on showOver
    // making it one.
    KeyFeaturesWindow::showOver(window);
    auto* features = window.findChild<KeyFeaturesWindow*>();
    ASSERT_NE(features, nullptr);
    EXPECT_EQ(features->layoutDirection(), Qt::LeftToRight);
    // One record is expected for each of the two curves clicked above; the second click must not
    // replace the first curve.
    const std::vector<DrawRecord> records = latestDraws(window.scene());
    ASSERT_EQ(records.size(), 2u);
    QString html = plain(KeyFeaturesWindow::html(records, window, m_locale));
    EXPECT_TRUE(html.contains(QStringLiteral("<body dir=\"ltr\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<table dir=\"ltr\" align=\"left\"")));
    EXPECT_TRUE(html.contains(english() ? QStringLiteral("Vertical asymptote: x = 0")
                                        : QStringLiteral("Asymptote verticale\u00A0: x = 0")))
        << html.toStdString();
    // French separates the coordinates with a semicolon, since its comma is the decimal mark.
    EXPECT_TRUE(
        html.contains(english() ? QStringLiteral("Vertex: (0, 0)") : QStringLiteral("Sommet\u00A0: (0\u00A0; 0)")))
        << html.toStdString();
    // The formulas go before the search for Arabic letters, as their notation may contain some in
    // any language. They need the same stripping as the page: with the marks left in, they would
    // not be found in it and would stay.
    for (const DrawRecord& record : records) html.remove(plain(formulaText(record, m_locale)));
    EXPECT_FALSE(hasArabicLetters(html)) << html.toStdString();
    EXPECT_FALSE(hasArabicLetters(features->windowTitle()));
    // The table of variations runs from left to right: its first cell is its heading.
    const QString table = html.mid(html.indexOf(QStringLiteral("<table")));
    EXPECT_LT(table.indexOf(QStringLiteral("<th>x</th>")), table.indexOf(QStringLiteral("<td")));
    // The text runs from the first table to the end of the page, so the arrow may come from either
    // curve's table.
    EXPECT_TRUE(table.contains(QStringLiteral("↘")) || table.contains(QStringLiteral("↗")));
}

// Each TEST_P above runs once per value. The expectations know only English and otherwise French,
// so a third language added here would be compared with the French sentences.
INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, ReadingLanguageTest, ::testing::Values("en", "fr"));

TEST(ReadingArabicTest, WithoutACatalogueTheWordsAreTheEnginesOwn) {
    // The shifts cover the Arabic forms of counting: 2 takes the dual, 3 the plural, 11 the
    // singular again, besides 1 and the fraction 1/3. With no catalogue loaded, the reader's
    // wording must give exactly what the engine's default wording gives.
    for (const auto& changed : {valuesWith({{bb, 2}}), valuesWith({{bb, -3}, {cc, -1}}), valuesWith({{cc, 11}}),
                                valuesWith({{a, 3}, {bb, 1}})})
        EXPECT_EQ(describeTransformation(FamilyId::power, changed, readerWording()),
                  describeTransformation(FamilyId::power, changed));
    ChallengeVerdict verdict;
    // With both features wrong, the expected sentence has no part for what is right, and the two
    // names are joined by an Arabic comma.
    verdict.features = {{ChallengeFeature::direction, false}, {ChallengeFeature::stretch, false}};
    EXPECT_EQ(describeVerdict(verdict, readerWording()),
              "لا يطابق المنحنى المطلوب بعد. غير صحيح: اتجاه المنحنى، التمدد الرأسي.");
}

}  // namespace
}  // namespace korvesta
