/*
 * Puts the node back at its resting place each late update, then clamps its world height.
 */
#include "game/battle/KeepBelowLine.h"

#include "engine/Node.h"

void KeepBelowLine::Awake() {
    restingPosition_ = node()->localPosition;
}

void KeepBelowLine::LateUpdate() {
    eng::Node& self = *node();
    // Undoes the last clamp first; otherwise the bar would stay lowered.
    self.localPosition = restingPosition_;
    const eng::Vec2 world = self.WorldPosition();
    const float highest = lineY_ - halfHeight_ * self.WorldScale().y;
    if (world.y > highest) self.SetWorldPosition({world.x, highest});
}
