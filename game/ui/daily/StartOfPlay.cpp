#include "game/ui/daily/StartOfPlay.h"

#include <random>

#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/HudTutorial.h"
#include "game/ui/UIController.h"
#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/offers/OfferPanels.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "game/ui/offers/XmasSalePanel.h"
#include "game/ui/rewards/PushGift.h"
#include "game/ui/store/ValueGemRemoveAdsPanel.h"
#include "game/ui/store/ValueGemsPaidUser.h"

namespace sproutwar {

namespace start_of_play {

namespace {

bool TutorialShowing() {
    const HudTutorial* tutorial = ServiceRegistry::Current().Find<HudTutorial>();
    return tutorial && tutorial->ContentShowing();
}

MonetizeUserType Segment() {
    return BehaviourCore::dm()->GD.MonetizeUserType;
}

bool StarterBoostOffered() {
    const GameData& record = BehaviourCore::dm()->GD;
    return record.CanShowStarterBoost && !record.BoughtStarterBoost;
}

void Open(PanelUIController* panel) {
    if (panel) panel->OnOpen();
}

// The gem offer a player's spending suits: with ads removed for gems for the free, a bonus on
// the next pack for the paying; nothing for the others.
void OpenGemOfferBySegment() {
    UIController& ui = *BehaviourCore::uic();
    if (Segment() == MonetizeUserType::Free) Open(ui.Store.ValueGemRemoveAds);
    if (Segment() == MonetizeUserType::Paid) Open(ui.Store.ValueGemsPaid);
}

// The offers while the starter boost is on sale and not bought: the seasonal sale in its
// season; else the gem and remove-ads offer for the free, the starter boost or the paid
// player's gem offer (one in two) for the paying, the starter boost for the rest.
void OpenStarterOffers() {
    UIController& ui = *BehaviourCore::uic();
    if (offer_panels::SeasonalSaleOn()) return Open(ui.Offers.XmasSale);
    switch (Segment()) {
        case MonetizeUserType::Free:
            return Open(ui.Store.ValueGemRemoveAds);
        case MonetizeUserType::Paid: {
            std::mt19937* random = GameContext::Get().random;
            const bool starter = random ? std::bernoulli_distribution(0.5)(*random) : true;
            return Open(starter ? static_cast<PanelUIController*>(ui.Offers.StarterBoost)
                                : ui.Store.ValueGemsPaid);
        }
        default:
            return Open(ui.Offers.StarterBoost);
    }
}

}  // namespace

bool OpenLoginRewardIfDue() {
    LoginRewardPanel* panel = BehaviourCore::uic()->LoginRewardPanel;
    if (!panel || TutorialShowing() || !LoginRewardPanel::CanOffer()) return false;
    panel->OnOpen();
    return true;
}

void OpenNextPopup() {
    if (OpenLoginRewardIfDue()) return;
    UIController& ui = *BehaviourCore::uic();
    if (!StarterBoostOffered()) {
        if (EndlessHarvestPanel::OfferDue()) return Open(ui.Prizes.EndlessHarvest);
        if (!push_gift::OpenPending()) OpenGemOfferBySegment();
        return;
    }
    if (AdsManager::Instance()->HaveInternet() && !TutorialShowing()) OpenStarterOffers();
}

// A gift a push message brought comes first, then a starter sale a push asked for, then the
// offers.
void OfferAfterLogin() {
    if (push_gift::OpenPending()) return;
    GamePlayResource& config = *BehaviourCore::gpr();
    UIController& ui = *BehaviourCore::uic();
    if (config.RemoteNotiStarterSale) {
        config.RemoteNotiStarterSale = false;
        BehaviourCore::dm()->GD.SaleStarterBoost = true;
        if (offer_panels::SeasonalSaleOn()) return Open(ui.Offers.XmasSale);
        if (Segment() == MonetizeUserType::Free) return Open(ui.Store.ValueGemRemoveAds);
        return Open(ui.Offers.StarterBoost);
    }
    if (!StarterBoostOffered()) return OpenGemOfferBySegment();
    OpenStarterOffers();
}

}  // namespace start_of_play

}  // namespace sproutwar
