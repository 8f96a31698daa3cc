#pragma once

namespace sproutwar {

// The live events' procedural pictures: the event button's three icons (brain, golden key,
// golden seed), the golden seed itself, the bubble it drifts up the battlefield in and the
// burst of a collected bubble.
namespace event_art {

void RegisterEventArt();

}  // namespace event_art

}  // namespace sproutwar
