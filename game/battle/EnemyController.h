#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "game/battle/DamageNumber.h"
#include "game/config/EnemyTables.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

namespace sproutwar {

enum class EnemyType : int { Enemy = 0, MiniBoss = 1, Boss = 2 };

// One zombie on the lane: walks the waypoints at its stage's speed, takes hits from the
// plants' projectiles, can be slowed, stunned or marked by plant skills and slowed by the
// slow-down booster, and either dies (paying gold, or for the boss winning the stage) or
// reaches the tree, which loses the attempt. Pooled: SetupData resets every field it uses.
class EnemyController : public BehaviourCore {
  public:
    // The hit-point bar's full size in canvas pixels.
    static constexpr float kHPBarWidth = 180.0f;
    static constexpr float kHPBarHeight = 40.0f;
    // Game seconds between two floating damage numbers of one zombie.
    static constexpr float kTextDamageInterval = 0.25f;
    // How long a plant skill's effect lasts before the zombie walks normally again.
    static constexpr float kSkillEffectSeconds = 1.0f;

    sproutwar::EnemyType EnemyType = sproutwar::EnemyType::Enemy;
    int Level = 0;
    double HP = 0.0;
    float Speed = 0.0f;
    EnemyData Data;
    std::vector<eng::Vec2> Path;
    eng::Node* TfBullet = nullptr;
    eng::Node* TfHP = nullptr;
    eng::SkeletonAnimation* SkeEnemy = nullptr;
    eng::Image* ImgHPProgress = nullptr;
    eng::Node* GOStunEffect = nullptr;
    eng::Node* GOCritEffect = nullptr;
    bool dead = false;
    bool IsEnemyFirst = false;
    float TimeShowTextDamage = -1.0f;  // below 0: no number shown yet
    eng::TweenHandle TMove;
    int CurrentWaypoint = -1;
    eng::TweenHandle TNormal;

    // Finds the parts of the zombie template (see MakeEnemyTemplate) under `root`.
    void Bind(eng::Node& root);

    void SetupData(sproutwar::EnemyType type, int level);
    // A projectile's hit; `crit` marks the floating number as a double-damage hit.
    void DealDamage(double damage, bool crit);
    void Die();

    // Plant skill effects, each lasting kSkillEffectSeconds; the last one applied wins.
    void SlowDown();
    void Stun();
    void DoubleDamage();
    void Normal();

    // The slow-down booster's start and end on a walking zombie.
    void SlowBoost();
    void UnslowBoost();

    float SlowRate() const;
    float SpeedRate() const;

    // Where projectiles aim, death effects start and gold flies from.
    eng::Vec2 AimPoint() const;
    bool IsDead() const { return dead; }
    // The walk's current time scale (skill effects and the slow-down booster change it).
    float WalkTimeScale() const { return TMove.TimeScale(); }
    // The hit-point bar's width in canvas pixels.
    float HPBarWidth() const;

    void OnDisable() override;

  private:
    void OnWaypoint(int index);
    void OnReachEnd();
    void FaceLeft();
    void ApplyLook(const std::string& look);
    void ApplyRestingLook();
    void ScheduleNormal();
    void ShowTextDamage(double damage, bool crit);
    void PayReward();
    void PlayDeathSound() const;
    void SpawnDeathEffect() const;
    void ReturnToPool();
    std::string DeathSoundName() const;

    // The three looks of the template (normal, mini-boss, boss); SkeEnemy is the one shown.
    std::array<eng::SkeletonAnimation*, 3> looks_{};
    DamageNumberStack damageNumbers_;
};

// The zombie's look recipe (and clip set) by kind, as the art registers them.
const char* EnemyRecipe(EnemyType type);
// The stage whose look a zombie of `type` on stage `level` wears: the next stage's for
// mini-bosses and bosses, except on the last stage.
int EnemyLookStage(EnemyType type, int level);

}  // namespace sproutwar
