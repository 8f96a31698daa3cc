// The slot sale, the drone's offer and the golden pot's reward through the real panels over
// the real garden, with videos the test watches to their end or closes early.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/core/SaveFile.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/garden/DronePanel.h"
#include "game/ui/garden/GoldenPlantPanel.h"
#include "game/ui/garden/UnlockSlotPanel.h"
#include "game/ui/store/ValueGemPanel.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

// The built-in slot table's slot 6: 1500 gold, then 300 s (5 minutes off per video, 3 gems
// to finish a full wait), or 5 gems to open at once.
constexpr int kSlot = 6;
constexpr double kSlotGold = 1500.0;
constexpr int kSlotWait = 300;
constexpr int kUnlockNowGems = 5;

class GardenPanelsTest : public settlement_test::SettlementTest {
  protected:
    static UnlockSlotPanel& Sale() { return *Ui().UnlockSlotPanel; }
    static DronePanel& Drone() { return *Ui().DronePanel; }
    static GoldenPlantPanel& Golden() { return *Ui().GoldenPlantPanel; }
    static GridPlantController& Slot(int id) { return *Gpc().GridPlants[id]; }
    // A gem price the player cannot pay opens the gem offer over the panel.
    static bool GemOfferShown() { return Ui().Store.ValueGem->IsOpen; }
    void CloseGemOffer() {
        Ui().Store.ValueGem->OnClose();
        Seconds(0.5);
    }

    // Slots 0..count-1 open, every slot set up again and the effects settled.
    void OpenSlots(int count) {
        Dm().GD.SlotUnlockedCount = count;
        Dm().GD.TimeUnlockSlot = -1;
        for (int id = 0; id < GameplayController::kGridSlotCount; ++id) Slot(id).SetupData(id);
        Seconds(0.4);
    }
    // A pointer press and release on a slot, as the player taps it.
    void TapSlot(int id) {
        const eng::Vec2 at = eng::WorldToCanvas(Slot(id).node()->WorldPosition());
        engine_->Input().PushDown(at);
        Step();
        engine_->Input().PushUp(at);
        Step();
    }
    // Every open slot but the listed ones holds a plant of its own level (no merges).
    void FillGardenExcept(const std::vector<int>& free) {
        for (int id = 0; id < Dm().GD.SlotUnlockedCount; ++id)
            if (std::find(free.begin(), free.end(), id) == free.end())
                Gpc().AddPlant(PlantShowUpType::Straight, 20 + id, id, false);
        Gpc().UpdateGridPlant();
    }
    int Pots(PlantShowUpType type) {
        int count = 0;
        for (GridPlantController* slot : Gpc().GridPlants)
            if (PlantController* plant = slot->CurrentPlant())
                count += plant->IsPot && plant->typePlant == type;
        return count;
    }
    static bool Shown(ScaleButton* button) { return button->node()->ActiveInHierarchy(); }
};

TEST_F(GardenPanelsTest, GoldBuysTheWaitWhichAVideoShortensAndTheSlotThenOpensFree) {
    OpenSlots(kSlot);
    Dm().GD.CanShowLoginReward = true;  // a new day's reward waits
    Dm().SetGold(1000.0);
    TapSlot(kSlot);
    ASSERT_TRUE(Sale().IsOpen) << "an idle gold slot opens the sale";
    EXPECT_TRUE(Sale().GOUnlock->ActiveSelf());
    EXPECT_FALSE(Sale().GOReduce->ActiveSelf());
    EXPECT_EQ(Sale().TxtTotalTime->text, "5m 0s");
    EXPECT_FALSE(Sale().BtnGold->interactable()) << "1000 gold of 1500";
    Dm().SetGold(4000.0);  // enough for two payments, so only the sale's own check stops one
    EXPECT_TRUE(Sale().BtnGold->interactable()) << "gold coming in makes it usable at once";

    PressTwiceInOneFrame(*Sale().node(), "BtnGold");
    EXPECT_EQ(Gold(), 4000.0 - kSlotGold) << "paid once";
    EXPECT_EQ(Dm().GD.TimeUnlockSlot, kSlotWait);
    EXPECT_TRUE(Sale().GOReduce->ActiveSelf());
    EXPECT_FALSE(Sale().GOUnlock->ActiveSelf());
    EXPECT_EQ(Sale().TfBtnGemReduce->node()->localPosition.x,
              UnlockSlotPanel::kGemButtonXBesideVideo);
    EXPECT_EQ(Sale().TxtMinute->text, "Reduce 5m");

    Seconds(150.0);  // the wait runs on real time behind the open panel
    EXPECT_NEAR(Dm().GD.TimeUnlockSlot, 150, 1);
    EXPECT_EQ(Sale().TxtGem->text, "2") << "half the wait costs ceil(1.5) gems";

    Press(*Sale().node(), "BtnWatch");
    EndVideo(false);
    EXPECT_NEAR(Dm().GD.TimeUnlockSlot, 150, 1) << "a video closed early takes nothing off";
    EXPECT_TRUE(Sale().IsOpen);
    Press(*Sale().node(), "BtnWatch");
    EndVideo(true);
    EXPECT_EQ(Dm().GD.TimeUnlockSlot, 0) << "300 s off 150 s left stops at zero";
    EXPECT_FALSE(Sale().IsOpen);
    Seconds(1.5);
    ASSERT_TRUE(Ui().LoginRewardPanel->IsOpen)
        << "paying gold for slot index 6 arranges the first login reward";
    Ui().LoginRewardPanel->OnClose();
    if (PanelUIController* offer = Ui().Panels().Topmost()) offer->OnClose();  // handed over to
    Seconds(1.0);
    EXPECT_EQ(Dm().GD.TimeUnlockSlot, -2) << "ready, not idle";
    EXPECT_TRUE(Slot(kSlot).GOTextOpenNow->ActiveSelf());

    TapSlot(kSlot);
    EXPECT_EQ(Dm().GD.SlotUnlockedCount, kSlot + 1);
    EXPECT_EQ(Gold(), 4000.0 - kSlotGold) << "the ready slot opens without paying again";
    EXPECT_EQ(Dm().GD.TimeUnlockSlot, -1);
    EXPECT_TRUE(Dm().GD.FirstShowLoginReward);
}

// Gems end a running wait at its falling price, or open an idle slot at once; too few gems
// send the player to the gem offer and change nothing; a double press pays once.
TEST_F(GardenPanelsTest, GemsEndTheWaitOrOpenAtOncePaidOnce) {
    struct Case {
        const char* name;
        int timeUnlockSlot;  // -1: the first view
        const char* button;
        int price;
    };
    const Case cases[] = {
        {"full wait", kSlotWait, "BtnGem", 3},
        {"one second left", 1, "BtnGem", 1},
        {"a wait a clock set back grew past the slot's own", 5000, "BtnGem", 3},
        {"open at once", -1, "BtnUnlockNow", kUnlockNowGems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSlots(kSlot);
        Dm().GD.TimeUnlockSlot = c.timeUnlockSlot;  // after the settling, so no clock step ends it
        Dm().SetGem(c.price - 1);
        Sale().OnOpen();
        Press(*Sale().node(), c.button);
        EXPECT_TRUE(GemOfferShown());
        EXPECT_EQ(Dm().GD.Gem, c.price - 1);
        EXPECT_EQ(Dm().GD.TimeUnlockSlot, c.timeUnlockSlot);
        CloseGemOffer();
        Dm().GD.TimeUnlockSlot = c.timeUnlockSlot;  // the clock ran while the offer closed
        Sale().OnOpen();

        Dm().SetGem(c.price + 10);
        PressTwiceInOneFrame(*Sale().node(), c.button);
        EXPECT_EQ(Dm().GD.Gem, 10) << "paid once";
        EXPECT_EQ(Dm().GD.TimeUnlockSlot, -3);
        EXPECT_FALSE(Sale().IsOpen);
        Seconds(0.5);
        EXPECT_EQ(Dm().GD.SlotUnlockedCount, kSlot + 1) << "the slot opens itself";
        EXPECT_EQ(Dm().GD.TimeUnlockSlot, -1);
        EXPECT_EQ(Dm().GD.Gem, 10);
        Seconds(1.0);
    }
}

// The wait is real time and goes on while the game is closed: it is saved, settled at the
// next start and, once over, the slot shows it can be opened.
TEST(GardenPanelsRestart, ASlotWaitPaidInGoldGoesOnAcrossRestarts) {
    test_support::TempFolder folder;
    {
        GameData record;
        record.DoneHardTut = true;
        record.SlotUnlockedCount = kSlot;
        record.Gold = 5000.0;
        record.TimeOffGame = plat::ParseIsoLocal("2024-05-01T10:00:00")->SecondsSince2000();
        ASSERT_TRUE(SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record));
    }
    auto started = [](game_test::GameRun& run) {
        run.Start();
        return run.FramesUntil([] {
            return UIController::HasInstance() && DataManager::HasInstance() &&
                   DataManager::Instance()->UILoaded && GameplayController::Instance()->Started();
        });
    };
    {
        game_test::GameRun run(folder.Path(), "2024-05-01T10:00:00");
        ASSERT_TRUE(started(run));
        UnlockSlotPanel& sale = *UIController::Instance()->UnlockSlotPanel;
        sale.OnOpen();
        sale.OnUnlock();
        EXPECT_EQ(DataManager::Instance()->GD.TimeUnlockSlot, kSlotWait);
        sale.OnClose();
        run.Seconds(10.0);
        run.engine->NotifyQuit();
        DataManager::WaitForSaves();
    }
    const int afterFirstRun = [&] {
        game_test::GameRun run(folder.Path(), "2024-05-01T10:02:00");
        EXPECT_TRUE(started(run));
        const int left = DataManager::Instance()->GD.TimeUnlockSlot;
        EXPECT_EQ(DataManager::Instance()->GD.Gold, 5000.0 - kSlotGold) << "paid once";
        run.engine->NotifyQuit();
        DataManager::WaitForSaves();
        return left;
    }();
    EXPECT_GT(afterFirstRun, kSlotWait - 140);
    EXPECT_LT(afterFirstRun, kSlotWait - 110) << "two minutes away came off the wait";

    game_test::GameRun run(folder.Path(), "2024-05-01T11:00:00");
    ASSERT_TRUE(started(run));
    run.Seconds(1.5);
    EXPECT_EQ(DataManager::Instance()->GD.TimeUnlockSlot, -2);
    EXPECT_TRUE(GameplayController::Instance()->GridPlants[kSlot]->GOTextOpenNow->ActiveSelf());
}

// Owed drone plants come from the file: a negative or impossible count loads clamped, logged.
TEST(GardenPanelsRestart, OwedDronePlantsLoadClampedFromADamagedRecord) {
    struct Case {
        int saved, loaded;
    };
    for (const Case& c : {Case{-5, 0}, Case{INT_MAX, 4000}, Case{7, 7}}) {
        SCOPED_TRACE(c.saved);
        test_support::TempFolder folder;
        test_support::LogCapture log;
        GameData record;
        record.DoneHardTut = true;
        record.DronePlantBought = c.saved;
        ASSERT_TRUE(SaveFile(folder.Path(), std::string(kDefaultSaveKey)).Save(record));
        game_test::GameRun run(folder.Path());
        run.Start();
        ASSERT_TRUE(run.FramesUntil(
            [] { return DataManager::HasInstance() && DataManager::Instance()->DataLoaded; }));
        EXPECT_EQ(DataManager::Instance()->GD.DronePlantBought, c.loaded);
        EXPECT_EQ(log.Contains("DronePlantBought " + std::to_string(c.saved) + " is out of range"),
                  c.saved != c.loaded);
    }
}

// Four plants bought into a grid with one free slot: one lands at once, the others as slots
// free up; the gems are paid once, and what is owed is in the record to be saved.
TEST_F(GardenPanelsTest, DronePlantsLandNowAndAsSlotsFreeUp) {
    OpenSlots(8);
    FillGardenExcept({7});
    Dm().SetGem(10);
    Gpc().ShowDrone = true;
    Ui().OnClickDrone();
    ASSERT_TRUE(Drone().IsOpen);
    PressTwiceInOneFrame(*Drone().node(), "BtnGem");
    EXPECT_EQ(Dm().GD.Gem, 7) << "paid once";
    EXPECT_FALSE(Drone().IsOpen);
    EXPECT_FALSE(Gpc().ShowDrone) << "closing the panel starts the drone's timer again";
    EXPECT_EQ(Pots(PlantShowUpType::Drone), 1);
    EXPECT_EQ(Dm().GD.DronePlantBought, 3);
    EXPECT_EQ(Dm().GD.GridPlant[7], Dm().DroneLevelPlant());

    Seconds(6.0);  // the pot opens
    Slot(0).CurrentPlant()->ThrowToTrash(true);
    Slot(1).CurrentPlant()->ThrowToTrash(true);
    Seconds(0.5);
    EXPECT_EQ(Dm().GD.DronePlantBought, 1) << "each discard frees a slot for the next";
    EXPECT_EQ(Pots(PlantShowUpType::Drone), 2);

    Drone().OnOpen();
    Press(*Drone().node(), "BtnWatch");
    EndVideo(false);
    EXPECT_EQ(Dm().GD.DronePlantBought, 1) << "a video closed early buys nothing";
    EXPECT_TRUE(Drone().IsOpen);
    const int views = Dm().GD.AdsShowCount;
    Press(*Drone().node(), "BtnWatch");
    EndVideo(true);
    EXPECT_EQ(Dm().GD.AdsShowCount, views + 1);
    EXPECT_EQ(Dm().GD.DronePlantBought, 5) << "the grid is full: all wait";
    EXPECT_EQ(Dm().GD.Gem, 7);
}

// A golden pot on slot 2: the free plant, the video plant (once per level) or the gem plant
// takes its slot, paid once, the pot gone.
TEST_F(GardenPanelsTest, GoldenPotPaysOneOfItsOffersOnItsSlot) {
    OpenSlots(6);
    Dm().GD.HighestPlantLevel = 40;
    const int autoLevel = Dm().AutoLevelPlant();
    const int videoLevel = Dm().VideoLevelPlant();
    ASSERT_NE(autoLevel, videoLevel);
    struct Case {
        const char* name;
        const char* button;
        bool watched;
        int gems;  // before the press
        int level, gemsAfter;
    };
    const float share =
        static_cast<float>(GamePlayResource::Instance()->PlantDatas()[videoLevel].GemPrice) * 0.8f;
    const int price = std::max(GoldenPotReward::kLowestGemPrice, static_cast<int>(share));
    const Case cases[] = {
        {"free", "BtnClaim", false, 0, autoLevel, 0},
        {"video", "BtnWatch", true, 0, videoLevel, 0},
        {"gems", "BtnGem", false, price, videoLevel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dm().SetGem(c.gems);
        Gpc().AddPlant(PlantShowUpType::Gold, autoLevel, 2, false);
        TapSlot(2);
        ASSERT_TRUE(Golden().IsOpen);
        EXPECT_EQ(Golden().GemPrice, price);
        if (c.watched) {
            Press(*Golden().node(), c.button);
            EndVideo(false);
            EXPECT_TRUE(Golden().IsOpen) << "a video closed early pays nothing";
            EXPECT_EQ(Pots(PlantShowUpType::Gold), 1);
            Press(*Golden().node(), c.button);
            EndVideo(true);
        } else {
            PressTwiceInOneFrame(*Golden().node(), c.button);
        }
        EXPECT_FALSE(Golden().IsOpen);
        PlantController* plant = Slot(2).CurrentPlant();
        ASSERT_NE(plant, nullptr);
        EXPECT_FALSE(plant->IsPot);
        EXPECT_EQ(plant->Level, c.level);
        EXPECT_EQ(Dm().GD.GridPlant[2], c.level);
        EXPECT_EQ(Dm().GD.Gem, c.gemsAfter);
        EXPECT_EQ(Pots(PlantShowUpType::Gold), 0);
        plant->ThrowToTrash(false);
        Seconds(0.5);
    }
    EXPECT_TRUE(Dm().GD.PlantVideoBuy[videoLevel]);
    Gpc().AddPlant(PlantShowUpType::Gold, autoLevel, 2, false);
    TapSlot(2);
    EXPECT_FALSE(Golden().GOBtnWatch->ActiveSelf()) << "that level was taken by video";
    EXPECT_EQ(Golden().TfBtnGem->node()->localPosition.x, 0.0f);
    Dm().SetGem(price - 1);
    Press(*Golden().node(), "BtnGem");
    EXPECT_TRUE(GemOfferShown());
    CloseGemOffer();
    EXPECT_TRUE(Golden().IsOpen) << "back once the offer closes";
    Golden().OnCloseGoldenPanel(false);
    EXPECT_EQ(Pots(PlantShowUpType::Gold), 1) << "closed without a choice, the pot stays";
}

TEST_F(GardenPanelsTest, GoldenPotGemPriceIsFourFifthsOfTheLevelsButAtLeastTwo) {
    const std::vector<PlantData>& rows = GamePlayResource::Instance()->PlantDatas();
    PlantController& pot = *Gpc().AddPlant(PlantShowUpType::Gold, 0, 0, false);
    bool sawMinimum = false;
    for (int highest = 0; highest < static_cast<int>(rows.size()); highest += 7) {
        Dm().GD.HighestPlantLevel = highest;
        const GoldenPotReward reward(pot);
        const float share = static_cast<float>(rows[reward.VideoLevel()].GemPrice) * 0.8f;
        const int expected = std::max(2, static_cast<int>(share));
        EXPECT_EQ(reward.GemPrice(), expected) << "record level " << highest;
        sawMinimum = sawMinimum || static_cast<int>(share) < 2;
    }
    EXPECT_TRUE(sawMinimum) << "some level's own price would fall below the minimum";
}

}  // namespace
