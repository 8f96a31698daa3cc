/*
 * Logs watch and purchase counts per local day in the player record and sorts the player into a
 * spending segment by their averages. CurrentMonetizeUserData finds or opens today's entry, the
 * two averages read the whole log, and SetMonetizeUserProperty turns them into a segment that goes
 * into the record and to analytics. The ad-show count is a separate matter, held within its
 * configured limit.
 */
#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "engine/Log.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/GameDataDateTime.h"
#include "game/core/UserProperties.h"
#include "game/tools/GameContext.h"
#include "platform/LocalDateTime.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// Purchase totals up to this are a small spender's; above, a big one's.
constexpr float kSmallSpenderTotal = 4.0f;

// 1..366; the zero date-time a restart leaves in a record reads as day 1.
int DayOfYear(const DateTime& date) {
    static constexpr std::array<int, 12> kDaysBefore{0,   31,  59,  90,  120, 151,
                                                     181, 212, 243, 273, 304, 334};
    // A month outside 1 to 12 counts as January, which keeps the table index within 0 to 11. 1
    // March gives 59 + 0 + 1 = 60, or 61 in a leap year.
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    const int leapDay = month > 2 && plat::IsLeapYear(date.year) ? 1 : 0;
    return kDaysBefore[static_cast<size_t>(month - 1)] + leapDay + date.day;
}

struct Segment {
    MonetizeUserType type;
    const char* property;
};

Segment ChooseSegment(float averagePurchases, float averageWatches) {
    if (averagePurchases == 0.0f && averageWatches < 3.0f)
        return {MonetizeUserType::ForeverFree, "forever_free"};
    if (averagePurchases == 0.0f && averageWatches >= 5.0f) return {MonetizeUserType::Free, "free"};
    if (averagePurchases >= 1.0f) return {MonetizeUserType::Paid, "paid"};
    // Left for this case are players without purchases who average from 3 to just under 5 watches,
    // and those averaging between 0 and 1 purchases, such as one purchase over four logged days
    // (0.25).
    return {MonetizeUserType::Normal, "normal"};
}

}  // namespace

// The reference points into the vector, so a later call that opens a new day invalidates it.
MonetizeUser& DataManager::CurrentMonetizeUserData() {
    std::vector<MonetizeUser>& days = GD.MonetizeUserData;
    const DateTime now = DateTime::FromLocal(LocalNow());
    if (days.empty() || DayOfYear(days.back().Date) != DayOfYear(now)) {
        // Trimming to one entry below the maximum before the push brings the log back to exactly
        // the maximum, oldest days dropped first.
        if (days.size() >= kMaxMonetizeUserDays)
            days.erase(days.begin(), days.end() - (kMaxMonetizeUserDays - 1));
        days.push_back(MonetizeUser{0, 0, now});
    }
    return days.back();
}

float DataManager::AvgTotalWatch() const {
    const std::vector<MonetizeUser>& days = GD.MonetizeUserData;
    if (days.empty()) return 0.0f;
    const int sum =
        std::accumulate(days.begin(), days.end(), 0,
                        [](int total, const MonetizeUser& day) { return total + day.TotalWatch; });
    // The divisor is the number of logged days, so a day without an entry does not lower the
    // average: 6 watches over 2 entries give 3.
    return static_cast<float>(sum) / static_cast<float>(days.size());
}

float DataManager::AvgInAppCount() const {
    const std::vector<MonetizeUser>& days = GD.MonetizeUserData;
    if (days.empty()) return 0.0f;
    const int sum =
        std::accumulate(days.begin(), days.end(), 0,
                        [](int total, const MonetizeUser& day) { return total + day.InAppCount; });
    return static_cast<float>(sum) / static_cast<float>(days.size());
}

void DataManager::SetMonetizeUserProperty() {
    const Segment segment = ChooseSegment(AvgInAppCount(), AvgTotalWatch());
    GD.MonetizeUserType = segment.type;
    if (UserProperties* properties = analytics())
        properties->SetUserProperty("monetize_user", segment.property);
}

void DataManager::SetTotalInApp(float value) {
    ++CurrentMonetizeUserData().InAppCount;
    GD.TotalInApp = value;
    if (value <= 0.0f) return;
    const bool small = value <= kSmallSpenderTotal;
    if (UserProperties* properties = analytics())
        properties->SetUserProperty("paid_user", small ? "dolphin" : "whale");
    if (plat::Settings* settings = GameContext::Get().settings)
        settings->SetInt("paid_user", small ? 1 : 2);
}

void DataManager::ClampAdsShowCount() {
    // The panels may count one past the limit on the day it is reached.
    const int most = std::max(gpr()->Tables().AdsConfig.MaxAdsShow, 0) + 1;
    // With a limit of 5 the range is 0 to 6, so 9 becomes 6 and -2 becomes 0. A negative limit
    // reads as 0, so the upper bound never falls below the lower one, as std::clamp requires.
    const int fixed = std::clamp(GD.AdsShowCount, 0, most);
    if (fixed == GD.AdsShowCount) return;
    eng::LogWarning("Player record: AdsShowCount " + std::to_string(GD.AdsShowCount) +
                    " is out of range; using " + std::to_string(fixed));
    GD.AdsShowCount = fixed;
}

}  // namespace sproutwar
