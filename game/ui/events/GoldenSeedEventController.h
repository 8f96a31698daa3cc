#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "game/events/EventHost.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// The golden seed event on the battlefield: every 10 to 30 game seconds a golden seed bubble
// drifts up the lane; a tap (or the golden seed booster, by itself) collects it, and the seeds
// fill the bar towards the current milestone. A reached milestone pauses the game on a claim
// popup; its reward is paid, and the milestone passed, in the same moment as the claim, so
// quitting on the popup keeps the reward for the next start. The very first bubble stops
// the game with a hint hand until it is tapped.
class GoldenSeedEventController : public BehaviourCore, public EventWidget {
  public:
    static constexpr float kFillSecondsPerStep = 1.0f / 60.0f;
    static constexpr float kFlySpeed = 1.5f;
    static constexpr int kFlyOrder = 17;
    static constexpr float kBurstSeconds = 0.4f;

    // The area the bubble moves in (the widget's local units).
    eng::Vec2 bottomLeft{-4.0f, 2.6f};
    eng::Vec2 topRight{4.0f, 6.9f};
    eng::Node* group = nullptr;  // the bar and its labels
    eng::Node* bubble = nullptr;
    eng::Node* bubbleEffect = nullptr;
    eng::Node* cycleReward = nullptr;  // the claim popup
    eng::Image* progress = nullptr;
    eng::Node* iconSeedReward = nullptr;
    eng::Text* txtSeedQty = nullptr;
    eng::Text* txtCycleReward = nullptr;
    eng::Text* txtCycleReward2 = nullptr;
    eng::Text* txtCycleRewardLevelPlant = nullptr;
    eng::Image* cycleRewardIcon = nullptr;
    eng::Image* cycleRewardIcon2 = nullptr;
    // Reward icons by kind − 1 (the gem).
    std::array<std::string, 1> rewardIcons{"gem"};
    eng::Node* handTut = nullptr;
    eng::Node* backTut = nullptr;
    bool init = false;
    bool tapClaim = false;
    eng::RoutineHandle TGenerate;

    void Init() override;
    void OnSeedChange();
    void InitCycleReward();
    void GeneratePos();
    void OnClickBubble();
    void OnCompleteBubble(bool clicked);
    void CheckProgressReward();
    void OnClaim();
    void UpdateSeedCycle();

    bool BubbleMoving() const { return moving_; }
    bool ClaimShowing() const { return claimShowing_; }
    bool HintShowing() const { return hintShowing_; }

    void Update() override;

  protected:
    void OnDestroy() override;

  private:
    static bool SeedEventRuns();
    void ScheduleNextBubble();
    eng::Routine IGenerate(double delay);
    eng::Routine IProgress();
    eng::Routine IFill(float target);
    void ReachHintWaypoint();
    void PayMilestone();
    void ShowHint(bool shown);

    std::vector<eng::Vec2> curve_;
    std::vector<float> distances_;
    float travelled_ = 0.0f;
    float speed_ = 0.0f;
    float effectLeft_ = 0.0f;
    float hintDistance_ = 0.0f;
    bool moving_ = false;
    bool hintPassed_ = false;
    bool hintShowing_ = false;
    bool claimShowing_ = false;
    uint64_t seedSubscription_ = 0;
    uint64_t levelSubscription_ = 0;
    bool subscribed_ = false;
    eng::RoutineHandle progressRoutine_;
};

}  // namespace sproutwar
