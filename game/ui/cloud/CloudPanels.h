#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class UIController;

// Builds the cloud save's panels (sign-in, progress choice) under the HUD, closed.
void BuildCloudPanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar
