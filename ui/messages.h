#pragma once

#include <QString>
#include <string_view>

#include "platform/error.h"

namespace korvesta {

// The Arabic message for an error that ended the operation described by
// action: what went wrong and where.
[[nodiscard]] QString errorMessage(const Error& error, std::string_view action);

// The message for any other failure, which says only what was interrupted.
[[nodiscard]] QString unexpectedFailureMessage(std::string_view action);

}  // namespace korvesta
