#pragma once

#include "ui/lesson/lesson_format.h"
#include "ui/window/camera_control.h"

namespace korvesta {

// A lesson holds what the window takes: the camera's zoom within its limits.
// (The lesson's room does not see the window.)
static_assert(lessonMinZoom == CameraControl::minZoom && lessonMaxZoom == CameraControl::maxZoom);

}  // namespace korvesta
