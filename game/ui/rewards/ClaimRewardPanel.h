#pragma once

#include <functional>

#include "game/core/Wallet.h"
#include "game/progression/UnclaimedReward.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Text;
}

namespace sproutwar {

class ScaleButton;

// The claim mechanics every settlement panel shares: the gold it shows (counting up to a
// doubled or multiplied amount), the claim control, the automatic claim a few seconds after it
// opens, and the payment. The gold is paid exactly once per setup, whichever comes first:
// the claim control (also pressed twice in one frame), a finished video multiplier, the
// automatic claim, or the panel being closed — closing an unpaid panel pays what it shows.
// While the panel waits, its reward is held in the record, so a game that ends in between
// pays it at the next start.
class ClaimRewardPanel : public PanelUIController {
  public:
    static constexpr float kAutoClaimSeconds = 5.0f;
    static constexpr float kCountUpDelaySeconds = 0.5f;
    // The count-up adds the difference over this many steps per second of frames.
    static constexpr double kCountUpStepsPerSecond = 50.0;

    eng::Text* TxtGold = nullptr;
    ScaleButton* BtnClaim = nullptr;
    double Gold = 0.0;
    double GoldBefore = 0.0;
    bool AutoClose = true;
    bool ClaimByAction = false;
    bool CloseOnClaim = true;
    std::function<void()> ClaimCallback;
    eng::RoutineHandle COnClaim;
    // Why the gold comes in, for the wallet's listeners.
    MoneyReason Reason = MoneyReason::HudCredit;

    void SetupData(double gold, bool x2);
    void OnClaimBtn();
    void OnClaimNotClose();
    void StopAutoClaim();
    // Closing an unpaid panel claims it; a paid one closes with game time running again.
    void OnClose() override;

    bool Paid() const { return paid_; }
    // The amount the gold label shows now (the count-up's current value).
    double ShownGold() const { return shown_; }

  protected:
    void OnClaim();
    void DoubleReward(double before, double after, bool claim);
    // Pays `Gold` once, with the coins flying from the gold label; false when already paid.
    bool PayGold();
    // What the panel holds in the record until it pays; panels with more than gold add theirs.
    virtual PanelReward HeldReward() const;
    void HoldReward();
    void ShowGold(double value);

  private:
    eng::Routine IAutoClaim();
    eng::Routine ICountUp(double before, double after, bool claim);
    eng::RoutineHandle countUp_;
    bool paid_ = false;
    double shown_ = 0.0;
};

}  // namespace sproutwar
