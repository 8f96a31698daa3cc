/*
 * Walks from a node up to its root and multiplies the tints of the active sources met, starting
 * from white, the result when there are none.
 */
#include "engine/ui/Tint.h"

#include "engine/Behaviour.h"
#include "engine/Node.h"

namespace eng {

Color InheritedTint(const Node& node) {
    Color tint = Color::White();
    for (const Node* at = &node; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* source = dynamic_cast<const TintSource*>(component.get()))
                tint = tint * source->Tint();
        }
    }
    return tint;
}

}  // namespace eng
