#include "game/monetisation/OrvoAdsIcon.h"

#include <filesystem>
#include <optional>

#include "engine/Node.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/HouseAdParts.h"
#include "game/monetisation/OrvoAdsController.h"

namespace sproutwar {

namespace {

// The frame's share of the icon's side on each edge.
constexpr float kBorderShare = 0.06f;

bool AdsRemoved() {
    return AdsManager::HasInstance() && AdsManager::Instance()->AdsRemoved();
}

}  // namespace

OrvoAdsIcon* OrvoAdsIcon::Create(eng::Node& parent, const std::string& name, eng::Vec2 position,
                                 float side, int delay) {
    eng::Image* border = eng::build::AddImage(parent, name, position, {side, side});
    border->cornerRadius = side * 0.18f;
    border->raycastTarget = true;
    eng::Node* root = border->node();
    // Shown only once it is whole: showing starts its wait.
    root->SetActive(false);
    root->AddComponent<eng::Button>();
    const float inner = side * (1.0f - 2.0f * kBorderShare);
    eng::Node* picture = root->CreateChild("Picture");
    picture->size = {inner, inner};
    auto* icon = root->AddComponent<OrvoAdsIcon>();
    icon->adsImageBorder = border;
    icon->adsImage = picture->AddComponent<eng::RawImage>();
    icon->adsImage->preserveAspect = false;
    icon->delay = delay;
    root->GetComponent<eng::Button>()->onClick.push_back([icon] { icon->OnClick(); });
    root->SetActive(true);
    return icon;
}

void OrvoAdsIcon::OnEnable() {
    RestartRoutine(show_, IShow());
}

void OrvoAdsIcon::SetOpacity(uint8_t alpha) {
    adsImage->color = {255, 255, 255, alpha};
    adsImageBorder->color = {255, 255, 255, alpha};
}

// The icon's picture and its element, or nothing to show.
std::optional<std::pair<AdsElement, eng::PixelsPtr>> OrvoAdsIcon::PickPicture() {
    OrvoAdsController* house = OrvoAdsController::Instance();
    if (!house || AdsRemoved()) return std::nullopt;
    std::optional<AdsElement> element = house->PickAvailable({ads_type::kIcon});
    if (!element) return std::nullopt;
    const std::filesystem::path file = house->Cache().FileOf(*element);
    eng::PixelsPtr picture =
        std::filesystem::exists(file) ? house_ad_parts::LoadPicture(file) : nullptr;
    if (!picture) return std::nullopt;
    return std::pair{*element, std::move(picture)};
}

eng::Routine OrvoAdsIcon::IShow() {
    adsData = {};
    SetOpacity(0);
    co_await eng::WaitGame(delay);
    std::optional<std::pair<AdsElement, eng::PixelsPtr>> picked = PickPicture();
    if (!picked) {
        // A first run's campaigns may still be downloading: the icon tries once more when
        // the house ads' refresh has ended.
        co_await eng::WaitUntil([] {
            const OrvoAdsController* house = OrvoAdsController::Instance();
            return !house || house->IsRefreshDone();
        });
        picked = PickPicture();
    }
    if (!picked) {
        node()->SetActive(false);
        co_return;
    }
    adsData = picked->first;
    adsImage->texture = std::move(picked->second);
    SetOpacity(255);
    OrvoAdsController::Instance()->ReportStatus(adsData, OrvoAdsController::kActShown);
    // Ads bought or earned away while it shows: it goes at once, as the banner does.
    co_await eng::WaitUntil(AdsRemoved);
    node()->SetActive(false);
}

void OrvoAdsIcon::OnClick() {
    OrvoAdsController* house = OrvoAdsController::Instance();
    if (house && IsShowingAd()) house->OpenTarget(adsData);
}

}  // namespace sproutwar
