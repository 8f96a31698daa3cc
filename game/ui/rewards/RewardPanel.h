#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/config/DailyLoginData.h"
#include "game/progression/UnclaimedReward.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ClaimWinPanel;
class ScaleButton;

// Booster charges and gems a reward box pays.
struct RewardAmounts {
    int ab = 0;  // angry
    int fg = 0;  // fast generation
    int am = 0;  // auto-merge
    int dr = 0;  // double-rich
    int gem = 0;
    int sd = 0;  // slow-down

    // From a table's reward list; a type listed twice takes the later quantity.
    static RewardAmounts FromList(const std::vector<DailyLoginReward>& rewards);
    PanelReward AsPanelReward() const;
};

// The generic reward box: a title over a list of booster charges and gems, paid once by its
// claim control (or by closing it). Key milestones use it; gifts, packs and events will.
class RewardPanel : public PanelUIController {
  public:
    static constexpr int kRows = 6;

    eng::Text* TxtTitle = nullptr;
    // Rows in the order angry, fast generation, auto-merge, double-rich, gems, slow-down.
    std::array<eng::Node*, kRows> Rows{};
    std::array<eng::Text*, kRows> RowTexts{};
    ScaleButton* BtnClaim = nullptr;
    RewardAmounts Amounts;
    std::function<void()> callback;
    // The win panel whose post-win prompts follow the claim, when it asked for them.
    ClaimWinPanel* FromWinPanel = nullptr;

    static RewardPanel* Create(eng::Node& parent);

    void SetupData(const RewardAmounts& amounts, const std::string& title,
                   std::function<void()> onClaimed);
    void OnClaim();
    // Closing an unpaid box pays it.
    void OnClose() override;

    bool Paid() const { return paid_; }

  private:
    void Pay();
    void AfterClaim();

    bool paid_ = true;
};

}  // namespace sproutwar
