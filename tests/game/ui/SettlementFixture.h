#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "game/battle/EnemyController.h"
#include "game/monetisation/AdsController.h"
#include "game/ui/rewards/ChestPanel.h"
#include "game/ui/rewards/ClaimLosePanel.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/MapSelectPanel.h"
#include "game/ui/rewards/MoneyTreePanel.h"
#include "game/ui/rewards/OfflineRewardPanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/rewards/UnlockChapterPanel.h"
#include "tests/game/monetisation/AdsFixture.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/LogCapture.h"

namespace settlement_test {

// The gameplay scene of the HUD tests with an ad chain whose only provider the test
// controls, so a video can be watched to its end or closed early.
class SettlementTest : public hud_test::HudTest {
  protected:
    SettlementTest() {
        eng::Node* chain = engine_->Scenes().Active()->Root().CreateChild("AdsController");
        ads = chain->CreateChild("FakeAds")->AddComponent<ads_test::FakeProvider>();
        chain->AddComponent<AdsController>();
        // The rating prompt that may follow a win has tests of its own; here it would pause
        // the play these tests follow.
        Dm().GD.Rated = true;
        Step();
    }

    static RewardPanels& Panels() { return Ui().Rewards; }
    static ClaimWinPanel& Win() { return *Panels().Win; }
    static ClaimLosePanel& Lose() { return *Panels().Lose; }

    // Starts `stage` at its boss wave and kills the boss as the plants would: the win panel
    // opens and the stage flow moves on behind it.
    void WinStage(int stage) {
        Dm().GD.CurrentStage = stage;
        Battle().StartStage();
        Battle().SetCurrentWave(static_cast<int>(Battle().CurrentWaveData.size()) - 1);
        Battle().StartWave();
        // A strong garden may kill the boss on its own as it comes.
        for (int i = 0; i < 600 && Battle().CurrentEnemySpawned.empty() && !Win().IsOpen; ++i)
            Step();
        if (!Win().IsOpen) {
            ASSERT_FALSE(Battle().CurrentEnemySpawned.empty()) << "the boss came";
            EnemyController* boss = Battle().CurrentEnemySpawned.front();
            boss->DealDamage(boss->HP, false);
        }
        ASSERT_TRUE(Win().IsOpen);
    }
    // Loses the boss wave of `stage` after dealing `damage` in the attempt.
    void LoseBossWave(int stage, double damage) {
        Dm().GD.CurrentStage = stage;
        Battle().StartStage();
        Battle().SetCurrentWave(static_cast<int>(Battle().CurrentWaveData.size()) - 1);
        Battle().StartWave();
        Battle().TotalDamage = damage;
        Battle().GameOver();
        ASSERT_TRUE(Lose().IsOpen);
    }

    // A press on the button named `name` inside `root`, as a tap delivers it.
    static void Press(eng::Node& root, const std::string& name) {
        eng::Node* found = nullptr;
        root.Visit([&](eng::Node& node) {
            if (!found && node.Name() == name && node.GetComponent<eng::Button>()) found = &node;
        });
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(found->ActiveInHierarchy()) << found->Path() << " is shown";
        for (auto& onClick : found->GetComponent<eng::Button>()->onClick) onClick();
    }
    // Two taps on the shown button `name` handled in the same frame, before the first one's
    // effects (a hidden button, a closing panel) reach the screen.
    static void PressTwiceInOneFrame(eng::Node& root, const std::string& name) {
        eng::Node* found = nullptr;
        root.Visit([&](eng::Node& node) {
            if (!found && node.Name() == name && node.GetComponent<eng::Button>()) found = &node;
        });
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(found->ActiveInHierarchy()) << found->Path() << " is shown";
        const auto handlers = found->GetComponent<eng::Button>()->onClick;
        for (int tap = 0; tap < 2; ++tap)
            for (const auto& onClick : handlers) onClick();
    }
    // The fake network's video ends: watched to its end, or closed before it.
    void EndVideo(bool watched) {
        ASSERT_TRUE(ads->closed) << "a video was asked for";
        if (watched && ads->reward) ads->reward();
        ads->closed();
        ads->reward = nullptr;
        ads->closed = nullptr;
    }

    double Gold() const { return Dm().GD.Gold; }

    ads_test::FakeProvider* ads = nullptr;
    test_support::LogCapture log;
};

}  // namespace settlement_test
