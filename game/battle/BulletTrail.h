#pragma once

#include "engine/Drawable.h"
#include "engine/Math.h"

namespace sproutwar {

// The streak a projectile leaves behind it: it grows from nothing as the projectile flies,
// up to a fixed length, and is drawn by the "trail" recipe in the plant's trail colour.
// Sits on a child of the projectile, which points its nose along its local -x, so the
// streak runs along local +x. Cleared at every launch so a reused projectile does not
// drag the previous flight's streak to its new plant.
class BulletTrail : public eng::Drawable {
  public:
    static constexpr float kMaxLength = 0.9f;

    eng::Color color = eng::Color::White();
    float startWidth = 0.05f;

    void Clear();
    // Lengthens the streak by the distance the projectile has just flown.
    void Extend(float distance);
    float Length() const { return length_; }

    void Draw(eng::Painter& painter) override;

  private:
    void PlaceBehindNose();

    float length_ = 0.0f;
};

}  // namespace sproutwar
