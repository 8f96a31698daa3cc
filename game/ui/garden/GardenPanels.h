#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class UIController;

// Builds the garden's panels (the slot sale, the drone's offer, the golden pot's reward),
// closed, under the HUD root `hud`, and hands them to `ui`.
void BuildGardenPanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar
