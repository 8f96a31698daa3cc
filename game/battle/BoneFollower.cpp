/*
 * Places the node at a stored offset from the skeleton's centre, with x negated while flipped; a
 * null skeleton counts as not flipped.
 */
#include "game/battle/BoneFollower.h"

#include "engine/Animation.h"
#include "engine/Node.h"

namespace sproutwar {

void BoneFollower::SetBone(std::string bone, eng::Vec2 offset) {
    boneName_ = std::move(bone);
    offset_ = offset;
    Place();
}

void BoneFollower::Place() {
    const bool flipped = skeletonAnimation && skeletonAnimation->flipX;
    node()->localPosition = flipped ? eng::Vec2{-offset_.x, offset_.y} : offset_;
}

}  // namespace sproutwar
