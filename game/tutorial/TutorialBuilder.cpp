/*
 * Creates two nodes, one holding the controller and one under which Build at once places the
 * overlay.
 */
#include "game/tutorial/TutorialBuilder.h"

#include "engine/Node.h"
#include "game/tutorial/TutorialController.h"

namespace sproutwar {

void BuildTutorial(eng::Node& services, eng::Node& root) {
    auto* tutorial = services.CreateChild("TutorialController")->AddComponent<TutorialController>();
    tutorial->Build(*root.CreateChild("Tutorial"));
}

}  // namespace sproutwar
