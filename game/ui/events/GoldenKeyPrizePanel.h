#pragma once

#include <array>
#include <cstdint>

#include "engine/Routine.h"
#include "game/prizes/KeyPrizeCards.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class GoldenKeyPrizePanel;
class ScaleButton;

// One face-down card of the key popup, with its ways to be opened: free, a video or gems.
class WinPrizeItem {
  public:
    GoldenKeyPrizePanel* parent = nullptr;
    int index = 0;
    bool opened = false;
    bool claimed = false;
    eng::Node* Root = nullptr;
    eng::Node* prizeInfo = nullptr;
    eng::Node* back = nullptr;
    eng::Image* iconPrize = nullptr;
    eng::Text* txtPrize = nullptr;
    ScaleButton* btnOpenNow = nullptr;
    ScaleButton* btnWatch = nullptr;
    ScaleButton* btnGem = nullptr;
    WinPrize winPrize;

    void SetupData(const WinPrize& prize);
    void OnOpenNow();
    void OnWatch();
    void OnGem();
    void OnOpenDone();
    // Pays the card once.
    void ClaimReward();
    void HideBtns();
    void ShowBtnOpenNow();
    void ShowBtnWatch();
};

// The golden-key popup at the start of waves 2 and 4 during the Golden Key event: three
// face-down cards, one golden key and two gold prizes. Each opened card pays once, also when
// the popup closes before its face was shown.
class GoldenKeyPrizePanel : public PanelUIController {
  public:
    static constexpr float kRevealSeconds = 1.32f;
    static constexpr float kLeaveButtonSeconds = 3.0f;
    static constexpr float kNextButtonsSeconds = 1.0f;

    eng::Text* txtKeyNew = nullptr;
    eng::Text* txtLostIt = nullptr;
    eng::Node* winPrize = nullptr;
    ScaleButton* btnLoseIt = nullptr;
    std::array<WinPrize, key_prize_cards::kCards> winPrizesGenerated{};
    std::array<WinPrizeItem, key_prize_cards::kCards> winPrizeItems;

    static GoldenKeyPrizePanel* Create(eng::Node& parent);

    void OnOpen() override;
    void InitPrize();
    void OnKeyNewChange();
    void HidePrizeBtns();
    void ShowPrizeBtnAfterFirstTime();
    void ShowBtnLoseIt();
    void OnClose() override;

    int OpenedCount() const;
    // The gold prize unit: the drone plant's price.
    double coinReward() const;
    void StartAfterOpen(WinPrizeItem& item);

  protected:
    void OnDestroy() override;

  private:
    eng::Routine IReveal(int index);

    std::array<eng::RoutineHandle, key_prize_cards::kCards> reveal_{};
    uint64_t keyListener_ = 0;
};

}  // namespace sproutwar
