#pragma once

namespace sproutwar {

// The live events' prize pictures: the brain wheel (variant 0 the normal wheel, 1 the golden
// one; slot i is centred i fifths of a turn counter-clockwise from the top), the pointer over
// it, the brain, the back of a face-down prize card and the ladders' rung frame.
namespace event_prize_art {

void RegisterEventPrizeArt();

}  // namespace event_prize_art

}  // namespace sproutwar
