/*
 * Works out what the daily login tracks pay and moves their counters on the player record, keeping
 * no state of its own. DayClaimable decides whether a day may be paid, DayRewards reads the weekly
 * counter, and ClaimDay then advances both counters, so the day's rewards have to be looked up
 * before it. When ClaimDay returns a chest index, the new LoginRewardDay30 is the key for
 * MilestoneRewards. ClaimMilestone comes last, because it can reset that key.
 */
#include "game/core/LoginRewardTrack.h"

#include <algorithm>
#include <cmath>

namespace sproutwar {

namespace login_reward_track {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The cases follow the order of kMilestones, so the two must change together.
const std::vector<DailyLoginReward>* MilestoneList(const DailyLoginData& data, int day30) {
    switch (MilestoneIndex(day30)) {
        case 0:
            return &data.Day8;
        case 1:
            return &data.Day15;
        case 2:
            return &data.Day22;
        case 3:
            return &data.Day30;
        default:
            return nullptr;
    }
}

}  // namespace

long long CalendarDay(double timestamp) {
    // Rounding down keeps days equally long around zero: 86399 gives 0, 86400 gives 1, and -1
    // gives -1 where a plain cast would give 0.
    return static_cast<long long>(std::floor(timestamp / kSecondsPerDay));
}

// A record that never claimed holds 0, which is no calendar day of play.
bool DayClaimable(const GameData& record, double now) {
    if (!record.CanShowLoginReward) return false;
    return record.TimeLoginReward <= 0.0 || CalendarDay(now) > CalendarDay(record.TimeLoginReward);
}

void NormaliseForOpening(GameData& record) {
    if (record.LoginRewardDay7 >= kWeekDays || record.LoginRewardDay7 < 0)
        record.LoginRewardDay7 = 0;
    record.LoginRewardDay30 = std::clamp(record.LoginRewardDay30, 0, kMonthDays - 1);
}

std::vector<DailyLoginReward> DayRewards(const DailyLoginData& data, int day7) {
    const DailyLoginReward* days[] = {&data.Day1, &data.Day2, &data.Day3,
                                      &data.Day4, &data.Day5, &data.Day6};
    if (day7 >= 0 && day7 < kWeekDays - 1) return {*days[day7]};
    if (day7 == kWeekDays - 1) return data.Day7;
    return {};
}

int MilestoneIndex(int day30) {
    for (int i = 0; i < kMilestoneCount; ++i)
        if (kMilestones[i] == day30) return i;
    return -1;
}

std::vector<DailyLoginReward> MilestoneRewards(const DailyLoginData& data, int day30,
                                               std::mt19937& random) {
    const std::vector<DailyLoginReward>* list = MilestoneList(data, day30);
    if (!list || list->empty()) return {};
    std::vector<DailyLoginReward> pool = *list;
    std::shuffle(pool.begin(), pool.end(), random);
    const size_t draws = MilestoneIndex(day30) == kMilestoneCount - 1 ? kDay30Draws : 1;
    // The minimum stops resize from padding a short list with default rewards: with two entries,
    // day 30 pays two.
    pool.resize(std::min(draws, pool.size()));
    return pool;
}

int ClaimDay(GameData& record, double now) {
    record.TimeLoginReward = now;
    record.CanShowLoginReward = false;
    record.LoginRewardDay7 = (record.LoginRewardDay7 + 1) % kWeekDays;
    // A count of 29 becomes 30 and yields index 3; it stays at 30 until ClaimMilestone or
    // NormaliseForOpening lowers it.
    record.LoginRewardDay30 = std::min(record.LoginRewardDay30 + 1, kMonthDays);
    return MilestoneIndex(record.LoginRewardDay30);
}

void ClaimMilestone(GameData& record) {
    if (record.LoginRewardDay30 >= kMonthDays) record.LoginRewardDay30 = 0;
}

}  // namespace login_reward_track

}  // namespace sproutwar
