#pragma once

#include <span>

#include "game/core/GameData.h"
#include "game/core/GameDataDateTime.h"

namespace sproutwar {

// Rules the player-state owner applies around loading and saving the record, kept free of
// the engine so they can be checked on their own.

// Grows `PlantBuyCount` and `PlantVideoBuy` to one entry per plant level with zeros / false,
// for records written before the plant list reached its present length. Returns how many
// entries `PlantBuyCount` gained.
int MigratePlantLists(GameData& record);

// Brings counters the game never writes outside their range back into it, logging each:
// the stage to 0..159, the starter-boost countdown to one cycle (a value outside it starts a
// fresh cycle), the slot wait to its sentinels (-3..-1) or at most `longestSlotWait` seconds
// (below the sentinels: no wait running), negative booster times and stocks to 0, the drone
// plants owed to 0..4000, and the booster usage lists to their last ten days. Returns how
// many fields changed.
int ClampRecordCounters(GameData& record, int longestSlotWait);

// Slots a new player starts with: the leading run of free (price <= 0) slots in the unlock
// price list, looking at no more than the grid's slots.
int FirstRunUnlockedSlotCount(std::span<const double> slotPrices);

// The seasonal sale's effect on a save at `now`, the season running from `seasonStart`
// (inclusive) to `seasonEnd` (exclusive): inside it, a pack not yet bought brings the
// starter-boost offer back; outside it, the three pack flags are cleared.
void ApplySeasonalSaveRule(GameData& record, const DateTime& now, const DateTime& seasonStart,
                           const DateTime& seasonEnd);

// A record whose later tutorials are done while the first-run tutorial is not was played past
// the first run: it is marked done (logged), so the saved garden comes back and the first-run
// steps, which start from an empty garden, are not shown over it. Returns whether it changed.
bool SettleTutorialFlags(GameData& record);

}  // namespace sproutwar
