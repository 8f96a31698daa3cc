#pragma once

#include <array>

#include "game/ui/rewards/ClaimRewardPanel.h"
#include "game/ui/rewards/KeyProgressBar.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// The stage-won panel, opened as the stage's boss dies: it pays the win gold (doubled while
// the double-rich booster runs, multiplied by a watched video), then shows the chapter key
// this win earned flying to the chapter's bar. A key that reaches a milestone opens its
// reward box, the chapter's last key starts the chapter-unlock sequence, any other key closes
// the panel; the post-win prompts follow.
class ClaimWinPanel : public ClaimRewardPanel {
  public:
    static constexpr float kKeyFlightSeconds = 0.6f;
    static constexpr const char* kKeySprite = "icon_key";
    static constexpr float kKeySpeed = 1.5f;
    static constexpr int kFlyingKeyOrder = 190;
    static constexpr float kKeyFillSeconds = 0.5f;
    static constexpr float kMilestoneBoxSeconds = 2.0f;
    static constexpr const char* kWatchKey = "GET_X";
    static constexpr const char* kKeyRewardTitle = "KEY REWARD";

    ScaleButton* BtnWatch = nullptr;
    eng::Text* TxtWatch = nullptr;
    eng::Text* TxtKey = nullptr;
    KeyProgressBar KeyBar;
    eng::Node* GOKey = nullptr;
    eng::Image* ImgMapUnlock = nullptr;
    bool showSpinAfter = false;

    static ClaimWinPanel* Create(eng::Node& parent);

    void SetupData(double reward);
    void OnClaimX2();
    void OnAddMultiplier();
    // The post-win prompts, in their order.
    void CheckAchie();
    // Closing before the claim claims; while the key is shown the panel closes itself.
    void OnClose() override;

    int Multiplier() const;
    // Whether the key routine after the claim still runs.
    bool ShowingKey() const { return showingKey_; }

  private:
    void SetUpKeyData();
    void ShowKeyBar(int chapter, int keys);
    void ShowVideoControl();
    void OnVideoDone();
    void AfterClaim();
    void OpenMilestoneReward(int chapter, int milestone);
    void RatingPrompt();
    eng::Routine IShowKeyProgress();

    eng::RoutineHandle showKeyProgress_;
    int stageAtSetup_ = 0;
    bool showingKey_ = false;
};

}  // namespace sproutwar
