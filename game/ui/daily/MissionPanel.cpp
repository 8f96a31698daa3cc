/*
 * Runs the mission panel: it takes missions and achievements from the record, orders them and
 * writes them into a fixed set of rows. Opening notes the day, refreshes both lists and shows the
 * tab last used. A claim in a row calls back into the same refresh methods, which also set the tab
 * badges again.
 */
#include "game/ui/daily/MissionPanel.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

void MissionPanel::OnOpen() {
    PanelUIController::OnOpen();
    // Opening the panel is one of the moments a new day is noticed (new missions, login day).
    dm()->SetLastOnlineDay(DataManager::TodayDayOfYear());
    RefreshDailyMissions();
    SetupAchieData();
    ShowTab(OnAchievementTab);
}

void MissionPanel::OnClose() {
    PanelUIController::OnClose();
    uic()->CheckNotiButtons(0);
}

void MissionPanel::OnTabDailyMission() {
    // A tap on the open tab does nothing. The check sits here and not in ShowTab, because OnOpen
    // passes the current tab and still needs it applied.
    if (!OnAchievementTab) return;
    ShowTab(false);
}

void MissionPanel::OnTabAchievement() {
    if (OnAchievementTab) return;
    ShowTab(true);
}

void MissionPanel::ShowTab(bool achievements) {
    OnAchievementTab = achievements;
    if (GOTabDailyMission) GOTabDailyMission->SetActive(!achievements);
    if (GOTabAchievement) GOTabAchievement->SetActive(achievements);
    // The open tab is orange, the other blue.
    if (auto* tab = BtnTabMission ? BtnTabMission->node()->GetComponent<eng::Image>() : nullptr)
        tab->variant = achievements ? reward_kit::kBlue : reward_kit::kOrange;
    if (auto* tab = BtnTabAchie ? BtnTabAchie->node()->GetComponent<eng::Image>() : nullptr)
        tab->variant = achievements ? reward_kit::kOrange : reward_kit::kBlue;
}

// Unclaimed finished missions first, claimed ones last, and by progress within each group.
void MissionPanel::RefreshDailyMissions() {
    // A copy, so that the sorting leaves the order in the record alone.
    std::vector<DailyMissionPlayerData> missions = dm()->GD.DailyMission;
    // A stable sort keeps the earlier order among equals, so the last of the three weighs most.
    // Take a claimed mission with 5, an unfinished one with 4 and a claimable one with 3: the
    // second sort gives claimable, claimed, unfinished, and the third gives claimable, unfinished,
    // claimed.
    std::stable_sort(missions.begin(), missions.end(),
                     [](const auto& a, const auto& b) { return a._Quantity > b._Quantity; });
    std::stable_sort(missions.begin(), missions.end(), [](const auto& a, const auto& b) {
        return (a.Done && !a.Claim) && !(b.Done && !b.Claim);
    });
    std::stable_sort(missions.begin(), missions.end(),
                     [](const auto& a, const auto& b) { return !a.Claim && b.Claim; });
    for (int i = 0; i < kDailyRows; ++i) {
        DailyMissionItem& row = DailyMissions[i];
        const bool filled = i < static_cast<int>(missions.size());
        if (row.Root) row.Root->SetActive(filled);
        if (filled) row.SetupData(missions[i]);
    }
    CheckAllQuestFinished();
    CheckNotiTab();
}

void MissionPanel::CheckAllQuestFinished() {
    const std::vector<DailyMissionPlayerData>& missions = dm()->GD.DailyMission;
    // Counts claimed missions as well as those waiting for their claim. A list shorter than
    // kDailyRows cannot reach the mark.
    const auto done = std::count_if(missions.begin(), missions.end(),
                                    [](const DailyMissionPlayerData& m) { return m.Done; });
    if (GOAllQuestFinished) GOAllQuestFinished->SetActive(done >= kDailyRows);
}

void MissionPanel::CheckNotiTab() {
    if (NotiTabMission) NotiTabMission->SetActive(dm()->Missions().DailyNotice());
    if (NotiTabAchie) NotiTabAchie->SetActive(AchieNotice());
}

// Reads the rows and not the record, so SetupAchieData has to fill them before the answer means
// anything.
bool MissionPanel::AchieNotice() const {
    return std::any_of(Achievements.begin(), Achievements.end(),
                       [](const AchievementItem& item) { return item.Row.Done; });
}

void MissionPanel::SetupAchieData() {
    const std::vector<AchievementRow> rows = dm()->Missions().AchievementRows();
    for (size_t i = 0; i < Achievements.size() && i < rows.size(); ++i)
        Achievements[i].SetupData(rows[i]);
    SortAchie();
    CheckNotiTab();
}

// Claimable rows first, then by progress; the rows keep their places on the board and take
// the contents in that order.
void MissionPanel::SortAchie() {
    std::vector<AchievementRow> rows;
    // The contents are copied out first, since SetupData overwrites each item's Row on the way
    // back.
    for (const AchievementItem& item : Achievements) rows.push_back(item.Row);
    auto fill = [](const AchievementRow& row) {
        // Below the 0 of a row not yet begun, so finished rows sink to the end, although
        // AchievementItem::Fill gives them a full bar.
        if (row.Finished) return -1.0f;
        return row.Target > 0 ? std::min(1.0f, static_cast<float>(row.CurrentQty) /
                                                   static_cast<float>(row.Target))
                              : 0.0f;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        if (a.Done != b.Done) return a.Done;
        return fill(a) > fill(b);
    });
    for (size_t i = 0; i < Achievements.size(); ++i) Achievements[i].SetupData(rows[i]);
}

}  // namespace sproutwar
