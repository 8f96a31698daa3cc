#include "game/monetisation/AdsManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdsHud.h"
#include "game/online/TrackingController.h"
#include "game/tools/GameContext.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace {

const AdsConfig& Config() {
    return BehaviourCore::gpr()->Tables().AdsConfig;
}

void SetTimeScale(double scale) {
    eng::Engine::Current().SetTimeScale(scale);
}

AdsHud* Hud() {
    return ServiceRegistry::Current().Find<AdsHud>();
}

// The stage test every wave- and claim-driven interstitial shares.
bool StageShowsInterstitials() {
    return BehaviourCore::dm()->CurrentStage() > Config().StageStartShowFull - 2;
}

}  // namespace

void AdsManager::AwakeService() {
    ServiceRegistry::Current().Provide<AdPolicy>(this, node()->Life());
}

void AdsManager::Start() {
    RestartRoutine(countDown_, ICountDown());
}

eng::Routine AdsManager::ICountDown() {
    for (;;) {
        co_await eng::WaitReal(1.0);
        if (TimeShowAd > 0) --TimeShowAd;
    }
}

int AdsManager::TimeShowPer() const {
    const AdsConfig& ads = Config();
    const bool paid = dm()->GD.TotalInApp != 0.0f;
    const float seconds = dm()->CurrentStage() < ads.StageChangeTimeShowPer - 1 || paid
                              ? ads.TimeShowPer
                              : static_cast<float>(ads.TimeShowPerFrequency);
    return static_cast<int>(seconds);
}

bool AdsManager::HaveInternet() const {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    return reachability && reachability->NetworkAvailable();
}

bool AdsManager::AdsRemoved() const {
    return TempRemoveAds || dm()->GD.PermRemoveAds;
}

bool AdsManager::IsReady() const {
    AdsController* ads = AdsController::Instance();
    return ads && ads->IsRewardVideoAdsReady();
}

bool AdsManager::ShowRewardVideo(std::function<void()> action, std::function<void()> notWatched) {
    trc()->TrackAttribution("af_rewarded_ad_eligible", {{"af_quantity", "1"}});
    if (!IsReady()) return false;
    // A source might report the reward twice; the player is paid once.
    auto paid = std::make_shared<bool>(false);
    auto reward = [paid, action = std::move(action)] {
        if (*paid) return;
        *paid = true;
        ++dm()->CurrentMonetizeUserData().TotalWatch;
        if (action) action();
    };
    auto closed = [this, paid, notWatched = std::move(notWatched)] {
        ShowReward = false;
        if (!*paid && notWatched) notWatched();
    };
    SetTimeScale(0.0);
    AdsController::Instance()->ShowVideoReward(std::move(reward), std::move(closed));
    ShowReward = true;
    return true;
}

// A new player's first-run tutorial is not interrupted: like the banner, interstitials wait
// until it is done.
void AdsManager::ShowInterstitialAds() {
    if (TimeShowAd > 0 || AdsRemoved() || !dm()->GD.DoneHardTut) return;
    ShowInterstitial();
    CountInterstitialAttempt();
}

void AdsManager::CountInterstitialAttempt() {
    GameData& record = dm()->GD;
    if (++record.AdsShowCountRemoveAds < Config().AdsShowRemoveAds) return;
    record.AdsShowCountRemoveAds = 0;
    if (HaveInternet()) ShowRemoveAds = true;
}

void AdsManager::OfferClaimInterstitial(bool claimedByAction) {
    if (claimedByAction && StageShowsInterstitials()) ShowInterstitialAds();
}

void AdsManager::ShowInterstitial() {
    if (AdsController* ads = AdsController::Instance()) ads->ShowInterstitial();
    trc()->TrackAttribution("af_inters_ad_eligible", {{"af_quantity", "1"}});
}

void AdsManager::BeforeShowAds() {
    soundRestored_ = false;
    coolDownRestarted_ = false;
    StopForAd();
    TimeShowAd = TimeShowPer();
    trc()->Track("Full_Ad");
}

// The ad plays over a stopped game and in silence.
void AdsManager::StopForAd() {
    SetTimeScale(0.0);
    if (SoundController::HasInstance()) {
        sc()->MuteBGM(true);
        sc()->MuteSound(true);
    }
}

void AdsManager::AfterShowAds() {
    RestartRoutine(afterShowAds, IAfterShowAds());
}

// Real time: after a video closed with no panel open nothing else restarts the game clock,
// so a wait in game time would leave the game stopped for good.
eng::Routine AdsManager::IAfterShowAds() {
    co_await eng::WaitReal(kAfterAdSeconds);
    afterShowAds = {};
    AdsHud* hud = Hud();
    const std::vector<std::string> popups =
        hud ? hud->SettlePopupsAfterAd() : std::vector<std::string>{};
    if (!popups.empty()) eng::Log("Name popup: " + popups.front());
    SetTimeScale(popups.empty() ? 1.0 : 0.0);
    RestoreSoundAfterAd();
    RestartCoolDownAfterAd();
}

void AdsManager::RestoreSoundAfterAd() {
    if (soundRestored_) return;
    soundRestored_ = true;
    if (SoundController::HasInstance()) {
        sc()->MuteBGM(!dm()->GD.BGMOn);
        sc()->MuteSound(!dm()->GD.SFXOn);
    }
}

void AdsManager::RestartCoolDownAfterAd() {
    if (coolDownRestarted_) return;
    coolDownRestarted_ = true;
    TimeShowAd = TimeShowPer();
}

void AdsManager::LoadBanner() {
    if (AdsRemoved()) return;
    eng::Log(kBannerLoadLog);
    if (AdsController* ads = AdsController::Instance()) ads->LoadBanner();
}

void AdsManager::ShowBanner() {
    eng::Log(kBannerShowLog);
    if (AdsController* ads = AdsController::Instance()) ads->ShowBanner();
}

void AdsManager::HideBanner() {
    if (AdsController* ads = AdsController::Instance()) ads->HideBanner();
}

// The chain's banner goes away for good when hidden, so destroying it is the same request.
void AdsManager::DestroyBanner() {
    HideBanner();
}

// A hidden banner is gone for good, so it is loaded again rather than shown.
void AdsManager::RestoreBanner() {
    if (dm()->GD.DoneHardTut) LoadBanner();
}

void AdsManager::RemoveAdsPermanently() {
    dm()->GD.PermRemoveAds = true;
    HideBanner();
    DestroyBanner();
}

void AdsManager::RemoveAdsForThisRun() {
    TempRemoveAds = true;
    HideBanner();
    DestroyBanner();
}

}  // namespace sproutwar
