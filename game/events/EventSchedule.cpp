/*
 * Turns the event configuration and the wall clock into plain answers and keeps no state of its
 * own. A rotation step starts with the list from EnabledEvents, which PickNextEvent draws from
 * using the caller's random engine. The two functions that take the record change it in place: one
 * clears the progress of the finished event, the other pulls end times back. End times are in
 * seconds on the same scale as `now`.
 */
#include "game/events/EventSchedule.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "game/core/EventCycles.h"

namespace sproutwar {

namespace event_schedule {

std::vector<EventActivatedType> EnabledEvents(const EventConfig& config) {
    std::vector<EventActivatedType> events;
    // The bounds are tested before the cast, so an id of 0 or below, or one at or past the enum's
    // count, does not become an event.
    for (const EventMultiplier& entry : config.multipliers)
        if (entry.enable && entry.id > 0 && entry.id < EnumValueCount(EventActivatedType{}))
            events.push_back(static_cast<EventActivatedType>(entry.id));
    return events;
}

bool Contains(const std::vector<EventActivatedType>& events, EventActivatedType event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

EventActivatedType PickNextEvent(const std::vector<EventActivatedType>& enabled,
                                 EventActivatedType running, std::mt19937& random) {
    if (enabled.empty()) return EventActivatedType::None;
    std::vector<EventActivatedType> others = enabled;
    // Removes every copy of the running event, so a config that lists it twice still cannot draw
    // it again while another event is enabled.
    std::erase(others, running);
    if (others.empty()) return running;
    const int index = event_cycles::DrawBelow(0, static_cast<int>(others.size()), random);
    return others[static_cast<std::size_t>(index)];
}

std::string CountdownText(double remainingSeconds) {
    // Infinity and NaN count as zero here. The cap at 1e15 comes before the cast because
    // converting a double too large for long long is undefined.
    const long long total = std::isfinite(remainingSeconds) && remainingSeconds > 0.0
                                ? static_cast<long long>(std::min(remainingSeconds, 1e15))
                                : 0;
    // For 93784 seconds this gives 1 day, 2 hours, 3 minutes and 4 seconds, shown as "1d 2h".
    // Smaller units are cut off, not rounded.
    const long long days = total / 86400;
    const long long hours = total % 86400 / 3600;
    const long long minutes = total % 3600 / 60;
    const long long seconds = total % 60;
    if (days > 0) return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours > 0) return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    return std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

void ResetEventProgress(GameData& record) {
    record.Brain = 0;
    record.BrainCycleCount = 0;
    record.CurrentBrainMilestone = 0;
    // assign also gives the list its full length, whatever length the record held before.
    record.BrainCycleRewardQty.assign(kCycleRewardKindCount, 0);
    record.BrainShowPopup = 0;
    record.BonusBrainTimestamp = 0.0;
    record.BonusBrainCycleRewardQty = 0;
    record.BrainSpinUse = 0;
    record.BrainSpinCount = 0;
    record.BrainSpinCountTimestamp = 0.0;
    record.KeyNew = 0;
    record.GoldenKeyShowPopup = 0;
    record.Seed = 0;
    record.SeedCycleCount = 0;
    record.CurrentSeedMilestone = 0;
    record.SeedCycleRewardQty.assign(kCycleRewardKindCount, 0);
    record.SeedShowPopup = 0;
    record.BoughtGoldenSeedPack = false;
}

int CapEventClocks(GameData& record, double now) {
    int moved = 0;
    auto cap = [&moved, now](const char* field, double& end, double length) {
        // With now at 1000 and a length of 300, an end of 1500 becomes 1300, while 1200 or an end
        // already past stays as it is.
        if (end <= now + length) return;
        // Logged before `end` is overwritten, so the message gives the old distance.
        eng::LogWarning("Event clock: " + std::string(field) + " lay " +
                        std::to_string(static_cast<long long>(end - now)) +
                        " s ahead, more than it runs; the wall clock went back");
        end = now + length;
        ++moved;
    };
    if (record.EventActivatedType != EventActivatedType::None)
        cap("EventActivaedTimestamp", record.EventActivaedTimestamp, kEventSeconds);
    cap("SeedTimestamp", record.SeedTimestamp, kSeedBoosterSeconds);
    cap("BonusBrainTimestamp", record.BonusBrainTimestamp, event_cycles::kBonusBrainSeconds);
    cap("BrainSpinCountTimestamp", record.BrainSpinCountTimestamp, kGoldenSpinWindowSeconds);
    return moved;
}

}  // namespace event_schedule

}  // namespace sproutwar
