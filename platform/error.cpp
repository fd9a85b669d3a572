/*
 * Builds errors and words them. Each factory sets the kind and then the details that go with it,
 * leaving the other optionals empty. what() later switches on the kind and reads those same
 * details, so the two must change together.
 */
#include "platform/error.h"

#include <array>
#include <charconv>
#include <string>

namespace korvesta {

Error Error::conversion(TextBox box, std::string text, ConversionFault fault, std::optional<std::size_t> position) {
    Error e(ErrorKind::conversion);
    e.m_box = box;
    e.m_text = std::move(text);
    e.m_conversionFault = fault;
    e.m_position = position;
    return e;
}

Error Error::floatingPoint(FloatFault fault, std::optional<double> x) {
    Error e(ErrorKind::floatingPoint);
    e.m_floatFault = fault;
    e.m_x = x;
    return e;
}

// The value at which the counter stuck shares m_x with the sample of floatingPoint().
Error Error::noProgress(Counter counter, double at) {
    Error e(ErrorKind::noProgress);
    e.m_counter = counter;
    e.m_x = at;
    return e;
}

Error Error::tooManySamples(long double samples) {
    Error e(ErrorKind::tooManySamples);
    e.m_samples = samples;
    return e;
}

Error Error::platform(PlatformFault fault, std::string detail) {
    Error e(ErrorKind::platform);
    e.m_platformFault = fault;
    e.m_text = std::move(detail);
    return e;
}

// The returned pointer holds until the next call, which rebuilds m_what, or until the error is
// destroyed.
const char* Error::what() const noexcept {
    try {
        switch (m_kind) {
        case ErrorKind::overflow: m_what = "16-bit overflow"; break;
        case ErrorKind::floatingPoint:
            m_what = m_floatFault == FloatFault::invalidOperation ? "invalid floating-point operation"
                     : m_floatFault == FloatFault::divisionByZero ? "floating-point division by zero"
                                                                  : "floating-point overflow";
            if (m_x) {
                std::array<char, 32> digits{};
                // The shortest digits that read back as the same double, which fit in 32
                // characters; to_chars adds no NUL, so its end pointer bounds the string.
                const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *m_x).ptr;
                m_what += " at x = " + std::string(digits.data(), end);
            }
            break;
        case ErrorKind::conversion:
            m_what = "box " + std::string(textBoxName(*m_box)) + " holds no number: \"" + m_text + "\"";
            // For "2+x" this gives character 3, as evaluate() counts from 1.
            if (m_position) m_what += " (at character " + std::to_string(*m_position) + ")";
            break;
        case ErrorKind::platform: m_what = "platform failure: " + m_text; break;
        case ErrorKind::noProgress: m_what = "counter stopped advancing"; break;
        case ErrorKind::tooManySamples: {
            std::array<char, 32> digits{};
            // Seven significant digits: 12345678 samples read 1.234568e+07.
            const auto end =
                std::to_chars(digits.data(), digits.data() + digits.size(), *m_samples, std::chars_format::general, 7)
                    .ptr;
            m_what = "the domain holds too many samples: " + std::string(digits.data(), end);
            break;
        }
        case ErrorKind::cancelled: m_what = "cancelled"; break;
        }
    } catch (...) {
        // Building the text can run out of memory, and an exception leaving a noexcept function
        // would end the program.
        return "error";
    }
    return m_what.c_str();
}

}  // namespace korvesta
