#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Routine.h"
#include "game/prizes/BrainMilestones.h"
#include "game/prizes/BrainWheel.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class BrainSpinEvent;
class BrainSpinPanel;
class ScaleButton;

// One slot of a wheel: the picture and amount of the shared BrainReward it shows.
class BrainRewardItem {
  public:
    BrainSpinPanel* parent = nullptr;
    eng::Node* Root = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* txtQty = nullptr;
    BrainReward* reward = nullptr;

    void SetupData(BrainReward& shared);
    // The golden wheel's multipliers: after opening on it, and after the free spin.
    void DoubleReward();
    void TripleReward();
    // Gold the slot pays: its quantity of drone plant prices.
    double coinReward() const;
    void Refresh();
};

// The brain wheel of the Brain Hunter event. An opening offers one free spin on the normal
// wheel, then one golden spin (prizes multiplied) for gems, a video or a stocked spin, and
// closes; opened golden-only it repeats golden spins, three per ten minutes for gems or
// videos. A spin's slot is drawn and written to the record before the wheel turns; the
// turning only shows it, and the win is settled once, when the wheel stops or when the panel
// closes first.
class BrainSpinPanel : public PanelUIController {
  public:
    static constexpr float kWheelChangeSeconds = 0.2f;
    static constexpr float kCycleRewardSeconds = 1.0f;
    static constexpr float kGoldenCloseSeconds = 2.0f;
    static constexpr float kHideNormalSeconds = 1.2f;
    static constexpr float kWinPanelAfterSeconds = 0.5f;
    static constexpr int kResetButtonShiftedX = -270;

    std::array<BrainRewardItem, kBrainWheelSlots> brainRewardItems;
    std::array<BrainRewardItem, kBrainWheelSlots> goldenBrainRewardItems;
    BrainSpinEvent* normalWheel = nullptr;
    BrainSpinEvent* goldenWheel = nullptr;
    eng::Node* free = nullptr;
    eng::Node* notFree = nullptr;
    eng::Node* use = nullptr;
    eng::Node* goldenUse = nullptr;
    eng::Node* goldenReset = nullptr;
    eng::Node* cycleReward = nullptr;
    eng::Node* bonus = nullptr;
    ScaleButton* btnSkip = nullptr;
    ScaleButton* btnReset = nullptr;
    ScaleButton* btnIAP = nullptr;
    eng::Text* txtBrain = nullptr;
    eng::Text* txtUse = nullptr;
    eng::Text* txtGoldenUse = nullptr;
    eng::Text* txtResetPrice = nullptr;
    eng::Text* txtResetTime = nullptr;
    eng::Text* txtCycleQty = nullptr;
    eng::Text* txtCycleLevel = nullptr;
    eng::Text* txtCyclePaid = nullptr;
    eng::Text* txtBonusQty = nullptr;
    eng::Text* txtBonusTime = nullptr;
    eng::Image* prgBrain = nullptr;
    eng::Image* imgCycle = nullptr;
    eng::Image* imgBonus = nullptr;

    bool spinFree = false;
    bool openGolden = false;
    int rewardIndex = -1;
    int gemReset = 0;
    std::function<void()> completeSpin;

    static BrainSpinPanel* Create(eng::Node& parent);

    void OnOpen(bool opengold);
    void OnOpenGolden(bool opengold);
    // The hub brings the panel back after a panel over it closed: shown again as it was.
    void OnOpen() override;
    void ReOpen();
    void OnClose() override;

    void OnSpinFree();
    void OnSpinGem();
    void OnSpinWatch();
    void OnSpinUse();
    void OnSpinGoldenGem();
    void OnSpinGoldenWatch();
    void OnResetSpinGold();
    void OnIAP();
    void OnSpinDone();
    void OnBrainChange();

    bool Spinning() const { return unsettled_; }
    // The last spin for the scenario dump: slot, what it pays, whether golden.
    nlohmann::ordered_json LastResult() const;

  protected:
    void OnDestroy() override;

  private:
    // What a drawn slot pays, fixed when it is drawn.
    struct Win {
        BrainRewardType type = BrainRewardType::brain;
        int brains = 0;
        double gold = 0.0;
        bool golden = false;
    };

    void Spin();
    void OnSpinGoldenUse();
    // Pays the drawn slot and the milestones it passes, once; returns the cycle rewards paid.
    std::vector<BrainCyclePayout> Settle();
    void PayCycleReward(const BrainCyclePayout& payout);
    void SetupWheels();
    void ShowWheel(bool golden);
    void HideSpinButtons();
    void ShowGoldenChoice();
    void InitGoldenSpin();
    void RefreshCounter();
    void RefreshCycleReward();
    void RefreshUseLabel();
    void RefreshWindow();
    bool TakeGems(int gems, const char* source);
    eng::Routine IAfterSpin(std::vector<BrainCyclePayout> paid, bool closeAfter);
    eng::Routine IWindowCountdown();
    eng::Routine IBonusCountdown();

    BrainRewards rewards_{};
    Win win_;
    bool haveWin_ = false;
    bool unsettled_ = false;
    bool goldenSpun_ = false;  // the golden spin after the free one was taken
    uint64_t brainListener_ = 0;
    eng::RoutineHandle afterSpin_;
    eng::RoutineHandle window_;
    eng::RoutineHandle bonus_;
};

}  // namespace sproutwar
