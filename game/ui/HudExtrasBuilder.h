#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class UIController;

// The HUD's pieces that are not buttons of the main screen: the drone that flies over the
// lane, the tutorial hand, the next-map flag by the stage strip, the snow of the slow-down
// booster, the dimmed popup layer and the developer test zone.
void BuildHudExtras(eng::Node& hud, UIController& ui);

}  // namespace sproutwar
