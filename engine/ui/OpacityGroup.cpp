/*
 * Hands a group's opacity and pointer blocking down to its subtree, and walks up the parents to
 * learn whether a widget may react.
 */
#include "engine/ui/OpacityGroup.h"

#include <algorithm>

#include "engine/Node.h"

namespace eng {

void OpacityGroup::ModifySubtree(DrawItem& inherited) const {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
    inherited.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    if (!blocksRaycasts) inherited.interactable = false;
}

bool OpacityGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            auto* group = dynamic_cast<const OpacityGroup*>(component.get());
            if (group && group->IsActiveAndEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace eng
