#pragma once

#include "engine/families.h"
#include "engine/operations.h"
#include "ui/lesson/lesson_format.h"
#include "ui/window/camera_control.h"

namespace korvesta {

// A lesson holds what the window and the engine take: the camera's zoom within
// its limits, Draws of the engine's families of no more samples than a Draw takes.
// (The lesson's room sees neither the window nor the engine's tables.)
static_assert(lessonMinZoom == CameraControl::minZoom && lessonMaxZoom == CameraControl::maxZoom);
static_assert(lessonFamilyCount == familyCount && lessonMaxSamples == drawSampleLimit);

}  // namespace korvesta
