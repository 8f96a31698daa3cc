#include "game/battle/PlantShotOrigins.h"

#include <algorithm>
#include <array>

namespace sproutwar {

namespace {

constexpr std::array<int, 9> kTwoOrMoreOriginLevels{19, 34, 59, 64, 89, 109, 124, 149, 157};
constexpr std::array<int, 3> kThreeOriginLevels{34, 64, 124};
constexpr int kLevelFiringFromBullet1 = 150;
constexpr int kLevelFiringFromBullet2 = 152;

// Our plant art is drawn procedurally and has no real skeleton, so each bone the shots leave
// from is a fixed point of the plant's picture: "bullet" at the top of the head, "bullet1"
// and "bullet2" at the left and right of the crown, "bullet3" above it. The plant is drawn
// about 1.6 units tall with its centre at the slot.
struct BoneSpot {
    std::string_view name;
    eng::Vec2 offset;
};
constexpr std::array<BoneSpot, 4> kBoneSpots{{
    {"bullet", {0.0f, 0.45f}},
    {"bullet1", {-0.32f, 0.38f}},
    {"bullet2", {0.32f, 0.38f}},
    {"bullet3", {0.0f, 0.62f}},
}};

bool Contains(const auto& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

int PlantShotOrigins::OriginCount(int level) {
    if (Contains(kThreeOriginLevels, level)) return 3;
    if (Contains(kTwoOrMoreOriginLevels, level)) return 2;
    return 1;
}

std::string_view PlantShotOrigins::BoneName(int level, int origin) {
    if (OriginCount(level) > 1) {
        constexpr std::array<std::string_view, kMaxOrigins> kCycle{"bullet1", "bullet2", "bullet3"};
        return kCycle[static_cast<size_t>(std::clamp(origin, 0, kMaxOrigins - 1))];
    }
    if (level == kLevelFiringFromBullet1) return "bullet1";
    if (level == kLevelFiringFromBullet2) return "bullet2";
    return "bullet";
}

eng::Vec2 PlantShotOrigins::BoneOffset(std::string_view bone) {
    for (const BoneSpot& spot : kBoneSpots)
        if (spot.name == bone) return spot.offset;
    return kBoneSpots[0].offset;
}

std::string_view PlantShotOrigins::AttackClip(int level, bool right, int attackCount) {
    if (OriginCount(level) == 1) return right ? "atkR" : "atkL";
    constexpr std::array<std::string_view, kMaxOrigins> kRight{"atkR1", "atkR2", "atkR3"};
    constexpr std::array<std::string_view, kMaxOrigins> kLeft{"atkL1", "atkL2", "atkL3"};
    const size_t index = static_cast<size_t>(std::clamp(attackCount, 0, kMaxOrigins - 1));
    return right ? kRight[index] : kLeft[index];
}

int PlantShotOrigins::WrapAttackCount(int level, int attackCount) {
    return attackCount >= OriginCount(level) ? 0 : attackCount;
}

}  // namespace sproutwar
