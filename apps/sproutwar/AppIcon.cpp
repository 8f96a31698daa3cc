#include "apps/sproutwar/AppIcon.h"

#include "engine/Painter.h"
#include "engine/Sprite.h"

void DrawAppIcon(eng::DrawList& list) {
    list.Clear();
    list.clearColor = eng::Color::Clear();
    // The world's origin is the canvas centre, so the recipe fills the square around it.
    eng::Painter painter(list, eng::Affine{}, 1.0f);
    eng::SpriteParams params;
    params.size = {kAppIconArea.w / eng::kPixelsPerUnit, kAppIconArea.h / eng::kPixelsPerUnit};
    eng::RecipeBook::Instance().Draw(kAppIconRecipe, painter, params);
}
