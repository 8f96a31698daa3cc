#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/BattleTutorial.h"
#include "game/core/MessageSubcriber.h"
#include "game/garden/GardenTutorial.h"
#include "game/tools/SingletonCore.h"
#include "game/tutorial/HudBoosterTutorialPanels.h"
#include "game/tutorial/TutorialItem.h"
#include "game/tutorial/TutorialOverlay.h"
#include "game/ui/HudTutorial.h"

namespace sproutwar {

class BoosterTutorialPanels;

// The tutorials: the seven-step first run (buy two plants, merge them, claim the new plant,
// move it, buy two more, then the battle starts), the discard step shown once when the
// garden is full and nothing can merge, one two-step tutorial per booster that gives the
// booster once for free, and the idle hints (a hand showing a merge every 15 s of play, a
// hand over the quick-buy button, a hand towards the trash can). At most one step is live;
// it shows on the overlay, whose dim layer lets presses through only where the step says.
class TutorialController : public SingletonCore<TutorialController>,
                           public GardenTutorial,
                           public BattleTutorial,
                           public HudTutorial {
  public:
    static constexpr double kBoosterTutDelaySeconds = 0.01;
    static constexpr double kTrashHintSeconds = 10.0;
    // How long a step waits (real time) for its control to come on screen.
    static constexpr double kTargetWaitSeconds = 2.0;
    static constexpr int kTrashSlot = -1;
    static constexpr int kHintHandSlot = 3;
    static constexpr int kMergeHintTopLevel = 159;
    static constexpr eng::Vec2 kTrashHoleSize{1.5f, 1.5f};

    std::vector<TutorialItem> Tutorials;
    TutorialItem TrashTut;
    std::vector<TutorialItem> AngryTuts, FastGenTuts, DoubleRichTuts, AutoMergeTuts, SlowDownTuts;
    // The live step, a copy of its template.
    std::optional<TutorialItem> CurrentTut;
    bool ShowingTrashTut = false;

    // Builds the overlay and the step templates under `parent`.
    void Build(eng::Node& parent);
    TutorialOverlay* Overlay() const { return overlay_.get(); }

    // ---- first run (TutorialController.cpp) ----
    void StartHardTut();
    // Shows `tut` as the live step; `action` runs when its tap target is pressed.
    const TutorialItem* HardTutSetup(const TutorialItem& tut, std::function<void()> action);
    void HardTut1Click();
    void HardTut2Click();
    void HardTut3Done() override;
    void HardTut4Click();
    void HardTut5Done() override;
    void HardTut6Click();
    void HardTut7Click();
    // Presses the quick-buy button, which is never interactive during the first run.
    void ClickAddPlant();

    // ---- discard (TutorialControllerTrash.cpp) ----
    void CheckTrashTut() override;
    void ShowTrashTut(eng::Vec2 pos);
    void TrashTutDone() override;
    void DisableTrashTut() override;
    void CancelShowHandTrashTut() override;
    const PlantController* CurrentTrashTutPlant() const override { return currentTrashTutPlant_; }

    // ---- boosters (TutorialControllerBoosters.cpp) ----
    void ShowBoosterTut(TutorialBooster booster) override;
    void ShowAngryTut() { ShowBoosterTut(TutorialBooster::Angry); }
    void ShowFastGenTut() override { ShowBoosterTut(TutorialBooster::FastGen); }
    void ShowDoubleRichTut() { ShowBoosterTut(TutorialBooster::DoubleRich); }
    void ShowAutoMergeTut() { ShowBoosterTut(TutorialBooster::AutoMerge); }
    void ShowSlowDownTut() { ShowBoosterTut(TutorialBooster::SlowDown); }
    // A fast-generation activation asks a moment later for the auto-merge tutorial alone.
    void CheckAutoMergeTut();

    // ---- idle hints (TutorialHints.cpp) ----
    void ShowMergeHint() override;
    void CheckQuickBuyTut() override;

    // ---- what the rest of the game sees ----
    bool ContentShowing() const override;
    bool TrashTutShowing() const override { return ShowingTrashTut; }
    std::string CurrentTutId() const override { return CurrentTut ? CurrentTut->ID : ""; }
    bool Showing() const override { return ContentShowing(); }

    void Update() override;

  protected:
    void AwakeService() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void PressTapTarget();
    void RemoveCurrent();
    void CloseOpenPanels(const std::string& id);
    void LayOut();
    void ApplyStepRules(const std::string& id);
    void HideOverlay();
    static std::string StepText(const TutorialItem& tut);

    eng::Routine IShowTrashHint(int from);
    void SetAllPlantsTouchable(bool touchable, const PlantController* except);
    void HideTrash();

    eng::Routine IShowBoosterTut(TutorialBooster booster);
    const std::vector<TutorialItem>& BoosterSteps(TutorialBooster booster) const;
    void BoosterTut1Click(TutorialBooster booster);
    void BoosterTut2Click(TutorialBooster booster);
    static bool BoosterTutDone(TutorialBooster booster);
    static void MarkBoosterTutDone(TutorialBooster booster);

    std::unique_ptr<TutorialOverlay> overlay_;
    std::function<void()> action_;
    std::optional<eng::Rect> laidOut_;
    std::optional<eng::Rect> laidOutExtend_;
    bool laidOutOnce_ = false;
    double targetMissingSeconds_ = 0.0;
    const PlantController* currentTrashTutPlant_ = nullptr;
    eng::RoutineHandle trashHint_;
    eng::RoutineHandle boosterTut_;
    HudBoosterTutorialPanels boosterPanels_;
    MessageSubcriber autoMergeCheck_{[this](const Message&) { CheckAutoMergeTut(); }};
};

inline TutorialController* BehaviourCore::tc() {
    return TutorialController::Instance();
}

}  // namespace sproutwar
