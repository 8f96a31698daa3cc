#pragma once

#include <array>

#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// The drone's offer, opened by tapping the drone or the quick-buy button the player cannot
// afford: four plants of the drone level for a few gems or a video. The plants arrive as
// drone pots on free slots; those that do not fit wait in the record for space (the
// garden's delivery). Paid at most once per opening; a video closed early buys nothing.
class DronePanel : public PanelUIController {
  public:
    static constexpr int kGemPrice = 3;
    static constexpr const char* kAdsSource = "BuyFairyBonus";
    static constexpr const char* kTelemetrySource = "Fairy";
    static constexpr const char* kGemSpend = "buy_fairy_bonus";
    static constexpr const char* kDescriptionKey = "TXT_DRONE_DES";

    eng::Text* TxtDescription = nullptr;
    std::array<eng::Image*, 4> ImgPlants{};
    ScaleButton* BtnGem = nullptr;
    ScaleButton* BtnWatch = nullptr;

    // Builds the panel's layout, closed, under `parent`.
    static DronePanel* Create(eng::Node& parent);

    // Refused while a tutorial is on screen; ends the drone's flight.
    void OnOpen() override;
    void OnClose() override;
    void OnBuyGem();
    void OnBuyVideo();

  private:
    void CompletePurchase();
    void SetButtons(bool interactable);

    bool offerOpen_ = false;
};

}  // namespace sproutwar
