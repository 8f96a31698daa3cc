#pragma once

#include <array>
#include <vector>

#include "game/config/DailyLoginData.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/rewards/RewardPanel.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// The daily login reward: the seven days of the week track (the current one claimable once a
// calendar day), the 30-day track whose days 8, 15, 22 and 30 open a chest, and the reward
// popup that pays what was drawn, doubled after a video. What a claim pays is written into the
// record the moment the day is taken, so a game that ends with the popup open pays it at the
// next start; a second press pays nothing. Closing hands over to the next offer of the start of
// play.
class LoginRewardPanel : public PanelUIController {
  public:
    static constexpr int kDays = 7;
    static constexpr int kChests = 4;
    static constexpr int kRewardRows = 5;  // angry, fast generation, double-rich, auto-merge, gems
    static constexpr float kCloseDelaySeconds = 1.0f;

    std::array<eng::Text*, kDays - 1> TxtDay16Qty{};
    std::array<eng::Image*, kDays - 1> ImgDay16{};
    std::array<eng::Text*, 4> TxtDay7Qty{};
    std::array<eng::Image*, 4> ImgDay7{};
    std::array<eng::Image*, kDays> ImgBGDay{};  // the seventh is the day-7 card
    std::array<eng::Node*, kDays> GOTick7Days{};
    std::array<eng::Node*, kChests> GOTick30Days{};
    std::array<eng::Image*, kChests> Ske30Days{};
    std::array<ScaleButton*, kDays> Btn7Days{};
    std::array<ScaleButton*, kChests> Btn30Days{};
    eng::Text* Txt30Days = nullptr;
    eng::Image* Prg30Days = nullptr;
    eng::Node* GORewardPanel = nullptr;
    eng::Node* GOTracks = nullptr;
    eng::Text* TxtPopupTitle = nullptr;
    std::array<eng::Node*, kRewardRows> GORw{};
    std::array<eng::Text*, kRewardRows> TxtRw{};
    ScaleButton* BtnClaim = nullptr;
    ScaleButton* BtnClaimX2 = nullptr;
    int gemqty = 0, angryqty = 0, fastgenqty = 0, x2qty = 0, automergeqty = 0;
    bool isClaimDay7 = true;

    static LoginRewardPanel* Create(eng::Node& parent);

    // Whether the panel has a day to offer now (a new calendar day since the last claim).
    static bool CanOffer();

    // The day labels and icons from the reward table.
    void InitData();
    void OnOpen() override;
    void OnClose() override;
    void OnClickDay7Claim();
    // A tap on the card of `day` (0..6): only the current day's card claims.
    void OnClickDay(int day);
    void OnClickDay30Claim(int chest);
    void OnClaimReward(bool x2);
    void OnWatch();
    void OnClaimX2() { OnClaimReward(true); }

    // A drawn reward waits on the popup for its claim.
    bool RewardPending() const { return pending_; }
    // The chest (0..3) waiting for its tap, or -1.
    int ChestWaiting() const { return chestWaiting_; }

  private:
    void SetupDays();
    void ShowDay30(int day30);
    void LoadReward(const RewardAmounts& amounts, const char* titleKey, int titleDay);
    void Pay(const RewardAmounts& amounts, int multiplier);
    void ShowPopup(bool shown);
    void SetPopupButtons(bool interactable);
    void CloseSoon();

    bool pending_ = false;
    RewardAmounts shown_;
    // The chest the day's claim reached, drawn at once and held in the record with the day's
    // reward, shown when its chest is tapped.
    RewardAmounts chest_;
    int chestWaiting_ = -1;
    // The chest the claim on the popup reached (-1: none), and the 30-day count it showed.
    int reachedChest_ = -1;
    int shownDay30_ = 0;
};

}  // namespace sproutwar
