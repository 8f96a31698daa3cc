/*
 * Runs the game from the splash scene to a playable garden on simulated time, with a fake HTTP
 * side that answers at once, late or not at all. The splash waits for the configuration tables,
 * shows its progress bar, then loads the garden scene, where the record and HUD load before the
 * overlay goes. The tests check when each step happens, which values the tables take and how often
 * they are built. Later ones cover restarts on the same folder, and the singleton lookup the
 * services share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/config/Constants.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/session/SplashLoader.h"
#include "game/ui/LoadingController.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/ClaimRewardPanel.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

using game_test::ConfigReply;
using game_test::GameRun;
using game_test::kFrameSeconds;

// The start of the game from the splash to a running garden, through the real scenes, on
// simulated time.
class StartupTest : public testing::Test {
  protected:
    // The "Gameplay" scene is up, the record and the HUD are loaded and the overlay is gone.
    static bool GameReady(GameRun& run) {
        // The order matters: Instance() may create a service that is absent, as the last test
        // shows for UIController, so the scene and HasInstance() are checked before any Instance()
        // call.
        if (run.SceneName() != kGameplaySceneName || !DataManager::HasInstance()) return false;
        const DataManager* dm = DataManager::Instance();
        const LoadingController* overlay = UIController::Instance()->LoadingController;
        return dm->DataLoaded && dm->UILoaded && overlay && !overlay->IsShown();
    }
    // Gives -1 when the scene has no bar. No real fill has that value, so a bar that vanishes too
    // early fails the fill check.
    static float BarFill(GameRun& run) {
        eng::Node* bar = run.engine->FindNodeByPath("Canvas/Progress");
        return bar ? bar->GetComponent<eng::Image>()->FillAmount() : -1.0f;
    }
    static const GamePlayResource& Resource() { return *GamePlayResource::Instance(); }

    // Outlives each GameRun in a test, so a second run on the same folder finds what the first one
    // saved.
    test_support::TempFolder folder_;
};

TEST_F(StartupTest, TablesReadyAtOnceStillShowTheTwoSecondProgressPhase) {
    GameRun run(folder_.Path());
    run.UseRemoteConfig();
    run.http.autoReply = ConfigReply({{"StageShowStarterBoost", "6"}});
    run.Start();

    ASSERT_TRUE(run.FramesUntil(
        [] { return GamePlayResource::HasInstance() && Resource().DataLoaded; }, 1.0));
    const int tablesFrame = run.FrameCount();
    EXPECT_LE(tablesFrame, 3) << "dependency check, then the fetch, each answered at a Pump";
    EXPECT_EQ(Resource().StageShowStarterBoost(), 6) << "built from the fetched values";
    EXPECT_EQ(Resource().TableBuildCount(), 1);

    // The bar grows by 0.35 per second until the scene load takes over.
    float lastPhaseFill = 0.0f;
    ASSERT_TRUE(run.FramesUntil(
        [&] {
            // Two seconds at 0.35 per second fill the bar to 0.7. A fill above 0.75 can only come
            // from the scene load, so the last value before it is the end of the timed phase.
            float fill = BarFill(run);
            if (fill > 0.75f) return true;
            lastPhaseFill = fill;
            return false;
        },
        3.0));
    const double phaseSeconds = (run.FrameCount() - tablesFrame) * kFrameSeconds;
    EXPECT_NEAR(lastPhaseFill, 0.7f, 0.01f);
    EXPECT_GE(phaseSeconds, 2.0);
    EXPECT_LE(phaseSeconds, 2.0 + 3 * kFrameSeconds);

    ASSERT_TRUE(run.FramesUntil([&] { return GameReady(run); }, 1.0));
    EXPECT_EQ(Resource().TableBuildCount(), 1) << "the splash did not build a second time";
}

// No reply is set, so the request stays open and the built-in tables are used after three seconds.
// The late answer must still replace them while the garden is running.
TEST_F(StartupTest, StalledFetchFallsBackAfterThreeSecondsAndALateFetchReplacesTheTables) {
    GameRun run(folder_.Path());
    run.UseRemoteConfig();
    run.Start();
    run.Frame();  // the splash starts on this frame
    const int splashFrame = run.FrameCount();

    ASSERT_TRUE(run.FramesUntil([] { return Resource().DataLoaded; }, 5.0));
    const double waited = (run.FrameCount() - splashFrame) * kFrameSeconds;
    // The small margin absorbs rounding in the frame arithmetic; the upper bound allows one frame
    // for noticing the timeout.
    EXPECT_GE(waited, 3.0 - 1e-6);
    EXPECT_LE(waited, 3.0 + kFrameSeconds + 1e-6);
    EXPECT_EQ(run.http.WaitingCount(), 1u) << "the fetch is still out";
    EXPECT_EQ(Resource().TableBuildCount(), 1);
    EXPECT_TRUE(Resource().LogEvent()) << "built from the built-in texts";
    EXPECT_EQ(Resource().StageShowStarterBoost(), 4);

    ASSERT_TRUE(run.FramesUntil([&] { return GameReady(run); }, 5.0));
    const GameTables* fallback = &Resource().Tables();

    // Runs on to ten seconds since the start, whatever the frames above used, so the reply comes
    // long after the fallback.
    run.Seconds(10.0 - run.FrameCount() * kFrameSeconds);
    run.http.AnswerOldest(ConfigReply({{"StageShowStarterBoost", "6"}}));
    run.Frame();
    EXPECT_EQ(Resource().TableBuildCount(), 2);
    EXPECT_NE(&Resource().Tables(), fallback) << "a new set replaces the old one whole";
    EXPECT_EQ(Resource().StageShowStarterBoost(), 6);
    EXPECT_FALSE(Resource().LogEvent()) << "the registered default, not the offline value";
    EXPECT_EQ(Resource().Tables().LevelRewardDatas.size(), 160u);
    EXPECT_EQ(Resource().PlantDatas().size(), static_cast<size_t>(Constants::PlantCount));
    EXPECT_TRUE(GameReady(run));
}

// One document is broken JSON; the other is valid JSON but an empty list. Each is refused alone
// and named in the log, while the good value 6 from the same reply still applies.
TEST_F(StartupTest, RemoteDocumentThatFailsToParseKeepsTheBuiltInTable) {
    test_support::LogCapture log;
    GameRun run(folder_.Path());
    run.UseRemoteConfig();
    run.http.autoReply = ConfigReply({{"PlantDatabase", "{\"Plants\": [oops"},
                                      {"LevelRewardDatabase", "[]"},
                                      {"StageShowStarterBoost", "6"}});
    run.Start();

    ASSERT_TRUE(run.FramesUntil([&] { return GameReady(run); }, 8.0));
    EXPECT_EQ(Resource().TableBuildCount(), 1);
    EXPECT_EQ(Resource().StageShowStarterBoost(), 6) << "the good documents still apply";
    EXPECT_EQ(Resource().PlantDatas().size(), static_cast<size_t>(Constants::PlantCount));
    EXPECT_EQ(Resource().Tables().LevelRewardDatas.size(), 160u);
    EXPECT_TRUE(log.Contains("PlantDatabase"));
    EXPECT_TRUE(log.Contains("LevelRewardDatabase"));
}

// Without UseRemoteConfig no request is sent, so there is no three-second wait. LogEvent is true
// here, as after a stalled fetch.
TEST_F(StartupTest, NoRemoteAddressStartsOfflineAtOnce) {
    GameRun run(folder_.Path());
    run.Start();
    ASSERT_TRUE(run.FramesUntil(
        [] { return GamePlayResource::HasInstance() && Resource().DataLoaded; }, 1.0));
    EXPECT_LE(run.FrameCount(), 3) << "a refused fetch builds from the built-in texts at once";
    EXPECT_EQ(run.http.SentCount(), 0);
    EXPECT_TRUE(Resource().TestDevice().empty());
    EXPECT_TRUE(Resource().LogEvent());
    EXPECT_TRUE(run.settings.Has("DefaultFirebase"));
}

// The defaults are handed to the service on the first start only; a later start online
// with a reply that leaves keys out must still get their usual values.
TEST_F(StartupTest, LaterStartOnlineKeepsUsualValuesForKeysTheReplyLeavesOut) {
    // The run is destroyed at the end of each round, and the shared folder makes the second round
    // a later start of the same game.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        GameRun run(folder_.Path());
        run.UseRemoteConfig();
        run.http.autoReply = ConfigReply({{"TestDevice", "[\"device-a\"]"}});
        run.Start();
        ASSERT_TRUE(run.FramesUntil([&] { return GameReady(run); }, 8.0));
        EXPECT_EQ(Resource().TestDevice(), std::vector<std::string>{"device-a"});
        EXPECT_EQ(Resource().StageShowStarterBoost(), 4);
        EXPECT_EQ(Resource().Tables().LevelRewardDatas.size(), 160u);
    }
}

// Loading the start scene again must not leave a second configuration owner. The first keeps its
// address and its table set, and the splash finishes without another build.
TEST_F(StartupTest, SecondVisitOfTheStartSceneKeepsTheFirstConfigurationOwner) {
    GameRun run(folder_.Path());
    run.Start();
    ASSERT_TRUE(run.FramesUntil([&] { return GameReady(run); }, 8.0));
    const GamePlayResource* first = GamePlayResource::Instance();
    const GameTables* tables = &first->Tables();

    run.engine->Scenes().Load(kStartSceneName);
    run.Frame();
    EXPECT_EQ(run.engine->CountNodesWithTag(GamePlayResource::kTag), 1u);
    EXPECT_EQ(GamePlayResource::Instance(), first);
    EXPECT_EQ(&first->Tables(), tables);

    ASSERT_TRUE(run.FramesUntil([&] { return GameReady(run); }, 8.0)) << "the splash goes on";
    EXPECT_EQ(first->TableBuildCount(), 1);
}

// The inner block ends the first run before the second begins. The gold set just before quitting
// is an unusual value, so finding 1234 again proves the record came from data.dat.
TEST_F(StartupTest, FirstRunEndsInTheTutorialAndASecondStartPlaysTheSavedRecord) {
    {
        GameRun run(folder_.Path());
        run.Start();
        ASSERT_TRUE(run.FramesUntil([&] { return GameReady(run); }, 8.0));
        DataManager* dm = DataManager::Instance();
        EXPECT_EQ(dm->GD.Gold, 400);
        EXPECT_EQ(dm->GD.Gem, 0);
        EXPECT_EQ(dm->GD.SlotUnlockedCount, 5);
        EXPECT_EQ(dm->GD.LastOnlineDay, run.clock.Now().dayOfYear);
        EXPECT_FALSE(dm->CheckCalcOfflineTime);
        EXPECT_TRUE(run.settings.Has("paid_user"));
        EXPECT_EQ(run.settings.GetInt("paid_user", -1), 0);
        EXPECT_FALSE(GameplayController::Instance()->Started()) << "no stage before the tutorial";

        dm->SetGold(1234);
        run.engine->NotifyQuit();
    }
    ASSERT_TRUE(std::filesystem::exists(folder_.Path() / "data.dat"));

    // The clock reads an hour after the first run, which gives the 3600 offline seconds checked
    // below, within one second.
    GameRun second(folder_.Path(), "2024-05-01T11:00:00");
    second.Start();
    ASSERT_TRUE(second.FramesUntil([&] { return GameReady(second); }, 8.0));
    const DataManager* dm = DataManager::Instance();
    EXPECT_GT(dm->OfflineRewardOffered, 0.0) << "an hour away offers the offline reward";
    EXPECT_DOUBLE_EQ(dm->GD.Gold, 1234) << "the offline panel pays on its claim";
    // The extra 0.1 seconds lets the claim timer run out, so the panel pays without a click.
    second.Seconds(ClaimRewardPanel::kAutoClaimSeconds + 0.1);
    EXPECT_DOUBLE_EQ(dm->GD.Gold, 1234 + dm->OfflineRewardOffered);
    EXPECT_TRUE(dm->GD.DoneHardTut) << "quitting marks the tutorial done";
    EXPECT_TRUE(dm->CheckCalcOfflineTime);
    EXPECT_NEAR(dm->OfflineSeconds, 3600.0, 1.0);
    EXPECT_TRUE(GameplayController::Instance()->Started());
}

// An absent service comes into being on first access; the newest registration wins.
TEST_F(StartupTest, SingletonCoreCreatesAnAbsentServiceAndKeepsTheNewestRegistration) {
    // A bare engine with an empty scene is used, so no service exists until the test asks for one.
    eng::Engine engine;
    engine.Scenes().Register("Bare", [](eng::Scene&) {});
    eng::Scene* scene = engine.Scenes().Load("Bare");

    EXPECT_FALSE(UIController::HasInstance());
    UIController* created = UIController::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->node()->Parent(), &scene->Root());
    EXPECT_EQ(created->node()->Components().size(), 1u) << "an empty node of its own";
    EXPECT_EQ(UIController::Instance(), created);

    eng::Node* older = scene->Root().CreateChild("Older");
    auto* first = older->AddComponent<GameplayController>();
    auto* second = scene->Root().CreateChild("Newer")->AddComponent<GameplayController>();
    EXPECT_NE(first, second);
    EXPECT_EQ(GameplayController::Instance(), second);
    // No frame runs between this call and the next lookup, so a destroyed instance must drop out
    // at once and not at the end of a frame.
    second->node()->Destroy();
    EXPECT_EQ(GameplayController::Instance(), first) << "a destroyed instance is looked up again";
}

}  // namespace
