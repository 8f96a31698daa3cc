#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

// Puts the tutorial controller among the scene's services and its overlay over the HUD.
void BuildTutorial(eng::Node& services, eng::Node& root);

}  // namespace sproutwar
