// The login reward's two tracks on the player record: what each day of the week pays, the
// chests of the 30-day track, a missed day, and one payment per calendar day however the
// wall clock is moved.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "game/config/GameTables.h"
#include "game/core/LoginRewardTrack.h"

using namespace sproutwar;
namespace track = login_reward_track;

namespace {

constexpr double kDay = 86400.0;
// 2026-12-24 10:00 as a game timestamp (local seconds since 2000-01-01).
constexpr double kMorning = 9854.0 * kDay + 10 * 3600.0;

// Each test gets a fresh record and tables, so counts in the checks start from an unclaimed
// record. The dates in the tests are offsets from kMorning, which is 10:00: adding less than 14
// hours stays on the same calendar day.
class LoginRewardTrackTest : public testing::Test {
  protected:
    // One day claimed at `now` after the day change flagged it.
    int ClaimOn(double now) {
        // The flag is set by hand because no day change runs in these tests. Without it
        // DayClaimable refuses, whatever the date is.
        record.CanShowLoginReward = true;
        EXPECT_TRUE(track::DayClaimable(record, now));
        // The result is the index of the chest the claim has opened, or a negative number on a day
        // without one.
        return track::ClaimDay(record, now);
    }

    // The rewards expected below are those of the tables built from an empty input, so a change to
    // that content has to be repeated in the tests.
    GameTables tables = BuildTables({});
    GameData record;
};

TEST_F(LoginRewardTrackTest, EachDayOfTheWeekPaysItsRewardAndTheEighthStartsAgain) {
    using T = DailyLoginRewardType;
    struct Day {
        std::vector<DailyLoginReward> pays;
    };
    const Day week[] = {
        {{{T::Gem, 5}}},
        {{{T::AngryBoost, 3}}},
        {{{T::FastGenBoost, 4}}},
        {{{T::Gem, 20}}},
        {{{T::AutoMergeBoost, 8}}},
        {{{T::Gem, 30}}},
        {{{T::FastGenBoost, 10}, {T::AutoMergeBoost, 5}, {T::AngryBoost, 5}, {T::Gem, 50}}},
    };
    // Eight days are played so that the last one, day 7, is checked against week[7 % 7], the first
    // entry again.
    for (int day = 0; day < 8; ++day) {
        // This has to come before the rewards are read: after seven claims the week count is 7,
        // and opening turns it into 0, the index of the first day.
        track::NormaliseForOpening(record);
        const auto pays = track::DayRewards(tables.DailyLoginData, record.LoginRewardDay7);
        const auto& expected = week[day % 7].pays;
        // The sizes must match before the loop indexes both lists, so a mismatch ends the test
        // here.
        ASSERT_EQ(pays.size(), expected.size()) << "day " << day + 1;
        for (size_t i = 0; i < pays.size(); ++i) {
            EXPECT_EQ(pays[i].RewardType, expected[i].RewardType) << "day " << day + 1;
            EXPECT_EQ(pays[i].Qty, expected[i].Qty) << "day " << day + 1;
        }
        ClaimOn(kMorning + kDay * day);
    }
    // Seven claims bring the week to 7, the eighth opening wraps it to 0 and the eighth claim
    // makes it 1. The 30-day count does not wrap with the week and stands at 8.
    EXPECT_EQ(record.LoginRewardDay7, 1);
    EXPECT_EQ(record.LoginRewardDay30, 8);
}

TEST_F(LoginRewardTrackTest, TheMonthOpensItsChestsOnDays8_15_22And30ThenStartsAgain) {
    std::vector<std::pair<int, int>> chests;  // (30-day count, chest)
    for (int day = 0; day < 31; ++day) {
        const int chest = ClaimOn(kMorning + kDay * day);
        if (chest >= 0) {
            // The count is noted before ClaimMilestone is given the record, so the pair holds the
            // day on which the chest opened.
            chests.push_back({record.LoginRewardDay30, chest});
            track::ClaimMilestone(record);
        }
    }
    const std::vector<std::pair<int, int>> expected = {{8, 0}, {15, 1}, {22, 2}, {30, 3}};
    EXPECT_EQ(chests, expected);
    EXPECT_EQ(record.LoginRewardDay30, 1) << "the day after the last chest starts the month again";
}

TEST_F(LoginRewardTrackTest, ChestsDrawOneOfFiveAndTheLastOneThreeDifferentRewards) {
    // A fixed seed gives the same draws on every run, so a failure can be repeated.
    std::mt19937 random(3);
    const DailyLoginData& data = tables.DailyLoginData;
    struct Case {
        int day30;
        const std::vector<DailyLoginReward>* list;
        size_t draws;
    };
    // Day 9 has no chest and so no list. Its null pointer is not followed, because zero rewards
    // leave the inner loop with nothing to do and another size stops the test first.
    const Case cases[] = {{8, &data.Day8, 1},
                          {15, &data.Day15, 1},
                          {22, &data.Day22, 1},
                          {30, &data.Day30, 3},
                          {9, nullptr, 0}};
    for (const Case& c : cases) {
        // One draw could be right by luck, so each chest is drawn twenty times from the same
        // running generator.
        for (int draw = 0; draw < 20; ++draw) {
            const auto rewards = track::MilestoneRewards(data, c.day30, random);
            ASSERT_EQ(rewards.size(), c.draws) << "day " << c.day30;
            std::set<int> kinds;
            for (const DailyLoginReward& reward : rewards) {
                kinds.insert(static_cast<int>(reward.RewardType));
                // Type and quantity must match within one entry; a listed type with the quantity
                // of another entry fails.
                const bool listed = std::any_of(c.list->begin(), c.list->end(), [&](const auto& r) {
                    return r.RewardType == reward.RewardType && r.Qty == reward.Qty;
                });
                EXPECT_TRUE(listed) << "day " << c.day30;
            }
            EXPECT_EQ(kinds.size(), c.draws) << "different entries";
        }
    }
}

TEST_F(LoginRewardTrackTest, AMissedDayNeitherResetsNorSkipsTheTracks) {
    ClaimOn(kMorning);
    ClaimOn(kMorning + kDay);
    // Days 2, 3 and 4 pass without a claim, yet this third claim brings both counts to 3, not to 1
    // or 6.
    ClaimOn(kMorning + 5 * kDay);  // three days away
    EXPECT_EQ(record.LoginRewardDay7, 3) << "the week goes on with the next day";
    EXPECT_EQ(record.LoginRewardDay30, 3);
}

TEST_F(LoginRewardTrackTest, OneDayIsPaidPerCalendarDayWhicheverWayTheClockMoves) {
    ClaimOn(kMorning);
    struct Case {
        const char* clock;
        double now;
        bool claimable;
    };
    // With the claim made at 10:00, 13 hours later is 23:00 on the same date, while 14 hours and
    // one second is 00:00:01 on the next.
    const Case cases[] = {
        {"later the same day", kMorning + 13 * 3600.0, false},
        {"moved back a day", kMorning - kDay, false},
        {"moved back a year", kMorning - 365 * kDay, false},
        {"just after midnight", kMorning + 14 * 3600.0 + 1.0, true},
        {"a year later on the same day of the year", kMorning + 365 * kDay, true},
    };
    // The loop only asks and does not claim, so every case is measured against the one claim at
    // kMorning.
    for (const Case& c : cases) {
        // The day change of the game compares the day of the year only, so a clock set back
        // sets the flag again; the calendar day of the last claim still refuses.
        record.CanShowLoginReward = true;
        EXPECT_EQ(track::DayClaimable(record, c.now), c.claimable) << c.clock;
    }
    // The date asked about is two days after the claim and would be allowed by itself, so only the
    // lowered flag can refuse it.
    record.CanShowLoginReward = false;
    EXPECT_FALSE(track::DayClaimable(record, kMorning + 2 * kDay)) << "only after a day change";
}

TEST_F(LoginRewardTrackTest, OpeningWrapsAFinishedWeekAndCapsTheMonth) {
    struct Case {
        int day7, day30, openDay7, openDay30;
    };
    // The two counts are corrected separately: 7 wraps to 0 while 14 stays, and 30 drops to 29
    // while 3 stays. Negative counts come back as 0.
    const Case cases[] = {{6, 12, 6, 12}, {7, 14, 0, 14}, {3, 30, 3, 29}, {-2, -1, 0, 0}};
    for (const Case& c : cases) {
        record.LoginRewardDay7 = c.day7;
        record.LoginRewardDay30 = c.day30;
        track::NormaliseForOpening(record);
        EXPECT_EQ(record.LoginRewardDay7, c.openDay7) << c.day7;
        EXPECT_EQ(record.LoginRewardDay30, c.openDay30) << c.day30;
    }
}

}  // namespace
