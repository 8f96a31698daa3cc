#pragma once

#include "engine/Behaviour.h"
#include "engine/Painter.h"

namespace eng {

// A behaviour that draws: the renderer calls Draw once a frame, in drawing order, with a
// painter set to the node's world transform and inherited opacity.
class Drawable : public Behaviour {
  public:
    bool IsDrawable() const override { return true; }
    virtual void Draw(Painter& painter) = 0;
};

}  // namespace eng
