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
        const int level = std::clamp(highest - kRowsBelowHighest, 0, kRowCount - 1);
        Scroll->StopMovement();
        Scroll->ScrollTo(Items[static_cast<size_t>(level)]->node());
    }
    ShowRowsInView();
}

ShopPlantItem* ShopUIController::Item(int level) const {
    if (level < 0 || level >= static_cast<int>(Items.size())) return nullptr;
    return Items[static_cast<size_t>(level)];
}

void ShopUIController::OnEnable() {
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

// A row is drawn from one row-height before it scrolls into the window until one row-height
// after it has left, so none pops in at the edge.
void ShopUIController::ShowRowsInView() {
    if (!Scroll || Items.empty()) return;
    const eng::Rect view = Scroll->node()->WorldRect();
    const float margin = Items.front()->node()->WorldRect().h;
    for (ShopPlantItem* item : Items) item->ShowInBand(view.y - margin, view.y + view.h + margin);
}

}  // namespace sproutwar
