/*
 * Shared helpers for the offer panels: a row showing what a pack holds, a switch of the product a
 * store button sells, and checks on the button, the network and the tutorial. They keep no state
 * between calls, so panels may call them in any order.
 */
#include "game/ui/offers/OfferPanelKit.h"

#include <vector>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/garden/GardenLinks.h"
#include "game/tools/GameContext.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/store/IAPBtn.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace offer_kit {

namespace {

constexpr float kIconSize = 0.62f;
constexpr float kAmountHeight = 0.36f;

// One possible item of the row; its name also ends the names of the item's two nodes, as in
// IconGem and TxtGem.
struct RowEntry {
    const char* name;
    const char* icon;
    int amount;
};

}  // namespace

// Lays out the items with an amount above zero, left to right in the order of the table below,
// centred on `position`.
eng::Node* AddContentsRow(eng::Node& parent, const std::string& name,
                          const purchase_grant::PackContents& contents, eng::Vec2 position,
                          float width) {
    const RowEntry all[] = {
        {"Gem", "gem", contents.gem},
        {"Angry", "icon_angry", contents.angry},
        {"FastGen", "icon_fastgen", contents.fastGen},
        {"DoubleRich", "icon_doublerich", contents.doubleRich},
        {"AutoMerge", "icon_automerge", contents.autoMerge},
        {"SlowDown", "icon_slowdown", contents.slowDown},
    };
    // These pointers refer into the local table and are not used after the function returns.
    std::vector<const RowEntry*> shown;
    for (const RowEntry& entry : all)
        if (entry.amount > 0) shown.push_back(&entry);
    eng::Node* row = hud_widgets::AddNode(parent, name, position);
    // The caller gets a node even for a pack with nothing to show, and the division by the number
    // of items below never meets zero.
    if (shown.empty()) return row;
    // Each item gets an equal share of the width and stands in the middle of it. With a width of 6
    // and three items the step is 2, and x runs -2, 0, 2.
    const float step = width / static_cast<float>(shown.size());
    float x = -width * 0.5f + step * 0.5f;
    for (const RowEntry* entry : shown) {
        hud_widgets::AddImage(*row, std::string("Icon") + entry->name, entry->icon, {x, 0.2f},
                              {kIconSize, kIconSize});
        eng::Text* amount = hud_widgets::AddLabel(*row, std::string("Txt") + entry->name,
                                                  {x, -0.36f}, kAmountHeight, {step, 0.45f});
        amount->text = "x" + std::to_string(entry->amount);
        amount->color = art::palette::kInk;
        amount->outline = {0, 0, 0, 0};
        x += step;
    }
    return row;
}

void Sell(IAPBtn& button, const std::string& product) {
    // The product is set first so that the refresh of the button's text works with the new one.
    button.productId = product;
    button.UpdateText();
}

void SetUsable(IAPBtn& button, bool usable) {
    // The press is switched on the ScaleButton of the same node; a button without one is left
    // unchanged.
    if (auto* front = button.node()->GetComponent<ScaleButton>()) front->interactable(usable);
}

bool NetworkAvailable() {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    // Without a reachability service the answer is false, the same as being offline.
    return reachability && reachability->NetworkAvailable();
}

bool TutorialShowing() {
    return garden_links::TutorialContentShowing();
}

}  // namespace offer_kit

}  // namespace sproutwar
