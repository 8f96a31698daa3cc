/*
 * Paints one frame by walking the nodes in drawing order and giving each active drawable component
 * a fresh painter with its node's matrix and opacity.
 */
#include "engine/Renderer.h"

#include "engine/DrawOrder.h"
#include "engine/Drawable.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace eng {

namespace {
Rect WorldClipToCanvas(const Rect& world) {
    // The world rectangle is anchored at its lowest y and the canvas one at its top edge, so the
    // corner to convert is y + h: y 2 and h 3 give the point at y 5.
    Vec2 topLeft = WorldToCanvas({world.x, world.y + world.h});
    return {topLeft.x, topLeft.y, world.w * kPixelsPerUnit, world.h * kPixelsPerUnit};
}
}  // namespace

void BuildDrawList(Engine& engine, DrawList& list) {
    list.Clear();
    for (const DrawItem& item : CollectDrawOrder(engine)) {
        if (item.alpha <= 0.0f) continue;
        for (const auto& component : item.node->Components()) {
            if (!component->IsDrawable() || !component->IsActiveAndEnabled()) continue;
            list.SetClip(item.hasClip, WorldClipToCanvas(item.clip));
            Painter painter(list, item.node->WorldMatrix(), item.alpha);
            static_cast<Drawable*>(component.get())->Draw(painter);
        }
    }
    list.SetClip(false, {});
}

}  // namespace eng
