#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class HudEventButton;

// Builds the live events' widgets under the HUD root `hud`: the golden seed bar, bubble, claim
// popup and hint over the battlefield, and the golden seed panel, which `button` opens.
void BuildEventWidgets(eng::Node& hud, HudEventButton& button);

}  // namespace sproutwar
