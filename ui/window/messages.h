#pragma once

#include <QString>
#include <string_view>

#include "platform/error.h"
#include "platform/host.h"

namespace korvesta {

// The message for an error that ended the operation described by action (a
// text of the window's tables, see tableText, or one already in the language
// in use): what went wrong and where.
[[nodiscard]] QString errorMessage(const Error& error, std::string_view action);
// What went wrong and where, without the operation: a box's fault, for its tooltip.
[[nodiscard]] QString errorReason(const Error& error);

// The text of a notice: what the press drew but cannot show, and why.
[[nodiscard]] QString noticeText(Notice notice);

// The message for any other failure, which says only what was interrupted.
[[nodiscard]] QString unexpectedFailureMessage(std::string_view action);

// A text of the window's tables (a box's description, a binding's action), in
// the language in use: the families' texts under "Families", the window
// description's own under "FormDescription", any other text as it stands.
[[nodiscard]] QString tableText(std::string_view text);

}  // namespace korvesta
