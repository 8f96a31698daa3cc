/*
 * Opens a full-screen picture ad with the game's time scale at 0 and sets it back to 1 on closing;
 * Open wires up the buttons, and Close ends the view once and calls the owner back last.
 */
#include "game/monetisation/OrvoInterstitialAds.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/monetisation/HouseAdParts.h"

namespace sproutwar {

OrvoInterstitialAds* OrvoInterstitialAds::Open(eng::Node& parent, const AdsElement& element,
                                               const std::filesystem::path& file,
                                               std::function<void()> onClick,
                                               std::function<void()> onClose) {
    namespace parts = house_ad_parts;
    eng::Engine::Current().SetTimeScale(0.0);
    eng::Node* root = parts::OpenRoot(parent, kViewName);
    auto* view = root->AddComponent<OrvoInterstitialAds>();
    view->adsData = element;
    view->onClose_ = std::move(onClose);
    view->adsImage = parts::AddMedia(*root, element.type == ads_type::kLandscapePicture);
    view->adsImage->texture = parts::LoadPicture(file);
    // A picture that fails to load hides its node along with the press area on it, which leaves
    // the close button as the way out.
    view->adsImage->node()->SetActive(view->adsImage->texture != nullptr);
    view->adsImage->raycastTarget = true;
    view->adsImage->node()->AddComponent<eng::Button>()->onClick.push_back(std::move(onClick));
    parts::AddRoundButton(*root, kCloseButtonName, parts::kCornerPosition, parts::kCornerSize, "X",
                          [view] { view->Close(); });
    return view;
}

void OrvoInterstitialAds::Close() {
    if (closed_) return;
    closed_ = true;
    // Taken out of the view first, because the callback runs after the node that holds this object
    // is destroyed. By then the clock runs again.
    std::function<void()> onClose = std::move(onClose_);
    node()->Destroy();
    eng::Engine::Current().SetTimeScale(1.0);
    if (onClose) onClose();
}

}  // namespace sproutwar
