// The mission panel (both tabs) and the login reward panel drawn headless in English and
// Vietnamese, written to the temp folder for a person to look at (docs/screenshots keeps
// copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/daily/MissionPanel.h"
#include "tests/game/ui/ScreenshotFixture.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

// Puts the screenshot helpers on top of the settlement fixture, so the test has both the running
// HUD with its record and BothLanguages().
class DailyScreenshotTest
    : public screenshot_test::ScreenshotTest<settlement_test::SettlementTest> {
  protected:
    DailyScreenshotTest() : ScreenshotTest("sproutwar-daily-screens") {}
};

TEST_F(DailyScreenshotTest, DailyPanelsInBothLanguages) {
    Dm().SetCurrentStage(Tables().UnlockBoostConfig.MissionUnlockStage);
    GameData& record = Dm().GD;
    record.DailyMission.clear();
    // The indexes below are places in this list, not ids: index 2 is mission 10. Together the rows
    // show a claimed, a half-done, a claimable, an untouched and a second unfinished mission.
    for (int id : {0, 1, 10, 2, 9}) record.DailyMission.push_back(DailyMissionPlayerData{id});
    record.DailyMission[0]._Quantity = 1;
    record.DailyMission[0].Done = record.DailyMission[0].Claim = true;
    record.DailyMission[1]._Quantity = 6;
    record.DailyMission[2]._Quantity = 50;
    record.DailyMission[2].Done = true;
    record.DailyMission[4]._Quantity = 12;
    record.Achievement.ProgressKillMiniBoss.Quantity = 7;
    record.Achievement.ProgressAchieGetPlant1.Quantity = 3;
    record.Achievement.ProgressVictoryStage.Quantity = 1;
    MissionPanel& missions = *Ui().MissionPanel;
    for (bool achievements : {false, true})
        BothLanguages(achievements ? "mission-panel-achievements" : "mission-panel-daily", [&] {
            // The tab is chosen before OnOpen(), so the panel opens on it; the second after that
            // lets the opening settle before the picture.
            missions.OnAchievementTab = achievements;
            missions.OnOpen();
            Seconds(1.0);
        });
    // Closed and given a second to go, so that it does not show behind the login panel.
    missions.OnClose();
    Seconds(1.0);

    LoginRewardPanel& login = *Ui().LoginRewardPanel;
    // Three days claimed make day 4 the next one.
    record.LoginRewardDay7 = 3;
    record.LoginRewardDay30 = 10;
    record.CanShowLoginReward = true;
    BothLanguages("login-panel", [&] {
        login.OnOpen();
        Seconds(1.0);
    });
    BothLanguages("login-panel-reward", [&] {
        // Calls the claim handler directly on the panel the previous pictures left open, then
        // waits only 0.3 s before the picture.
        login.OnClickDay7Claim();
        Seconds(0.3);
    });
}

}  // namespace
