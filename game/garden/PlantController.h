#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/config/PlantTables.h"
#include "game/garden/PlantCombat.h"
#include "game/garden/PlantShowUpType.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace sproutwar {

class GoldenPotClock;
class GridPlantController;

// One plant on the grid: its level and pot, placement and show-up looks, dragging and
// merging; its fight against the zombies in its slot's range is its owned combat part.
class PlantController : public BehaviourCore {
  public:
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

    // The plant's fight against the zombies in its range.
    PlantCombat& Combat() { return combat_; }
    const PlantCombat& Combat() const { return combat_; }
    // The angry booster's look and double rate on this plant, and its end.
    void Angry() { combat_.Angry(); }
    void Normal() { combat_.Normal(); }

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
    PlantCombat combat_{*this};
};

}  // namespace sproutwar
