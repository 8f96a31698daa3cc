/*
 * Runs a zombie from spawn to death. SetupData resets a pooled object and starts a path tween,
 * whose waypoint callbacks turn the zombie, change its sorting and drive the sapling's warning,
 * and whose end is game over. DealDamage lowers the hit points and calls Die at zero, which pays
 * the reward and returns the object to the pool. Skills and the slowing booster act on the tween's
 * time scale, the skeleton's time scale and the look, and Normal brings these back to rest.
 */
#include "game/battle/EnemyController.h"

#include <algorithm>
#include <random>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleCues.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/TreeWarning.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LayoutData.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/core/ToolHelper.h"
#include "game/core/Vibration.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

constexpr int kLastStage = DataManager::kStageCount - 1;
constexpr int kTurnWaypoint = 13;
constexpr int kOwnLayerWaypoint = 21;
constexpr int kTreeReachedWaypoint = 20;
constexpr int kOwnLayerSortOrder = 3;
// Speed acts as a duration factor: 4 means 60 seconds for the whole lane, and dividing a boss's 4
// by 0.8 makes it 5, or 75 seconds.
constexpr float kBossSpeedDivisor = 0.8f;
constexpr float kLaneSecondsPerSpeed = 15.0f;
constexpr float kNormalZombieScale = 0.7f;
constexpr float kDeathEffectSeconds = 2.0f;
constexpr float kTextDamageRise = 0.5f;
constexpr float kTextDamageBelowBar = 0.3f;
constexpr float kNumberHeight = 0.34f;
constexpr float kCritNumberHeight = 0.44f;
constexpr double kSaplingDieDelay = 0.5;
constexpr int kBossVibrationMs = 30;

// Plant-skill and booster looks, as the zombie recipes draw them.
constexpr const char* kMtSnow = "slow";
constexpr const char* kMtFreeze = "freeze";
constexpr const char* kMtGlow = "double";

const std::vector<EnemyData>& RowsFor(EnemyType type) {
    const GameTables& tables = BehaviourCore::gpr()->Tables();
    switch (type) {
        case EnemyType::MiniBoss:
            return tables.EnemyMBDatas;
        case EnemyType::Boss:
            return tables.EnemyBDatas;
        case EnemyType::Enemy:
            break;
    }
    return tables.EnemyDatas;
}

}  // namespace

const char* EnemyRecipe(EnemyType type) {
    switch (type) {
        case EnemyType::MiniBoss:
            return "zombie_miniboss";
        case EnemyType::Boss:
            return "zombie_boss";
        case EnemyType::Enemy:
            break;
    }
    return "zombie";
}

// A big zombie of level 3 shows look 4, a normal one look 3; at the last stage both keep their
// level.
int EnemyLookStage(EnemyType type, int level) {
    return type != EnemyType::Enemy && level != kLastStage ? level + 1 : level;
}

void EnemyController::Bind(eng::Node& root) {
    // SetupData indexes this list with the EnemyType value, so the order here must follow the
    // enum.
    looks_ = {root.Find("SkeEnemy")->GetComponent<eng::SkeletonAnimation>(),
              root.Find("SkeMiniBoss")->GetComponent<eng::SkeletonAnimation>(),
              root.Find("SkeBoss")->GetComponent<eng::SkeletonAnimation>()};
    SkeEnemy = looks_[0];
    TfBullet = root.Find("TfBullet");
    TfHP = root.Find("TfHP");
    ImgHPProgress = root.Find("TfHP/HPBar")->GetComponent<eng::Image>();
    GOStunEffect = root.Find("Stun");
    GOCritEffect = root.Find("Crit");
}

void EnemyController::SetupData(sproutwar::EnemyType type, int level) {
    node()->SetParent(btc()->EnemyPool, true);
    node()->SetAsFirstSibling();
    Level = level;
    IsEnemyFirst = false;

    for (size_t i = 0; i < looks_.size(); ++i)
        looks_[i]->node()->SetActive(i == static_cast<size_t>(type));
    SkeEnemy = looks_[static_cast<size_t>(type)];
    SkeEnemy->variant = EnemyLookStage(type, level);
    SkeEnemy->flipX = false;
    SkeEnemy->tint = eng::Color::White();
    SkeEnemy->SetAnimation("run", true);
    ImgHPProgress->SetFillAmount(1.0f);
    ImgHPProgress->node()->localScale = {1.0f, 1.0f};
    node()->localScale = type == sproutwar::EnemyType::Enemy
                             ? eng::Vec2{kNormalZombieScale, kNormalZombieScale}
                             : eng::Vec2{1.0f, 1.0f};
    GOStunEffect->SetActive(false);
    GOCritEffect->SetActive(false);
    // The life handle in ScheduleNormal does not expire when a node is merely pooled, so an old
    // timer could otherwise cut short an effect on the new zombie.
    TNormal.Kill();
    TimeShowTextDamage = -1.0f;
    damageNumbers_.Clear();

    dead = false;
    EnemyType = type;
    Path = btc()->Path;

    const std::vector<EnemyData>& rows = RowsFor(type);
    // A level past the table uses the last row: with 30 rows, level 35 reads row 29.
    Data = rows.at(static_cast<size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1)));
    HP = Data.HP;
    Speed = type == sproutwar::EnemyType::Boss ? Data.Speed / kBossSpeedDivisor : Data.Speed;

    SkeEnemy->timeScale = SpeedRate();
    ApplyRestingLook();

    if (!Path.empty()) node()->SetWorldPosition(Path.front());
    node()->overrideSorting = false;
    node()->sortOrder = 0;
    TMove.Kill();
    CurrentWaypoint = -1;

    TMove = eng::Engine::Current().Tweens().Path(
        node(), Path, Speed * kLaneSecondsPerSpeed, [this](int index) { OnWaypoint(index); },
        [this] { OnReachEnd(); });
    TMove.SetTimeScale(SlowRate());
}

void EnemyController::OnWaypoint(int index) {
    CurrentWaypoint = index;
    if (index == kTurnWaypoint) FaceLeft();
    if (index == kOwnLayerWaypoint) {
        node()->overrideSorting = true;
        node()->sortOrder = kOwnLayerSortOrder;
    }
    sproutwar::TreeWarning* tree = btc()->TreeWarning;
    // Only the leading zombie drives the warning; Die hands the flag to the next one.
    if (!IsEnemyFirst || !tree) return;
    // Opacity climbs by a ninth per waypoint: about 0.22 at 13, 1.0 at 20.
    if (index > 12) tree->SetWarnOpacity(1.0f - (20.0f - static_cast<float>(index)) / 9.0f);
    if (index == kTurnWaypoint) tree->MamCayWarn();
    if (index == kTreeReachedWaypoint) {
        std::weak_ptr<void> treeLife = tree->node()->Life();
        eng::Engine::Current().Tweens().DelayedCall(kSaplingDieDelay, [tree, treeLife] {
            if (!treeLife.expired()) tree->MamCayDie();
        });
    }
}

void EnemyController::FaceLeft() {
    // Only the skeleton turns; the hit-point bar is a sibling and keeps reading left to right.
    SkeEnemy->flipX = true;
}

void EnemyController::OnReachEnd() {
    btc()->GameOver();
}

void EnemyController::OnDisable() {
    // A zombie that has left play must not walk on to OnReachEnd and end the game.
    TMove.Kill();
}

float EnemyController::SlowRate() const {
    return dm()->GD.SlowDowning ? 0.5f : 1.0f;
}

float EnemyController::SpeedRate() const {
    // Keeps the legs in step with the walk: a larger Speed means a slower lane, so the animation
    // slows too. Speed 4 plays at 1.2, or 0.6 under the booster, and Speed 5 at 0.96.
    return SlowRate() * (4.0f / Speed * 1.2f);
}

eng::Vec2 EnemyController::AimPoint() const {
    return TfBullet ? TfBullet->WorldPosition() : node()->WorldPosition();
}

float EnemyController::HPBarWidth() const {
    return ImgHPProgress->FillAmount() * kHPBarWidth;
}

void EnemyController::DealDamage(double damage, bool crit) {
    if (dead) {
        node()->SetWorldPosition(LayoutData::Get().enemyParking);
        ReturnToPool();
        return;
    }
    HP -= damage;
    // Counts the full hit, even beyond the remaining hit points: 50 dealt to a zombie with 10 left
    // adds 50.
    btc()->TotalDamage += damage;
    ShowTextDamage(damage, crit);
    ImgHPProgress->SetFillAmount(static_cast<float>(std::max(0.0, HP / Data.HP)));
    if (HP <= 0.0) Die();
}

void EnemyController::ShowTextDamage(double damage, bool crit) {
    const float now = static_cast<float>(eng::Engine::Current().Time().time);
    // Hits that come too close together show no number, though DealDamage has already taken their
    // damage.
    if (TimeShowTextDamage >= 0.0f && now - TimeShowTextDamage < kTextDamageInterval) return;
    TimeShowTextDamage = now;
    // Below the top bar even when the hit-point bar is pressed against it.
    eng::Vec2 at = TfHP->WorldPosition() + eng::Vec2{0.0f, kTextDamageRise};
    at.y = std::min(at.y, LayoutData::kTopBarBottom - kTextDamageBelowBar);
    eng::Node* text = gpr()->SpawnSomething("PfTextGold", at, 0.0f, DamageNumber::kLifeSeconds,
                                            btc()->HudCanvas, false, false);
    if (!text) return;
    auto* label = text->GetComponent<eng::Text>();
    label->text = ToolHelper::FormatDouble(damage);
    label->bold = crit;
    label->color = crit ? eng::Color{255, 80, 60, 255} : eng::Color::White();
    label->height = crit ? kCritNumberHeight : kNumberHeight;
    if (auto* number = text->GetComponent<DamageNumber>()) {
        // Begin has to precede Push: it sets the label that LineHeight measures and the serial
        // that Push stores. With an old serial the stack would drop the number as reused.
        number->Begin(at);
        damageNumbers_.Push(*number);
    }
}

void EnemyController::Die() {
    if (dead) return;
    // Set before the rest, so a nested call to Die returns at once and the reward is paid once.
    dead = true;
    dm()->CheckAndIncreaseDailyMission(DailyMissionRequest::KillZombie, 1);
    if (EnemyType == sproutwar::EnemyType::MiniBoss) dm()->CheckAndIncreaseAchieKillMiniBoss();

    BattleController* gameplay = btc();
    // Removed first, so that front() below is the zombie next in line rather than this one.
    std::erase(gameplay->CurrentEnemySpawned, this);
    if (!gameplay->CurrentEnemySpawned.empty())
        gameplay->CurrentEnemySpawned.front()->IsEnemyFirst = true;
    CurrentWaypoint = -1;

    // Announced before the node goes back to the pool: projectiles mark their target as dead here,
    // before a new zombie can take over the object.
    gameplay->NotifyEnemyDeath(this);
    TMove.Kill();

    PayReward();
    PlayDeathSound();
    SpawnDeathEffect();

    gameplay->SetCurrentEnemyKilled(gameplay->CurrentEnemyKilled() + 1);
    ReturnToPool();
}

void EnemyController::PayReward() {
    // Gold goes straight to the wallet, 10 becoming 20 while DoubleRiching is on. A boss's reward
    // goes to the win panel instead, unless game over has been shown.
    if (EnemyType != sproutwar::EnemyType::Boss) {
        double reward = dm()->GD.DoubleRiching ? Data.Reward * 2.0 : Data.Reward;
        dm()->GetWallet().Credit(
            {Currency::Gold,
             reward,
             MoneyReason::ZombieKilled,
             {AimPoint(), EnemyType == sproutwar::EnemyType::MiniBoss, true, AimPoint()}});
        return;
    }
    if (!btc()->didShowGameOver) battle_cues::OpenWinPanel(Data.Reward);
    sc()->PlayBGM("BGM1", true);
    sc()->StopWarning();
}

std::string EnemyController::DeathSoundName() const {
    const bool big = EnemyType != sproutwar::EnemyType::Enemy;
    // Big zombies look one stage ahead, so one of level 11 already sounds like level 12, and one
    // of 23 like 24.
    if ((Level == 11 && big) || Level == 12) return "pig";
    if ((Level == 23 && big) || Level == 24) return "dog";
    std::uniform_int_distribution<int> coin(0, 1);
    return coin(BattleRandom()) == 0 ? "zb1" : "zb2";
}

void EnemyController::PlayDeathSound() const {
    sc()->PlaySound(DeathSoundName());
}

void EnemyController::SpawnDeathEffect() const {
    gpr()->SpawnSomething("GOEffectDie", AimPoint(), 0.0f, kDeathEffectSeconds, btc()->HudCanvas,
                          false, false);
    if (EnemyType != sproutwar::EnemyType::Enemy) Vibration::Vibrate(kBossVibrationMs);
}

void EnemyController::ReturnToPool() {
    SmartPool::Instance()->Despawn(node());
}

void EnemyController::ApplyLook(const std::string& look) {
    if (!battle_cues::AnyPanelOpen()) SkeEnemy->look = look;
}

void EnemyController::ApplyRestingLook() {
    if (battle_cues::AnyPanelOpen()) return;
    SkeEnemy->look = dm()->GD.SlowDowning ? kMtSnow : "";
}

void EnemyController::ScheduleNormal() {
    // The skills share this timer: a new one restarts the wait, and when it ends Normal clears
    // their effects together.
    TNormal.Kill();
    // The engine's tweens outlive the scene: a reload of the game scene while the effect
    // shows must not bring the call back to an enemy that is gone.
    TNormal = eng::Engine::Current().Tweens().DelayedCall(
        kSkillEffectSeconds, [this, life = std::weak_ptr<void>(node()->Life())] {
            if (!life.expired()) Normal();
        });
}

void EnemyController::SlowDown() {
    ScheduleNormal();
    // Half of the current pace: 0.5, or 0.25 under the booster.
    TMove.SetTimeScale(SlowRate() * 0.5f);
    SkeEnemy->timeScale = SlowRate() * 0.5f;
    ApplyLook(kMtFreeze);
}

void EnemyController::Stun() {
    ScheduleNormal();
    // Zero pauses the walk without ending it, so Normal can resume it from the same spot.
    TMove.SetTimeScale(0.0f);
    SkeEnemy->timeScale = 0.0f;
    GOStunEffect->SetActive(true);
    SkeEnemy->tint = eng::Color::Grey();
}

// Only shows the effect; the doubling itself is done in Bullet::ApplySkill.
void EnemyController::DoubleDamage() {
    ScheduleNormal();
    ApplyLook(kMtGlow);
    GOCritEffect->SetActive(true);
    if (auto* animator = GOCritEffect->GetComponent<eng::StateAnimator>()) animator->Play("Crit");
}

void EnemyController::Normal() {
    SkeEnemy->tint = eng::Color::White();
    // Rates are worked out afresh rather than restored, so a booster that began or ended during
    // the effect is respected.
    TMove.SetTimeScale(SlowRate());
    SkeEnemy->timeScale = SpeedRate();
    GOStunEffect->SetActive(false);
    GOCritEffect->SetActive(false);
    ApplyRestingLook();
}

void EnemyController::SlowBoost() {
    TMove.SetTimeScale(0.5f);
    // SpeedRate reads the SlowDowning flag, so the flag has to be set before this call for the
    // animation to slow.
    SkeEnemy->timeScale = SpeedRate();
    ApplyLook(kMtSnow);
}

void EnemyController::UnslowBoost() {
    // Doubling rather than setting 1 keeps a skill's hold on the walk: 0.5 becomes 1, a slowed
    // 0.25 becomes 0.5 and a stunned 0 stays 0.
    TMove.SetTimeScale(TMove.TimeScale() * 2.0f);
    SkeEnemy->timeScale = SpeedRate();
    ApplyLook("");
}

}  // namespace sproutwar
