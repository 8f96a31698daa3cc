#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class UIController;

// Builds the five booster panels, closed, under the HUD `hud`: gives the HUD its panel
// references, joins their value set-up to the HUD's start and puts a stock-use flash on
// each booster button.
void BuildBoosterPanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar
