#pragma once

#include <array>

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

// One visible rung of the harvest ladder: a store pack or a free chest, taken only when it is
// the current rung, locked after it.
class EndlessHarvestItem {
  public:
    eng::Node* Root = nullptr;
    eng::Image* frame = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* txtTitle = nullptr;
    eng::Text* txtGem = nullptr;
    eng::Text* txtBooster = nullptr;
    // A chest's claim, or a pack's store button (which shows the product's price).
    ScaleButton* btnAction = nullptr;
    eng::Text* txtAction = nullptr;
    IAPBtn* btnBuy = nullptr;
    eng::Node* lockAnim = nullptr;
    int id = -1;

    // Shows rung `rungId` of the ladder (hidden past its end).
    void Init(int rungId);
};

// The endless harvest: a ladder of store packs and free chests taken in order, three rungs in
// view, restarting every four days.
class EndlessHarvestPanel : public PanelUIController {
  public:
    static constexpr const char* kRewardTitle = "Endless Harvest";

    std::array<EndlessHarvestItem, 3> endlessHarvestItems;
    eng::Text* txtTimeleft = nullptr;
    eng::Text* txtCombackTmr = nullptr;
    int index = 0;

    static EndlessHarvestPanel* Create(eng::Node& parent);
    // From stage 9 the harvest is offered at the start of play once a run, until it is seen.
    static constexpr int kOfferedFromStage = 9;
    static bool OfferDue();

    void OnOpen() override;
    void OnClose() override;
    void Init();
    // The claim of the visible rung `slot` when it is the current chest.
    void OnAction(int slot);
    // Granted with a pack bought on the visible rung `slot`, saved with the purchase: the
    // rung is taken once.
    void OnPackBought(int slot);

  private:
    void ClaimChest(int rungId);
    eng::Routine IUpdateTimer();

    eng::RoutineHandle updateTimer_;
};

}  // namespace sproutwar
