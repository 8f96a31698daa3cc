// The HUD's choice of the next booster tutorial.
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/HudTutorial.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

// A null button counts as not interactable, and testing the pointer first keeps it from being
// dereferenced.
bool Interactive(const BoosterButton& button) {
    return button.Btn && button.Btn->interactable();
}

}  // namespace

// The first match wins, so when several tutorials are due the order of the tests is their
// priority: angry, fast generation, auto-merge, slow-down, double gold. A booster qualifies once
// its stage is reached, its done flag is unset and its button can be pressed; one that fails is
// passed over and does not hold back those after it.
std::optional<TutorialBooster> UIController::NextBoosterTut() {
    const GameData& record = dm()->GD;
    const UnlockBoostConfig& unlock = gpr()->Tables().UnlockBoostConfig;
    const int stage = dm()->CurrentStage();
    if (stage >= unlock.AngryTutStage && !record.DoneAngryTut && Interactive(boosters_.Angry()))
        return TutorialBooster::Angry;
    if (stage >= unlock.FastGenUnlockStage && !record.DoneFastGenTut &&
        Interactive(boosters_.FastGen()))
        return TutorialBooster::FastGen;
    // Auto-merge also waits for the fast-generation tutorial to be done, even when its own stage
    // has been reached.
    if (record.DoneFastGenTut && stage >= unlock.AutoMergeUnlockStage && !record.DoneAutoMergeTut &&
        Interactive(boosters_.AutoMerge()))
        return TutorialBooster::AutoMerge;
    if (stage >= unlock.SlowUnlockStage && !record.DoneSlowDownTut &&
        Interactive(boosters_.SlowDown()))
        return TutorialBooster::SlowDown;
    if (stage >= unlock.DoubleUnlockStage && !record.DoneDoubleRichTut &&
        Interactive(boosters_.DoubleRich()))
        return TutorialBooster::DoubleRich;
    return std::nullopt;
}

void UIController::CheckTut() {
    HudTutorial* tutorial = ServiceRegistry::Current().Find<HudTutorial>();
    if (!tutorial) return;
    if (std::optional<TutorialBooster> booster = NextBoosterTut())
        tutorial->ShowBoosterTut(*booster);
}

}  // namespace sproutwar
