#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class IAPBtn;
class ScaleButton;

// The booster party: a day's pack of the player's most-used booster with gems, its tier
// growing with each pack bought, counted down to the end of the day's offer. The store's grant
// of a tier opens the reward box with its contents and counts the tier.
class BoosterPartyPanel : public PanelUIController {
  public:
    eng::Text* txtGemQty = nullptr;
    eng::Text* txtBoosterQty = nullptr;
    eng::Text* txtBoosterName = nullptr;
    eng::Image* imgBooster = nullptr;
    std::vector<std::string> boosterSprites;
    IAPBtn* btnIap = nullptr;
    eng::Text* txtTimeLeft = nullptr;
    ScaleButton* watch = nullptr;
    int boosterType = 0;

    static BoosterPartyPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // The tier's pack was bought (the store has granted it and opened the reward box).
    void OnCompletePurchase(const std::string& product);
    int gemEarn() const;
    int boosterEarn() const;
    std::string boosterName() const;

  private:
    eng::Routine ICountDown();

    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
