#pragma once

#include "engine/base/Math.h"

namespace korvel::Extension {

Vec2 VectorFromAngle(float radians);

}  // namespace korvel::Extension

namespace korvel::MyUtils {

Vec2 AngleToVector(float degrees);
/// The direction from one point to another, from 0 up to 360 degrees.
float AngleTwoVector(Vec2 from, Vec2 to);
/// The point of a circle at an angle clockwise from its top.
Vec2 RandomCircle(Vec2 center, float radius, int degrees);
/// Where a score lies on a slider.
float GetNewPosSlider(float score, float minScore, float maxScore, float minPos, float maxPos);

}  // namespace korvel::MyUtils
