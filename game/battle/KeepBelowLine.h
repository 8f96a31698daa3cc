#pragma once

#include "engine/Math.h"
#include "game/core/BehaviourCore.h"

// Keeps a node (a zombie's hit-point bar) at its place on its parent, except that its top edge
// never rises above a line of the screen: near the top of the lane the bar slides down onto
// the zombie instead of disappearing under the HUD's top bar.
class KeepBelowLine : public BehaviourCore {
  public:
    KeepBelowLine(float lineY, float halfHeight) : lineY_(lineY), halfHeight_(halfHeight) {}

    void Awake() override;
    void LateUpdate() override;

  private:
    float lineY_;
    float halfHeight_;
    eng::Vec2 restingPosition_;
};
