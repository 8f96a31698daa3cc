#pragma once

namespace sproutwar {

// Registers the game's pictures with the lane scenery following the layout's waypoints.
void RegisterGameArt();

}  // namespace sproutwar
