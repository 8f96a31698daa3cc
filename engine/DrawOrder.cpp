/*
 * Flattens the trees of the active scenes into one list sorted for drawing. Collect walks each
 * tree depth first and passes the DrawItem by value, so what a node changes reaches its
 * descendants but not its siblings. An inactive or destroyed node cuts off its whole subtree.
 */
#include "engine/DrawOrder.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace eng {

namespace {
void Collect(Node& node, DrawItem inherited, std::vector<DrawItem>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    if (node.overrideSorting) {
        inherited.layer = node.sortLayer;
        inherited.order = node.sortOrder;
    }
    // Modifiers run before the node is recorded, so they apply to the node itself as well as to
    // its children.
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<const SubtreeModifier*>(component.get()))
            modifier->ModifySubtree(inherited);
    }
    inherited.node = &node;
    out.push_back(inherited);
    for (size_t i = 0; i < node.Children().size(); ++i)
        Collect(*node.Children()[i], inherited, out);
}
}  // namespace

std::vector<DrawItem> CollectDrawOrder(Engine& engine) {
    std::vector<DrawItem> items;
    items.reserve(256);
    for (Scene* scene : engine.Scenes().Loaded()) {
        if (!scene->IsActive()) continue;
        Collect(scene->Root(), DrawItem{}, items);
    }
    // The sort must be stable: equal layer and order keep the tree order, which puts children over
    // their parent.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    return items;
}

}  // namespace eng
