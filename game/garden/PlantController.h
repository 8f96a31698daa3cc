#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/config/PlantTables.h"
#include "game/garden/PlantShowUpType.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace sproutwar {

class BoneFollower;
class GoldenPotClock;
class GridPlantController;
class EnemyController;

// One plant on the grid: its level and pot, placement and show-up looks, dragging and
// merging, and its fight against the zombies in its slot's range.
class PlantController : public BehaviourCore {
  public:
    // ---- garden: level, pot, placement, drag and merge ----
    static constexpr float kAutoOpenSeconds = 5.0f;
    static constexpr float kAutoOpenSecondsAutoMerge = 0.5f;
    static constexpr float kTrashShowAfterDragSeconds = 0.2f;
    static constexpr float kAutoMergeMoveSeconds = 0.3f;
    static constexpr int kHighestMergeLevel = 168;

    int Level = 0;
    PlantShowUpType typePlant = PlantShowUpType::Straight;
    GridPlantController* GridPlantParent = nullptr;
    bool IsPot = false;
    bool ClickedOpenPot = false;
    bool CanTouch = true;
    GoldenPotClock* GOClockGoldPlant = nullptr;
    eng::RoutineHandle RunOpenPlant;
    sproutwar::PlantData PlantData;
    eng::SkeletonAnimation* SkePlant = nullptr;
    eng::SkeletonAnimation* SkePot = nullptr;
    eng::Text* TxtLevel = nullptr;

    eng::Vec2 screenPoint;
    eng::Vec2 offset;
    std::vector<GridPlantController*> ListGPCLevel;
    bool tapping = false;
    float tapTime = 0.4f;
    float lastTapTime = 0.0f;
    float timeBeginDrag = 0.0f;
    bool beginDrag = false;

    void SetupData(int level, GridPlantController* grpc, PlantShowUpType showtype);
    void SetupDataNew();
    void ResetAll();
    void StopRunOpenPlant();

    // Whether this plant may take part in a merge with `mover` (the merge-partner rule: it
    // picks the highlighted slots and the automatic partner).
    bool IsMergePartnerFor(const PlantController& mover) const;
    // Whether this plant, dropped on `target`, merges with it: the merge-partner rule seen
    // from the target, with this plant's own pot and golden checks added.
    bool MayMergeOnto(const PlantController& target) const;
    // The slots holding this plant's merge partners, in grid order.
    std::vector<GridPlantController*> FindMergePartners() const;

    // Merges this plant into the plant on `target`.
    void Merge(GridPlantController* target);
    void MoveToNewGrid(GridPlantController* grpc);
    // Trades slots with the plant on `target`.
    void SwapPlant(GridPlantController* target);
    void ResetPosition();
    void ThrowToTrash(bool anim);
    bool MergeAuto(bool force);
    // Takes the plant off the grid for good: its clock and the plant go back to the pool.
    void ReturnToPool();

    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;
    void OnApplicationPause(bool paused) override;

  private:
    static constexpr const char* kLevelKey = "TXT_PLANT_LEVEL";

    eng::Routine IAutoOpenPot(float seconds);
    void ShowLevelLabel(bool shown);
    eng::Routine IClearTapping(float seconds);
    void OnPotAnimationComplete(const std::string& clip);
    void StartGoldenClock();
    void ExplodePot();
    void HandlePotTap();
    void HighlightPartners();
    static void HideAllGlows();
    bool DragBlocked() const;
    void FinishNewRecord(int level);
    static double GameNow();

    eng::RoutineHandle clearTapping_;

  public:
    // ---- end garden ----

    // ---- combat: target choice, shooting, angry state ----
    // Projectile speed of the plant template, world units per second.
    static constexpr float kTemplateSpeedBullet = 12.0f;

    std::string PfBullet = "Bullet";
    eng::Node* TfBullet = nullptr;
    eng::Node* TfBullet2 = nullptr;
    eng::Node* TfBullet3 = nullptr;
    BoneFollower* BulletFollowBone = nullptr;
    BoneFollower* BulletFollowBone2 = nullptr;
    BoneFollower* BulletFollowBone3 = nullptr;
    // The angry visual: the plant picture's "angry" look, shown on this node's skeleton.
    eng::SkeletonAnimation* GOEffectAngry = nullptr;
    float SpeedBullet = 1.0f;
    EnemyController* CurrentTargetEnemy = nullptr;
    int SkillType = 0;
    float SkillChance = 0.0f;
    int _AttackCountAnim = 0;
    eng::RoutineHandle RoutineShootEnemy;
    bool Angrying = false;

    // Which origin fires next on the multi-shot levels; setting it wraps to 0.
    int AttackCountAnim() const { return _AttackCountAnim; }
    void SetAttackCountAnim(int value);

    // Combat set-up at placement, once Level and the plant row are set: skill, projectile
    // origins on the level's bones, and the animation handlers on `skeleton`.
    void SetupCombat(eng::SkeletonAnimation& skeleton);
    // Clears what a previous use of this pooled plant left: target, counter, angry state.
    void ResetCombat();
    // Activation: picks a target and (re)starts shooting.
    void StartShooting();

    EnemyController* GetAvailEnemy() const;
    // The first zombie of `spawned` (spawn order) that is active, alive and on a waypoint
    // of `range`; nullptr when none is.
    static EnemyController* OldestInRange(const std::vector<EnemyController*>& spawned,
                                          const std::vector<int>& range);
    eng::Routine IShootEnemy();
    void ShootEnemy();
    void OnAnimationEvent(const std::string& clip, const std::string& eventName);
    void OnAnimationComplete(const std::string& clip);
    void Angry();
    void Normal();
    // The origin the next shot leaves from (TfBullet on single-origin levels).
    eng::Node* NextBulletOrigin() const;
    // ---- end combat ----

  private:
    // ---- combat private ----
    void BuildBulletOrigins(eng::Node& holder);
    void ListenForEnemyDeaths();
    void OnEnemyDied(EnemyController* enemy);
    bool IsTargetUsable(const EnemyController* enemy) const;
    const std::vector<int>& SlotRange() const;
    double Firerate() const;
    void LaunchBullet(eng::Node& origin);

    eng::SkeletonAnimation* skeleton_ = nullptr;
    uint64_t enemyDeathListener_ = 0;
    // ---- end combat private ----
};

}  // namespace sproutwar
