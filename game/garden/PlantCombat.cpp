/*
 * Fights for one plant in two halves: a game-time loop picks a target and plays an attack clip,
 * and the clip's own event later launches the bullet. The loop, the event and the enemy-death
 * listener share the current target, so each checks it again before using it. The shot counter
 * picks both the clip and the origin the bullet leaves from. Set-up must come before shooting
 * starts, because a shot without a skeleton or a first origin is dropped. Origins and listener are
 * made once per plant and kept when it is placed again.
 */
#include "game/garden/PlantCombat.h"

#include <algorithm>
#include <array>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "game/battle/BattleController.h"
#include "game/battle/BoneFollower.h"
#include "game/battle/Bullet.h"
#include "game/battle/EnemyController.h"
#include "game/battle/PlantShotOrigins.h"
#include "game/config/Constants.h"
#include "game/config/GamePlayResource.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

constexpr const char* kAttackEvent = "onatk";
constexpr const char* kAngryLook = "angry";

// Clips after which the plant turns back to its idle facing left or right.
constexpr std::array<std::string_view, 5> kBackToIdleLeft{"atkL", "atkL1", "atkL2", "atkL3",
                                                          "income"};
constexpr std::array<std::string_view, 4> kBackToIdleRight{"atkR", "atkR1", "atkR2", "atkR3"};

bool IsOneOf(const auto& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

}  // namespace

void PlantCombat::SetAttackCountAnim(int value) {
    // The wrap depends on the level, so the plant's Level has to be set before the counter is
    // moved.
    attackCountAnim_ = PlantShotOrigins::WrapAttackCount(plant_.Level, value);
}

void PlantCombat::SetupCombat(eng::SkeletonAnimation& skeleton) {
    // Stored before BuildBulletOrigins runs, which hands this pointer to the bone followers.
    skeleton_ = &skeleton;
    GOEffectAngry = &skeleton;
    SpeedBullet = kTemplateSpeedBullet;
    if (!SmartPool::HasTemplate(PfBullet)) Bullet::RegisterTemplate();
    // Skills cycle with the level: levels 0, 3 and 6 give 0, level 4 gives 1 and level 5 gives 2.
    // LaunchBullet casts the number to PlantSkillType.
    SkillType = plant_.Level % 3;
    const std::vector<float>& chances = BehaviourCore::gpr()->Tables().SkillChance;
    const int level = plant_.Level;
    // A level outside the table gets a chance of 0 instead of reading past the end.
    SkillChance = level >= 0 && level < static_cast<int>(chances.size())
                      ? chances[static_cast<size_t>(level)]
                      : 0.0f;
    // A plant placed again keeps its origin nodes, and only their bones change below. The
    // followers also keep the skeleton of the first build, so later set-ups must pass the same
    // one.
    if (!TfBullet) BuildBulletOrigins(*skeleton.node());
    // Copies the pointers, so it has to follow the build above; taken earlier, a first placement
    // would copy nulls.
    const std::array<BoneFollower*, PlantShotOrigins::kMaxOrigins> followers{
        BulletFollowBone, BulletFollowBone2, BulletFollowBone3};
    for (int origin = 0; origin < PlantShotOrigins::kMaxOrigins; ++origin) {
        const std::string_view bone = PlantShotOrigins::BoneName(level, origin);
        followers[static_cast<size_t>(origin)]->SetBone(std::string(bone),
                                                        PlantShotOrigins::BoneOffset(bone));
    }
    skeleton.onEvent = [this](const std::string& clip, const std::string& eventName) {
        OnAnimationEvent(clip, eventName);
    };
    skeleton.onComplete = [this](const std::string& clip) { OnAnimationComplete(clip); };
}

// Hangs the origins under the skeleton's node. The arrays hold the addresses of the fields, so one
// loop can fill the separately named members.
void PlantCombat::BuildBulletOrigins(eng::Node& holder) {
    const std::array<eng::Node**, PlantShotOrigins::kMaxOrigins> origins{&TfBullet, &TfBullet2,
                                                                         &TfBullet3};
    const std::array<BoneFollower**, PlantShotOrigins::kMaxOrigins> followers{
        &BulletFollowBone, &BulletFollowBone2, &BulletFollowBone3};
    const std::array<const char*, PlantShotOrigins::kMaxOrigins> names{"TfBullet", "TfBullet2",
                                                                       "TfBullet3"};
    for (size_t i = 0; i < origins.size(); ++i) {
        eng::Node* origin = holder.CreateChild(names[i]);
        *origins[i] = origin;
        *followers[i] = origin->AddComponent<BoneFollower>();
        (*followers[i])->skeletonAnimation = skeleton_;
    }
}

void PlantCombat::ResetCombat() {
    // The animation speed is set afresh at placement, so only the flag and the look go back.
    Angrying = false;
    // Null on a plant's first placement, since ResetAll runs before SetupCombat has stored the
    // skeleton.
    if (GOEffectAngry) GOEffectAngry->look = "";
    CurrentTargetEnemy = nullptr;
    attackCountAnim_ = 0;
}

// Finding no target here is fine: the loop starts anyway and ShootEnemy looks again on every
// round.
void PlantCombat::StartShooting() {
    ListenForEnemyDeaths();
    CurrentTargetEnemy = GetAvailEnemy();
    plant_.RestartRoutine(RoutineShootEnemy, IShootEnemy());
}

void PlantCombat::ListenForEnemyDeaths() {
    // One registration lasts for all later placements; a second would handle each death twice.
    if (enemyDeathListener_ != 0) return;
    // The plant is pooled and may outlive nothing but the scene; the life token keeps a
    // death announced after the plant's node is gone from reaching it.
    std::weak_ptr<void> life = plant_.node()->Life();
    enemyDeathListener_ =
        BehaviourCore::btc()->AddEnemyDeathListener([this, life](EnemyController* enemy) {
            if (!life.expired()) OnEnemyDied(enemy);
        });
}

void PlantCombat::OnEnemyDied(EnemyController* enemy) {
    if (enemy != CurrentTargetEnemy) return;
    // A plant that is switched off drops its target and picks no new one.
    CurrentTargetEnemy = plant_.IsActiveAndEnabled() ? GetAvailEnemy() : nullptr;
}

EnemyController* PlantCombat::GetAvailEnemy() const {
    return OldestInRange(BehaviourCore::btc()->CurrentEnemySpawned, SlotRange());
}

// Spawn order decides, not distance: with zombies on waypoints 7, 3 and 4 and a range of {3, 4},
// the one on 3 is returned.
EnemyController* PlantCombat::OldestInRange(const std::vector<EnemyController*>& spawned,
                                            const std::vector<int>& range) {
    for (EnemyController* enemy : spawned) {
        if (!enemy || enemy->dead || !enemy->node()->ActiveInHierarchy()) continue;
        if (std::find(range.begin(), range.end(), enemy->CurrentWaypoint) != range.end())
            return enemy;
    }
    return nullptr;
}

const std::vector<int>& PlantCombat::SlotRange() const {
    // Static because a reference is returned. A plant without a slot has an empty range and so
    // finds no target.
    static const std::vector<int> kNoRange;
    return plant_.GridPlantParent ? plant_.GridPlantParent->PlantRange : kNoRange;
}

double PlantCombat::Firerate() const {
    return plant_.PlantData.Firerate;
}

bool PlantCombat::IsTargetUsable(const EnemyController* enemy) const {
    if (!enemy || enemy->dead || !enemy->node()->ActiveInHierarchy()) return false;
    const std::vector<int>& range = SlotRange();
    return std::find(range.begin(), range.end(), enemy->CurrentWaypoint) != range.end();
}

eng::Routine PlantCombat::IShootEnemy() {
    while (true) {
        // Waits first, so the first shot comes one full interval after activation. The angry flag
        // is read once per round: with a Firerate of 1.2 the wait drops to 0.6 seconds from the
        // next round on.
        co_await eng::WaitGame(Angrying ? Firerate() / 2.0 : Firerate());
        ShootEnemy();
    }
}

void PlantCombat::ShootEnemy() {
    if (CurrentTargetEnemy && !CurrentTargetEnemy->node()->ActiveInHierarchy())
        CurrentTargetEnemy = nullptr;
    // A target is kept while it stays alive, active and in range, even when an older zombie enters
    // the range.
    if (!IsTargetUsable(CurrentTargetEnemy)) CurrentTargetEnemy = GetAvailEnemy();
    if (!CurrentTargetEnemy || !skeleton_ || !TfBullet) return;
    // Compared with the first origin on every level; a target exactly above or below it counts as
    // left.
    const bool right = CurrentTargetEnemy->AimPoint().x > TfBullet->WorldPosition().x;
    const std::string_view clip =
        PlantShotOrigins::AttackClip(plant_.Level, right, AttackCountAnim());
    Constants::SetAnim(*skeleton_, std::string(clip), true, true, true);
}

eng::Node* PlantCombat::NextBulletOrigin() const {
    if (PlantShotOrigins::OriginCount(plant_.Level) == 1) return TfBullet;
    const std::array<eng::Node*, PlantShotOrigins::kMaxOrigins> origins{TfBullet, TfBullet2,
                                                                        TfBullet3};
    // The clamp keeps the index inside the array whatever the counter holds.
    return origins[static_cast<size_t>(std::clamp(AttackCountAnim(), 0, 2))];
}

void PlantCombat::OnAnimationEvent(const std::string& /*clip*/, const std::string& eventName) {
    if (eventName != kAttackEvent) return;
    // The target can vanish between the start of the clip and this event. The shot is then dropped
    // and the counter stays where it is.
    if (!CurrentTargetEnemy || !CurrentTargetEnemy->node()->ActiveInHierarchy()) return;
    eng::Node* origin = NextBulletOrigin();
    // Advanced only after the origin is chosen: counter 0 fires from TfBullet and leaves 1 for the
    // next clip and shot.
    if (PlantShotOrigins::OriginCount(plant_.Level) > 1) SetAttackCountAnim(AttackCountAnim() + 1);
    if (origin) LaunchBullet(*origin);
}

void PlantCombat::LaunchBullet(eng::Node& origin) {
    eng::Node* shot = SmartPool::Instance()->Spawn(PfBullet, origin.WorldPosition(), 0.0f);
    if (!shot) return;
    if (eng::Node* canvas = BehaviourCore::btc()->HudCanvas) shot->SetParent(canvas, true);
    shot->localScale = {1.0f, 1.0f};
    if (auto* bullet = shot->GetComponent<Bullet>())
        bullet->SetupData(CurrentTargetEnemy, &plant_,
                          {plant_.PlantData.Damage, static_cast<PlantSkillType>(SkillType),
                           SkillChance, SpeedBullet, plant_.Level});
}

void PlantCombat::OnAnimationComplete(const std::string& clip) {
    if (!skeleton_) return;
    // "income" has no facing of its own, so a plant that has just landed or merged ends up facing
    // left. Clips in neither list, such as the idles, play on.
    if (IsOneOf(kBackToIdleLeft, clip))
        skeleton_->SetAnimation("idleL", true);
    else if (IsOneOf(kBackToIdleRight, clip))
        skeleton_->SetAnimation("idleR", true);
}

void PlantCombat::Angry() {
    // Without this guard a second call would double the speed again, and a single Normal could not
    // undo it.
    if (Angrying) return;
    Angrying = true;
    if (skeleton_) skeleton_->timeScale *= 2.0f;
    if (GOEffectAngry) GOEffectAngry->look = kAngryLook;
}

void PlantCombat::Normal() {
    if (!Angrying) return;
    Angrying = false;
    // Exactly undoes the doubling in Angry: a scale of 0.5 went to 1.0 and returns to 0.5.
    if (skeleton_) skeleton_->timeScale *= 0.5f;
    if (GOEffectAngry) GOEffectAngry->look = "";
}

}  // namespace sproutwar
