#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

#include "ui/window/main_window.h"

namespace korvesta {

// A lesson as a small JSON text: the version of its format, the box texts by the
// names of the boxes, the state record, how the engine's buttons look, the camera,
// the scene's operations, each with its parameters, and the key of the notation
// (a lesson without one opens in the notation in use). A number without a JSON
// form (an infinity, NaN, -0) is written as a string.
inline constexpr int lessonVersion = 1;
// The largest lesson read: far beyond what a lesson of a thousand Draws takes.
inline constexpr qint64 maxLessonBytes = 16 * 1024 * 1024;
// The extension of a lesson's file, and its MIME type.
inline constexpr const char* lessonSuffix = "korvesta";
inline constexpr const char* lessonMimeType = "application/x-korvesta-lesson";

[[nodiscard]] QByteArray lessonJson(const MainWindow::Lesson& lesson);
// The lesson json holds or why it holds none: a damaged text, a field
// missing, of the wrong type or out of range, or a newer version.
[[nodiscard]] std::variant<MainWindow::Lesson, QString> parseLesson(const QByteArray& json);

}  // namespace korvesta
