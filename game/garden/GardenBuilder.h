#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

// Builds the garden under `parent`: the twelve slots at their layout positions, the layer a
// dragged plant is carried on and the trash can, wires them into the scene's
// GameplayController (which must already be in the scene), and registers the pooled
// templates of plants, the golden clock, the merge-partner glow and the pot effects.
void BuildGarden(eng::Node& parent);

// The pooled templates, registered by BuildGarden (tests may register them alone).
void RegisterGardenTemplates();

}  // namespace sproutwar
