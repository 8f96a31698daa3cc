/*
 * Keeps an offer of one plant level with its price, draws the button from it and spends gold on
 * it. ScheduleRefresh starts a routine that waits and then lets Refresh set level_ and price_
 * together. Buy uses that stored pair, so the player gets the plant at the price the button
 * showed.
 */
#include "game/ui/HudQuickBuy.h"

#include <random>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRandom.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/PlantShowUpType.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/garden/DronePanel.h"
#include "game/ui/rewards/MoneyTreePanel.h"

namespace sproutwar {

double HudQuickBuy::QuickBuyPlantCost() {
    DataManager& data = *BehaviourCore::dm();
    return data.PlantCost(data.QuickBuyLevelPlant());
}

double HudQuickBuy::HighestPlantCost() {
    DataManager& data = *BehaviourCore::dm();
    return data.PlantCost(data.HighestCanBuyLevelPlant());
}

void HudQuickBuy::ScheduleRefresh() {
    hud_.RestartRoutine(refresh_, IRefresh());
}

eng::Routine HudQuickBuy::IRefresh() {
    co_await eng::WaitReal(kRefreshSeconds);
    // The wait is over, so the handle lets go of this routine before the redraw.
    refresh_ = {};
    Refresh();
}

void HudQuickBuy::Refresh() {
    DataManager& data = *BehaviourCore::dm();
    int level = data.HighestCanBuyLevelPlant();
    double price = HighestPlantCost();
    // At level 0 no plant is open to buy yet, so level and price fall back together to the
    // quick-buy pair.
    if (level == 0) {
        level = data.QuickBuyLevelPlant();
        price = QuickBuyPlantCost();
    }
    level_ = level;
    price_ = price;
    if (widgets_.button) widgets_.button->interactable(data.GD.DoneHardTut && data.Gold() >= price);
    if (widgets_.cost) widgets_.cost->text = ToolHelper::FormatDouble(price);
    if (widgets_.level) widgets_.level->text = "";
    if (widgets_.plant) widgets_.plant->variant = level;
}

void HudQuickBuy::Buy() {
    DataManager& data = *BehaviourCore::dm();
    // Checked again because gold may have been spent since the button was last redrawn.
    if (data.Gold() < price_) return;
    if (!BehaviourCore::gpc()->AddPlant(PlantShowUpType::Straight, level_, true)) {
        BehaviourCore::nu()->ShowNotice(
            Language::GetFormat(UIController::kNotEnoughSpaceKey, UIController::kNotEnoughSpace));
        return;
    }
    // Paid only after the plant is placed, so a full garden costs nothing.
    data.GetWallet().Debit(Currency::Gold, price_);
}

void HudQuickBuy::OnDisabledTap() {
    if (garden_links::TutorialContentShowing()) return;
    // The tutorial flag can disable the button while there is gold enough, and a full garden has
    // no room for a plant; more gold would help in neither case, so nothing is offered.
    if (BehaviourCore::dm()->Gold() >= QuickBuyPlantCost() ||
        !BehaviourCore::gpc()->GetFreeGridPlant())
        return;
    // An even toss picks the panel; if the chosen one is missing, the other does not open in its
    // place.
    const bool drone = std::uniform_int_distribution<int>(0, 1)(BattleRandom()) == 0;
    if (drone) {
        if (sproutwar::DronePanel* panel = BehaviourCore::uic()->DronePanel) panel->OnOpen();
    } else if (MoneyTreePanel* tree = BehaviourCore::uic()->Rewards.MoneyTree)
        tree->OnOpen();
}

void HudQuickBuy::ShowTapHand() {
    if (widgets_.tapHand) widgets_.tapHand->SetActive(true);
}

void HudQuickBuy::HideTapHand() {
    if (widgets_.tapHand) widgets_.tapHand->SetActive(false);
}

}  // namespace sproutwar
