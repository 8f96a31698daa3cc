/*
 * Loads the per-slot opening costs and waits from JSON, then checks that the five parallel arrays
 * are long enough to be indexed by slot.
 */
#include "game/config/SlotTables.h"

#include <cstddef>

#include "game/config/Constants.h"
#include "game/config/TableRead.h"

namespace sproutwar {

void ReadFields(const json_read::Json& json, SlotDatabase& out) {
    using table_read::ReadNumbers;
    ReadNumbers(json, "Price", out.Price);
    ReadNumbers(json, "Time", out.Time);
    ReadNumbers(json, "GemTimePrice", out.GemTimePrice);
    ReadNumbers(json, "CostGem", out.CostGem);
    ReadNumbers(json, "TimeReduce", out.TimeReduce);
}

// A single short array makes the whole table incomplete; entries beyond the slot count do no harm.
bool IsComplete(const SlotDatabase& database) {
    return table_read::AllHaveAtLeast(static_cast<std::size_t>(Constants::SlotCount),
                                      database.Price, database.Time, database.GemTimePrice,
                                      database.CostGem, database.TimeReduce);
}

}  // namespace sproutwar
