#include "game/art/PanelArt.h"

#include <algorithm>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace panel_art {

namespace {

using art::Fade;
using art::Pen;
using art::Shade;
using art::palette::kCream;
using art::palette::kGold;
using art::palette::kGreen;
using art::palette::kInk;
using art::palette::kLeaf;
using art::palette::kRed;
using art::palette::kWhite;
using eng::Color;
using eng::Vec2;

constexpr Color kWood{164, 110, 62, 255};
constexpr Color kShadow{30, 20, 10, 90};  // under the icon plate
constexpr float kBoardFrame = 0.22f;
constexpr float kRibbonHeight = 1.1f;

// A frame of wood around a cream inside, with a green title ribbon across its top edge. Each
// layer covers most of the screen, so there are as few as the look allows: the window may
// draw without a GPU.
void DrawBoard(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, art::WorldUnits(params));
    const Vec2 size = params.size;
    pen.RoundRect({0.0f, 0.0f}, size, 0.5f, Shade(kWood, -0.3f));
    const Vec2 inside = size - Vec2{kBoardFrame, kBoardFrame} * 2.0f;
    pen.RoundRect({0.0f, -0.02f}, inside, 0.35f, kCream);
    const float top = size.y * 0.5f - kRibbonHeight * 0.35f;
    const Vec2 ribbon{std::min(size.x * 0.72f, 7.0f), kRibbonHeight};
    pen.RoundRect({0.0f, top - 0.06f}, ribbon, 0.3f, Shade(kGreen, -0.4f));
    pen.RoundRect({0.0f, top}, ribbon - Vec2{0.08f, 0.1f}, 0.28f, kGreen);
    pen.RoundRect({0.0f, top + ribbon.y * 0.22f}, {ribbon.x - 0.5f, 0.18f}, 0.09f,
                  Shade(kGreen, 0.3f));
}

// One offer row: a white card with a soft edge and a green strip on its left where the icon
// sits.
void DrawCard(eng::Painter& painter, const eng::SpriteParams& params) {
    Pen pen(painter, art::WorldUnits(params));
    const Vec2 size = params.size;
    pen.RoundRect({0.0f, -size.y * 0.5f + 0.16f}, {size.x - 0.1f, 0.32f}, 0.16f,
                  Shade(kCream, -0.25f));  // the edge it stands on
    pen.RoundRect({0.0f, 0.03f}, size - Vec2{0.1f, 0.14f}, 0.22f, kWhite);
    pen.RoundRect({-size.x * 0.5f + 1.0f, 0.03f}, {1.8f, size.y - 0.14f}, 0.22f,
                  Shade(kLeaf, 0.55f));
}

void DrawIconPlate(Pen& pen, const eng::SpriteParams&) {
    pen.Circle({0.0f, -0.03f}, 0.48f, kShadow);
    pen.Circle({0.0f, 0.0f}, 0.47f, Shade(kLeaf, -0.25f));
    pen.Circle({0.0f, 0.02f}, 0.42f, Shade(kLeaf, 0.35f));
    pen.Ellipse({0.0f, -0.22f}, {0.3f, 0.09f}, Shade(kLeaf, -0.1f));
}

// A pea shot with its trail: how hard the plant hits.
void DrawDamage(Pen& pen, const eng::SpriteParams&) {
    pen.Capsule({-0.38f, -0.02f}, {0.0f, -0.02f}, 0.16f, Fade(kLeaf, 0.5f));
    pen.Circle({0.12f, 0.0f}, 0.3f, Shade(kGreen, -0.35f));
    pen.Circle({0.12f, 0.02f}, 0.25f, kGreen);
    pen.Circle({0.04f, 0.1f}, 0.08f, Shade(kGreen, 0.5f));
}

// A stopwatch: how long the plant waits between two shots.
void DrawFireRate(Pen& pen, const eng::SpriteParams&) {
    pen.Rect({0.0f, 0.4f}, {0.16f, 0.1f}, kInk);
    pen.Circle({0.0f, -0.04f}, 0.4f, kInk);
    pen.Circle({0.0f, -0.04f}, 0.32f, kWhite);
    pen.Line({0.0f, -0.04f}, {0.0f, 0.2f}, 0.07f, kRed);
    pen.Line({0.0f, -0.04f}, {0.16f, -0.12f}, 0.07f, kInk);
}

}  // namespace

void RegisterPanelArt() {
    eng::RecipeBook& book = eng::RecipeBook::Instance();
    book.Register("panel_board", DrawBoard);
    book.Register("panel_card", DrawCard);
    art::RegisterPenRecipe("icon_plate", DrawIconPlate);
    art::RegisterPenRecipe("icon_damage", DrawDamage);
    art::RegisterPenRecipe("icon_firerate", DrawFireRate);
}

}  // namespace panel_art

}  // namespace sproutwar
