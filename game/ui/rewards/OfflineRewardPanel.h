#pragma once

#include "game/ui/rewards/ClaimRewardPanel.h"

namespace eng {
class Text;
}

namespace sproutwar {

// The offline-reward panel, shown on return with the gold earned while away: claim it as it
// is, multiply it with a video or with gems (the multipliers grow with the player's history,
// `OfflineRewardCount`), and its claim hands over to the next popup of the start of play.
class OfflineRewardPanel : public ClaimRewardPanel {
  public:
    ScaleButton* BtnX2 = nullptr;
    ScaleButton* BtnX3 = nullptr;
    eng::Text* TxtX2 = nullptr;
    eng::Text* TxtX3 = nullptr;
    bool SentEvent = false;

    static OfflineRewardPanel* Create(eng::Node& parent);

    void SetupData(double gold);
    void OnX2();
    void OnX3();

  private:
    void OnX2Done();
    void HandOver();

    bool checkTutAfterClaim_ = false;
};

}  // namespace sproutwar
