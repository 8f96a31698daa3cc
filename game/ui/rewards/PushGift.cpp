/*
 * Turns pending push-message flags in the game config into a reward box or a sale offer.
 * OpenPending clears the gift flag only once the box is free, so a gift can wait through several
 * calls. ReactDuringPlay handles a starter sale first and leaves any gift for a later call.
 */
#include "game/ui/rewards/PushGift.h"

#include "engine/Log.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/rewards/RewardPanels.h"

namespace sproutwar::push_gift {

namespace {

RewardAmounts PushedAmounts(const GamePlayResource& config) {
    // The slow-down quantity is not set here and stays 0, so that row stays hidden.
    RewardAmounts amounts;
    amounts.ab = config.RemoteNotiABQty;
    amounts.fg = config.RemoteNotiFGQty;
    amounts.am = config.RemoteNotiAMQty;
    amounts.dr = config.RemoteNotiDRQty;
    amounts.gem = config.RemoteNotiGemQty;
    return amounts;
}

}  // namespace

bool OpenPending() {
    GamePlayResource& config = *BehaviourCore::gpr();
    if (!config.RemoteNoti) return false;
    // A box not yet used counts as paid, so it is free to take the gift.
    RewardPanel* panel = BehaviourCore::uic()->Rewards.Reward;
    // A box still showing another reward keeps it; the gift waits for the next moment.
    if (!panel || !panel->Paid()) return false;
    config.RemoteNoti = false;
    panel->SetupData(PushedAmounts(config), kTitleKey, nullptr);
    return true;
}

void ReactDuringPlay() {
    GamePlayResource& config = *BehaviourCore::gpr();
    if (config.RemoteNotiStarterSale) {
        config.RemoteNotiStarterSale = false;
        BehaviourCore::dm()->GD.SaleStarterBoost = true;
        BehaviourCore::uic()->OpenSeasonalOrStarterOffer();
        return;
    }
    OpenPending();
}

}  // namespace sproutwar::push_gift
