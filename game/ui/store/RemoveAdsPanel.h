#pragma once

#include "game/tools/BehaviourCore.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
}

namespace sproutwar {

class IAPBtn;
class ScaleButton;

// The remove-ads offer's buttons: buying the removal for good (its grant closes the panel),
// or a video that removes the ads until the game ends, offered only while that has not been
// done and a video is ready.
class RemoveAdsShopHandler : public BehaviourCore {
  public:
    static constexpr float posX = 1.95f;  // the buy button's x beside the video button

    IAPBtn* BtnBuy = nullptr;
    ScaleButton* BtnWatch = nullptr;

    // Places the buttons as things stand now.
    void Check();
    void OnWatch();
    void OnWatchDone();
};

// The remove-ads panel, opened from the HUD, the gem shop page and the ad policy.
class RemoveAdsPanel : public PanelUIController {
  public:
    static constexpr const char* kName = "Remove Ads";

    RemoveAdsShopHandler* Handler = nullptr;

    static RemoveAdsPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // Closing at the stage where fast generation unlocks starts its tutorial, if not done.
    void OnClose() override;
};

}  // namespace sproutwar
