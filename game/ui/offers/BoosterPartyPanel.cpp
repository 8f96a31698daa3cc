/*
 * Fills the pack's panel at each opening and closes it when the offer or the purchase is over.
 * BoosterPartyCount selects the product, the gems and the charges together, so all three describe
 * the same tier, while the player's most-used booster selects the picture and the name. The count
 * is only read here, never raised.
 */
#include "game/ui/offers/BoosterPartyPanel.h"

#include <array>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/monetisation/OfferRules.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/offers/OfferPanelKit.h"

namespace sproutwar {

namespace {

struct BoosterName {
    const char* key;
    const char* text;
};
// By `BoosterType` index.
constexpr std::array<BoosterName, 5> kBoosterNames = {{
    {"TXT_BP_ANGRY", "Angry Boost"},
    {"TXT_BP_FAST_GEN", "Fast Gen"},
    {"TXT_BP_DOUBLE_RICH", "Double Rich"},
    {"TXT_BP_AUTO_MERGE", "Auto Merge"},
    {"TXT_BP_SLOW_DOWN", "Slow Down"},
}};

}  // namespace

void BoosterPartyPanel::OnOpen() {
    PanelUIController::OnOpen();
    dm()->SetLastOnlineDay(DataManager::TodayDayOfYear());
    // Must be set before the picture and the name below, which both depend on it.
    boosterType = dm()->BoosterUseMost();
    if (btnIap)
        offer_kit::Sell(*btnIap, offer_rules::BoosterPartyProduct(dm()->GD.BoosterPartyCount));
    // The sprite list is filled from outside and may be shorter than the booster types; an index
    // beyond it leaves the picture as it was.
    if (imgBooster && boosterType >= 0 && boosterType < static_cast<int>(boosterSprites.size()))
        imgBooster->recipe = boosterSprites[static_cast<size_t>(boosterType)];
    if (txtGemQty) txtGemQty->text = "x" + std::to_string(gemEarn());
    if (txtBoosterQty) txtBoosterQty->text = "x" + std::to_string(boosterEarn());
    if (txtBoosterName) txtBoosterName->text = boosterName();
    // The button goes away once the count reaches the limit: with a limit of 3 it shows at 2 and
    // is hidden at 3.
    if (watch)
        watch->node()->SetActive(dm()->GD.CountWatchFreeGem <
                                 gpr()->Tables().AdsConfig.MaxFreeGemAds);
    // Reopening the panel replaces the countdown of the last opening, so two never write the same
    // label.
    RestartRoutine(countDown_, ICountDown());
}

eng::Routine BoosterPartyPanel::ICountDown() {
    for (;;) {
        // The time left is worked out anew from the end stamp at each pass instead of being
        // counted down, so waits that run a little long do not add up to a wrong clock.
        const double left = dm()->GD.BPGSTimestamp - DataManager::NowTimestamp();
        if (left <= 0.0) {
            OnClose();
            co_return;
        }
        if (txtTimeLeft) txtTimeLeft->text = offer_rules::ClockText(left, true);
        co_await eng::WaitReal(1.0);
    }
}

int BoosterPartyPanel::gemEarn() const {
    return offer_rules::BoosterPartyGems(dm()->GD.BoosterPartyCount);
}

int BoosterPartyPanel::boosterEarn() const {
    return offer_rules::BoosterPartyCharges(dm()->GD.BoosterPartyCount);
}

std::string BoosterPartyPanel::boosterName() const {
    // The table has five names, so types 0 to 4 have one; any other type gives an empty name
    // instead of reading outside the table.
    if (boosterType < 0 || boosterType >= static_cast<int>(kBoosterNames.size())) return "";
    const BoosterName& name = kBoosterNames[static_cast<size_t>(boosterType)];
    return Language::GetKey(name.key, name.text);
}

void BoosterPartyPanel::OnCompletePurchase(const std::string& product) {
    eng::Log("Booster party pack bought: " + product);
    // The purchase may complete after the countdown has already closed the panel.
    if (IsOpen) OnClose();
}

}  // namespace sproutwar
