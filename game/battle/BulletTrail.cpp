#include "game/battle/BulletTrail.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace sproutwar {

void BulletTrail::Clear() {
    length_ = 0.0f;
    PlaceBehindNose();
}

void BulletTrail::Extend(float distance) {
    length_ = std::min(kMaxLength, length_ + std::max(0.0f, distance));
    PlaceBehindNose();
}

void BulletTrail::Draw(eng::Painter& painter) {
    if (length_ <= 0.0f) return;
    eng::SpriteParams params;
    params.size = {length_, startWidth};
    params.tint = color;
    eng::RecipeBook::Instance().Draw("trail", painter, params);
}

void BulletTrail::PlaceBehindNose() {
    // The recipe draws centred on the node, so the node sits half a streak behind the nose.
    if (node()) node()->localPosition = {length_ * 0.5f, 0.0f};
}

}  // namespace sproutwar
