/*
 * Gates rewarded videos: Show either starts one and returns true, or explains with a notice why it
 * can't and returns false. True means only that a video was requested; the reward callback is
 * handed on to the ads controller.
 */
#include "game/ui/shop/RewardedVideo.h"

#include <utility>

#include "engine/Engine.h"
#include "game/config/Language.h"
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

bool Show(std::function<void()> reward) {
    if (!IsReady()) {
        // A missing reachability service counts as offline; when online, the player is told the
        // video is still loading.
        const plat::Reachability* reachability = GameContext::Get().reachability;
        const bool online = reachability && reachability->NetworkAvailable();
        BehaviourCore::nu()->ShowNotice(online ? Language::GetFormat(kLoadingKey, kLoadingNotice)
                                               : Language::GetFormat(kOfflineKey, kOfflineNotice));
        return false;
    }
    eng::Engine::Current().SetTimeScale(0.0);
    AdsController::Instance()->ShowVideoReward(std::move(reward), nullptr);
    return true;
}

}  // namespace rewarded_video

}  // namespace sproutwar
