#pragma once

#include "engine/Math.h"

namespace eng {

class Node;

// A behaviour that tints every UI picture of its subtree: a switched-off button greys its
// images and labels without touching the colours they were given.
class TintSource {
  public:
    virtual ~TintSource() = default;
    virtual Color Tint() const = 0;
};

// The product of the tints of the active tint sources on `node` and its ancestors.
Color InheritedTint(const Node& node);

}  // namespace eng
