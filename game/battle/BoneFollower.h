#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class SkeletonAnimation;
}

namespace sproutwar {

// Keeps its node on a named bone of a skeleton picture. Our skeletons are drawn
// procedurally, so a bone is a fixed point of the picture: following it means standing at
// that point, mirrored while the skeleton is flipped. It moves only when told (a new bone,
// or a flip), so the followers of a full garden cost nothing on frames where nothing moves.
class BoneFollower : public eng::Behaviour {
  public:
    eng::SkeletonAnimation* skeletonAnimation = nullptr;

    // Follows `bone`, which sits at `offset` from the skeleton's centre when not flipped.
    void SetBone(std::string bone, eng::Vec2 offset);
    const std::string& BoneName() const { return boneName_; }
    // Stands on the bone again, after the skeleton's flip changed.
    void Place();

  private:
    std::string boneName_;
    eng::Vec2 offset_;
};

}  // namespace sproutwar
