#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// One live event's place in the rotation and the growth bounds of its milestone cycles.
struct EventMultiplier {
    std::int32_t id = 0;
    std::string name;
    bool enable = false;
    std::int32_t start = 0;
    std::int32_t minRaise = 0;
    std::int32_t maxRaise = 0;
    std::int32_t abtest = 0;
};

// How the brain event's cycle rewards start, grow and top out.
struct BrainEventRewardConfig {
    std::int32_t startPlant = 0;
    std::int32_t increasePlant = 0;
    std::int32_t maxPlant = 0;
    std::int32_t startGem = 0;
    std::int32_t increaseGem = 0;
    std::int32_t maxGem = 0;
    std::int32_t startBoost = 0;
    std::int32_t increaseBoostMin = 0;
    std::int32_t increaseBoostMax = 0;
    std::int32_t maxBoost = 0;
};

// Prize ranges of the golden-key chest.
struct KeyEventRewardConfig {
    std::int32_t goldMin = 0;
    std::int32_t goldMax = 0;
    std::int32_t gemMin = 0;
    std::int32_t gemMax = 0;
    std::int32_t boostMin = 0;
    std::int32_t boostMax = 0;
};

// How the seed event's cycle rewards start, grow and top out.
struct SeedEventRewardConfig {
    std::int32_t startPlant = 0;
    std::int32_t increasePlant = 0;
    std::int32_t maxPlant = 0;
    std::int32_t startGem = 0;
    std::int32_t increaseGem = 0;
    std::int32_t maxGem = 0;
};

// Live-event balance. Missing keys keep zero values; the multipliers are addressed by
// position (Brain Hunter, Golden Key, Golden Seed), not by id.
struct EventConfig {
    std::int32_t stageOpenEvent = 0;
    std::vector<EventMultiplier> multipliers;
    std::int32_t superSpinMul = 0;
    BrainEventRewardConfig brainReward;
    KeyEventRewardConfig goldenKeyReward;
    SeedEventRewardConfig seedReward;
    std::int32_t seedSpawnMin = 0;
    std::int32_t seedSpawnMax = 0;
    bool reviewIOS = false;
};

// Entries the scheduler and the generators address by position.
inline constexpr std::size_t kEventMultiplierCount = 3;

void ReadFields(const json_read::Json& json, EventMultiplier& out);
void ReadFields(const json_read::Json& json, BrainEventRewardConfig& out);
void ReadFields(const json_read::Json& json, KeyEventRewardConfig& out);
void ReadFields(const json_read::Json& json, SeedEventRewardConfig& out);
void ReadFields(const json_read::Json& json, EventConfig& out);

// True when every event position the game reads has an entry.
bool IsComplete(const EventConfig& config);

// Why an event document that parses cannot be played (empty when it can): the entries out of
// their order, or, for an event that takes part in the rotation, milestones that do not grow,
// rewards that are all zero, or a seed bubble delay that is not positive.
std::string UnplayableValue(const EventConfig& config);

// The rotation positions of the three events and the event each one is.
inline constexpr std::size_t kBrainHunterPosition = 0;
inline constexpr std::size_t kGoldenKeyPosition = 1;
inline constexpr std::size_t kGoldenSeedPosition = 2;

}  // namespace sproutwar
