#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ui/window/form_description.h"

namespace korvesta {
namespace {

// The runs of a text between its spaces.
std::vector<std::string_view> runs(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return found;
}

// The pieces of a formula, read right to left, are its label's caption: the
// same runs in the same order, save that a box may cover one run, the letter
// that names its coefficient.
TEST(FormDescriptionTest, FormulaPiecesSpellTheirLabelsCaption) {
    for (const FormulaFit& fit : formulaFits) {
        SCOPED_TRACE(fit.label);
        const std::vector<std::string_view> caption = runs(specOf(fit.label).text);
        std::size_t next = 0;
        bool afterBox = false;
        for (const FormulaPart& part : fit.parts) {
            if (part.text.empty()) {
                afterBox = true;
                continue;
            }
            const std::vector<std::string_view> piece = runs(part.text);
            ASSERT_FALSE(piece.empty());
            if (afterBox && next < caption.size() && caption[next] != piece.front()) ++next;
            afterBox = false;
            for (std::string_view run : piece) {
                ASSERT_LT(next, caption.size()) << run;
                EXPECT_EQ(caption[next++], run);
            }
        }
        if (afterBox && next + 1 == caption.size()) ++next;
        EXPECT_EQ(next, caption.size());
    }
}

}  // namespace
}  // namespace korvesta
