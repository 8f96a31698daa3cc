#pragma once

#include <array>
#include <string>

#include "game/core/MissionBook.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class MissionPanel;
class ScaleButton;

// An achievement row's goal in the language in force ("Win stage 18").
std::string AchievementText(const AchievementRow& row);

// One daily-mission row of the mission panel: the mission's name, its progress bar and count,
// its reward, and a go control (to where the mission is played) or a claim control once done.
class DailyMissionItem {
  public:
    DailyMissionPlayerData Data;
    eng::Node* Root = nullptr;
    eng::Image* ImgRewardIcon = nullptr;
    eng::Text* TxtRewardQty = nullptr;
    eng::Text* TxtName = nullptr;
    eng::Image* ImgProcess = nullptr;
    eng::Text* TxtProcess = nullptr;
    ScaleButton* BtnGo = nullptr;
    ScaleButton* BtnClaim = nullptr;
    eng::Node* GOClear = nullptr;
    double reward = 0.0;  // what a gold mission pays: half the shop plant's price
    bool Done = false;
    MissionPanel* Panel = nullptr;

    void SetupData(const DailyMissionPlayerData& data);
    void UpdateProcess();
    void OnClaim();
    void OnAction();
};

// One achievement row: the goal, its stars (plant achievements) or step, progress and the gem
// reward of its current step, with a go control or a claim control once the step is reached.
class AchievementItem {
  public:
    static constexpr int kMaxStars = 4;

    AchievementRow Row;
    eng::Node* Root = nullptr;
    eng::Text* TxtName = nullptr;
    eng::Text* TxtRewardQty = nullptr;
    eng::Text* TxtProgress = nullptr;
    eng::Image* ImgProgress = nullptr;
    eng::Image* ImgIconAchievement = nullptr;
    std::array<eng::Image*, kMaxStars> StarOn{};
    ScaleButton* BtnClaim = nullptr;
    ScaleButton* BtnGo = nullptr;
    eng::Node* GOClear = nullptr;
    MissionPanel* Panel = nullptr;

    void SetupData(const AchievementRow& row);
    // The fill of the progress bar, 0..1 (1 for a finished row).
    float Fill() const;
    void OnClaim();
    void OnAction();
};

}  // namespace sproutwar
