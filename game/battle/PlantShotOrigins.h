#pragma once

#include <string_view>

#include "engine/Math.h"

namespace sproutwar {

// Where a plant's projectiles leave it: most levels fire from one bone, a few alternate
// between two or cycle through three. Also names the attack clip that matches the side
// and the origin about to fire, so the art and the launch point stay in step.
struct PlantShotOrigins {
    static constexpr int kMaxOrigins = 3;

    // 1, 2 or 3: the origins a level takes turns with.
    static int OriginCount(int level);
    // The skeleton bone of origin `origin` (0-based, below OriginCount) for the level.
    static std::string_view BoneName(int level, int origin);
    // The bone's place relative to the plant's centre, in world units at scale 1.
    static eng::Vec2 BoneOffset(std::string_view bone);
    // "atkR"/"atkL", or on the multi-shot levels "atkR1".."atkR3" for `attackCount` 0..2.
    static std::string_view AttackClip(int level, bool right, int attackCount);
    // The attack counter as stored: a value that reaches the level's origin count wraps to 0.
    static int WrapAttackCount(int level, int attackCount);
};

}  // namespace sproutwar
