#pragma once

#include "engine/Behaviour.h"
#include "engine/DrawOrder.h"

namespace eng {

// Fades and locks a whole subtree at once (a panel fading in, a dimmed section): its alpha
// multiplies the opacity of everything below it; with `interactable` off the widgets below
// stop reacting but still catch the pointer; with `blocksRaycasts` off the subtree lets the
// pointer through to whatever lies below it.
class OpacityGroup : public Behaviour, public SubtreeModifier {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void ModifySubtree(DrawItem& inherited) const override;

    // False when an active group on `node` or above has `interactable` off.
    static bool AllowsInteraction(const Node& node);
};

}  // namespace eng
