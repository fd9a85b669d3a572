#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <string_view>

#include "platform/host.h"

namespace korvesta {

// What the notice after a Draw says, in the language in use: the family and its
// formula with the values the Draw took, the points drawn, the samples skipped
// and why, a sample on the rational curve's pole and the part of the domain it
// left out, the points outside the shown area; or why nothing was drawn.
// Numbers are in the digits of locale. stopped: the user stopped the Draw.
// typed gives the text of a box by its name, for a coefficient the Draw never
// needed.
[[nodiscard]] QString drawNotice(const DrawRecord& record, bool stopped,
                                 const std::function<QString(std::string_view box)>& typed,
                                 const QLocale& locale = QLocale());

}  // namespace korvesta
