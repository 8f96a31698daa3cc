#pragma once

#include <array>
#include <vector>

#include "game/progression/ChestPrizes.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// One card of the chest: a prize's icon and amount.
struct ChestItem {
    eng::Node* Root = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* txtQty = nullptr;

    void SetupData(const ChestPrize& prize);
};

// The golden-key chest, offered after wins during the golden-key event: 2 golden keys open it
// (missing keys can be bought with gems or one earned with a video); its 2 or 3 prizes are
// revealed a card per tap and paid once by the claim, or by closing it once it was opened.
class ChestPanel : public PanelUIController {
  public:
    static constexpr float kKeysSettleSeconds = 0.5f;
    static constexpr float kResultsSeconds = 1.0f;

    eng::Node* open = nullptr;
    eng::Node* opening = nullptr;
    eng::Node* acquisition = nullptr;
    eng::Text* txtKey = nullptr;
    eng::Node* notEnough = nullptr;
    ScaleButton* btnOpenNow = nullptr;
    ScaleButton* btnGem = nullptr;
    ScaleButton* btnWatch = nullptr;
    eng::Text* txtKeyBonus = nullptr;
    eng::Text* txtGemBuy = nullptr;
    ChestItem card;
    eng::Text* txtOpenCount = nullptr;
    ScaleButton* btnOpenCard = nullptr;
    std::array<ChestItem, 3> cards;
    std::vector<ChestPrize> chestPrizes;
    int keyNeed = 2;
    int keyWant = 0;
    int gemPer = 3;
    int openCount = 0;
    bool buyGem = false;
    bool buyWatch = false;

    static ChestPanel* Create(eng::Node& parent);

    void OnOpen() override;
    void OnOpenNow();
    void OnBuyKeyGem();
    void OnWatch();
    void OnOpenCard();
    void OnClaim();
    // Closing an opened chest pays its prizes; the win panel's prompts follow.
    void OnClose() override;

  private:
    void ShowKeys();
    void CollectKeys(int count);
    void Pay();
    eng::Routine IAfterKeys();
    eng::Routine IShowResults();

    eng::RoutineHandle routine_;
    bool unpaid_ = false;
};

}  // namespace sproutwar
