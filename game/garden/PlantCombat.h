#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace eng {
class Node;
class SkeletonAnimation;
}  // namespace eng

namespace sproutwar {

class BoneFollower;
class EnemyController;
class PlantController;

// A plant's fight against the zombies in its slot's range: the skill its level rolls, the
// projectile origins on the level's bones, the target choice, the shooting loop on game time,
// the attack animations and launches, and the angry state. Owned by its plant, whose level,
// table row and slot it reads and whose routines it runs on.
class PlantCombat {
  public:
    // Projectile speed of the plant template, world units per second.
    static constexpr float kTemplateSpeedBullet = 12.0f;

    explicit PlantCombat(PlantController& plant) : plant_(plant) {}

    std::string PfBullet = "Bullet";
    eng::Node* TfBullet = nullptr;
    eng::Node* TfBullet2 = nullptr;
    eng::Node* TfBullet3 = nullptr;
    BoneFollower* BulletFollowBone = nullptr;
    BoneFollower* BulletFollowBone2 = nullptr;
    BoneFollower* BulletFollowBone3 = nullptr;
    // The angry visual: the plant picture's "angry" look, shown on the plant's skeleton.
    eng::SkeletonAnimation* GOEffectAngry = nullptr;
    float SpeedBullet = 1.0f;
    EnemyController* CurrentTargetEnemy = nullptr;
    int SkillType = 0;
    float SkillChance = 0.0f;
    eng::RoutineHandle RoutineShootEnemy;
    bool Angrying = false;

    // Which origin fires next on the multi-shot levels; setting it wraps to 0.
    int AttackCountAnim() const { return attackCountAnim_; }
    void SetAttackCountAnim(int value);

    // Set-up at placement, once the plant's level and table row are set: skill, projectile
    // origins on the level's bones, and the animation handlers on `skeleton`.
    void SetupCombat(eng::SkeletonAnimation& skeleton);
    // Clears what a previous use of the pooled plant left: target, counter, angry state.
    void ResetCombat();
    // Activation: picks a target and (re)starts shooting.
    void StartShooting();

    EnemyController* GetAvailEnemy() const;
    // The first zombie of `spawned` (spawn order) that is active, alive and on a waypoint
    // of `range`; nullptr when none is.
    static EnemyController* OldestInRange(const std::vector<EnemyController*>& spawned,
                                          const std::vector<int>& range);
    void ShootEnemy();
    void OnAnimationEvent(const std::string& clip, const std::string& eventName);
    void OnAnimationComplete(const std::string& clip);
    void Angry();
    void Normal();
    // The origin the next shot leaves from (TfBullet on single-origin levels).
    eng::Node* NextBulletOrigin() const;

  private:
    eng::Routine IShootEnemy();
    void BuildBulletOrigins(eng::Node& holder);
    void ListenForEnemyDeaths();
    void OnEnemyDied(EnemyController* enemy);
    bool IsTargetUsable(const EnemyController* enemy) const;
    const std::vector<int>& SlotRange() const;
    double Firerate() const;
    void LaunchBullet(eng::Node& origin);

    PlantController& plant_;
    int attackCountAnim_ = 0;
    eng::SkeletonAnimation* skeleton_ = nullptr;
    uint64_t enemyDeathListener_ = 0;
};

}  // namespace sproutwar
