#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "ui/texts/text.h"

namespace korvesta {

// A written formula of the family table, rich text with {name} for each box, with
// every {name} replaced by what box gives for the name.
[[nodiscard]] inline QString withBoxes(std::string_view formula, const std::function<QString(std::string_view)>& box) {
    QString text;
    std::size_t at = 0;
    while (at < formula.size()) {
        const std::size_t open = formula.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = formula.find('}', open);
        text += toQString(formula.substr(at, open - at));
        text += box(formula.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    if (at < formula.size()) text += toQString(formula.substr(at));
    return text;
}

}  // namespace korvesta
