/*
 * Builds the tutorial's steps as data: an id, a text key with its default text, functions that
 * find the openings, and offsets for the hand and the bubble. The functions look their controls up
 * each time they are called, so a step can be built before its control exists and follows it when
 * it moves. They return no rectangle while the control is absent, and apart from the trash can's
 * fixed-size opening they go through one helper that also rejects hidden or empty nodes.
 */
#include "game/tutorial/TutorialSteps.h"

#include <algorithm>

#include "engine/Node.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/TrashCan.h"
#include "game/tools/ServiceRegistry.h"
#include "game/tutorial/BoosterTutorialPanels.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace tutorial_steps {

namespace {

// World units added on every side of an opening.
constexpr float kButtonPad = 0.12f;
constexpr float kGardenPad = 0.05f;
// The hand points from below right of the control; the bubble keeps clear of it.
constexpr eng::Vec2 kHandOnButton{0.85f, -0.75f};
constexpr eng::Vec2 kTextAboveQuickBuy{0.35f, 2.3f};
constexpr eng::Vec2 kTextAboveGarden{0.0f, 4.2f};
// The hand on a booster button points at its lower half.
constexpr eng::Vec2 kHandOnBooster{0.0f, -0.5f};
constexpr eng::Vec2 kTextBelowClaim{0.0f, -2.2f};
constexpr eng::Vec2 kTextBelowBooster{0.0f, -2.3f};
constexpr eng::Vec2 kTextAboveTrashPlant{0.0f, 2.0f};

// Null while there is no panel; `NodeRect` accepts that and reports no rectangle, so the callers
// need no check of their own.
eng::Node* ClaimButton() {
    ClaimUnlockPlantPanel* panel = BehaviourCore::uic()->ClaimUnlockPlantPanel;
    return panel ? panel->BtnClaim : nullptr;
}

eng::Node* QuickBuyNode() {
    ScaleButton* button = BehaviourCore::uic()->QuickBuy().Button();
    return button ? button->node() : nullptr;
}

// Every slot of the garden together.
std::optional<eng::Rect> GardenRect() {
    // Stays empty until a visible slot is found, so a garden with none showing gives no rectangle
    // instead of one at the origin.
    std::optional<eng::Rect> all;
    for (const GridPlantController* slot : BehaviourCore::gpc()->GridPlants) {
        // The pad goes on each slot before joining, so the joined rectangle also ends up one pad
        // beyond the outermost slots.
        std::optional<eng::Rect> own = NodeRect(slot ? slot->node() : nullptr, kGardenPad);
        if (!own) continue;
        if (!all) {
            all = own;
            continue;
        }
        // A rectangle holds a corner and a size, so the union is taken on edges and turned back
        // into a size. Slots spanning 0 to 2 and 3 to 5 join into x 0, width 5, gap included. All
        // four edges are worked out before `all` is overwritten.
        const float x0 = std::min(all->x, own->x), y0 = std::min(all->y, own->y);
        const float x1 = std::max(all->x + all->w, own->x + own->w);
        const float y1 = std::max(all->y + all->h, own->y + own->h);
        all = eng::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return all;
}

// A step on the quick-buy button. The empty function means there is no second opening; the steps
// that share this template differ only in id and text.
TutorialItem OnQuickBuy(const std::string& id, const std::string& key, const std::string& text) {
    return {id,
            key,
            text,
            [] { return NodeRect(QuickBuyNode(), kButtonPad); },
            {},
            kHandOnButton,
            kTextAboveQuickBuy};
}

// `GardenRect` is handed over as a function, not called here, so the slots are measured when the
// step asks for them.
TutorialItem OnGarden(const std::string& id, const std::string& key, const std::string& text) {
    return {id, key, text, GardenRect, {}, kHandOnButton, kTextAboveGarden};
}

eng::Node* BoosterButtonNode(TutorialBooster booster) {
    const HudBoosters& boosters = BehaviourCore::uic()->Boosters();
    // Stays null for a value outside the cases, which the return below turns into a null node, as
    // it does for an entry whose `Btn` is unset.
    const BoosterButton* button = nullptr;
    switch (booster) {
        case TutorialBooster::Angry:
            button = &boosters.Angry();
            break;
        case TutorialBooster::FastGen:
            button = &boosters.FastGen();
            break;
        case TutorialBooster::DoubleRich:
            button = &boosters.DoubleRich();
            break;
        case TutorialBooster::AutoMerge:
            button = &boosters.AutoMerge();
            break;
        case TutorialBooster::SlowDown:
            button = &boosters.SlowDown();
            break;
    }
    return button && button->Btn ? button->Btn->node() : nullptr;
}

struct BoosterText {
    const char* id;
    const char* key;
    const char* text;
};

// The `id` is only a stem, to which `Booster` adds the step's suffix. The members point at string
// literals, so they stay valid after the return.
BoosterText FirstStepText(TutorialBooster booster) {
    switch (booster) {
        case TutorialBooster::Angry:
            return {"Angry", "TUT_ANGRY", "Angry plants shoot much faster. Tap to try it!"};
        case TutorialBooster::FastGen:
            return {"FastGen", "TUT_FAST_GEN", "Fast generation drops new plants much faster!"};
        case TutorialBooster::DoubleRich:
            return {"DoubleRich", "TUT_DOUBLE_RICH", "Double rich doubles all the gold you earn!"};
        case TutorialBooster::AutoMerge:
            return {"AutoMerge", "TUT_AUTO_MERGE", "Auto merge merges your plants for you!"};
        case TutorialBooster::SlowDown:
            return {"SlowDown", "TUT_SLOW_DOWN", "Slow down makes every zombie walk slower!"};
    }
    // Reached only by a value outside the enum's named cases; it keeps the pointers non-null,
    // which `Booster` needs to build its strings.
    return {"Angry", "TUT_ANGRY", ""};
}

}  // namespace

std::optional<eng::Rect> NodeRect(const eng::Node* node, float pad) {
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    eng::Rect rect = node->WorldRect();
    // Tested before the pad is added: afterwards even an empty node would have a positive size and
    // pass.
    if (rect.w <= 0.0f || rect.h <= 0.0f) return std::nullopt;
    // The corner moves out by one pad and the size grows by two, keeping the centre. A 1 by 1
    // rectangle at (0, 0) with pad 0.12 becomes 1.24 by 1.24 at (-0.12, -0.12).
    return eng::Rect{rect.x - pad, rect.y - pad, rect.w + 2.0f * pad, rect.h + 2.0f * pad};
}

std::vector<TutorialItem> FirstRun() {
    std::vector<TutorialItem> steps;
    steps.push_back(OnQuickBuy("HardTut1", "TUT_BUY_FIRST", "Tap here to buy your first plant!"));
    steps.push_back(OnQuickBuy("HardTut2", "TUT_BUY_SECOND", "Buy one more plant."));
    steps.push_back(OnGarden("HardTut3", "TUT_MERGE",
                             "Drag one plant onto the other: two equal plants merge into a "
                             "stronger one!"));
    // The whole panel shows through a second opening, so the player sees what is claimed.
    steps.push_back({"HardTut4", "TUT_CLAIM_PLANT", "A new plant! Tap to claim your reward.",
                     [] { return NodeRect(ClaimButton(), kButtonPad); },
                     [] {
                         // The claim button's parent is the panel's board, so that is what the
                         // second opening frames, without a pad. A missing button gives a null
                         // node and no second opening.
                         eng::Node* button = ClaimButton();
                         return NodeRect(button ? button->Parent() : nullptr, 0.0f);
                     },
                     kHandOnButton, kTextBelowClaim});
    steps.push_back(
        OnGarden("HardTut5", "TUT_MOVE_PLANT", "Drag a plant to an empty slot to move it."));
    steps.push_back(OnQuickBuy("HardTut6", "TUT_BUY_THIRD",
                               "Every plant shoots at the zombies.\\nBuy another one!"));
    steps.push_back(
        OnQuickBuy("HardTut7", "TUT_BUY_FOURTH", "One more plant, and here come the zombies!"));
    return steps;
}

TutorialItem Trash() {
    return {"TrashTut",
            "TUT_TRASH",
            "No plants can merge.\\nDrag this plant into the trash can!",
            [] {
                // Both the plant and its slot may be null, and either case gives no rectangle. The
                // opening is measured on the slot, not on the plant's own node.
                const PlantController* plant = BehaviourCore::tc()->CurrentTrashTutPlant();
                const GridPlantController* slot = plant ? plant->GridPlantParent : nullptr;
                return NodeRect(slot ? slot->node() : nullptr, kGardenPad);
            },
            [] {
                // Checked before `Instance()` is used. The empty optional is spelled with its full
                // type because both returns of the lambda must deduce the same one.
                if (!TrashCan::HasInstance()) return std::optional<eng::Rect>{};
                const eng::Node* trash = TrashCan::Instance()->node();
                const eng::Vec2 at = trash->WorldPosition();
                // Half of a fixed size, laid on both sides of the can's position: the opening does
                // not depend on the node's own rectangle, nor on whether the node is active.
                const eng::Vec2 half{TutorialController::kTrashHoleSize.x * 0.5f,
                                     TutorialController::kTrashHoleSize.y * 0.5f};
                return std::optional<eng::Rect>(
                    eng::Rect{at.x - half.x, at.y - half.y, 2.0f * half.x, 2.0f * half.y});
            },
            kHandOnButton,
            kTextAboveTrashPlant};
}

// The id stem gives both step ids, so `Angry` yields `AngryTut1` and `AngryTut2`. The lambdas
// capture `booster` by value because they run after this call has returned.
std::vector<TutorialItem> Booster(TutorialBooster booster) {
    const BoosterText text = FirstStepText(booster);
    const std::string id = text.id;
    TutorialItem first{id + "Tut1",
                       text.key,
                       text.text,
                       [booster] { return NodeRect(BoosterButtonNode(booster), kButtonPad); },
                       {},
                       kHandOnBooster,
                       kTextBelowBooster};
    TutorialItem second{id + "Tut2",
                        "TUT_FREE_BOOSTER",
                        "This one is on us: tap to use it for free!",
                        [booster] {
                            // Looked up on every call; while no panels are registered the step has
                            // no target rectangle.
                            auto* panels = ServiceRegistry::Current().Find<BoosterTutorialPanels>();
                            return NodeRect(panels ? panels->FreeControl(booster) : nullptr,
                                            kButtonPad);
                        },
                        {},
                        kHandOnButton,
                        kTextBelowClaim};
    return {first, second};
}

}  // namespace tutorial_steps

}  // namespace sproutwar
