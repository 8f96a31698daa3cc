#include "game/ui/RewardedVideo.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/monetisation/AdsController.h"
#include "game/tools/GameContext.h"
#include "game/ui/NoticeUI.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace rewarded_video {

bool IsReady() {
    AdsController* ads = AdsController::Instance();
    return ads && ads->IsRewardVideoAdsReady();
}

bool Show(std::function<void()> reward, std::function<void()> notWatched) {
    if (!IsReady()) {
        const plat::Reachability* reachability = GameContext::Get().reachability;
        const bool online = reachability && reachability->NetworkAvailable();
        BehaviourCore::nu()->ShowNotice(online ? Language::GetFormat(kLoadingKey, kLoadingNotice)
                                               : Language::GetFormat(kOfflineKey, kOfflineNotice));
        if (notWatched) notWatched();
        return false;
    }
    eng::Engine::Current().SetTimeScale(0.0);
    auto watched = std::make_shared<bool>(false);
    AdsController::Instance()->ShowVideoReward(
        [watched, reward = std::move(reward)] {
            *watched = true;
            BehaviourCore::dm()->CheckAndIncreaseAchieWatchVideoAds();
            if (reward) reward();
        },
        [watched, notWatched = std::move(notWatched)] {
            if (!*watched && notWatched) notWatched();
        });
    return true;
}

}  // namespace rewarded_video

}  // namespace sproutwar
