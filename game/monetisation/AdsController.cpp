/*
 * Passes ad requests to the providers found below its node and keeps a quota record for each ad
 * name in a file. Awake registers the controller and loads the quotas, and Start collects the
 * providers. Reward videos and interstitials go to the first provider that is ready, banner calls
 * to the first live one. Showing an ad here neither checks nor counts a quota: callers ask
 * CanShowAds and report back with OnWatchAdsCompleted.
 */
#include "game/monetisation/AdsController.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/monetisation/AdsDataFile.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// Quota stamps are saved to a file and compared in later runs, so they need calendar time and not
// game time. Without a clock the time is 0.
double NowTimestamp() {
    const plat::IClock* clock = GameContext::Get().clock;
    return clock ? clock->SecondsSince2000() : 0.0;
}

float GameTimeNow() {
    return static_cast<float>(eng::Engine::Current().Time().time);
}

// Providers on the descendants of `node`, depth first in child order.
void CollectProviders(const eng::Node& node, std::vector<AdsProvider>& found) {
    // The search starts at the children, so components on `node` itself are not considered. A
    // child's own providers come before those of its descendants, and this order decides who is
    // asked first.
    for (const auto& child : node.Children()) {
        for (const auto& component : child->Components()) {
            if (auto* ads = dynamic_cast<IAdsInterface*>(component.get())) {
                found.push_back({ads, child.get()});
            }
        }
        CollectProviders(*child, found);
    }
}

// The damaged file stays next to the fresh one as "<name>.bad" (replacing an older one), so
// what it held can still be looked at.
void KeepDamagedFileAside(const std::filesystem::path& path, const std::string& error) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code failed;
    // The error_code form reports a failure instead of throwing, so loading goes on with a fresh
    // file even when the rename fails.
    std::filesystem::rename(path, aside, failed);
    if (failed) {
        eng::LogWarning("Ad quota file " + path.string() + " is damaged (" + error +
                        ") and could not be kept aside (" + failed.message() +
                        "); replacing it with a fresh one");
        return;
    }
    eng::LogWarning("Ad quota file " + path.string() + " is damaged (" + error + "); kept as " +
                    aside.string() + " and replaced by a fresh one");
}

}  // namespace

AdsController* AdsController::Instance() {
    AdsController* ads = ServiceRegistry::Current().Find<AdsController>();
    // A controller whose node is already destroyed counts as none, which lets a new one take its
    // place.
    return ads && !ads->node()->IsDestroyed() ? ads : nullptr;
}

void AdsController::Awake() {
    if (AdsController* live = Instance()) {
        // A second controller removes its own node and leaves the registered one, with its loaded
        // quotas, in place.
        if (live != this) node()->Destroy();
        return;
    }
    ServiceRegistry::Current().Provide<AdsController>(this, node()->Life());
    LoadAdsData();
}

void AdsController::Start() {
    if (Instance() == this) TakeProviders();
}

void AdsController::OnDestroy() {
    // The registry is asked directly because Instance() hides a controller whose node is
    // destroyed. The comparison keeps a discarded duplicate from unregistering the live
    // controller.
    if (ServiceRegistry::Current().Find<AdsController>() == this)
        ServiceRegistry::Current().Provide<AdsController>(nullptr, {});
}

void AdsController::TakeProviders() {
    adsController.clear();
    CollectProviders(*node(), adsController);
}

void AdsController::LoadAdsData() {
    dataPath = GameContext::Get().dataFolder / AdsDataFile::kFileName;
    const plat::Settings* settings = GameContext::Get().settings;
    KEY =
        AdsDataFile::UsableKey(settings ? settings->GetString(std::string(AdsDataFile::kKeySetting),
                                                              std::string(AdsDataFile::kDefaultKey))
                                        : std::string(AdsDataFile::kDefaultKey));
    AdsDataFile::LoadResult loaded = AdsDataFile(dataPath, KEY).Load();
    if (!loaded.collection) {
        if (loaded.missing) {
            eng::Log("No ad quota file yet (" + loaded.error + "); starting a fresh one");
        } else {
            // This has to happen before SaveAdsData, which writes to the same path.
            KeepDamagedFileAside(dataPath, loaded.error);
        }
        adsDataCollection = AdsDataCollection::Fresh(adsSettings);
        SaveAdsData();
        return;
    }
    adsDataCollection = std::move(*loaded.collection);
    // Every setting needs an entry of its name, or its quota would have nothing to count on.
    if (!adsDataCollection.CoversAll(adsSettings)) {
        // The rebuilt records stay in memory until the next SaveAdsData.
        adsDataCollection = adsDataCollection.RebuiltFor(adsSettings);
    }
}

void AdsController::SaveAdsData() {
    AdsDataFile(dataPath, KEY).Save(adsDataCollection);
}

// Returns a copy without the entries whose interface or node is gone, so a change to adsController
// during a provider's call does not disturb the caller's loop.
std::vector<AdsProvider> AdsController::LiveProviders() const {
    std::vector<AdsProvider> live;
    std::copy_if(adsController.begin(), adsController.end(), std::back_inserter(live),
                 [](const AdsProvider& provider) { return provider.ads && provider.node; });
    return live;
}

std::string AdsController::ProviderName(const AdsProvider& provider) {
    return provider.node ? provider.node->Name() : std::string();
}

void AdsController::RunBeforeShowAds() {
    if (onBeforeShowAds) onBeforeShowAds();
}

bool AdsController::IsRewardVideoAdsReady() {
    for (const AdsProvider& provider : LiveProviders()) {
        if (provider.ads->IsVideoRewardAdsReady()) return true;
    }
    return false;
}

void AdsController::ShowVideoReward(std::function<void()> onUserEarnedReward,
                                    std::function<void()> onAdClosed) {
    for (const AdsProvider& provider : LiveProviders()) {
        if (!provider.ads->IsVideoRewardAdsReady()) continue;
        // The callbacks are moved into this one provider, so the loop must end here: another
        // provider would get emptied functions. With no provider ready, neither callback is
        // called.
        provider.ads->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
        RunBeforeShowAds();
        return;
    }
}

void AdsController::ShowInterstitial() {
    float now = GameTimeNow();
    if (now - adsFullTimestamp > adsFullCondition.adsCooldown) {
        for (const AdsProvider& provider : LiveProviders()) {
            if (!provider.ads->IsInterstitialAdsReady()) {
                eng::Log("No Interestitial Ads to show " + ProviderName(provider));
                continue;
            }
            // The four counts start over only when a ready provider is found; with none ready they
            // keep their values.
            adsFullConditionWinCount = 0;
            adsFullConditionFailCount = 0;
            adsFullConditionPauseCount = 0;
            adsFullConditionGiveUpCount = 0;
            provider.ads->ShowInterstitial();
            RunBeforeShowAds();
            break;
        }
    }
    adsFullTimestamp = now;
}

// The three banner calls use the first live provider without asking whether it is ready, so
// loading, showing and hiding reach the same one while it lives.
void AdsController::ShowBanner() {
    std::vector<AdsProvider> live = LiveProviders();
    if (!live.empty()) live.front().ads->ShowBanner();
}

void AdsController::HideBanner() {
    std::vector<AdsProvider> live = LiveProviders();
    if (!live.empty()) live.front().ads->HideBanner();
}

void AdsController::LoadBanner() {
    std::vector<AdsProvider> live = LiveProviders();
    if (!live.empty()) live.front().ads->LoadBanner();
}

const AdsSetting* AdsController::GetAdsSettingByName(const std::string& name) const {
    auto found = std::find_if(adsSettings.begin(), adsSettings.end(),
                              [&](const AdsSetting& setting) { return setting.adsName == name; });
    return found == adsSettings.end() ? nullptr : &*found;
}

// On success both pointers are set. `data` points into adsCollection, and adding a record can move
// its elements, so use it at once and do not keep it across another lookup.
bool AdsController::FindQuota(const std::string& adsName, AdsData*& data,
                              const AdsSetting*& setting) {
    setting = GetAdsSettingByName(adsName);
    if (!setting) {
        eng::LogWarning("No ad quota setting named \"" + adsName + "\"");
        return false;
    }
    data = adsDataCollection.Find(adsName);
    if (!data) {
        // A setting without a record gets one with just its name. Even a question such as
        // CanShowAds can add it, and it reaches the file with the next save.
        adsDataCollection.adsCollection.push_back({adsName});
        data = &adsDataCollection.adsCollection.back();
    }
    return true;
}

bool AdsController::CanShowAds(const std::string& adsName) {
    AdsData* data = nullptr;
    const AdsSetting* setting = nullptr;
    return FindQuota(adsName, data, setting) && data->CanShowAds(*setting, NowTimestamp());
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    AdsData* data = nullptr;
    const AdsSetting* setting = nullptr;
    if (!FindQuota(adsName, data, setting)) return;
    data->OnShowAds(NowTimestamp());
    // Saved at once, so the watched ad still counts after a restart.
    SaveAdsData();
}

void AdsController::ResetAdsCount(const std::string& adsName) {
    AdsData* data = nullptr;
    const AdsSetting* setting = nullptr;
    if (!FindQuota(adsName, data, setting)) return;
    // The time stamp is left alone, so a reset does not shorten a running cooldown.
    data->adsCount = 0;
    SaveAdsData();
}

double AdsController::RemainingCooldownSeconds(const std::string& adsName) {
    AdsData* data = nullptr;
    const AdsSetting* setting = nullptr;
    if (!FindQuota(adsName, data, setting)) return 0.0;
    // With a cooldown of 300, a stamp of 1000 and the time now 1120, 300 - 120 leaves 180 seconds.
    // A finished cooldown goes negative and is raised to 0 below.
    double remaining = setting->adsCooldown - (NowTimestamp() - data->adsTimeStamp);
    // A time stamp read from the file may lie anywhere; keep the result convertible to int.
    return std::clamp(remaining, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
}

int AdsController::GetAdsCooldown(const std::string& adsName) {
    // Whole minutes, rounded down but at least 1: 180 seconds give 3, 150 give 2 and 20 give 1. A
    // finished cooldown also gives 1, so use CanShowAds to learn whether an ad is allowed.
    return std::max(1, static_cast<int>(RemainingCooldownSeconds(adsName) / 60.0));
}

int AdsController::GetAdsCooldownSecond(const std::string& adsName) {
    // The same floor of 1 applies here, so 0.4 seconds left and none left both read as 1.
    return std::max(1, static_cast<int>(RemainingCooldownSeconds(adsName)));
}

}  // namespace sproutwar
