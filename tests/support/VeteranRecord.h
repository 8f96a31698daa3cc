#pragma once

#include "game/core/GameData.h"

using namespace sproutwar;

namespace test_support {

// A player long past the tutorials: stage 80, every slot unlocked and holding a plant of
// levels 84 to 95. Tests and benchmarks start the game on it to see a busy battle at once; they
// run on 2026-06-01, the day it last played, so no new day's login reward greets them.
inline GameData VeteranRecord() {
    GameData record;
    record.LastOnlineDay = 152;
    record.Gold = 1.0e30;
    record.Gem = 300;
    record.CurrentStage = 80;
    record.SlotUnlockedCount = kGridSlotCount;
    for (int slot = 0; slot < kGridSlotCount; ++slot) record.GridPlant[slot] = 84 + slot;
    record.HighestPlantLevel = 84 + kGridSlotCount - 1;
    record.DoneHardTut = true;
    record.DoneTrashTut = true;
    record.DoneAngryTut = true;
    record.DoneFastGenTut = true;
    record.DoneDoubleRichTut = true;
    record.DoneSlowDownTut = true;
    record.DoneAutoMergeTut = true;
    return record;
}

}  // namespace test_support
