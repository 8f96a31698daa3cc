/*
 * Offers a video for gold or a video for gems and pays at most once per opening. OnOpen prices the
 * gold offer and clears paid_; Watch then locks both buttons, and its callbacks either pay or
 * unlock them for another try. Until the first opening paid_ is true, so Watch does nothing.
 */
#include "game/ui/rewards/MoneyTreePanel.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GardenLinks.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

void MoneyTreePanel::OnOpen() {
    if (garden_links::TutorialContentShowing()) return;
    PanelUIController::OnOpen();
    paid_ = false;
    DataManager& data = *dm();
    // The amount is fixed at opening, so what is paid matches the text: a plant costing 1000
    // offers 500.
    CoinGet = data.PlantCost(data.QuickBuyLevelPlant()) * 0.5;
    if (TxtCoin) TxtCoin->text = ToolHelper::FormatDouble(CoinGet);
    SetButtons(true);
}

void MoneyTreePanel::OnWatchGold() {
    Watch(true);
}

void MoneyTreePanel::OnWatchGem() {
    Watch(false);
}

void MoneyTreePanel::Watch(bool gold) {
    if (paid_) return;
    SetButtons(false);
    reward_kit::WatchVideo(
        [this, gold] {
            // Checked again because the video ends later than the check made in Watch.
            if (paid_) return;
            paid_ = true;
            OnClose();
            if (gold) {
                const eng::Vec2 from = TxtCoin ? TxtCoin->node()->WorldPosition() : eng::Vec2{};
                uic()->AddGold(CoinGet, from, true, true, from);
                return;
            }
            uic()->AddGem(kGems, {}, true);
            dm()->SetCountWatchFreeGemMoneyTree(dm()->GD.CountWatchFreeGemMoneyTree + 1);
        },
        [this] { SetButtons(true); });
}

void MoneyTreePanel::SetButtons(bool interactable) {
    if (BtnWatchGold) BtnWatchGold->interactable(interactable);
    if (BtnWatchGem) BtnWatchGem->interactable(interactable);
}

}  // namespace sproutwar
