/*
 * Finds a text box's name by using its enumerator's value as the index into a table kept in the
 * enum's order.
 */
#include "platform/controls.h"

#include <array>

namespace korvesta {

namespace {

constexpr std::array<std::string_view, textBoxCount> boxNames = {
    "s",  "a",  "bb", "r",  "cc", "A1", "A2", "A3", "d1", "d2", "d3", "d4", "b1", "b2",
    "b3", "b4", "b5", "b6", "N",  "M",  "n1", "m1", "n2", "m2", "n4", "m4", "b",  "c",
};

}  // namespace

std::string_view textBoxName(TextBox box) { return boxNames[static_cast<std::size_t>(box)]; }

}  // namespace korvesta
