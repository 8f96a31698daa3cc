/*
 * Puts a rewarded video between a tap and its prize. Show asks AdsManager for a video and, when
 * refused, picks the notice by whether there is internet; ShowCounted checks the day's count
 * first, then goes through Show with the reward wrapped. On a false return `notWatched` has
 * already run.
 */
#include "game/ui/RewardedVideo.h"

#include <utility>

#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/ui/NoticeUI.h"

namespace sproutwar {

namespace rewarded_video {

namespace {

void Tell(const char* key, const char* text) {
    BehaviourCore::nu()->ShowNotice(Language::GetFormat(key, text));
}

}  // namespace

bool IsReady() {
    return AdsManager::Instance()->IsReady();
}

bool Show(std::function<void()> reward, std::function<void()> notWatched) {
    AdsManager* ads = AdsManager::Instance();
    // `notWatched` is passed as a copy, not moved, because the refusal path below still has to run
    // it.
    if (ads->ShowRewardVideo(std::move(reward), notWatched)) return true;
    if (ads->HaveInternet())
        Tell(kLoadingKey, kLoadingNotice);
    else
        Tell(kOfflineKey, kOfflineNotice);
    if (notWatched) notWatched();
    return false;
}

bool UnderDailyLimit() {
    // Strictly less: with a maximum of 5, a count of 4 allows one more video and 5 refuses.
    return BehaviourCore::dm()->GD.AdsShowCount <
           BehaviourCore::gpr()->Tables().AdsConfig.MaxAdsShow;
}

bool ShowCounted(std::function<void()> reward, std::function<void()> notWatched) {
    if (!UnderDailyLimit()) {
        Tell(kNotAvailableKey, kNotAvailableNotice);
        if (notWatched) notWatched();
        return false;
    }
    return Show(
        [reward = std::move(reward)] {
            // Counted here and not when the video starts, so one closed early uses up nothing.
            ++BehaviourCore::dm()->GD.AdsShowCount;
            if (reward) reward();
        },
        std::move(notWatched));
}

}  // namespace rewarded_video

}  // namespace sproutwar
