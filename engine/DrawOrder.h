#pragma once

#include <vector>

#include "engine/Math.h"

namespace eng {

class Engine;
class Node;

// One active node in drawing order, with what it inherits from its ancestors: the opacity of
// enclosing groups, whether those groups let the pointer through, and the clip rectangle of
// an enclosing scroll list.
struct DrawItem {
    Node* node = nullptr;
    int layer = 0;
    int order = 0;
    float alpha = 1.0f;
    bool interactable = true;
    bool hasClip = false;
    Rect clip;  // world units
};

// Every active node of the loaded scenes, sorted by (layer, order) with ties in tree order.
// Rendering walks it forwards and pointer hits backwards, so both agree on what is on top.
std::vector<DrawItem> CollectDrawOrder(Engine& engine);

// Behaviours that change what their subtree inherits (opacity groups, clipping lists)
// implement this.
class SubtreeModifier {
  public:
    virtual ~SubtreeModifier() = default;
    virtual void ModifySubtree(DrawItem& inherited) const = 0;
};

}  // namespace eng
