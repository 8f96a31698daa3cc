/*
 * Translates a BoosterType into that booster's own fields and calls on the DataManager, so callers
 * can treat the five boosters alike. Reads come straight from data.GD, while writes go through the
 * DataManager's setters. No cap or stock is checked on the way, so the caller has to decide before
 * it writes.
 */
#include "game/boosters/BoosterRecord.h"

#include "game/core/DataManager.h"

namespace sproutwar::booster_record {

int Remaining(const DataManager& data, BoosterType type) {
    const GameData& record = data.GD;
    switch (type) {
        case BoosterType::ab:
            return record.TimeAngry;
        case BoosterType::fg:
            return record.TimeFastGen;
        case BoosterType::dr:
            return record.TimeDoubleRich;
        case BoosterType::am:
            return record.TimeAutoMerge;
        case BoosterType::sl:
            return record.TimeSlowDown;
    }
    // Reached only by a value outside the five enumerators, which then counts as no time left.
    // With no default label, a compiler that checks enum switches can point out an enumerator that
    // has no case.
    return 0;
}

// Stores an absolute value, not an increment: adding 30 seconds to a remaining 45 takes a read
// through Remaining and a write of 75. The setters return void, which is what lets each case
// return the call directly.
void SetRemaining(DataManager& data, BoosterType type, int seconds) {
    switch (type) {
        case BoosterType::ab:
            return data.SetTimeAngry(seconds);
        case BoosterType::fg:
            return data.SetTimeFastGen(seconds);
        case BoosterType::dr:
            return data.SetTimeDoubleRich(seconds);
        case BoosterType::am:
            return data.SetTimeAutoMerge(seconds);
        case BoosterType::sl:
            return data.SetTimeSlowDown(seconds);
    }
}

int Stock(const DataManager& data, BoosterType type) {
    const GameData& record = data.GD;
    switch (type) {
        case BoosterType::ab:
            return record.BoostAngry;
        case BoosterType::fg:
            return record.BoostFastGen;
        case BoosterType::dr:
            return record.BoostDoubleRich;
        case BoosterType::am:
            return record.BoostAutoMerge;
        case BoosterType::sl:
            return record.BoostSlowDown;
    }
    return 0;
}

// Absolute as well: spending one use from a stock of 3 means writing 2.
void SetStock(DataManager& data, BoosterType type, int stock) {
    switch (type) {
        case BoosterType::ab:
            return data.SetBoostAngry(stock);
        case BoosterType::fg:
            return data.SetBoostFastGen(stock);
        case BoosterType::dr:
            return data.SetBoostDoubleRich(stock);
        case BoosterType::am:
            return data.SetBoostAutoMerge(stock);
        case BoosterType::sl:
            return data.SetBoostSlowDown(stock);
    }
}

void RecordUse(DataManager& data, BoosterType type) {
    switch (type) {
        case BoosterType::ab:
            return data.UseAB();
        case BoosterType::fg:
            return data.UseFG();
        case BoosterType::dr:
            return data.UseDR();
        case BoosterType::am:
            return data.UseAM();
        case BoosterType::sl:
            return data.UseSL();
    }
}

}  // namespace sproutwar::booster_record
