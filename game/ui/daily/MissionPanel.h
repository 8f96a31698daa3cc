#pragma once

#include <array>
#include <vector>

#include "game/ui/PanelUIController.h"
#include "game/ui/daily/MissionItems.h"

namespace eng {
class Node;
}

namespace sproutwar {

class ScaleButton;

// The mission panel: a tab of today's five daily missions and a tab of the achievements, each
// row with its claim and a shortcut to where it is played. Claims pay once, however often the
// control is pressed; the tab badges and the HUD's mission badge follow what can be claimed.
class MissionPanel : public PanelUIController {
  public:
    static constexpr int kDailyRows = MissionBook::kDailyMissionCount;
    static constexpr int kAchievementRows = MissionBook::kPlantAchievementCount + 5;

    eng::Node* GOTabDailyMission = nullptr;
    eng::Node* GOTabAchievement = nullptr;
    eng::Node* GOAllQuestFinished = nullptr;
    ScaleButton* BtnTabMission = nullptr;
    ScaleButton* BtnTabAchie = nullptr;
    std::array<DailyMissionItem, kDailyRows> DailyMissions;
    std::array<AchievementItem, kAchievementRows> Achievements;
    bool OnAchievementTab = false;

    static MissionPanel* Create(eng::Node& parent);

    void OnOpen() override;
    void OnClose() override;
    void OnTabDailyMission();
    void OnTabAchievement();
    void CheckAllQuestFinished();
    void CheckNotiTab();
    // Refreshes every achievement row from the record, then orders them: claimable first,
    // then by progress.
    void SetupAchieData();
    void SortAchie();
    bool AchieNotice() const;
    // Refreshes the daily rows from the record after a claim or a report.
    void RefreshDailyMissions();

    // The tab badges, built with the tab controls.
    eng::Node* NotiTabMission = nullptr;
    eng::Node* NotiTabAchie = nullptr;

  private:
    void ShowTab(bool achievements);
};

}  // namespace sproutwar
