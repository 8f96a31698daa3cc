/*
 * Runs one tutorial step at a time over the game. HardTutSetup copies a template into CurrentTut,
 * stores the action for its tap target and lays the step out; Update then lays it out again
 * whenever its control has moved. A press on the tap target runs the stored action, which in the
 * first run shows the next step, so that run is a chain of click handlers. HardTut3 and HardTut5
 * have no action and wait for a call to HardTut3Done or HardTut5Done. Build has to come first,
 * since it creates the overlay and fills the templates.
 */
#include "game/tutorial/TutorialController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/RecordHost.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/TrashCan.h"
#include "game/tools/ServiceRegistry.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/ClaimLosePanel.h"
#include "game/ui/rewards/ClaimWinPanel.h"

namespace sproutwar {

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Matches parts of the ID, so a new step whose ID contains one of these words would also stop game
// time in HardTutSetup.
bool IsBoosterStep(const std::string& id) {
    return Contains(id, "Angry") || Contains(id, "AutoMerge") || Contains(id, "DoubleRich") ||
           Contains(id, "FastGen") || Contains(id, "SlowDown");
}

// Two absent rectangles count as equal, so a control that stays missing causes no new layout.
// Floats are compared exactly, so the smallest movement counts as a change.
bool SameRect(const std::optional<eng::Rect>& a, const std::optional<eng::Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// The claim step and the second booster steps stand on a control of the open panel.
bool StandsOnPanel(const std::string& id) {
    return id == "HardTut4" || (IsBoosterStep(id) && id.ends_with("Tut2"));
}

eng::Vec2 Centre(const eng::Rect& rect) {
    return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
}

}  // namespace

// One object is registered under three interfaces, so garden, battle and HUD code can reach it
// without the controller class. The panels registered last are a member, so that pointer is good
// only while this controller exists.
void TutorialController::AwakeService() {
    ServiceRegistry& registry = ServiceRegistry::Current();
    registry.Provide<GardenTutorial>(this, node()->Life());
    registry.Provide<BattleTutorial>(this, node()->Life());
    registry.Provide<HudTutorial>(this, node()->Life());
    registry.Provide<BoosterTutorialPanels>(&boosterPanels_, node()->Life());
}

void TutorialController::Start() {
    autoMergeCheck_.SubcribeMessages({RookMessageType::OnAutoMergeTutCheck});
}

// The handler captures this controller, so it has to be unsubscribed before the controller goes.
void TutorialController::OnDestroy() {
    autoMergeCheck_.UnsubcribeAllMessages();
}

void TutorialController::Build(eng::Node& parent) {
    // The overlay keeps this one callback for all steps; a step changes only action_.
    overlay_ = TutorialOverlay::Build(parent, [this] { PressTapTarget(); });
    Tutorials = tutorial_steps::FirstRun();
    TrashTut = tutorial_steps::Trash();
    AngryTuts = tutorial_steps::Booster(TutorialBooster::Angry);
    FastGenTuts = tutorial_steps::Booster(TutorialBooster::FastGen);
    DoubleRichTuts = tutorial_steps::Booster(TutorialBooster::DoubleRich);
    AutoMergeTuts = tutorial_steps::Booster(TutorialBooster::AutoMerge);
    SlowDownTuts = tutorial_steps::Booster(TutorialBooster::SlowDown);
}

bool TutorialController::ContentShowing() const {
    return overlay_ && overlay_->Shown();
}

// The action is taken off the step first: it shows the next step, which brings its own.
void TutorialController::PressTapTarget() {
    // The action runs from a local variable because HardTutSetup clears action_, which would
    // destroy the function object while it is still running.
    std::function<void()> action = std::exchange(action_, nullptr);
    if (action) action();
}

// ---- showing a step ----

const TutorialItem* TutorialController::HardTutSetup(const TutorialItem& tut,
                                                     std::function<void()> action) {
    RemoveCurrent();
    // Null tells the caller that no step is shown; ShowTrashTut then undoes its own preparations.
    if (!overlay_) return nullptr;
    UIController* hud = uic();
    // The discard step needs the trash can that ShowTrashTut has just turned on, and it switches
    // the buttons off itself in ApplyStepRules.
    if (tut.ID != "TrashTut") {
        hud->EnableAllButtons();
        HideTrash();
    }
    CloseOpenPanels(tut.ID);
    overlay_->Show(true);
    CurrentTut = tut;
    action_ = std::move(action);
    targetMissingSeconds_ = 0.0;
    // These are the settings for a step that waits for a tap. They must come before
    // ApplyStepRules, which loosens them for TrashTut, HardTut3 and HardTut5.
    overlay_->SetShadowBlocks(true);
    overlay_->SetTapTargetBlocks(true);
    overlay_->ShowHand(true);
    ApplyStepRules(tut.ID);
    LayOut();
    if (Contains(tut.ID, "HardTut")) {
        hud->DisableAllButtons();
        if (ScaleButton* quickBuy = hud->QuickBuy().Button()) quickBuy->interactable(false);
    }
    // The wait for a missing control still runs out while game time stands still, because Update
    // counts unscaled time.
    if (IsBoosterStep(tut.ID)) eng::Engine::Current().SetTimeScale(0.0);
    return &*CurrentTut;
}

void TutorialController::RemoveCurrent() {
    CurrentTut.reset();
    action_ = nullptr;
    laidOut_.reset();
    laidOutExtend_.reset();
    laidOutOnce_ = false;
}

// Whatever is open goes, unless the step stands on the panel on top. A stage's won or lost
// panel is claimed instead, so its reward is paid; one that stays open for the rest of its
// claim is left on screen.
void TutorialController::CloseOpenPanels(const std::string& id) {
    UIController* hud = uic();
    HudPanelStack& panels = hud->Panels();
    if (StandsOnPanel(id) && panels.Topmost()) return;
    // Each OnClose has to take its panel off the stack, since the loop goes on until nothing is on
    // top.
    while (PanelUIController* top = panels.Topmost()) {
        ClaimRewardPanel* settlement = nullptr;
        if (top == hud->Rewards.Win)
            settlement = hud->Rewards.Win;
        else if (top == hud->Rewards.Lose)
            settlement = hud->Rewards.Lose;
        if (!settlement) {
            top->OnClose();
            continue;
        }
        settlement->OnClaimBtn();
        if (top->IsOpen) return;
    }
}

// The step follows its control: a panel popping in, a bar sliding, a plant being dragged.
void TutorialController::LayOut() {
    // CurrentTut must be set here; HardTutSetup fills it just before the call and Update checks
    // it.
    const TutorialItem& tut = *CurrentTut;
    std::optional<eng::Rect> target = tut.RectTransform ? tut.RectTransform() : std::nullopt;
    std::optional<eng::Rect> extend = tut.TfHoleExtend ? tut.TfHoleExtend() : std::nullopt;
    // A cleared cache looks the same as two missing rectangles, so laidOutOnce_ makes sure that
    // the first pass of a step still reaches Open.
    if (laidOutOnce_ && SameRect(target, laidOut_) && SameRect(extend, laidOutExtend_)) return;
    laidOutOnce_ = true;
    laidOut_ = target;
    laidOutExtend_ = extend;
    overlay_->Open(target, extend);
    if (!target) return;
    // Offsets count from the centre: a target with x 2 and width 4 has its centre at 4, so a
    // PosHand.x of 0.5 puts the hand at 4.5.
    overlay_->PlaceHand(Centre(*target) + tut.PosHand);
    overlay_->PlaceText(Centre(*target) + tut.PosText, StepText(tut));
}

// A control that does not come back within a moment is given up on, as if it had been
// pressed, so the overlay never stays over a game nobody can play.
void TutorialController::Update() {
    if (!CurrentTut || !ContentShowing()) return;
    LayOut();
    // Only an unbroken absence counts: 1.5 s without the control, one frame with it and another
    // 1.5 s do not reach the limit of 2 s.
    if (laidOut_) {
        targetMissingSeconds_ = 0.0;
        return;
    }
    targetMissingSeconds_ += eng::Engine::Current().Time().unscaledDeltaTime;
    if (targetMissingSeconds_ < kTargetWaitSeconds) return;
    eng::Log("Tutorial: step " + CurrentTut->ID + " has nothing to stand on; passed over");
    // The discard step has no action to run, and DisableTrashTut also gives back the plants and
    // buttons it locked.
    if (ShowingTrashTut) {
        DisableTrashTut();
        return;
    }
    std::function<void()> action = std::exchange(action_, nullptr);
    if (action)
        action();
    else
        HideOverlay();
}

void TutorialController::ApplyStepRules(const std::string& id) {
    UIController* hud = uic();
    if (id == "TrashTut") {
        // The player drags a plant in this step, so neither the dim layer nor the tap target may
        // take the press. The HUD's own hand, started in CheckTrashTut, shows the way instead of
        // the overlay's.
        overlay_->ShowHand(false);
        overlay_->SetShadowBlocks(false);
        overlay_->SetTapTargetBlocks(false);
        hud->DisableAllButtons();
        ShowingTrashTut = true;
    } else if (id == "HardTut3") {
        overlay_->SetShadowBlocks(false);
        overlay_->SetTapTargetBlocks(false);
        overlay_->ShowHand(false);
        ShowMergeHint();
    } else if (id == "HardTut4") {
        // The claim is left to HardTut4Click, which presses this same panel's claim button.
        if (ClaimUnlockPlantPanel* panel = hud->ClaimUnlockPlantPanel) panel->StopAutoClaim();
    } else if (id == "HardTut5") {
        overlay_->SetShadowBlocks(false);
        overlay_->ShowHand(false);
        const std::vector<GridPlantController*>& slots = gpc()->GridPlants;
        // The hand starts at the first slot that holds a plant: with plants in slots 1 and 4 it
        // goes from 1 to kHintHandSlot. Null slots are passed over, and an empty garden gets no
        // hand.
        const auto first = std::find_if(slots.begin(), slots.end(), [](GridPlantController* slot) {
            return slot && slot->CurrentPlant();
        });
        if (first != slots.end())
            hud->ShowHand(static_cast<int>(first - slots.begin()), kHintHandSlot);
        overlay_->SetTapTargetBlocks(false);
    }
}

// Language texts write a line break as the two characters "\n".
std::string TutorialController::StepText(const TutorialItem& tut) {
    std::string text = Language::GetKey(tut.TextTut, tut.TextDefault);
    // Two characters shrink to one line break at the same index, so the search goes on one place
    // further.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// The HUD buttons stay as they are; HardTut7Click and the methods that end the discard step turn
// them on themselves.
void TutorialController::HideOverlay() {
    RemoveCurrent();
    if (overlay_) overlay_->Show(false);
}

// ---- the first run ----

void TutorialController::StartHardTut() {
    // An empty list, as before Build, starts nothing. The later handlers index up to Tutorials[6]
    // without a check, so a list that is not empty needs seven steps.
    if (dm()->GD.DoneHardTut || Tutorials.empty()) return;
    HardTutSetup(Tutorials[0], [this] { HardTut1Click(); });
}

void TutorialController::ClickAddPlant() {
    uic()->OnAddPlant();
}

void TutorialController::HardTut1Click() {
    ClickAddPlant();
    HardTutSetup(Tutorials[1], [this] { HardTut2Click(); });
}

void TutorialController::HardTut2Click() {
    ClickAddPlant();
    HardTutSetup(Tutorials[2], nullptr);
}

void TutorialController::HardTut3Done() {
    // A call while another step is live, or none, is ignored, so it cannot move the chain out of
    // order.
    if (CurrentTutId() != "HardTut3") return;
    uic()->CancelShowHand();
    HardTutSetup(Tutorials[3], [this] { HardTut4Click(); });
}

void TutorialController::HardTut4Click() {
    // The claim has to come before the next step is set up, because HardTut5 does not stand on a
    // panel and CloseOpenPanels would close this one unclaimed.
    if (ClaimUnlockPlantPanel* panel = uic()->ClaimUnlockPlantPanel) panel->OnClaimBtn();
    HardTutSetup(Tutorials[4], nullptr);
}

void TutorialController::HardTut5Done() {
    if (CurrentTutId() != "HardTut5") return;
    uic()->CancelShowHand();
    HardTutSetup(Tutorials[5], [this] { HardTut6Click(); });
}

void TutorialController::HardTut6Click() {
    ClickAddPlant();
    HardTutSetup(Tutorials[6], [this] { HardTut7Click(); });
}

// The battle starts as it does for a returning player, banner and all.
void TutorialController::HardTut7Click() {
    ClickAddPlant();
    HideOverlay();
    DataManager& data = *dm();
    // IShowBoosterTut shows nothing until this flag is set.
    data.GD.DoneHardTut = true;
    data.Save(false);
    // With no host registered, the garden starts the battle directly.
    if (RecordHost* host = ServiceRegistry::Current().Find<RecordHost>())
        host->ResumePlay(!data.GD.PermRemoveAds);
    else
        gpc()->FirstStart();
    uic()->EnableAllButtons();
}

}  // namespace sproutwar
