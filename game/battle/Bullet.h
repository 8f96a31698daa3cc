#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/battle/PlantSkillType.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace sproutwar {

class BulletTrail;
class EnemyController;
class PlantController;

// A plant's homing projectile: flies at one zombie's aim point, following it as it walks,
// and on arrival deals the plant's damage with a chance of the plant's skill. It never
// changes target: when its zombie dies or leaves the field first, it goes back to the pool
// without effect. Always taken from and returned to the object pool.
class Bullet : public BehaviourCore {
  public:
    static constexpr const char* kTemplateName = "Bullet";
    // The puff at the zombie on a hit, and how long it shows.
    static constexpr const char* kImpactTemplateName = "fx_hit";
    static constexpr float kImpactSeconds = 0.3f;
    // Closer than this to the aim point (in the plane) counts as a hit.
    static constexpr float kImpactDistance = 0.2f;
    // The picture's size in world units; the trail starts a sixteenth of its height wide.
    static constexpr eng::Vec2 kImageSize{0.36f, 0.36f};
    static constexpr float kTrailWidthPerHeight = 1.0f / 16.0f;
    // Skill draws are uniform over 0..kSkillDrawCount-1 and trigger when the chance is above.
    static constexpr int kSkillDrawCount = 100;

    // What the plant's shot carries, read at launch: the plant may be merged away and its
    // pooled object reused for another level while the projectile is still flying.
    struct Shot {
        double damage = 0.0;
        PlantSkillType skill = PlantSkillType::Slow;
        float skillChance = 0.0f;
        float speed = 1.0f;
        int level = 0;  // the plant's level, which the projectile looks like
    };

    eng::Sprite* ImgBullet = nullptr;
    EnemyController* TargetEnemy = nullptr;
    PlantController* Parent = nullptr;
    eng::Vec2 targetLastPos;
    eng::RoutineHandle TMove;
    eng::Node* target = nullptr;
    BulletTrail* Trail = nullptr;

    // Registers the pooled templates: the projectile (a picture and a trail) and its hit puff.
    static void RegisterTemplate();

    // Launches `shot` at `enemy` for `parent`, or goes straight back to the pool when there
    // is nothing to aim at. The flight turns the projectile towards the aim point every step.
    void SetupData(EnemyController* enemy, PlantController* parent, const Shot& shot);
    // The hit: damage, maybe the skill, then back to the pool.
    void BulletDone();

    // A skill of `chance` percent triggers on the draw `r` exactly when chance > r.
    static bool SkillTriggers(float chance, int r) { return chance > static_cast<float>(r); }
    // A uniform draw over 0..99 from the game's generator (no generator: 99, no skill).
    static int DrawSkillRoll(std::mt19937* random);
    // Heading of a direction in degrees, counter-clockwise from straight up.
    static float HeadingDegrees(eng::Vec2 direction);
    // The projectile's rotation that points its nose along `direction`.
    static float RotationFor(eng::Vec2 direction) { return HeadingDegrees(direction) - 90.0f; }

    void OnDisable() override;

  private:
    eng::Routine IMoveBullet();
    bool TargetPresent() const;
    bool TargetAlive() const;
    void ApplySkill(double& damage, bool& critical);
    void PlayImpact(const EnemyController& enemy);
    void LookLike(int level);
    void ListenForTargetDeath();
    void StopListening();
    void ReturnToPool();

    Shot shot_;
    std::weak_ptr<void> targetLife_;
    // Set when the zombie's death is announced: its pooled object may be handed to a new
    // zombie within the same frame, which must not inherit this projectile.
    bool targetDied_ = false;
    uint64_t deathListener_ = 0;
};

}  // namespace sproutwar
