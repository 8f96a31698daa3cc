/*
 * Reads the live-event balance from JSON and explains in words why a parsed document cannot be
 * played. UnplayableValue first checks the order of the entries, then runs one check per enabled
 * event, and each check passes on the first reason it finds. An empty string means no objection
 * throughout. The checks index the multipliers by position without testing the size, so IsComplete
 * must have returned true beforehand.
 */
#include "game/config/EventConfig.h"

#include <initializer_list>

#include "game/config/TableRead.h"

namespace sproutwar {

using json_read::Read;

void ReadFields(const json_read::Json& json, EventMultiplier& out) {
    Read(json, "id", out.id);
    Read(json, "name", out.name);
    Read(json, "enable", out.enable);
    Read(json, "start", out.start);
    Read(json, "minRaise", out.minRaise);
    Read(json, "maxRaise", out.maxRaise);
    Read(json, "abtest", out.abtest);
}

void ReadFields(const json_read::Json& json, BrainEventRewardConfig& out) {
    Read(json, "startPlant", out.startPlant);
    Read(json, "increasePlant", out.increasePlant);
    Read(json, "maxPlant", out.maxPlant);
    Read(json, "startGem", out.startGem);
    Read(json, "increaseGem", out.increaseGem);
    Read(json, "maxGem", out.maxGem);
    Read(json, "startBoost", out.startBoost);
    Read(json, "increaseBoostMin", out.increaseBoostMin);
    Read(json, "increaseBoostMax", out.increaseBoostMax);
    Read(json, "maxBoost", out.maxBoost);
}

void ReadFields(const json_read::Json& json, KeyEventRewardConfig& out) {
    Read(json, "goldMin", out.goldMin);
    Read(json, "goldMax", out.goldMax);
    Read(json, "gemMin", out.gemMin);
    Read(json, "gemMax", out.gemMax);
    Read(json, "boostMin", out.boostMin);
    Read(json, "boostMax", out.boostMax);
}

void ReadFields(const json_read::Json& json, SeedEventRewardConfig& out) {
    Read(json, "startPlant", out.startPlant);
    Read(json, "increasePlant", out.increasePlant);
    Read(json, "maxPlant", out.maxPlant);
    Read(json, "startGem", out.startGem);
    Read(json, "increaseGem", out.increaseGem);
    Read(json, "maxGem", out.maxGem);
}

void ReadFields(const json_read::Json& json, EventConfig& out) {
    Read(json, "stageOpenEvent", out.stageOpenEvent);
    table_read::ReadObjectList(json, "multipliers", out.multipliers);
    Read(json, "superSpinMul", out.superSpinMul);
    table_read::ReadObject(json, "brainReward", out.brainReward);
    table_read::ReadObject(json, "goldenKeyReward", out.goldenKeyReward);
    table_read::ReadObject(json, "seedReward", out.seedReward);
    Read(json, "seedSpawnMin", out.seedSpawnMin);
    Read(json, "seedSpawnMax", out.seedSpawnMax);
    Read(json, "reviewIOS", out.reviewIOS);
}

bool IsComplete(const EventConfig& config) {
    // Further entries are accepted, but the checks below look only at the first three.
    return config.multipliers.size() >= kEventMultiplierCount;
}

namespace {

std::string Positive(const std::string& field, std::int32_t value) {
    // A value of 1 gives an empty string; 0 for seedSpawnMin gives "seedSpawnMin = 0 (must be at
    // least 1)".
    return value > 0 ? "" : field + " = " + std::to_string(value) + " (must be at least 1)";
}

// A cycle's first milestone and its gaps must be at least 1, and the gap's upper bound must
// lie above the lower one, or the milestones stand still.
std::string MilestonesGrow(const EventMultiplier& entry) {
    // An entry without a name is reported by its id, as in "event 2", so the message still points
    // to one entry.
    const std::string prefix =
        entry.name.empty() ? "event " + std::to_string(entry.id) : entry.name;
    if (std::string why = Positive(prefix + " start", entry.start); !why.empty()) return why;
    if (std::string why = Positive(prefix + " minRaise", entry.minRaise); !why.empty()) return why;
    // Equal bounds are refused as well: with minRaise 5, a maxRaise of 5 fails and 6 passes.
    if (entry.maxRaise <= entry.minRaise)
        return prefix + " maxRaise = " + std::to_string(entry.maxRaise) +
               " (must be above minRaise " + std::to_string(entry.minRaise) + ")";
    return "";
}

std::string FirstOf(std::initializer_list<std::string> reasons) {
    // The caller's reasons are all built before this loop starts, so the order in the list decides
    // which one is reported, not which checks run.
    for (const std::string& reason : reasons)
        if (!reason.empty()) return reason;
    return "";
}

std::string BrainPlayable(const EventConfig& config) {
    const BrainEventRewardConfig& reward = config.brainReward;
    // Starting amounts and caps must be at least 1, while the increase fields are not tested, so a
    // step of 0 is accepted. superSpinMul is checked here and nowhere else, which means a bad
    // value goes unreported while the brain event is disabled.
    return FirstOf({MilestonesGrow(config.multipliers[kBrainHunterPosition]),
                    Positive("brainReward.startPlant", reward.startPlant),
                    Positive("brainReward.maxPlant", reward.maxPlant),
                    Positive("brainReward.startGem", reward.startGem),
                    Positive("brainReward.maxGem", reward.maxGem),
                    Positive("brainReward.startBoost", reward.startBoost),
                    Positive("brainReward.maxBoost", reward.maxBoost),
                    Positive("superSpinMul", config.superSpinMul)});
}

std::string KeyPlayable(const EventConfig& config) {
    const KeyEventRewardConfig& reward = config.goldenKeyReward;
    // Tests the lower bound of each prize range; when several are bad, gold is reported before gem
    // and gem before boost.
    return FirstOf({Positive("goldenKeyReward.goldMin", reward.goldMin),
                    Positive("goldenKeyReward.gemMin", reward.gemMin),
                    Positive("goldenKeyReward.boostMin", reward.boostMin)});
}

std::string SeedPlayable(const EventConfig& config) {
    const SeedEventRewardConfig& reward = config.seedReward;
    // The spawn bounds may be equal, unlike the raise bounds: a minimum and maximum of 5 pass, but
    // a maximum of 4 with that minimum is reported.
    return FirstOf({MilestonesGrow(config.multipliers[kGoldenSeedPosition]),
                    Positive("seedReward.startPlant", reward.startPlant),
                    Positive("seedReward.maxPlant", reward.maxPlant),
                    Positive("seedReward.startGem", reward.startGem),
                    Positive("seedReward.maxGem", reward.maxGem),
                    Positive("seedSpawnMin", config.seedSpawnMin),
                    config.seedSpawnMax < config.seedSpawnMin
                        ? "seedSpawnMax = " + std::to_string(config.seedSpawnMax) +
                              " (must not be below seedSpawnMin)"
                        : ""});
}

}  // namespace

std::string UnplayableValue(const EventConfig& config) {
    // Ids run one ahead of positions, so position 0 must carry id 1 and position 2 id 3. This is
    // tested before the enable flags, so a disabled event in the wrong place still rejects the
    // document, and the checks below can rely on each position holding its own event.
    for (std::size_t position = 0; position < kEventMultiplierCount; ++position) {
        const std::int32_t id = config.multipliers[position].id;
        if (id != static_cast<std::int32_t>(position) + 1)
            return "multipliers[" + std::to_string(position) + "].id = " + std::to_string(id) +
                   " (must be " + std::to_string(position + 1) + ")";
    }
    const auto enabled = [&config](std::size_t position) {
        return config.multipliers[position].enable;
    };
    // A disabled event skips its value checks, so its rewards may stay at zero.
    if (enabled(kBrainHunterPosition))
        if (std::string why = BrainPlayable(config); !why.empty()) return why;
    if (enabled(kGoldenKeyPosition))
        if (std::string why = KeyPlayable(config); !why.empty()) return why;
    if (enabled(kGoldenSeedPosition))
        if (std::string why = SeedPlayable(config); !why.empty()) return why;
    return "";
}

}  // namespace sproutwar
