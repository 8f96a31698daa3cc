#pragma once

#include "engine/Math.h"

namespace sproutwar {

// The heading of a moving thing (a projectile) for its picture's rotation: degrees
// counter-clockwise from straight up.
class Angle {
  public:
    float _angle = 0.0f;  // radians, as last computed

    // Also keeps the heading in radians for AngleRadian.
    float CalculateAngle(eng::Vec2 velocity);
    float AngleRadian() const { return _angle; }
    float AngleDegrees() const;
};

}  // namespace sproutwar
