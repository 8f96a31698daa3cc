#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

// Builds the main screen's HUD under `parent` and hands its widgets to the scene's
// UIController: the counters at the top, the feature buttons down the sides of the lane, the
// booster row above the garden fence, the quick-buy button in the bottom bar, the mission
// strip, the drone, the tutorial hand, the popup layer, the settings panel and the
// developer test zone. The lane and the twelve garden slots stay clear.
void BuildHud(eng::Node& parent);

// The pooled pieces the HUD spawns: the floating gold label and the chapter background.
void RegisterHudTemplates();

}  // namespace sproutwar
