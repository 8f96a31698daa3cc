#include "game/core/OfferRecordRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "game/core/ToolHelper.h"

namespace sproutwar {

namespace {

constexpr int kLastStage = 159;
// The loss counters are reset at these marks, so they never hold more than one below them.
constexpr int kStarterLossMark = 4;
constexpr int kValueBoostLossMark = 3;
// The longest offer of the daily draw, the booster party's day.
constexpr double kLongestDailyOfferSeconds = 86400.0;

}  // namespace

int ClampOfferCounters(GameData& record, double now) {
    int changed = 0;
    auto fix = [&changed](const char* field, int& value, int low, int high) {
        const int fixed = std::clamp(value, low, high);
        if (value == fixed) return;
        eng::LogWarning("Player record: " + std::string(field) + " " + std::to_string(value) +
                        " is out of range; using " + std::to_string(fixed));
        value = fixed;
        ++changed;
    };
    fix("CountLoseStarterBoost", record.CountLoseStarterBoost, 0, kStarterLossMark - 1);
    fix("ValueBoostLoseCount", record.ValueBoostLoseCount, 0, kValueBoostLossMark - 1);
    fix("BoughtStaterBoostStage", record.BoughtStaterBoostStage, 0, kLastStage);
    fix("BoosterPartyCount", record.BoosterPartyCount, 0, INT_MAX);
    fix("GemStormPackBought", record.GemStormPackBought, 0, INT_MAX);

    // An end no draw can give (not a number, or further ahead than the longest offer, as a
    // clock moved back leaves it) ends today's offer at the most a fresh draw would allow.
    const double latest = now + kLongestDailyOfferSeconds;
    const double end = record.BPGSTimestamp;
    if (!std::isfinite(end) || end > latest) {
        const double fixed = std::isfinite(end) ? latest : 0.0;
        eng::LogWarning("Player record: BPGSTimestamp " + ToolHelper::FormatDouble(end) +
                        " is out of range; using " + ToolHelper::FormatDouble(fixed));
        record.BPGSTimestamp = fixed;
        ++changed;
    }
    return changed;
}

}  // namespace sproutwar
