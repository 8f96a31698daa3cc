#include "game/config/EventConfig.h"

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
    return config.multipliers.size() >= kEventMultiplierCount;
}

}  // namespace sproutwar
