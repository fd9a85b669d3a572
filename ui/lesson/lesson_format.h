#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QString>
#include <array>
#include <cstddef>
#include <variant>
#include <vector>

#include "engine/plot_state.h"
#include "engine/scene.h"
#include "platform/controls.h"

namespace korvesta {

// How an engine button looks: its caption, what assistive tools are told and its face.
struct Look {
    QString caption, name, description;
    QColor face;
    bool operator==(const Look&) const = default;
};

// Everything a lesson keeps: the texts of the boxes, the state record, how the
// engine's buttons look, the camera and the scene, from which the picture is
// drawn again.
struct Lesson {
    std::array<QString, textBoxCount> texts;
    PlotState state;
    std::array<Look, engineButtonCount> looks;
    double zoom = 1;
    QPointF pan;
    std::vector<SceneOperation> scene;
    QString notation;  // the key of its notation, empty for the one in use
};

// A lesson as a small JSON text: the version of its format, the box texts by the
// names of the boxes, the state record by the names of its fields, how the
// engine's buttons look, the camera, the scene's operations, each with its
// parameters, a Draw's values by the names of their boxes, and the key of the
// notation (a lesson without one opens in the notation in use). A number
// without a JSON form (an infinity, NaN, -0) is written as a string.
//
// Every version is read for ever: a box missing from a file takes the text the
// window opens with, a field of the state record missing its start value, a
// camera missing the designed view. Version 1 kept a Draw's values as a list
// in the order of the boxes of its day.
inline constexpr int lessonVersion = 2;
// The largest lesson read: far beyond what a lesson of a thousand Draws takes.
inline constexpr qint64 maxLessonBytes = 16 * 1024 * 1024;
// The extension of a lesson's file, and its MIME type.
inline constexpr const char* lessonSuffix = "korvesta";
inline constexpr const char* lessonMimeType = "application/x-korvesta-lesson";
// The camera's zoom a lesson may hold: the limits of the window's camera.
inline constexpr double lessonMinZoom = 1.0 / 64, lessonMaxZoom = 64;

[[nodiscard]] QByteArray lessonJson(const Lesson& lesson);
// The lesson json holds or why it holds none: a damaged text, a field
// missing, of the wrong type or out of range, a record that no Draw or pass
// could have made (a count of samples its domain does not hold, a value its
// family does not read), or a newer version. What a lesson read draws is
// checked only by drawing it (Scene::firstFailure).
[[nodiscard]] std::variant<Lesson, QString> parseLesson(const QByteArray& json);

}  // namespace korvesta
