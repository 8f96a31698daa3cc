#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class GemShopHandler;
class ScaleButton;

// The gem shop page: the starter pack and remove-ads offers while they still mean something
// to the player, and the free-gem video with its "available" line, which counts down to the
// next video once a second of real time.
class ShopPanel : public PanelUIController {
  public:
    static constexpr const char* kAvailableKey = "TXT_FREE_GEM_AVAILABLE";
    static constexpr const char* kAvailableText = "Available 1/1";
    static constexpr const char* kCooldownKey = "TXT_FREE_GEM_AVAILABLE_IN";
    static constexpr const char* kCooldownText = "Available in {0:00}:{1:00}:{2:00}";

    eng::Node* GOStarterBoost = nullptr;
    eng::Node* GORemoveAds = nullptr;
    ScaleButton* BtnGemWatch = nullptr;
    eng::Text* TxtFreeGemCooldown = nullptr;
    sproutwar::GemShopHandler* GemShopHandler = nullptr;

    // Builds the page's layout, closed, under `parent`.
    static ShopPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // Shows the free-gem button as the record's wait stands now, counting down while it runs.
    void CheckFreeGem();

    // The countdown line for `seconds` left: hours, minutes and seconds of two digits each.
    static std::string CooldownText(int seconds);

  private:
    eng::Routine ICountDown();
    static int SecondsUntilFreeGem();

    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
