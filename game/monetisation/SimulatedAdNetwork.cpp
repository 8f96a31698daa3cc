#include "game/monetisation/SimulatedAdNetwork.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LayoutData.h"
#include "game/monetisation/SimulatedAdView.h"
#include "game/tools/GameContext.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

constexpr int kBannerSortLayer = SimulatedAdView::kSortLayer - 1;
constexpr float kScreenBottom = -9.6f;
constexpr eng::Vec2 kBannerSize{10.8f, LayoutData::kBannerTop - kScreenBottom};

}  // namespace

void SimulatedAdNetwork::Awake() {
    const plat::Settings* settings = GameContext::Get().settings;
    noFill_ = settings && settings->GetInt(kNoFillSetting, 0) != 0;
}

bool SimulatedAdNetwork::IsVideoRewardAdsReady() {
    return CanFill();
}

bool SimulatedAdNetwork::IsInterstitialAdsReady() {
    return CanFill();
}

void SimulatedAdNetwork::ShowVideoAds(std::function<void()> onUserEarnedReward,
                                      std::function<void()> onAdClosed) {
    if (!CanFill()) {
        eng::LogWarning("Simulated ad network: no rewarded video to show");
        return;
    }
    auto closed = [this, onUserEarnedReward = std::move(onUserEarnedReward),
                   onAdClosed = std::move(onAdClosed)](bool playedToEnd) {
        OnVideoClosed(playedToEnd, onUserEarnedReward, onAdClosed);
    };
    view_ = SimulatedAdView::Open(*node(), "Rewarded video", kAdSeconds, closed)->node();
}

void SimulatedAdNetwork::ShowInterstitial() {
    if (!CanFill()) {
        eng::LogWarning("Simulated ad network: no interstitial to show");
        return;
    }
    view_ = SimulatedAdView::Open(*node(), "Interstitial", kAdSeconds, [this](bool) {
                OnInterstitialClosed();
            })->node();
}

void SimulatedAdNetwork::OnVideoClosed(bool playedToEnd,
                                       const std::function<void()>& onUserEarnedReward,
                                       const std::function<void()>& onAdClosed) {
    if (playedToEnd && onUserEarnedReward) onUserEarnedReward();
    if (onAfterShowAds) onAfterShowAds();
    if (onAdClosed) onAdClosed();
}

void SimulatedAdNetwork::OnInterstitialClosed() {
    if (onAfterShowAds) onAfterShowAds();
    // The game clock was stopped for the ad; the after-ad step stops it again if a panel
    // is still open.
    eng::Engine::Current().SetTimeScale(1.0);
    if (onInterstitialClosed) onInterstitialClosed();
}

SimulatedAdView* SimulatedAdNetwork::ShowingView() const {
    return view_ ? view_->GetComponent<SimulatedAdView>() : nullptr;
}

bool SimulatedAdNetwork::IsBannerShown() const {
    return banner_ && banner_->ActiveInHierarchy();
}

void SimulatedAdNetwork::LoadBanner() {
    if (!HasFill()) {
        eng::LogWarning("Banner Ad Load Failed Event");
        return;
    }
    if (!banner_) BuildBanner();
    ShowBanner();
}

void SimulatedAdNetwork::ShowBanner() {
    if (banner_) banner_->SetActive(true);
}

void SimulatedAdNetwork::HideBanner() {
    if (banner_) banner_->Destroy();
}

void SimulatedAdNetwork::BuildBanner() {
    eng::Node* banner = node()->CreateChild(kBannerName);
    banner->SetWorldPosition({0, kScreenBottom + kBannerSize.y * 0.5f});
    banner->size = kBannerSize;
    banner->overrideSorting = true;
    banner->sortLayer = kBannerSortLayer;
    auto* plate = banner->AddComponent<eng::Image>();
    plate->color = {250, 246, 226, 255};
    plate->cornerRadius = 0.0f;
    eng::Node* label = banner->CreateChild("Label");
    label->localPosition = {0, -0.15f};
    label->size = kBannerSize - eng::Vec2{0.8f, 0.3f};
    auto* text = label->AddComponent<eng::Text>("Simulated banner ad", 0.45f);
    text->color = {40, 60, 40, 255};
    banner->SetActive(false);
    banner_ = banner;
}

}  // namespace sproutwar
