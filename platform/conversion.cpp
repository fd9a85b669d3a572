/*
 * Returns the evaluator's value, or throws its refusal together with an owned copy of the viewed
 * text.
 */
#include "platform/conversion.h"

#include <string>

namespace korvesta {

double toDouble(TextBox box, std::string_view text) {
    const Parsed parsed = evaluate(text);
    if (!parsed.value) throw Error::conversion(box, std::string(text), parsed.fault, parsed.position);
    return *parsed.value;
}

}  // namespace korvesta
