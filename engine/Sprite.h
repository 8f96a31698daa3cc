#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Drawable.h"

namespace eng {

// What a procedural picture is asked to draw: the size of the picture in world units, tint,
// flip, a variant (a level, a look index), and for animated pictures the playing clip with its
// time, plus a named look ("frozen", "hit", …) that recipes may honour.
struct SpriteParams {
    Vec2 size{1.0f, 1.0f};
    Color tint = Color::White();
    bool flipX = false;
    int variant = 0;
    std::string clip;
    float clipTime = 0.0f;      // seconds into the clip
    float clipProgress = 0.0f;  // 0..1 through the clip
    std::string look;
    float fillAmount = 1.0f;
    double time = 0.0;  // real time, for idle shimmer
};

// Procedural pictures by name. Recipes are registered in code (plants by level, zombies by
// stage) or loaded from shape lists in the asset folder.
class RecipeBook {
  public:
    using Recipe = std::function<void(Painter&, const SpriteParams&)>;

    static RecipeBook& Instance();
    void Register(const std::string& name, Recipe recipe);
    bool Has(const std::string& name) const;
    // Draws the recipe, or a magenta placeholder box when the name is unknown.
    void Draw(const std::string& name, Painter& painter, const SpriteParams& params) const;
    // Loads shape-list recipes from a JSON text: {"name": [{"shape": "circle", ...}, ...]}.
    // Returns the number of recipes loaded; bad entries are logged and skipped.
    int LoadShapeRecipes(const std::string& jsonText);

  private:
    std::map<std::string, Recipe> recipes_;
};

// A node's picture: a recipe drawn at `params.size`, tinted and flipped.
class Sprite : public Drawable {
  public:
    Sprite() = default;
    explicit Sprite(std::string recipe, Vec2 size = {1.0f, 1.0f}) : recipe(std::move(recipe)) {
        params.size = size;
    }
    std::string recipe;
    SpriteParams params;

    void Draw(Painter& painter) override;
};

}  // namespace eng
