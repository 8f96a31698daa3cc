#pragma once

#include "game/core/GameData.h"

namespace sproutwar {

// The offer counters a loaded record may hold: each one outside the values the game can
// write is logged and brought back into range. `now` is the game timestamp of the load.
// Returns the number of fields changed.
int ClampOfferCounters(GameData& record, double now);

}  // namespace sproutwar
