#pragma once

#include <vector>

#include "game/tutorial/TutorialItem.h"
#include "game/ui/HudTutorial.h"

namespace eng {
class Node;
}

namespace sproutwar {

// The step templates of every tutorial, laid over the controls they teach.
namespace tutorial_steps {

// The seven steps of the first-run tutorial, in order.
std::vector<TutorialItem> FirstRun();
// The discard step: an opening over the plant to throw away and one over the trash can.
TutorialItem Trash();
// A booster's two steps: its HUD button, then the free-use control of its panel.
std::vector<TutorialItem> Booster(TutorialBooster booster);

// The world rectangle of a node on screen, grown by `pad` on every side.
std::optional<eng::Rect> NodeRect(const eng::Node* node, float pad);

}  // namespace tutorial_steps

}  // namespace sproutwar
