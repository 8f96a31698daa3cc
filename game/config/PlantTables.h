#pragma once

#include <string>
#include <vector>

#include "game/tools/JsonRead.h"

namespace sproutwar {

// Per-level plant balance as the designers write it: the first entry of a chained array is a
// level-0 amount, later entries multiply the previous level's derived amount.
struct PlantDatabase {
    // Field defaults cover the first 60 levels of the built-in table; they only matter for
    // keys a document leaves out.
    PlantDatabase();

    std::vector<float> Firerates;
    std::vector<float> Damages;
    std::vector<float> CostBase;
    std::vector<float> CostNext;
    std::vector<int> CostGem;
    std::vector<int> RewardGem;
    std::vector<int> ShopLevelUnlock;
    std::vector<int> QuickBuyLevelUnlock;
    std::vector<int> VideoLevelUnlock;
    std::vector<int> AutoLevelUnlock;
    std::vector<int> DroneLevelUnlock;
    std::vector<int> UnlockRewardPlantLevel;
};

// One derived plant level: amounts resolved along the multiplier chains, and the highest-level
// thresholds (plus one) at which the shop, quick buy, video offer, auto drop and drone reach it.
struct PlantData {
    int Level = 0;
    double Firerate = 0.0;
    double Damage = 0.0;
    double CostBase = 0.0;
    int GemPrice = 0;
    int GemPrizeUnlock = 0;
    int ShopLevelUnlock = 0;
    int QuickBuyLevelUnlock = 0;
    int VideoLevelUnlock = 0;
    int AutoLevelUnlock = 0;
    int DroneLevelUnlock = 0;
};

// The enemy waypoints a plant standing on one grid slot may shoot at.
struct PlantRange {
    std::vector<int> Avail;
};

void ReadFields(const json_read::Json& json, PlantDatabase& out);
void ReadFields(const json_read::Json& json, PlantRange& out);

// True when every per-level array covers all plant levels and every threshold array has an
// entry to repeat, so the derivation and the per-level lookups stay in bounds.
bool IsComplete(const PlantDatabase& database);

// The first value a plant cannot shoot with (a fire interval not above 0), described for the
// log, or "" when the whole complete database is playable.
std::string UnplayableValue(const PlantDatabase& database);

// True when every grid slot has a range.
bool IsComplete(const std::vector<PlantRange>& ranges);

// Rebuilds the derived per-level rows (replacing `rows`) from a complete database.
void InitDataPlants(const PlantDatabase& database, std::vector<PlantData>& rows);

// The lowest plant level with a gem price, or 0 when no level has one.
int GemMinUnlock(const PlantDatabase& database);

}  // namespace sproutwar
