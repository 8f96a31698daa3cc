#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

// Builds the battlefield under `parent`: the lane scenery, the sapling with its warning,
// the zombies' container, the layer for floating numbers and effects, the stage strip with
// the wave text, and registers the pooled templates of zombies, floating numbers, death
// effects and flying collectibles. Wires them into the scene's battle controller.
void BuildBattlefield(eng::Node& parent);

// The pooled templates, registered by BuildBattlefield (tests register them alone).
void RegisterBattleTemplates();

}  // namespace sproutwar
