// The boosters' activation values, cap and lock rules on the booster table's defaults.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/boosters/BoosterRules.h"
#include "game/config/BoosterTables.h"
#include "game/core/GameData.h"

using namespace sproutwar;

namespace {

// All times are in seconds. Each booster has the time one activation adds and the cap its running
// total may reach: angry adds 30 up to 150, which is five activations.
BoosterConfig DefaultConfig() {
    BoosterConfig config;
    config.AutoMergeTime = 300;
    config.AutoMergeMaxTime = 3600;
    config.AngryTime = 30;
    config.AngryMaxTime = 150;
    config.DoubleRichTime = 3600;
    config.DoubleRichMaxTime = 36000;
    config.FastGenTime = 40;
    config.FastGenMaxTime = 200;
    config.SlowDownTime = 60;
    config.SlowDownMaxTime = 300;
    return config;
}

// Each added-time text counts in its own unit: seconds, hours or minutes.
TEST(BoosterRules, CreateValueTakesEachBoostersTimeCapAndAddedTimeText) {
    struct Case {
        BoosterType type;
        int sec, totalsec;
        std::string key;
        int amount;
    };
    // The amount is the time divided by the text's unit: 300 seconds give 5 minutes and 3600 give
    // 1 hour. The numbers inside the keys play no part in it, as ADD_10_MINUTES goes with both 5
    // and 1.
    for (const Case& c : {Case{BoosterType::ab, 30, 150, "FAST_GIFT_DES_2", 30},
                          Case{BoosterType::fg, 40, 200, "FAST_GIFT_DES_2", 40},
                          Case{BoosterType::dr, 3600, 36000, "ADD_2_HOURS", 1},
                          Case{BoosterType::am, 300, 3600, "ADD_10_MINUTES", 5},
                          Case{BoosterType::sl, 60, 300, "ADD_10_MINUTES", 1}}) {
        SCOPED_TRACE(booster_rules::Facts(c.type).name);
        const BoosterValues values = booster_rules::CreateValue(c.type, DefaultConfig());
        EXPECT_EQ(values.sec, c.sec);
        EXPECT_EQ(values.totalsec, c.totalsec);
        EXPECT_EQ(values.addTimeKey, c.key);
        EXPECT_EQ(values.addTimeAmount, c.amount);
    }
}

TEST(BoosterRules, CapAllowsUpToTheCapAndNeverWrapsAround) {
    const BoosterValues angry = booster_rules::CreateValue(BoosterType::ab, DefaultConfig());
    // 120 + 30 reaches the cap of 150 exactly and is allowed; 121 + 30 is one second over.
    EXPECT_TRUE(booster_rules::CapAllows(120, angry));
    EXPECT_FALSE(booster_rules::CapAllows(121, angry));
    // Adding 30 to INT_MAX would overflow an int, so the rule must not depend on that plain sum.
    EXPECT_FALSE(booster_rules::CapAllows(INT_MAX, angry));
}

TEST(BoosterRules, PaidOfferIsLockedBelowItsStageUntilItsTutorialIsDone) {
    const UnlockBoostConfig unlock;
    GameData record;
    record.CurrentStage = unlock.DoubleUnlockStage - 1;
    EXPECT_TRUE(booster_rules::PaidLocked(BoosterType::dr, record, unlock));
    EXPECT_FALSE(booster_rules::PaidLocked(BoosterType::ab, record, unlock)) << "never locked";
    // The stage is still one below the unlock stage here, so the finished tutorial alone lifts the
    // lock.
    record.DoneDoubleRichTut = true;
    EXPECT_FALSE(booster_rules::PaidLocked(BoosterType::dr, record, unlock));
    // Reaching the unlock stage exactly is enough, so the bound is inclusive.
    record.CurrentStage = unlock.FastGenUnlockStage;
    EXPECT_FALSE(booster_rules::PaidLocked(BoosterType::fg, record, unlock));
}

}  // namespace
