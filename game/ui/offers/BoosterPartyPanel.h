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

class OfferBuyButton;
class ScaleButton;

// The booster party: a day's pack of the player's most-used booster with gems, its tier
// growing with each pack bought, counted down to the end of the day's offer.
class BoosterPartyPanel : public PanelUIController {
  public:
    static constexpr const char* kRewardTitleKey = "TXT_BOOSTER_PARTY_REWARD";
    static constexpr const char* kRewardTitle = "Booster Party Reward";

    eng::Text* txtGemQty = nullptr;
    eng::Text* txtBoosterQty = nullptr;
    eng::Text* txtBoosterName = nullptr;
    eng::Image* imgBooster = nullptr;
    std::vector<std::string> boosterSprites;
    OfferBuyButton* btnIap = nullptr;
    eng::Text* txtTimeLeft = nullptr;
    ScaleButton* watch = nullptr;
    int boosterType = 0;

    static BoosterPartyPanel* Create(eng::Node& parent);

    void OnOpen() override;
    // The tier's pack was bought: its contents come in the reward box.
    void OnCompletePurchase(const std::string& product);
    int gemEarn() const;
    int boosterEarn() const;
    std::string boosterName() const;

  private:
    eng::Routine ICountDown();

    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
