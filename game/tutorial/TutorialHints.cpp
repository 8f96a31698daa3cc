// The idle hints: no overlay, only a hand showing a merge the player could make, or asking
// for a tap on the quick-buy button when buying is the only move left.
#include <algorithm>
#include <set>

#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

struct Candidate {
    int level;
    int slot;
};

}  // namespace

// Pots and plants at the top levels are left out: a pot opens with a tap, and the last
// levels are not merged by hand.
void TutorialController::ShowMergeHint() {
    if (gpc()->MergingAuto || dm()->GD.AutoMergeing) return;
    std::vector<Candidate> candidates;
    const std::vector<GridPlantController*>& slots = gpc()->GridPlants;
    for (size_t i = 0; i < slots.size(); ++i) {
        const PlantController* plant = slots[i] ? slots[i]->CurrentPlant() : nullptr;
        if (plant && !plant->IsPot && plant->Level < kMergeHintTopLevel)
            candidates.push_back({plant->Level, static_cast<int>(i)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.level > b.level; });
    for (size_t i = 1; i < candidates.size(); ++i) {
        if (candidates[i].level != candidates[i - 1].level) continue;
        uic()->ShowHand(candidates[i].slot, candidates[i - 1].slot);
        return;
    }
}

void TutorialController::CheckQuickBuyTut() {
    HudQuickBuy& quickBuy = uic()->QuickBuy();
    ScaleButton* button = quickBuy.Button();
    if (!button || !button->interactable() || !gpc()->GetFreeGridPlant()) return;
    std::set<int> levels;
    for (GridPlantController* slot : gpc()->GridPlants) {
        const PlantController* plant = slot ? slot->CurrentPlant() : nullptr;
        if (plant && !levels.insert(plant->Level).second) return;
    }
    quickBuy.ShowTapHand();
}

}  // namespace sproutwar
