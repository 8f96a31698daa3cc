// The five booster panels on the real HUD, with the real gameplay controller and the
// simulated ad network, pressed through the pointer: caps, stock use, the stage lock, gem and
// video purchases and the end of a booster, on simulated time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyController.h"
#include "game/core/MessageManager.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/monetisation/AdsChain.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/monetisation/SimulatedAdView.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/BoosterUseEffect.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "game/ui/boosters/FastGenPanel.h"
#include "game/ui/boosters/SlowDownPanel.h"
#include "platform/EventSink.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using hud_test::HudTest;

class BoosterPanelTest : public HudTest {
  protected:
    BoosterPanelTest() { BuildAdsChain(engine_->Scenes().Active()->Root()); }

    // A press and release on the node's centre, as a player's tap, then time for a panel's
    // way in or out to play.
    void Tap(const std::string& name) {
        eng::Node* node = Find(name);
        ASSERT_NE(node, nullptr) << name << " is not on screen";
        const eng::Vec2 at = eng::WorldToCanvas(node->WorldPosition());
        engine_->Input().PushDown(at);
        Step();
        engine_->Input().PushUp(at);
        Step();
        Seconds(kSettleSeconds);
    }
    static constexpr double kSettleSeconds = 0.5;
    eng::Node* Find(const std::string& name) {
        eng::Node* found = nullptr;
        engine_->ForEachActiveNode([&](eng::Node& node) {
            if (!found && node.Name() == name) found = &node;
        });
        return found;
    }
    SimulatedAdView* AdView() {
        eng::Node* node = Find("SimulatedAd");
        return node ? node->GetComponent<SimulatedAdView>() : nullptr;
    }
    // A few plants on the grid (or none, so no zombie dies) and a running wave on the lane.
    void StartPlaying(bool plants = true) {
        Dm().GD.SlotUnlockedCount = 4;
        for (int slot = 0; plants && slot < 3; ++slot)
            Gpc().AddPlant(PlantShowUpType::Straight, 0, slot, false);
        Gpc().FirstStart();
        Seconds(6.0);
    }
    // The video and gem events of the analytics file, as "event source".
    // The boosters' offer events; the HUD's free-gem button reports its own offers.
    std::vector<std::string> OfferEvents() const {
        std::vector<std::string> events;
        std::ifstream file(folder_.Path() / plat::kAnalyticsFileName);
        for (std::string line; std::getline(file, line);) {
            const auto event = nlohmann::json::parse(line);
            const std::string name = event.value("event", "");
            if (name != "ads_show" && name != "ads_viewed" && name != "WatchAd" &&
                name != "UsingGem")
                continue;
            const std::string source = event["params"].value("source", "");
            if (source != "FreeGem") events.push_back(name + " " + source);
        }
        return events;
    }
    static bool ZombiesWalkSlowed(bool slowed) {
        const auto& living = Gpc().Battle().CurrentEnemySpawned;
        if (living.empty()) return false;
        for (const EnemyController* enemy : living) {
            if (enemy->WalkTimeScale() != (slowed ? 0.5f : 1.0f)) return false;
            if ((enemy->SkeEnemy->look == "slow") != slowed) return false;
        }
        return true;
    }
};

// One gem activation against each cap: within it the time and the price are taken, beyond
// it nothing changes but the "Time limit" notice. Double gold adds 3600 s to at most
// 36000 s, so 30000 s still takes one more (33600 s).
TEST_F(BoosterPanelTest, GemPurchaseIsRefusedWithTimeLimitWhenItWouldPassTheCap) {
    struct Case {
        const char* hudButton;
        const char* gemButton;
        int GameData::*remaining;
        int before;
        bool accepted;
        int after;
    };
    Dm().GD.CurrentStage = 20;  // every paid offer is open
    Ui().CheckButtons();
    for (const Case& c :
         {Case{"BtnAngry", "BtnAngryGem", &GameData::TimeAngry, 130, false, 130},
          Case{"BtnAngry", "BtnAngryGem", &GameData::TimeAngry, 120, true, 150},
          Case{"BtnDoubleRich", "BtnDoubleRichGem", &GameData::TimeDoubleRich, 32401, false, 32401},
          Case{"BtnDoubleRich", "BtnDoubleRichGem", &GameData::TimeDoubleRich, 32400, true, 36000},
          Case{"BtnDoubleRich", "BtnDoubleRichGem", &GameData::TimeDoubleRich, 30000, true,
               33600}}) {
        SCOPED_TRACE(std::string(c.gemButton) + " at " + std::to_string(c.before));
        Dm().GD.*c.remaining = c.before;
        Dm().SetGem(10);
        Tap(c.hudButton);
        Tap(c.gemButton);
        EXPECT_EQ(Dm().GD.*c.remaining, c.after);
        EXPECT_EQ(Dm().Gem(), c.accepted ? 7 : 10);
        EXPECT_EQ(Notice().value_or(""), c.accepted ? "" : "Time limit");
        EXPECT_EQ(Ui().OpenPanelNames().size(), 1u) << "a gem purchase keeps the panel open";
        Tap("BtnClose");
        Seconds(3.0);  // the way out has played, the toast has gone
    }
    const std::vector<std::string> events = OfferEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "UsingGem AngryBoost"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "UsingGem DoubleRich"), 2);
}

TEST_F(BoosterPanelTest, GemsShortOpenTheGemOfferAndSpendNothing) {
    Dm().SetGem(2);
    Tap("BtnAngry");
    Tap("BtnAngryGem");
    EXPECT_EQ(Dm().Gem(), 2);
    EXPECT_EQ(Dm().GD.TimeAngry, 0);
    EXPECT_FALSE(Dm().GD.Angrying);
}

TEST_F(BoosterPanelTest, HudButtonUsesTheStockWithinTheCapAndOpensThePanelBeyondIt) {
    StartPlaying();
    Dm().GD.BoostAngry = 2;
    Dm().GD.TimeAngry = 140;
    Tap("BtnAngry");
    EXPECT_TRUE(Ui().AngryPanel->IsOpen) << "140 + 30 is past the cap";
    EXPECT_EQ(Dm().GD.BoostAngry, 2);
    EXPECT_EQ(Dm().GD.TimeAngry, 140);
    Tap("BtnClose");
    Seconds(1.0);

    Dm().GD.TimeAngry = 0;
    Tap("BtnAngry");
    EXPECT_FALSE(Ui().AngryPanel->IsOpen);
    EXPECT_EQ(Dm().GD.BoostAngry, 1);
    EXPECT_EQ(Ui().Boosters().Angry().TxtCount->text, "1");
    EXPECT_GE(Dm().GD.TimeAngry, 29);
    EXPECT_TRUE(Dm().GD.DoneAngryTut);
    EXPECT_EQ(Dm().GD.FirstTimeUseAngry, Dm().CurrentStage());
    EXPECT_EQ(Dm().MissionReports().Reported(DailyMissionRequest::UseAngryBoost), 1);
    EXPECT_EQ(Dm().GD.abUseCount, std::vector<int>{1});
    for (GridPlantController* slot : Gpc().GridPlants) {
        if (PlantController* plant = slot->CurrentPlant()) {
            EXPECT_TRUE(plant->Combat().Angrying);
        }
    }
    EXPECT_TRUE(Ui().AngryPanel->GOEffectUse->Showing());
    Seconds(1.1);
    EXPECT_FALSE(Ui().AngryPanel->GOEffectUse->Showing());
}

TEST_F(BoosterPanelTest, FastGenerationBoughtTwiceStacksWithoutRestartingTheDropCycle) {
    StartPlaying();
    Dm().GD.DoneFastGenTut = true;
    Dm().SetGem(8);
    Tap("BtnFastGen");
    Tap("BtnFastGenGem");
    ASSERT_TRUE(Gpc().FastGen());
    EXPECT_EQ(Dm().GD.TimeFastGen, 40);
    const eng::RoutineHandle dropCycle = Gpc().CSpawnPlantAuto;
    Tap("BtnFastGenGem");
    EXPECT_EQ(Dm().GD.TimeFastGen, 80);
    EXPECT_EQ(Dm().Gem(), 0);
    EXPECT_EQ(Gpc().CSpawnPlantAuto, dropCycle);
    EXPECT_TRUE(engine_->Routines().IsRunning(dropCycle));
    EXPECT_EQ(Ui().Boosters().FastGenSke()->CurrentClip(), "active_idle");
}

TEST_F(BoosterPanelTest, SlowDownSlowsTheLaneAndItsEndReturnsWalkAndLook) {
    StartPlaying(false);
    // The slow-down's whole run is played: no interstitial between the waves meanwhile.
    AdsManager::Instance()->RemoveAdsForThisRun();
    Gpc().Battle().SpawnEnemy(EnemyType::Enemy);
    Dm().GD.DoneSlowDownTut = true;
    Dm().SetGem(3);
    Tap("BtnSlowDown");
    Tap("BtnSlowDownGem");
    Tap("BtnClose");
    Seconds(1.0);
    EXPECT_TRUE(ZombiesWalkSlowed(true));
    Gpc().Battle().SpawnEnemy(EnemyType::Enemy);
    EXPECT_TRUE(ZombiesWalkSlowed(true)) << "a zombie arriving meanwhile walks slowed too";
    Tap("BtnSlowDown");  // no stock: the panel opens over the lane and strips the looks
    Tap("BtnClose");
    Seconds(1.0);
    EXPECT_TRUE(ZombiesWalkSlowed(true)) << "closing a panel slows the lane again";
    Seconds(Tables().BoosterConfig.SlowDownTime + 1.0);
    EXPECT_EQ(Dm().GD.TimeSlowDown, 0);
    EXPECT_FALSE(Dm().GD.SlowDowning);
    Gpc().Battle().SpawnEnemy(EnemyType::Enemy);
    EXPECT_TRUE(ZombiesWalkSlowed(false));
}

TEST_F(BoosterPanelTest, AVideoPaysOnlyOnceWatchedToItsEnd) {
    const int adsShown = Dm().GD.AdsShowCount;
    Tap("BtnAngry");
    Tap("BtnAngryVideo");
    ASSERT_NE(AdView(), nullptr);
    Seconds(2.0);
    AdView()->Close();  // the close button does nothing before the video's end
    EXPECT_EQ(Dm().GD.TimeAngry, 0);
    EXPECT_EQ(Dm().GD.AdsShowCount, adsShown);
    EXPECT_TRUE(Ui().AngryPanel->IsOpen);

    Seconds(SimulatedAdNetwork::kAdSeconds);
    AdView()->Close();
    Step();  // the network reports the reward on the main loop
    EXPECT_EQ(Dm().GD.TimeAngry, Tables().BoosterConfig.AngryTime);
    EXPECT_EQ(Dm().GD.AdsShowCount, adsShown + 1);
    EXPECT_FALSE(Ui().AngryPanel->IsOpen) << "a video activation closes the panel";
    EXPECT_EQ(OfferEvents(),
              (std::vector<std::string>{"ads_show BuyAngryBoost", "WatchAd AngryBoost",
                                        "ads_viewed BuyAngryBoost"}));
}

TEST_F(BoosterPanelTest, PaidOfferBelowItsStageShowsWhereItUnlocks) {
    Dm().GD.CurrentStage = 0;
    Dm().GD.BoostDoubleRich = 0;
    Ui().DoubleRichPanel->OnOpen(false);
    EXPECT_FALSE(Ui().DoubleRichPanel->NotFree->ActiveSelf());
    ASSERT_TRUE(Ui().DoubleRichPanel->TxtUnlock->node()->ActiveSelf());
    const int shown = Tables().UnlockBoostConfig.DoubleUnlockStage + 1;
    EXPECT_EQ(Ui().DoubleRichPanel->TxtUnlock->text, "Unlock at stage " + std::to_string(shown));
    Ui().DoubleRichPanel->OnClose();
    Seconds(1.0);

    Dm().GD.DoneDoubleRichTut = true;
    Ui().DoubleRichPanel->OnOpen(false);
    EXPECT_TRUE(Ui().DoubleRichPanel->NotFree->ActiveSelf()) << "a played tutorial opens it";
    Ui().DoubleRichPanel->OnClose();
    Seconds(1.0);

    Ui().AngryPanel->OnOpen(false);
    EXPECT_TRUE(Ui().AngryPanel->NotFree->ActiveSelf()) << "angry is never locked";
}

// Told when the auto-merge tutorial may follow fast generation.
struct AutoMergeTutCheck : IMessageHandle {
    int received = 0;
    void Handle(const Message&) override { ++received; }
};

TEST_F(BoosterPanelTest, FreeUseActivatesClosesThePanelAndOffersTheNextTutorialLater) {
    AutoMergeTutCheck check;
    MessageManager::Instance()->AddSubcriber(RookMessageType::OnAutoMergeTutCheck, &check);
    Ui().FastGenPanel->OnOpenFree();
    Seconds(kSettleSeconds);
    EXPECT_FALSE(Ui().FastGenPanel->NotFree->ActiveSelf());
    Tap("BtnFree");
    Seconds(1.0);
    EXPECT_FALSE(Ui().FastGenPanel->IsOpen);
    EXPECT_TRUE(Gpc().FastGen());
    EXPECT_TRUE(Dm().GD.DoneFastGenTut);
    EXPECT_GE(Dm().GD.TimeFastGen, Tables().BoosterConfig.FastGenTime - 1);
    Seconds(3.0);
    EXPECT_EQ(check.received, 0);
    Seconds(1.0);
    EXPECT_EQ(check.received, 1) << "five seconds of game time after the activation";
    MessageManager::Instance()->RemoveSubcriber(RookMessageType::OnAutoMergeTutCheck, &check);
}

// A drop plays the machine's birth, which settles into the idle loop of the moment.
TEST_F(BoosterPanelTest, DropMachineSettlesIntoItsIdleLoop) {
    const eng::SkeletonAnimation* machine = Ui().Boosters().FastGenSke();
    for (bool fastGen : {false, true}) {
        Ui().Boosters().PlayDropMachine(fastGen);
        EXPECT_EQ(machine->CurrentClip(), fastGen ? "active_born" : "born");
        Seconds(0.5);
        EXPECT_EQ(machine->CurrentClip(), fastGen ? "active_idle" : "idle");
    }
}

}  // namespace
