#include "game/ui/Angle.h"

#include <cmath>

namespace sproutwar {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalvesPi = 4.712389f;

// Each quadrant and axis on its own, so straight left and right come out as exact values.
float HeadingRadians(float x, float y) {
    if (x == 0.0f) return y < 0.0f ? kPi : 0.0f;
    if (x < 0.0f) {
        if (y > 0.0f) return std::atan(-x / y);
        if (y == 0.0f) return kHalfPi;
        return std::atan(y / x) + kHalfPi;
    }
    if (y < 0.0f) return -kHalfPi - std::atan(-y / x);
    if (y == 0.0f) return kThreeHalvesPi;
    return -std::atan(x / y);
}

}  // namespace

float Angle::CalculateAngle(eng::Vec2 velocity) {
    _angle = HeadingRadians(velocity.x, velocity.y);
    return _angle * 180.0f / kPi;
}

float Angle::AngleDegrees() const {
    return _angle * 180.0f / kPi;
}

}  // namespace sproutwar
