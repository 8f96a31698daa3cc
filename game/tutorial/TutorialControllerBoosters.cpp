// The booster tutorials: the first step stands on the booster's HUD button and opens its
// panel in the free mode, the second on the panel's free-use control, which uses the booster
// once for free. Game time stands still from the first step until that use.
#include "engine/Log.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/tools/ServiceRegistry.h"
#include "game/tutorial/BoosterTutorialPanels.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

// Looked up anew on each call, so each user has to handle null.
BoosterTutorialPanels* Panels() {
    return ServiceRegistry::Current().Find<BoosterTutorialPanels>();
}

}  // namespace

// The first entry is used as the HUD button step and the last as the panel step, so a list must
// not be empty when its tutorial starts.
const std::vector<TutorialItem>& TutorialController::BoosterSteps(TutorialBooster booster) const {
    switch (booster) {
        case TutorialBooster::Angry:
            return AngryTuts;
        case TutorialBooster::FastGen:
            return FastGenTuts;
        case TutorialBooster::DoubleRich:
            return DoubleRichTuts;
        case TutorialBooster::AutoMerge:
            return AutoMergeTuts;
        case TutorialBooster::SlowDown:
            return SlowDownTuts;
    }
    // Only a value outside the enum gets here; the method returns a reference, so it has to name
    // some list.
    return AngryTuts;
}

bool TutorialController::BoosterTutDone(TutorialBooster booster) {
    const GameData& record = dm()->GD;
    switch (booster) {
        case TutorialBooster::Angry:
            return record.DoneAngryTut;
        case TutorialBooster::FastGen:
            return record.DoneFastGenTut;
        case TutorialBooster::DoubleRich:
            return record.DoneDoubleRichTut;
        case TutorialBooster::AutoMerge:
            return record.DoneAutoMergeTut;
        case TutorialBooster::SlowDown:
            return record.DoneSlowDownTut;
    }
    // An unknown value counts as done, so ShowBoosterTut does nothing for it.
    return true;
}

void TutorialController::MarkBoosterTutDone(TutorialBooster booster) {
    DataManager& data = *dm();
    GameData& record = data.GD;
    switch (booster) {
        case TutorialBooster::Angry:
            record.DoneAngryTut = true;
            // Angry and DoubleRich also record the stage in which their tutorial was finished.
            record.DoneAngryTutStage = data.CurrentStage();
            break;
        case TutorialBooster::FastGen:
            record.DoneFastGenTut = true;
            break;
        case TutorialBooster::DoubleRich:
            record.DoneDoubleRichTut = true;
            record.DoneDoubleRichTutStage = data.CurrentStage();
            break;
        case TutorialBooster::AutoMerge:
            record.DoneAutoMergeTut = true;
            break;
        case TutorialBooster::SlowDown:
            record.DoneSlowDownTut = true;
            break;
    }
    data.Save(false);
}

// Without the booster panels there is nothing the steps could open, and the paused game
// would wait for a tap that cannot come.
void TutorialController::ShowBoosterTut(TutorialBooster booster) {
    if (!overlay_ || BoosterTutDone(booster)) return;
    if (!Panels()) {
        eng::Log("Tutorial: no booster panels to teach with; booster tutorial left out");
        return;
    }
    // One handle serves all boosters, so a new request takes the place of one that is still
    // waiting.
    RestartRoutine(boosterTut_, IShowBoosterTut(booster));
}

eng::Routine TutorialController::IShowBoosterTut(TutorialBooster booster) {
    co_await eng::WaitGame(kBoosterTutDelaySeconds);
    boosterTut_ = {};
    // The state is looked at after the wait because another step may have gone live or this
    // tutorial may have been finished meanwhile. A request turned down here is dropped, not
    // queued.
    if (BoosterTutDone(booster) || CurrentTut || !dm()->GD.DoneHardTut) co_return;
    // The gift button is brought up before the setup, so the first layout can already find it.
    if (booster == TutorialBooster::FastGen) uic()->Boosters().ShowBtnFastGift();
    // The booster is captured by value because the tap comes after this coroutine has ended.
    HardTutSetup(BoosterSteps(booster).front(), [this, booster] { BoosterTut1Click(booster); });
}

void TutorialController::BoosterTut1Click(TutorialBooster booster) {
    BoosterTutorialPanels* panels = Panels();
    // The panels may have gone since the step was shown. The tutorial then ends without being
    // marked done, so it can be asked for again.
    if (!panels) {
        HideOverlay();
        return;
    }
    // The panel has to open before the second step is set up: CloseOpenPanels keeps the top panel
    // for that step, and the step's control is looked for on it.
    panels->OpenFree(booster);
    HardTutSetup(BoosterSteps(booster).back(), [this, booster] { BoosterTut2Click(booster); });
}

void TutorialController::BoosterTut2Click(TutorialBooster booster) {
    if (BoosterTutorialPanels* panels = Panels()) panels->PressFree(booster);
    HideOverlay();
    // Marked even when the panels were not found, so the tutorial does not come back after its
    // second step.
    MarkBoosterTutDone(booster);
    // Comes after the flag is set, so the buttons are checked against the new record.
    uic()->CheckButtons();
}

void TutorialController::CheckAutoMergeTut() {
    const GameData& record = dm()->GD;
    ScaleButton* button = uic()->Boosters().AutoMerge().Btn;
    // The unlock stage itself is enough: with an unlock stage of 5, stage 4 shows nothing and
    // stage 5 does. The button must also be usable, since the first step stands on it.
    if (record.CurrentStage >= gpr()->Tables().UnlockBoostConfig.AutoMergeUnlockStage &&
        !record.DoneAutoMergeTut && button && button->interactable())
        ShowAutoMergeTut();
}

}  // namespace sproutwar
