/*
 * Checks how the player record is loaded, migrated, announced and saved, against real files in a
 * temporary folder. Most tests start the game, change the record through DataManager and read the
 * result back from disk with a separate reader. A save may finish after the call that asked for
 * it, hence the wait before a saved file is read back or removed. Where a test deletes the files
 * first, a data file that appears later proves that the change under test wrote it. The folder
 * outlives each game, so a second start in one test finds what the first one left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "platform/EventSink.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

namespace fs = std::filesystem;
using game_test::GameRun;

// The player record's owner inside a real start of the game: where the record comes from,
// and which property changes notify, clamp or write the file.
class DataManagerTest : public testing::Test {
  protected:
    // Starts the game on the test folder and runs it until the record is loaded.
    DataManager& StartGame() {
        run_ = std::make_unique<GameRun>(folder_.Path());
        run_->Start();
        // An EXPECT, because GoogleTest's fatal assertions cannot be used in a function that
        // returns a value. The returned reference holds until run_ is reset or replaced.
        EXPECT_TRUE(run_->FramesUntil(
            [] { return DataManager::HasInstance() && DataManager::Instance()->DataLoaded; }, 8.0));
        return *DataManager::Instance();
    }
    fs::path DataFile() const { return folder_.Path() / SaveFile::kFileName; }
    // Removes the save files, so the next write shows up as a new file.
    void RemoveSaveFiles() {
        // A save still under way could bring the file back after its removal. Removing a file that
        // does not exist is no error, so this also works before the first start.
        DataManager::WaitForSaves();
        fs::remove(DataFile());
        fs::remove(folder_.Path() / SaveFile::kBackupFileName);
    }
    // Replaces the whole settings file, so it has to come before the start that should read it.
    void WriteSettings(const nlohmann::json& values) {
        std::ofstream(folder_.Path() / plat::kSettingsFileName) << values.dump();
    }

    // Declared before run_, so the folder is destroyed after the game that uses it.
    test_support::TempFolder folder_;
    std::unique_ptr<GameRun> run_;
};

// An old-format record whose two lists have plantLevels entries, all 1 or true, so that migrated
// entries can be told from the 0 and false filled in behind them.
nlohmann::json OldRecord(double gold, int plantLevels) {
    return {{"Gold", gold},
            {"Gem", 5},
            {"PlantBuyCount", std::vector<int>(plantLevels, 1)},
            {"PlantVideoBuy", std::vector<bool>(plantLevels, true)}};
}

TEST_F(DataManagerTest, OldSettingsRecordMigratesOnceAndIsEmptied) {
    struct Case {
        const char* name;
        std::string oldText;
        bool damagedDataFile;
        double gold;
        double offlineSeconds;
    };
    // 150 plant levels, fewer than the 170 a loaded record has, so the migration must lengthen the
    // lists.
    nlohmann::json withTime = OldRecord(777, 150);
    withTime["TimeOffline"] = "2024-05-01T09:00:00";
    const std::vector<Case> cases = {
        {"with its end time", withTime.dump(), false, 777, 3600},
        {"without an end time earns no offline time", OldRecord(777, 150).dump(), false, 777, 0},
        {"a damaged data.dat also falls back to it", withTime.dump(), true, 777, 3600},
        {"an unreadable old record gives the first-run record", "{\"Gold\": [", false, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous game goes first, so it cannot write into the folder once the files are
        // removed.
        run_.reset();
        RemoveSaveFiles();
        WriteSettings({{"PP_PLAYER_DATA", c.oldText}});
        if (c.damagedDataFile) std::ofstream(DataFile()) << "not a record";

        const DataManager& dm = StartGame();
        EXPECT_EQ(dm.GD.Gold, c.gold);
        // The absence is measured when the record loads, some frames after the start, so the
        // simulated time spent so far is added to the expected hour. A record without an end time
        // must give 0 whatever the start took.
        const double sinceStart = run_->FrameCount() * game_test::kFrameSeconds;
        EXPECT_NEAR(dm.OfflineSeconds, c.offlineSeconds > 0 ? c.offlineSeconds + sinceStart : 0.0,
                    0.5);
        EXPECT_EQ(dm.GD.PlantBuyCount.size(), 170u);
        EXPECT_EQ(dm.GD.PlantVideoBuy.size(), 170u);
        // 777 marks the cases that really migrated; the unreadable one ends with the 400 of a
        // first run. Index 149 is the last entry from the old lists and 150 the first one added.
        if (c.gold == 777) {
            EXPECT_TRUE(dm.CheckCalcOfflineTime);
            EXPECT_EQ(dm.GD.PlantBuyCount[149], 1);
            EXPECT_EQ(dm.GD.PlantBuyCount[150], 0);
            EXPECT_FALSE(dm.GD.PlantVideoBuy[150]);
        }
        EXPECT_TRUE(run_->settings.Has("PP_PLAYER_DATA"));
        // The fallback "?" would come back if the key were gone, so this tells an emptied entry
        // from a missing one.
        EXPECT_EQ(run_->settings.GetString("PP_PLAYER_DATA", "?"), "");
    }

    // Read once only: without a save file the next start is a first run.
    run_.reset();
    // With the save files gone and the old entry emptied, nothing is left to load. Gold of 777
    // here would mean the old record was taken twice.
    RemoveSaveFiles();
    EXPECT_EQ(StartGame().GD.Gold, 400);
}

TEST_F(DataManagerTest, PropertiesNotifyClampAndSaveAsEachRequires) {
    DataManager& dm = StartGame();
    RemoveSaveFiles();

    int goldCalls = 0;
    double goldSeen = 0;
    dm.OnGoldChange.Add([&] {
        ++goldCalls;
        // Reads through the property inside the handler, which shows that the new value is stored
        // before the handlers are called.
        goldSeen = dm.Gold();
    });
    dm.SetGold(950.5);
    EXPECT_EQ(goldCalls, 1);
    EXPECT_EQ(goldSeen, 950.5) << "the handler reads the new value";
    EXPECT_FALSE(fs::exists(DataFile())) << "gold alone is not written";

    int gemCalls = 0;
    // Add returns the number that Remove needs to detach this handler again.
    const uint64_t gemHandler = dm.OnGemChange.Add([&] { ++gemCalls; });
    dm.SetGem(12);
    EXPECT_EQ(gemCalls, 1);
    DataManager::WaitForSaves();
    // The files were removed and the gold change wrote none, so this file can only come from
    // SetGem.
    ASSERT_TRUE(fs::exists(DataFile()));
    SaveLoadResult saved = SaveFile(folder_.Path(), dm.KEY).Load();
    EXPECT_EQ(saved.record.Gem, 12);
    EXPECT_EQ(saved.record.Gold, 950.5) << "the save writes the whole record";

    dm.OnGemChange.Remove(gemHandler);
    dm.SetGem(13);
    EXPECT_EQ(gemCalls, 1) << "a detached handler is not called";
    dm.SetBrain(3);
    EXPECT_EQ(dm.Brain(), 3) << "a change without handlers only stores";
}

TEST_F(DataManagerTest, CurrentStageIsClampedToTheLastStageAndSaved) {
    DataManager& dm = StartGame();
    // 159 is the last stage, 160 the first value to be clamped and 200 one far beyond it.
    for (int stage : {0, 159, 160, 200}) {
        SCOPED_TRACE(stage);
        RemoveSaveFiles();
        // Set to 1 so that the zeros below show a reset by SetCurrentStage, which has to happen
        // for clamped stages too.
        dm.GD.BrainShowPopup = 1;
        dm.GD.GoldenKeyShowPopup = 1;
        dm.SetCurrentStage(stage);
        const int expected = stage >= 160 ? 159 : stage;
        EXPECT_EQ(dm.CurrentStage(), expected);
        EXPECT_EQ(dm.GD.BrainShowPopup, 0);
        EXPECT_EQ(dm.GD.GoldenKeyShowPopup, 0);
        DataManager::WaitForSaves();
        ASSERT_TRUE(fs::exists(DataFile()));
        EXPECT_EQ(SaveFile(folder_.Path(), dm.KEY).Load().record.CurrentStage, expected);
    }
}

// The user-property lines in the analytics stand-in's file, as name=value.
std::vector<std::string> UserPropertyLines(const fs::path& folder) {
    std::vector<std::string> found;
    std::ifstream file(folder / plat::kAnalyticsFileName);
    for (std::string line; std::getline(file, line);) {
        // With exceptions turned off, a line that is not valid JSON gives a discarded value.
        // contains() is false for it, so the line is skipped.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.contains("user_property"))
            found.push_back(event["user_property"].get<std::string>() + "=" +
                            event["value"].get<std::string>());
    }
    return found;
}

// The spending segment is set at every start, after the record has loaded.
TEST_F(DataManagerTest, FirstRunSetsTheStartingUserPropertiesAndALaterStartDoesNot) {
    const std::string segment = "monetize_user=forever_free";
    DataManager& first = StartGame();
    // Puts a record on disk, so the second start finds one and is no longer a first run.
    first.Save(false);
    EXPECT_EQ(UserPropertyLines(folder_.Path()),
              (std::vector<std::string>{"stage_user=sg1_0", "paid_user=fish", segment}));
    EXPECT_EQ(run_->settings.GetInt("paid_user", -1), 0);

    run_.reset();
    StartGame();
    // The file keeps the lines of both starts. The second adds only the segment, which therefore
    // stands there twice.
    EXPECT_EQ(UserPropertyLines(folder_.Path()),
              (std::vector<std::string>{"stage_user=sg1_0", "paid_user=fish", segment, segment}))
        << "only a first run sets the starting ones";
}

// A pause before the record is loaded must not put defaults over a good file.
TEST_F(DataManagerTest, SaveBeforeTheRecordIsLoadedWritesNothing) {
    GameRun run(folder_.Path());
    // An empty scene takes the place of the game's own start, so the DataManager exists while its
    // record has not been loaded.
    run.engine->Scenes().Register("Bare", [](eng::Scene&) {});
    eng::Scene* scene = run.engine->Scenes().Load("Bare");
    auto* dm = scene->Root().CreateChild("DataManager")->AddComponent<DataManager>();
    ASSERT_FALSE(dm->DataLoaded);

    dm->GD.Gold = 1;
    dm->Save(true);
    // The second way to a save, after the direct call above. Both must leave the folder without a
    // data file.
    run.engine->NotifyPause(true);
    EXPECT_FALSE(fs::exists(DataFile()));
    EXPECT_FALSE(dm->GD.DoneHardTut);
}

}  // namespace
