#pragma once

#include <string>
#include <vector>

#include "engine/Drawable.h"
#include "engine/ui/RegionClip.h"

namespace eng {

// How a partly filled image shows its fill amount.
enum class FillMethod {
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial360,   // a pie sweeping clockwise from the top
};

// A UI picture over the node's rectangle: a recipe from the RecipeBook, or a plain rounded
// rectangle when no recipe is set, tinted by `color` and by enclosing tint sources, and cut
// to its fill amount. With `raycastTarget` it takes the pointer itself, so a panel's
// background stops presses from reaching whatever lies below the panel.
class Image : public Drawable {
  public:
    Image() = default;
    explicit Image(std::string recipe) : recipe(std::move(recipe)) {}

    std::string recipe;  // empty: a plain rounded rectangle
    Color color = Color::White();
    float cornerRadius = 0.1f;  // world units, for the plain rectangle
    int variant = 0;            // handed to the recipe
    FillMethod fillMethod = FillMethod::Horizontal;
    // Off by default: a node's first component that takes the pointer gets its events, so an
    // image taking it on a button's own node would swallow the button's clicks.
    bool raycastTarget = false;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    bool AcceptsPointer() const override { return raycastTarget; }
    void Draw(Painter& painter) override;

  private:
    void DrawPicture(Painter& painter, Vec2 size, Color tint) const;
    // The filled part of the rectangle as convex regions in local units.
    std::vector<ConvexRegion> FilledRegions(Vec2 size) const;
    std::vector<ConvexRegion> RadialRegions(Vec2 size) const;

    float fillAmount_ = 1.0f;
};

}  // namespace eng
