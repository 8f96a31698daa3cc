/*
 * Builds the shop's rows, keeps them up to date with the player's gold, and hides the ones outside
 * the scroll window. Opening builds the rows before anything refreshes or scrolls them. Items is
 * filled in level order, so a level is also its index. Gold changes lead to RefreshItems, which
 * leaves the redraw to each row's own delay, while Update tests visibility again.
 */
#include "game/ui/shop/ShopUIController.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/ScrollList.h"
#include "game/core/DataManager.h"
#include "game/ui/shop/ShopPlantItem.h"

namespace sproutwar {

void ShopUIController::InitItems() {
    if (!Items.empty() || !Content || !ItemTemplate) return;
    Items.reserve(kRowCount);
    for (int level = 0; level < kRowCount; ++level) {
        eng::Node* row = Content->AddChild(ItemTemplate());
        row->SetName("Item" + std::to_string(level));
        auto* item = row->GetComponent<ShopPlantItem>();
        Items.push_back(item);
        item->SetupData(level);
    }
}

void ShopUIController::OnOpen() {
    InitItems();
    PanelUIController::OnOpen();
    RefreshItems();
    ScrollToHighest();
}

void ShopUIController::RefreshItems() {
    for (ShopPlantItem* item : Items) item->RequestRefresh();
}

void ShopUIController::ScrollToHighest() {
    if (!Scroll) return;
    const int highest = dm()->GD.HighestPlantLevel;
    if (highest < kTopUntilLevel || Items.empty()) {
        Scroll->SetNormalizedPosition(0.0f);
    } else {
        // A record of 20 scrolls to row 14; a record of 4 or 5 would give a negative row and is
        // held at 0.
        const int level = std::clamp(highest - kRowsBelowHighest, 0, kRowCount - 1);
        Scroll->ScrollToChild(*Items[static_cast<size_t>(level)]->node());
    }
    ShowRowsInView();
}

ShopPlantItem* ShopUIController::Item(int level) const {
    if (level < 0 || level >= static_cast<int>(Items.size())) return nullptr;
    return Items[static_cast<size_t>(level)];
}

void ShopUIController::OnEnable() {
    // The flag prevents a second subscription if this runs twice without OnDisable between.
    if (DataManager::HasInstance() && !subscribed_) {
        goldSubscription_ = dm()->OnGoldChange.Add([this] { RefreshItems(); });
        subscribed_ = true;
    }
    RefreshItems();
}

void ShopUIController::OnDisable() {
    if (subscribed_ && DataManager::HasInstance()) dm()->OnGoldChange.Remove(goldSubscription_);
    subscribed_ = false;
}

void ShopUIController::Update() {
    ShowRowsInView();
}

// A row is drawn while any part of it lies in the window, so none pops in at the edge.
// Heights are the list's own, so a popup still growing in shows the same rows as when it has.
void ShopUIController::ShowRowsInView() {
    if (!Scroll || !Content || Items.empty()) return;
    // Half the window plus half a row is the farthest a row's centre can be while its edge still
    // touches the window. With a window 13.3 high and rows of 1.9, that is 7.6.
    const float reach = (Scroll->node()->size.y + Items.front()->node()->size.y) * 0.5f;
    for (ShopPlantItem* item : Items) {
        if (!item->anchor) continue;
        const float y = Content->localPosition.y + item->anchor->localPosition.y;
        item->ShowInView(y >= -reach && y <= reach);
    }
}

}  // namespace sproutwar
