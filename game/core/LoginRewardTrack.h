#pragma once

#include <random>
#include <vector>

#include "game/config/DailyLoginData.h"
#include "game/core/GameData.h"

namespace sproutwar {

// The rules of the daily login reward on the player record: the 7-day track of daily rewards,
// the 30-day track whose days 8, 15, 22 and 30 open a chest, and the calendar rule that pays
// at most one day per calendar day, whichever way the wall clock is moved.
namespace login_reward_track {

inline constexpr int kWeekDays = 7;
inline constexpr int kMonthDays = 30;
inline constexpr int kMilestones[] = {8, 15, 22, 30};
inline constexpr int kMilestoneCount = 4;
inline constexpr int kDay30Draws = 3;

// The calendar day (days since 2000-01-01) of a game timestamp.
long long CalendarDay(double timestamp);

// Whether today's day can be claimed at game time `now`: a new day has come (the day change
// sets `CanShowLoginReward`) and the last claim was on an earlier calendar day. A clock set
// back before the last claim pays nothing until the clock passes that day.
bool DayClaimable(const GameData& record, double now);

// The counters as the panel shows them: a finished week starts again at day 1, and the
// 30-day count is at most 29 (its day 30 is reached by the next claim).
void NormaliseForOpening(GameData& record);

// What the current day of the week (`LoginRewardDay7`, 0..6) pays: one reward for days 1..6,
// the whole day-7 list on the seventh.
std::vector<DailyLoginReward> DayRewards(const DailyLoginData& data, int day7);

// Index (0..3) of the chest that the 30-day count `day30` opens, or -1.
int MilestoneIndex(int day30);

// What the chest of `day30` pays: one of the five rewards of days 8, 15 and 22, three different
// ones of day 30; nothing for another day.
std::vector<DailyLoginReward> MilestoneRewards(const DailyLoginData& data, int day30,
                                               std::mt19937& random);

// Records the claim of today's day at `now`: the claim time, the new-day flag cleared, one day
// more on both tracks (the week wrapping after day 7). Returns the chest index the 30-day
// track reached, or -1.
int ClaimDay(GameData& record, double now);

// After the chest of day 30 the 30-day track starts again.
void ClaimMilestone(GameData& record);

}  // namespace login_reward_track

}  // namespace sproutwar
