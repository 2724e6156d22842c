/*
 * Pure conversions between angles and vectors, and a linear remap for sliders.
 */
#include "game/core/toolbox/Vectors.h"

namespace korvel {

Vec2 Extension::VectorFromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 MyUtils::AngleToVector(float degrees) {
    return Direction(degrees);
}

float MyUtils::AngleTwoVector(Vec2 from, Vec2 to) {
    // The added turn keeps the result from being negative: -90 becomes 270, while 45 becomes 405
    // and wraps back to 45.
    return std::fmod(AngleOf(to - from) + 360, 360.0f);
}

Vec2 MyUtils::RandomCircle(Vec2 center, float radius, int degrees) {
    const Vec2 turned = Direction(static_cast<float>(degrees));
    // Swapping x and y makes the angle run clockwise from the top: 90 degrees gives the rightmost
    // point.
    return center + Vec2(turned.y, turned.x) * radius;
}

float MyUtils::GetNewPosSlider(float score, float minScore, float maxScore, float minPos,
                               float maxPos) {
    return (score - minScore) * (maxPos - minPos) / (maxScore - minScore) + minPos;
}

}  // namespace korvel
