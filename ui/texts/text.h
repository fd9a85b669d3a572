#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace korvesta {

// A UTF-8 text of the tables as a QString.
[[nodiscard]] inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString translated(const char* context, std::string_view source) {
    return QCoreApplication::translate(context, std::string(source).c_str());
}

}  // namespace korvesta
