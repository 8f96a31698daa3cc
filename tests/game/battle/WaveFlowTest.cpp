/*
 * Plays stages through the battle fixture and checks how waves follow each other, what kills pay,
 * what the mission counter receives and how an attempt is lost. The tests start a stage with
 * StartAt, step frames until a condition holds and then read the battle, the game data, the music
 * or the log. Killing goes through DealDamage with at least the zombie's hit points, which raises
 * the kill count that moves the waves on. Stages and waves are numbered from 0 while the wave text
 * counts from 1, so wave 3 of stage 1 reads 4/4.
 */
#include "engine/Node.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

class WaveFlowTest : public BattleFixture {
  protected:
    // Kills every zombie as it arrives, noting its kind, until the stage moves on; returns
    // the kinds in spawn order and the wave texts seen, each once.
    struct Played {
        std::vector<EnemyType> kinds;
        std::vector<std::string> texts;
    };
    Played KillEverythingUntilStageWon(int stage) {
        Played played;
        // The limit of 12000 frames keeps a stage that is never won from hanging the test; the
        // caller's checks on the result then fail instead.
        for (int frame = 0; frame < 60 * 200 && data->GD.CurrentStage == stage; ++frame) {
            // Comparing with the last text only would list a text again if it came back later, so
            // a wave that restarts shows up in the result.
            if (played.texts.empty() || played.texts.back() != WaveText())
                played.texts.push_back(WaveText());
            for (EnemyController* enemy : Living()) {
                // The kind is noted before the damage, because a killed zombie's object can be
                // reused for a new one.
                played.kinds.push_back(enemy->EnemyType);
                enemy->DealDamage(enemy->HP, false);
            }
            Frames(1);
        }
        return played;
    }
};

TEST_F(WaveFlowTest, StageOfTwoWavesShowsThreeWaveTextsWithMiniBossesLastAndOneBoss) {
    ASSERT_EQ(Tables().StageDatas[0].WaveData, (std::vector<int>{5, 8}));
    StartAt(0);
    // The table lists only the ordinary waves; the battle appends a wave of one for the boss. That
    // makes 5 + 8 + 1 = 14 zombies in all.
    EXPECT_EQ(battle->CurrentWaveData, (std::vector<int>{5, 8, 1}));

    Played played = KillEverythingUntilStageWon(0);

    EXPECT_EQ(played.texts, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    ASSERT_EQ(played.kinds.size(), 14u);
    for (size_t i = 0; i < played.kinds.size(); ++i) {
        // Indexes 0 to 4 are the first wave and 5 to 12 the second, so these are the last zombie
        // of each; index 13 is the boss.
        const bool miniBoss = i == 4 || i == 12;  // the fifth and the thirteenth
        const EnemyType expected = i == 13    ? EnemyType::Boss
                                   : miniBoss ? EnemyType::MiniBoss
                                              : EnemyType::Enemy;
        EXPECT_EQ(played.kinds[i], expected) << "zombie " << i + 1;
    }
    EXPECT_EQ(data->GD.CurrentStage, 1);
    EXPECT_TRUE(Logged("win panel"));
}

// Reports towards the daily missions and achievements, as the mission counter receives them.
TEST_F(WaveFlowTest, WaveStartsKillsAndLossesAreReportedToTheMissionCounter) {
    struct Counts {
        long long victoryWave, killZombie, defeat, miniBossKills;
    };
    auto counts = [this] {
        const MissionReportTally& reports = data->MissionReports();
        return Counts{reports.Reported(DailyMissionRequest::VictoryWave),
                      reports.Reported(DailyMissionRequest::KillZombie),
                      reports.Reported(DailyMissionRequest::Defeat), reports.MiniBossKills()};
    };
    struct Case {
        const char* step;
        std::function<void()> play;
        Counts expected;  // the totals after the step
    };
    // The steps share one battle and the totals add up, so their order matters. Wave starts go
    // from 1 to 4 with waves two and three and the next stage's first wave, and the restart after
    // the loss makes 5.
    const Case cases[] = {
        {"stage start", [this] { StartAt(0); }, {1, 0, 0, 0}},
        // Waves 5 and 8 and the boss: two more wave starts, then the next stage starts.
        {"stage won", [this] { KillEverythingUntilStageWon(0); }, {4, 14, 0, 2}},
        {"a zombie reaches the tree",
         [this] { SecondsUntil([this] { return battle->didShowGameOver; }, 120.0); },
         {4, 14, 1, 2}},
        {"the restart after the loss", [this] { Seconds(2.0); }, {5, 14, 1, 2}},
    };
    for (const Case& c : cases) {
        c.play();
        const Counts now = counts();
        EXPECT_EQ(now.victoryWave, c.expected.victoryWave) << c.step;
        EXPECT_EQ(now.killZombie, c.expected.killZombie) << c.step;
        EXPECT_EQ(now.defeat, c.expected.defeat) << c.step;
        EXPECT_EQ(now.miniBossKills, c.expected.miniBossKills) << c.step;
    }
    EXPECT_EQ(data->GD.Achievement.ProgressKillMiniBoss.Quantity, 0)
        << "no progress is made up while the missions are not counted";
}

TEST_F(WaveFlowTest, KillCountStartsTheNextWaveOnlyAtTheWavesTotal) {
    StartAt(1);
    const double gold = data->GD.Gold;
    // All six zombies must be on the lane before the first kill, so that the kill count alone can
    // decide when the wave ends.
    ASSERT_GT(SecondsUntil([&] { return battle->CurrentEnemySpawn == 6; }, 30.0), 0.0);
    std::vector<EnemyController*> wave = Living();
    ASSERT_EQ(wave.size(), 6u);
    // The bound leaves the last zombie alive, one kill short of the wave's total.
    for (size_t i = 0; i + 1 < wave.size(); ++i) wave[i]->DealDamage(wave[i]->HP, false);
    EXPECT_EQ(battle->CurrentWave(), 0);
    EXPECT_EQ(battle->CurrentEnemyKilled(), 5);

    wave.back()->DealDamage(wave.back()->HP, false);
    EXPECT_EQ(battle->CurrentWave(), 1);
    EXPECT_EQ(battle->CurrentEnemyKilled(), 0);
    // The wave is five ordinary zombies and one mini boss, each paid from its own table's row for
    // stage 1.
    const double paid = 5 * Tables().EnemyDatas[1].Reward + Tables().EnemyMBDatas[1].Reward;
    EXPECT_DOUBLE_EQ(data->GD.Gold - gold, paid);
    // The next wave waits behind the success banner before its first zombie.
    EXPECT_TRUE(battle->AnimSuccess->ActiveSelf());
    // The two waits put the first spawn between 1.4 and 1.6 seconds after the wave's last kill.
    Seconds(1.4);
    EXPECT_EQ(battle->CurrentEnemySpawn, 0);
    Seconds(0.2);
    EXPECT_EQ(battle->CurrentEnemySpawn, 1);
    EXPECT_EQ(WaveText(), "2/4");
}

TEST_F(WaveFlowTest, DoubleGoldBoosterPaysTwiceTheTableReward) {
    StartAt(1);
    data->GD.DoubleRiching = true;
    const double gold = data->GD.Gold;
    ASSERT_EQ(Living().size(), 1u);
    // Damage far above the hit points still pays the reward of one kill.
    Living().front()->DealDamage(1e30, false);
    EXPECT_DOUBLE_EQ(data->GD.Gold - gold, 2 * Tables().EnemyDatas[1].Reward);
}

TEST_F(WaveFlowTest, BossComesOneAndAHalfSecondsAfterItsWaveStartsWithTheBossMusic) {
    StartAt(1, 3);
    ASSERT_EQ(battle->CurrentWave(), 3);
    double textAfter = SecondsUntil([&] { return WaveText() == "4/4"; }, 5.0);
    // The condition is only seen at frame steps, hence the tolerance of one and a half frames.
    ASSERT_NEAR(textAfter, 1.5, 1.5 * kFrame);
    double bossAfter = SecondsUntil([&] { return !Living().empty(); }, 5.0);
    EXPECT_NEAR(bossAfter, 1.5, 1.5 * kFrame);
    ASSERT_EQ(Living().size(), 1u);
    EXPECT_EQ(Living().front()->EnemyType, EnemyType::Boss);
    // Comparing the whole list also proves that no other track was requested before the boss
    // music.
    EXPECT_EQ(audio.music, std::vector<std::string>{"bgBoss"});
    Seconds(20.0);
    EXPECT_EQ(battle->CurrentEnemySpawn, 1);  // one boss only
    Living().front()->DealDamage(1e300, false);
    EXPECT_EQ(audio.music.back(), "BGM1");
}

TEST_F(WaveFlowTest, WinningTheLastStageOfAChapterShowsTheNextChaptersStrip) {
    // Wave 4 is the boss wave of stage 19, so a single kill wins the stage. The strip then counts
    // from the start of the new chapter: stage 20 shows as 1.
    StartAt(19, 4);
    ASSERT_GT(SecondsUntil([&] { return !Living().empty(); }, 5.0), 0.0);
    Living().front()->DealDamage(1e300, false);
    EXPECT_EQ(data->GD.CurrentStage, 20);
    EXPECT_EQ(battle->TxtStageBefore->text, "0");
    EXPECT_EQ(battle->TxtStageCurrent->text, "1");
    EXPECT_EQ(battle->TxtStageAfter->text, "2");
    EXPECT_EQ(WaveText(), "1/5");
}

struct LossCase {
    // Becomes the test's name suffix, so it must be unique and use only letters and digits.
    const char* name;
    int wave;
    bool losePanel;
};

class LossTest : public WaveFlowTest, public ::testing::WithParamInterface<LossCase> {};

// A zombie walks the whole lane; the loss differs between the boss wave and the others.
TEST_P(LossTest, ZombieAtTheTreeLosesTheAttempt) {
    const LossCase& c = GetParam();
    StartAt(1, c.wave);
    ASSERT_GT(SecondsUntil([&] { return data->GD.TrackingLoseCount > 0; }, 60.0), 0.0);
    EXPECT_EQ(data->GD.TrackingLoseCount, 1);
    EXPECT_EQ(data->GD.CountLoseShowBtn, 1);
    if (c.losePanel) {
        EXPECT_TRUE(Logged("lose panel in this scene, reward " +
                           std::to_string(Tables().LevelRewardDatas[1].LoseReward)));
        EXPECT_FALSE(battle->AnimDefeat->ActiveSelf());
        // The restart follows a second of game time (with a panel: after it closed).
        Seconds(BattleController::kRestartAfterLosePanel - 2 * kFrame);
        // Two frames before the delay ends the old wave is still current; the three frames that
        // follow end one frame past it.
        EXPECT_EQ(battle->CurrentWave(), c.wave);
        Frames(3);
        EXPECT_EQ(battle->CurrentWave(), 0);
        return;
    }
    EXPECT_FALSE(Logged("lose panel"));
    EXPECT_TRUE(Living().empty());
    EXPECT_TRUE(battle->AnimDefeat->ActiveSelf());
    EXPECT_EQ(battle->CurrentWave(), c.wave);
    // The same bracketing for the banner: still visible one frame before 1.5 seconds, gone one
    // frame after.
    Seconds(1.5 - kFrame);
    EXPECT_TRUE(battle->AnimDefeat->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(battle->AnimDefeat->ActiveSelf());
    EXPECT_EQ(battle->CurrentWave(), 0);
    EXPECT_FALSE(battle->didShowGameOver);
    EXPECT_EQ(WaveText(), "1/4");
}

INSTANTIATE_TEST_SUITE_P(Waves, LossTest,
                         ::testing::Values(LossCase{"FirstWave", 0, false},
                                           LossCase{"ThirdWave", 2, false},
                                           LossCase{"BossWave", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveFlowTest, TwoZombiesReachingTheTreeInOneFrameCountAsOneLoss) {
    StartAt(1);
    // Clearing the lane first leaves just the two zombies spawned together, so they walk in step
    // and arrive in the same frame.
    ClearLane();
    battle->SpawnEnemy(EnemyType::Enemy);
    battle->SpawnEnemy(EnemyType::Enemy);
    ASSERT_GT(SecondsUntil([&] { return battle->didShowGameOver; }, 60.0), 0.0);
    // One more frame gives a second loss the chance to be counted, if the first did not block it.
    Frames(1);
    EXPECT_EQ(data->GD.TrackingLoseCount, 1);
    EXPECT_EQ(data->GD.CountLoseShowBtn, 1);
    EXPECT_EQ(CountLogged("lose panel"), 0);
}

TEST_F(WaveFlowTest, ZombiesAreDrawnLowestOnTop) {
    StartAt(1);
    ClearLane();
    battle->SpawnEnemy(EnemyType::Enemy);
    // The head start puts the first zombie lower on the lane, which the assertion on the heights
    // confirms before the drawing order is compared.
    Seconds(3.0);
    battle->SpawnEnemy(EnemyType::Enemy);
    Frames(2);
    std::vector<EnemyController*> zombies = Living();
    ASSERT_EQ(zombies.size(), 2u);
    ASSERT_LT(zombies[0]->node()->WorldPosition().y, zombies[1]->node()->WorldPosition().y);
    // The older zombie is further down the lane, so it comes later in drawing order.
    EXPECT_GT(zombies[0]->node()->SiblingIndex(), zombies[1]->node()->SiblingIndex());
}

}  // namespace
}  // namespace battle_test
