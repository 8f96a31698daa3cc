#pragma once

namespace sproutwar {

// The overlay on the slot next to unlock while its unlock wait runs: the stopwatch card
// popping in ("buy") and ticking ("cooldown"), the wait ending with the padlock springing
// open ("done", then the inviting "done_idle"; "open" when it opens without a wait), and the
// burst as the slot becomes soil ("unlock_now"). With no clip it draws nothing, so a plain
// locked slot shows its own tile and price. Registers "slot_fx".
namespace slot_fx_art {

void RegisterSlotFxArt();

}  // namespace slot_fx_art

}  // namespace sproutwar
