#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <string_view>

#include "platform/host.h"

namespace korvesta {

// What the window tells after a Draw, in the language in use.
struct DrawNotice {
    QString text;
    // Something asked was left out: nothing drawn, nothing of it in view, samples
    // without a value, the pole passed over, the Draw stopped. A Draw that drew all
    // it was asked is told to assistive tools only.
    bool shows = false;
    // The same in words for a voice, its mathematics spoken.
    QString spoken;
};

// A Draw that drew all it was asked says which curve it drew, its formula with
// the values the Draw took, and over which x; otherwise the notice says, in a
// student's words, what was drawn, what was left out and why, without counts of
// samples. Numbers are in the digits of locale, a negative with its minus sign
// U+2212 on the left. stopped: the user stopped the Draw. typed gives the text of
// a box by its name, for a coefficient the Draw never needed.
[[nodiscard]] DrawNotice drawNotice(const DrawRecord& record, bool stopped,
                                    const std::function<QString(std::string_view box)>& typed,
                                    const QLocale& locale = QLocale());

}  // namespace korvesta
