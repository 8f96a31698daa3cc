// A game that ends while a settlement panel shows its reward pays that reward at the next
// start, once.
#include <gtest/gtest.h>

#include "game/core/DataManager.h"
#include "game/ui/LoadingController.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;
using game_test::GameRun;

namespace {

// True once the gameplay scene is up, the data and the UI are loaded and the loading overlay is
// hidden. The scene and HasInstance are checked first, because the lines below use the singletons
// directly.
bool Ready(GameRun& run) {
    if (run.SceneName() != kGameplaySceneName || !DataManager::HasInstance()) return false;
    const DataManager* dm = DataManager::Instance();
    const LoadingController* overlay = UIController::Instance()->LoadingController;
    return dm->DataLoaded && dm->UILoaded && overlay && !overlay->IsShown();
}

// Three runs share one folder, each in its own block so that it is destroyed before the next one
// starts. The numbers to compare are kept outside the blocks.
TEST(UnclaimedReward, QuittingWithPanelsOpenPaysTheirRewardsAtTheNextStartOnce) {
    test_support::TempFolder folder;
    double goldBefore = 0.0;
    int gems = 0;
    int angry = 0;
    {
        GameRun run(folder.Path());
        run.Start();
        ASSERT_TRUE(run.FramesUntil([&] { return Ready(run); }, 8.0));
        DataManager& dm = *DataManager::Instance();
        dm.GD.DoneHardTut = true;
        goldBefore = dm.GD.Gold;
        UIController::Instance()->Rewards.Win->SetupData(500.0);
        run.Seconds(1.0);
        // Showing the panel must not pay: the 500 stays unclaimed until the quit notice, and the
        // second run finds it added to the gold.
        EXPECT_EQ(dm.GD.Gold, goldBefore) << "not claimed yet";
        run.engine->NotifyQuit();
    }
    {
        GameRun second(folder.Path());
        second.Start();
        ASSERT_TRUE(second.FramesUntil([&] { return Ready(second); }, 8.0));
        DataManager& dm = *DataManager::Instance();
        EXPECT_DOUBLE_EQ(dm.GD.Gold, goldBefore + 500.0);
        EXPECT_EQ(dm.GD.UnclaimedGold, 0.0);
        // Taken after the win gold was paid, so a second payment would show in the third run as
        // 500 too much.
        goldBefore = dm.GD.Gold;
        gems = dm.GD.Gem;
        angry = dm.GD.BoostAngry;
        // The third run shows which places are used here: the 2 in the first raises BoostAngry by
        // 2, the 3 in the fifth raises Gem by 3.
        UIController::Instance()->Rewards.Reward->SetupData({2, 0, 0, 0, 3, 0}, "KEY REWARD",
                                                            nullptr);
        second.engine->NotifyQuit();
    }
    {
        GameRun third(folder.Path());
        third.Start();
        ASSERT_TRUE(third.FramesUntil([&] { return Ready(third); }, 8.0));
        DataManager& again = *DataManager::Instance();
        EXPECT_DOUBLE_EQ(again.GD.Gold, goldBefore) << "the win gold is not paid twice";
        EXPECT_EQ(again.GD.Gem, gems + 3);
        EXPECT_EQ(again.GD.BoostAngry, angry + 2);
    }
}

}  // namespace
