// The brain wheel through the real panel: the slot is drawn before the wheel turns, every
// slot comes up about as often, a spin cut short by closing pays exactly once, the golden
// spins' window closes on its third spin and reopens at its edge, and brains pass milestones.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "game/core/EventCycles.h"
#include "game/prizes/BrainMilestones.h"
#include "game/prizes/BrainWheel.h"
#include "game/progression/UnclaimedReward.h"
#include "game/ui/events/BrainSpinEvent.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

class BrainWheelTest : public settlement_test::SettlementTest {
  protected:
    BrainWheelTest() {
        GameData& record = Dm().GD;
        record.CurrentStage = 12;
        record.BrainMilestones = {1000};
        record.CurrentBrainMilestone = 0;
    }
    static BrainSpinPanel& Wheel() { return *Ui().Prizes.BrainSpin; }
    // One free spin, closed while the wheel still turns.
    nlohmann::ordered_json SpinAndClose() {
        Wheel().OnOpen(false);
        Wheel().OnSpinFree();
        nlohmann::ordered_json result = Wheel().LastResult();
        Wheel().OnClose();
        return result;
    }
};

TEST_F(BrainWheelTest, EverySlotComesUpAboutAFifthOfTheTime) {
    // Chi-square over seeded spins of the real panel; 4 degrees of freedom, 18.47 is the
    // 0.1% point, so a fair wheel fails about once in a thousand seeds and a wheel that
    // favours or skips a slot fails always.
    EventRandom().seed(20261224);
    constexpr int kSpins = 2500;
    std::array<int, kBrainWheelSlots> counts{};
    for (int i = 0; i < kSpins; ++i)
        ++counts[static_cast<size_t>(SpinAndClose()["slot"].get<int>())];
    const double expected = kSpins / static_cast<double>(kBrainWheelSlots);
    double chiSquare = 0.0;
    for (int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 18.47) << counts[0] << " " << counts[1] << " " << counts[2] << " "
                                << counts[3] << " " << counts[4];
}

TEST_F(BrainWheelTest, TheWheelStopsOnTheDrawnSlotAndPaysItOnce) {
    Wheel().OnOpen(false);
    const int brainsBefore = Dm().Brain();
    const double goldBefore = Gold();
    Wheel().OnSpinFree();
    const nlohmann::ordered_json result = Wheel().LastResult();
    ASSERT_TRUE(Wheel().Spinning());
    Wheel().OnSpinFree();  // a second tap while it turns spins nothing
    EXPECT_EQ(Wheel().LastResult()["slot"], result["slot"]);
    Seconds(BrainSpinEvent::kSpinSeconds + 0.5);
    EXPECT_FALSE(Wheel().Spinning());
    const int slot = result["slot"].get<int>();
    EXPECT_NEAR(
        std::fmod(Wheel().normalWheel->node()->localRotation - BrainSpinEvent::RestAngle(slot),
                  360.0f),
        0.0f, 0.01f);
    EXPECT_EQ(Dm().Brain(), brainsBefore + result["brains"].get<int>());
    EXPECT_DOUBLE_EQ(Gold(), goldBefore + result["gold"].get<double>());
    EXPECT_TRUE(Wheel().spinFree) << "the golden wheel follows the free spin";
    Wheel().OnSpinFree();
    EXPECT_EQ(Wheel().LastResult()["slot"], result["slot"]) << "no second free spin";
}

TEST_F(BrainWheelTest, ClosingMidSpinPaysTheDrawnSlotExactlyOnce) {
    // Until both a brain slot and a gold slot were cut short.
    bool sawGold = false;
    bool sawBrain = false;
    for (int attempt = 0; attempt < 60 && !(sawGold && sawBrain); ++attempt) {
        const int brainsBefore = Dm().Brain();
        const double goldBefore = Gold();
        Wheel().OnOpen(false);
        Wheel().OnSpinFree();
        const nlohmann::ordered_json result = Wheel().LastResult();
        ASSERT_TRUE(Wheel().Spinning());
        if (result["type"] == "gold") {
            EXPECT_DOUBLE_EQ(unclaimed_reward::Held(Dm().GD).gold, result["gold"].get<double>())
                << "a gold win waits in the record while the wheel turns";
        }
        Seconds(0.5);
        Wheel().OnClose();
        Seconds(BrainSpinEvent::kSpinSeconds + 3.0);  // the cut spin's end never comes
        EXPECT_EQ(Dm().Brain(), brainsBefore + result["brains"].get<int>());
        EXPECT_DOUBLE_EQ(Gold(), goldBefore + result["gold"].get<double>());
        EXPECT_DOUBLE_EQ(unclaimed_reward::Held(Dm().GD).gold, 0.0);
        (result["type"] == "gold" ? sawGold : sawBrain) = true;
    }
    EXPECT_TRUE(sawGold && sawBrain);
}

TEST_F(BrainWheelTest, GoldenSlotsAreMultipliedOnTheSharedRewards) {
    // After the free spin the golden slots pay superSpinMul + 1 times the base, opened on the
    // golden wheel directly superSpinMul times.
    const int mul = Tables().EventConfig.superSpinMul;
    Wheel().OnOpenGolden(false);
    EXPECT_FLOAT_EQ(Wheel().goldenBrainRewardItems[0].reward->qty, 5.0f * mul);
    Wheel().OnClose();
    Wheel().OnOpen(false);
    Wheel().OnSpinFree();
    Wheel().OnClose();
    EXPECT_FLOAT_EQ(Wheel().goldenBrainRewardItems[0].reward->qty, 5.0f * (mul + 1));
}

TEST_F(BrainWheelTest, TheGoldenWindowClosesOnItsThirdSpinAndReopensAtItsEdge) {
    GameData& record = Dm().GD;
    record.Gem = 100;
    Wheel().OnOpenGolden(true);
    for (int spin = 0; spin < golden_spin::kSpinsPerWindow; ++spin) {
        Wheel().OnSpinGoldenGem();
        Seconds(BrainSpinEvent::kSpinSeconds + 2.5);
    }
    EXPECT_EQ(record.Gem, 100 - 3 * golden_spin::kSpinGems);
    const double closedAt = DataManager::NowTimestamp();
    EXPECT_NEAR(record.BrainSpinCountTimestamp, closedAt + golden_spin::kWindowSeconds, 12.0);
    Wheel().OnSpinGoldenGem();
    EXPECT_FALSE(Wheel().Spinning()) << "a fourth spin in the window is refused";
    EXPECT_EQ(record.Gem, 100 - 3 * golden_spin::kSpinGems);

    // The reset price: one gem per started two minutes left.
    struct Case {
        double left;
        int gems;
        bool open;
    };
    for (const Case& c :
         {Case{600.0, 5, false}, Case{550.0, 5, false}, Case{60.0, 1, false}, Case{0.5, 1, false},
          Case{0.0, 0, true}, Case{-1.0, 0, true}, Case{601.0, 0, true}}) {
        GameData probe;
        probe.BrainSpinCount = golden_spin::kSpinsPerWindow;
        probe.BrainSpinCountTimestamp = 1000.0 + c.left;
        golden_spin::ReopenIfDue(probe, 1000.0);
        EXPECT_EQ(golden_spin::CanSpin(probe), c.open) << c.left << " s left";
        if (!c.open) {
            EXPECT_EQ(golden_spin::ResetPrice(probe, 1000.0), c.gems) << c.left;
        }
    }

    // Paying the reset reopens the window at once.
    const int gemsBefore = record.Gem;
    Wheel().OnResetSpinGold();
    EXPECT_EQ(record.Gem, gemsBefore - Wheel().gemReset);
    EXPECT_EQ(record.BrainSpinCount, 0);
}

TEST_F(BrainWheelTest, BuyingTenSpinsNeedsTwentyFiveGems) {
    GameData& record = Dm().GD;
    Wheel().OnOpenGolden(true);
    for (int gems : {24, 25}) {
        record.Gem = gems;
        record.BrainSpinUse = 0;
        Wheel().OnIAP();
        EXPECT_EQ(record.BrainSpinUse, gems == 25 ? golden_spin::kStockPack : 0) << gems;
        EXPECT_EQ(record.Gem, gems == 25 ? 0 : 24);
        // Short of gems, the gem offer took the screen.
        if (!Wheel().IsOpen) Wheel().OnOpenGolden(true);
    }
    Wheel().OnSpinUse();
    EXPECT_EQ(record.BrainSpinUse, golden_spin::kStockPack - 1);
    EXPECT_TRUE(Wheel().Spinning());
}

TEST_F(BrainWheelTest, BrainsPassSeveralStepsAndTheBonusComesFromTheSecondCycle) {
    GameData& record = Dm().GD;
    const double now = DataManager::NowTimestamp();
    record.BrainMilestones.clear();
    record.BrainCycleCount = 0;
    record.CurrentBrainMilestone = 0;
    Dm().GenerateBrainCycleData();
    Dm().GenerateBrainCycleReward();
    ASSERT_EQ(record.BrainMilestones.front(), Tables().EventConfig.multipliers[0].start);
    // Enough brains for the whole first cycle at once, one left over.
    const int steps = static_cast<int>(record.BrainMilestones.size());
    int total = 0;
    for (int need : record.BrainMilestones) total += need;
    record.Brain = total + 1;
    const std::vector<BrainCyclePayout> paid = brain_milestones::PassMilestones(Dm(), now);
    EXPECT_EQ(static_cast<int>(paid.size()), steps) << "no bonus in the first cycle";
    EXPECT_EQ(record.BrainCycleCount, 1);
    EXPECT_EQ(record.CurrentBrainMilestone, 0);
    EXPECT_EQ(record.Brain, 1) << "what is left carries over";

    // Second cycle: the last step's bonus is paid within its half hour, not after.
    record.CurrentBrainMilestone = static_cast<int>(record.BrainMilestones.size()) - 1;
    Dm().GenerateBrainCycleReward();
    const double bonusEnd = record.BonusBrainTimestamp;
    EXPECT_NEAR(bonusEnd, now + 1800.0, 1.0);
    EXPECT_TRUE(brain_milestones::BonusRunning(record, bonusEnd - 1.0));
    EXPECT_FALSE(brain_milestones::BonusRunning(record, bonusEnd));
    record.Brain = Dm().BrainNeed();
    const std::vector<BrainCyclePayout> last = brain_milestones::PassMilestones(Dm(), now);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_TRUE(last[1].bonus);
    EXPECT_EQ(record.BrainCycleCount, 2);
}

TEST_F(BrainWheelTest, AWheelOnARecordWithoutACycleShowsARealStep) {
    GameData& record = Dm().GD;
    record.BrainMilestones.clear();
    record.CurrentBrainMilestone = 7;
    record.Brain = 0;
    Wheel().OnOpen(false);
    EXPECT_FALSE(record.BrainMilestones.empty());
    EXPECT_GE(Dm().BrainNeed(), 1);
    Wheel().OnSpinFree();
    Wheel().OnClose();
    EXPECT_LT(record.CurrentBrainMilestone, static_cast<int>(record.BrainMilestones.size()));
}

}  // namespace
