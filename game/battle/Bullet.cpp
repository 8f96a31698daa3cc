/*
 * Flies a pooled projectile from launch to hit. SetupData copies the shot, notes the target's life
 * handle and starts IMoveBullet, which re-reads the aim point every frame and either finishes or
 * steps closer. Arrival leads to BulletDone, which rolls for the skill and deals the damage.
 * Zombies are pooled too, so a valid pointer is not enough: targetLife_ reveals a freed node,
 * targetDied_ a zombie that died and may already be reused.
 */
#include "game/battle/Bullet.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/BulletTrail.h"
#include "game/battle/EnemyController.h"
#include "game/config/Constants.h"
#include "game/config/GamePlayResource.h"
#include "game/core/SoundController.h"
#include "game/tools/GameContext.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.1415927f;

eng::Color TrailColorOf(int level) {
    eng::Color color = eng::Color::White();
    if (level < 0 || level >= Constants::PlantCount) return color;
    std::string hex(1, '#');
    hex.append(Constants::TrailColor[static_cast<size_t>(level)]);
    eng::Color::FromHex(hex.c_str(), color);
    return color;
}

// Fills ImgBullet and Trail as the template is made, which is why LookLike uses both without a
// null check.
std::unique_ptr<eng::Node> MakeBullet() {
    auto root = std::make_unique<eng::Node>(Bullet::kTemplateName);
    auto* bullet = root->AddComponent<Bullet>();
    eng::Node* image = root->CreateChild("Img");
    bullet->ImgBullet = image->AddComponent<eng::Sprite>("bullet", Bullet::kImageSize);
    eng::Node* trail = root->CreateChild("Trail");
    trail->SetSiblingIndex(0);  // drawn under the picture
    bullet->Trail = trail->AddComponent<BulletTrail>();
    return root;
}

std::unique_ptr<eng::Node> MakeImpact() {
    auto root = std::make_unique<eng::Node>(Bullet::kImpactTemplateName);
    root->AddComponent<eng::Sprite>(Bullet::kImpactTemplateName, eng::Vec2{0.7f, 0.7f});
    return root;
}

}  // namespace

void Bullet::RegisterTemplate() {
    SmartPool::RegisterTemplate(kTemplateName, MakeBullet);
    SmartPool::RegisterTemplate(kImpactTemplateName, MakeImpact);
}

void Bullet::SetupData(EnemyController* enemy, PlantController* parent, const Shot& shot) {
    if (!enemy || !enemy->node()->ActiveInHierarchy() || !parent) {
        ReturnToPool();
        return;
    }
    TargetEnemy = enemy;
    Parent = parent;
    // Held weakly, this guards the raw TargetEnemy pointer without keeping the zombie's node
    // alive.
    targetLife_ = enemy->node()->Life();
    targetDied_ = false;
    shot_ = shot;
    LookLike(shot.level);
    target = enemy->TfBullet;
    if (!target || !target->ActiveInHierarchy()) {
        ReturnToPool();
        return;
    }
    targetLastPos = target->WorldPosition();
    ListenForTargetDeath();
    if (node()->ActiveInHierarchy()) RestartRoutine(TMove, IMoveBullet());
}

void Bullet::LookLike(int level) {
    const eng::Color color = TrailColorOf(level);
    Trail->Clear();
    Trail->color = color;
    ImgBullet->params.variant = level;
    ImgBullet->params.tint = color;
    ImgBullet->params.size = kImageSize;
    // 0.36 / 16 gives a streak 0.0225 units wide at its start.
    Trail->startWidth = kImageSize.y * kTrailWidthPerHeight;
}

eng::Routine Bullet::IMoveBullet() {
    // Runs only while the projectile is active: deactivation ends the routine.
    while (true) {
        if (!TargetPresent() || !target) {
            ReturnToPool();
            co_return;
        }
        targetLastPos = target->WorldPosition();
        const eng::Vec2 position = node()->WorldPosition();
        // Arrival is tested before the move, so a projectile that steps into range lands a frame
        // later. One whose target has just died can still get here, and BulletDone then deals
        // nothing.
        if (eng::Vec2::Distance(position, targetLastPos) <= kImpactDistance) {
            BulletDone();
            co_return;
        }
        if (!TargetAlive()) {
            ReturnToPool();
            co_return;
        }
        // At speed 6 and a frame of 1/60 s the step is 0.1 units; MoveTowards stops at the aim
        // point, so a long frame cannot overshoot.
        const float step =
            static_cast<float>(eng::Engine::Current().Time().deltaTime) * shot_.speed;
        const eng::Vec2 next = eng::Vec2::MoveTowards(position, targetLastPos, step);
        node()->SetWorldPosition(next);
        Trail->Extend(eng::Vec2::Distance(position, next));
        // The turn is the physics step's; our physics step is the frame, so it is taken
        // here, with the positions just read, rather than read again in an Update.
        node()->localRotation = RotationFor(targetLastPos - next);
        co_await eng::NextFrame();
    }
}

void Bullet::BulletDone() {
    const int r = DrawSkillRoll(GameContext::Get().random);
    if (TargetAlive()) {
        double damage = shot_.damage;
        bool critical = false;
        // The skill goes first because it may double the damage that DealDamage is about to apply.
        if (SkillTriggers(shot_.skillChance, r))
            ApplySkill(damage, critical);
        else
            sc()->PlaySound("hit");
        EnemyController* enemy = TargetEnemy;
        enemy->DealDamage(damage, critical);
        // A killing blow returns the zombie to the pool inside DealDamage, so only a survivor gets
        // the puff.
        if (enemy->node()->ActiveInHierarchy()) PlayImpact(*enemy);
    }
    ReturnToPool();
}

// Double turns a damage of 50 into 100 and marks it critical; Freeze and Slow leave both arguments
// as they are.
void Bullet::ApplySkill(double& damage, bool& critical) {
    switch (shot_.skill) {
        case PlantSkillType::Freeze:
            sc()->PlaySound("skill_freeze");
            TargetEnemy->Stun();
            break;
        case PlantSkillType::Double:
            sc()->PlaySound("skill_crit");
            TargetEnemy->DoubleDamage();
            damage *= 2.0;
            critical = true;
            break;
        case PlantSkillType::Slow:
            sc()->PlaySound("skill_slow");
            TargetEnemy->SlowDown();
            break;
    }
}

void Bullet::PlayImpact(const EnemyController& enemy) {
    gpr()->SpawnSomething(kImpactTemplateName, enemy.AimPoint(), 0.0f, kImpactSeconds,
                          btc()->HudCanvas, false, false);
}

// With a chance of 30 the draws 0 to 29 trigger, 30 out of 100. Without a generator the result is
// 99, which only a chance above 99 beats.
int Bullet::DrawSkillRoll(std::mt19937* random) {
    if (!random) return kSkillDrawCount - 1;
    return std::uniform_int_distribution<int>(0, kSkillDrawCount - 1)(*random);
}

float Bullet::HeadingDegrees(eng::Vec2 direction) {
    // Up 0, left 90, down 180, right -90; "0 - x" keeps straight down at +180, not -180.
    if (direction.x == 0.0f && direction.y == 0.0f) return 0.0f;
    // Straight right, (1, 0), gives atan2(-1, 0), or -90 degrees; RotationFor takes off 90 more
    // because the nose points along local -x.
    return std::atan2(0.0f - direction.x, direction.y) * kRadiansToDegrees;
}

bool Bullet::TargetPresent() const {
    // The order matters: the life handle has to be checked before TargetEnemy is dereferenced.
    return TargetEnemy && !targetLife_.expired() && !TargetEnemy->node()->IsDestroyed();
}

bool Bullet::TargetAlive() const {
    return TargetPresent() && !targetDied_ && !TargetEnemy->dead &&
           TargetEnemy->node()->ActiveInHierarchy();
}

void Bullet::ListenForTargetDeath() {
    // A relaunch must not leave an earlier listener behind: its id would be overwritten and it
    // could no longer be removed.
    StopListening();
    deathListener_ = btc()->AddEnemyDeathListener([this](EnemyController* enemy) {
        if (enemy == TargetEnemy) targetDied_ = true;
    });
}

void Bullet::StopListening() {
    // Zero means no listener, so ReturnToPool and OnDisable can both call this for the same
    // flight.
    if (deathListener_ == 0) return;
    if (BattleController::HasInstance()) btc()->RemoveEnemyDeathListener(deathListener_);
    deathListener_ = 0;
}

void Bullet::OnDisable() {
    StopListening();
}

void Bullet::ReturnToPool() {
    StopListening();
    TargetEnemy = nullptr;
    target = nullptr;
    if (SmartPool::HasInstance())
        SmartPool::Instance()->Despawn(node());
    else
        node()->SetActive(false);
}

}  // namespace sproutwar
