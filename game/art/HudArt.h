#pragma once

namespace sproutwar {

// The HUD's procedural pictures: round button backs, counter pills, notice badges, the
// icons of the shop, map, missions, event, settings, endless ladders, the five boosters and
// the offers, the drone, the tutorial hand, the next-map flag and the chapter-tinted bottom
// bar.
namespace hud_art {

void RegisterHudArt();

}  // namespace hud_art

}  // namespace sproutwar
