/*
 * Runs two separate free-gem videos. OnWatchFreeGem leads to OnWatch, which pays a fixed amount
 * and sets a timestamp for the shop's wait; OnWatch2 leads to OnWatchDone, which offers a drawn
 * amount on a panel and raises a counter.
 */
#include "game/ui/shop/GemShopHandler.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/Node.h"
#include "game/battle/BattleRandom.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/online/TrackingController.h"
#include "game/ui/AdsButtonControllers.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/DoubleGemPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/rewards/RewardPanels.h"
#include "game/ui/shop/ShopPanel.h"

namespace sproutwar {

void GemShopHandler::OnWatchFreeGem() {
    if (dm()->GD.FreeGemTimestamp > DataManager::NowTimestamp()) return;
    rewarded_video::Show([this] { OnWatch(); });
}

void GemShopHandler::OnWatch2() {
    // The HUD button has its own cool-down field, independent of the shop's `FreeGemTimestamp`.
    if (dm()->GD.TimeWatchFreeGem > 0) {
        nu()->ShowNotice(Language::GetFormat(rewarded_video::kNotAvailableKey,
                                             rewarded_video::kNotAvailableNotice));
        return;
    }
    rewarded_video::Show([this] { OnWatchDone(); });
}

void GemShopHandler::OnWatchDone() {
    const AdsConfig& ads = gpr()->Tables().AdsConfig;
    // The distribution needs its lower bound not to exceed its upper one, so the maximum is raised
    // if the table has them reversed: 5 and 3 draw from 5 to 5. Both ends can be drawn.
    const int gems = std::uniform_int_distribution<int>(
        ads.MinAdsGem, std::max(ads.MinAdsGem, ads.MaxAdsGem))(BattleRandom());
    if (DoubleGemPanel* panel = uic()->Rewards.DoubleGem) panel->SetupData(gems);
    trc()->Track("ads_viewed", "source", "FreeGem");
    trc()->Track("WatchAd", {{"stage", "st" + std::to_string(dm()->CurrentStage())},
                             {"source", std::string("WatchAdGetGem")}});
    dm()->SetCountWatchFreeGem(dm()->GD.CountWatchFreeGem + 1);
    // Comes after the new count is stored, so the button checks the current state.
    if (AdsFreeGemButtonController* button = uic()->FreeGemButton) button->Check();
}

void GemShopHandler::OnWatch() {
    uic()->AddGem(kFreeGems, node()->WorldPosition(), true);
    // Must precede CheckFreeGem, which reads this timestamp to start the countdown; 6 * 3600 gives
    // 21600 seconds.
    dm()->GD.FreeGemTimestamp = DataManager::NowTimestamp() + kWaitSeconds;
    if (ShopPanel* page = uic()->ShopPanel) page->CheckFreeGem();
    reward_kit::AfterRealSeconds(kInterstitialDelaySeconds,
                                 [] { AdsManager::Instance()->ShowInterstitialAds(); });
}

}  // namespace sproutwar
