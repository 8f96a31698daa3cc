#pragma once

#include "game/ui/PanelUIController.h"

namespace eng {
class Text;
}

namespace sproutwar {

class ScaleButton;

// The money tree, offered when the player cannot afford the shop's plant: a video for half
// that plant's price in gold, or a video for 3 gems. Each is paid once, only for a video
// watched to its end.
class MoneyTreePanel : public PanelUIController {
  public:
    static constexpr int kGems = 3;

    eng::Text* TxtCoin = nullptr;
    ScaleButton* BtnWatchGold = nullptr;
    ScaleButton* BtnWatchGem = nullptr;
    double CoinGet = 0.0;

    static MoneyTreePanel* Create(eng::Node& parent);

    // Opens unless a tutorial is on screen, with the gold offer of the moment.
    void OnOpen() override;
    void OnWatchGold();
    void OnWatchGem();

  private:
    void Watch(bool gold);
    void SetButtons(bool interactable);

    bool paid_ = true;
};

}  // namespace sproutwar
