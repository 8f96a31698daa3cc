#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// One rung of the seed ladder: free or for a video, usable only when current.
class EndlessSeedItem {
  public:
    eng::Node* Root = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* txtQty = nullptr;
    ScaleButton* btn = nullptr;
    eng::Node* lockAnim = nullptr;
    eng::Node* done = nullptr;
    int id = 0;

    void Init();
};

// The endless seed ladder: a row of free and video rewards taken in order, restarting every
// six hours.
class EndlessSeedPanel : public PanelUIController {
  public:
    static constexpr const char* kRewardTitle = "Endless Seed";

    std::vector<EndlessSeedItem> endlessSeedItems;
    eng::Node* border = nullptr;
    eng::Text* txtTimeleft = nullptr;

    static EndlessSeedPanel* Create(eng::Node& parent);

    void OnOpen() override;
    void OnClose() override;
    void Init();
    void OnClaim(int id);

  private:
    void Claim(int id);
    eng::Routine IUpdateTimer();

    eng::RoutineHandle updateTimer_;
};

}  // namespace sproutwar
