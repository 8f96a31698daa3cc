/*
 * Offers a small and a large gem pack, both chosen from the saved count GemStormPackBought, and
 * closes at the offer's end stamp or after a purchase. OnOpen reads the count once to set products
 * and amounts; OnBoughtHigher raises it, and the larger packs show at the next opening.
 */
#include "game/ui/offers/GemStormPanel.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/monetisation/OfferRules.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/offers/OfferPanelKit.h"

namespace sproutwar {

void GemStormPanel::OnOpen() {
    PanelUIController::OnOpen();
    if (watch)
        watch->node()->SetActive(dm()->GD.CountWatchFreeGem <
                                 gpr()->Tables().AdsConfig.MaxFreeGemAds);
    dm()->SetLastOnlineDay(DataManager::TodayDayOfYear());
    const offer_rules::GemStormPacks packs =
        offer_rules::GemStormOffer(dm()->GD.GemStormPackBought);
    if (BtnGem1) offer_kit::Sell(*BtnGem1, offer_rules::GemStormProduct(packs.small));
    if (BtnGem2) offer_kit::Sell(*BtnGem2, offer_rules::GemStormProduct(packs.large));
    // Pack numbers start at 1 but GetGem takes an index from 0, so pack 3 reads GetGem(2).
    if (TxtGem1) TxtGem1->text = std::to_string(GetGem(packs.small - 1));
    if (TxtGem2) TxtGem2->text = std::to_string(GetGem(packs.large - 1));
    RestartRoutine(countDown_, ICountDown());
}

eng::Routine GemStormPanel::ICountDown() {
    for (;;) {
        const double left = dm()->GD.BPGSTimestamp - DataManager::NowTimestamp();
        // The test comes before the label is written, so an offer that is already over closes the
        // panel without showing a zero or negative time.
        if (left <= 0.0) {
            OnClose();
            co_return;
        }
        if (txtTimeLeft) txtTimeLeft->text = offer_rules::ClockText(left, false);
        co_await eng::WaitReal(1.0);
    }
}

void GemStormPanel::Bought(const std::string& product) {
    eng::Log("Gem storm pack bought: " + product + ", " +
             std::to_string(GetGem(offer_rules::GemStormPackNumber(product) - 1)) + " gems");
    if (IsOpen) OnClose();
}

void GemStormPanel::OnBoughtHigher(const std::string& product) {
    // A pack number of 0 means the product is not a gem storm pack, and it must not make the next
    // offer grow.
    if (offer_rules::GemStormPackNumber(product) == 0) return;
    ++dm()->GD.GemStormPackBought;
}

int GemStormPanel::GetGem(int i) {
    return offer_rules::GemStormGems(i);
}

}  // namespace sproutwar
