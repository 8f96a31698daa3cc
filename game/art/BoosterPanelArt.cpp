#include "game/art/BoosterPanelArt.h"

#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace booster_panel_art {

namespace {

using art::Fade;
using art::Pen;
using art::Shade;
using art::palette::kBlue;
using art::palette::kCream;
using art::palette::kGold;
using art::palette::kGreen;
using art::palette::kInk;
using art::palette::kSteel;
using eng::Color;

// A cream board with a dark rim and a leafy header band, drawn in world units so the
// corners stay round on a tall board.
void DrawBoard(Pen& pen, const eng::SpriteParams&) {
    pen.RoundRect({0.0f, -0.006f}, {1.0f, 0.99f}, 0.05f, {30, 40, 20, 110});
    pen.RoundRect({0.0f, 0.0f}, {0.99f, 0.99f}, 0.05f, Shade(kGreen, -0.45f));
    pen.RoundRect({0.0f, 0.0f}, {0.96f, 0.975f}, 0.045f, kCream);
    pen.RoundRect({0.0f, 0.43f}, {0.96f, 0.115f}, 0.045f, kGreen);
    pen.Rect({0.0f, 0.39f}, {0.96f, 0.035f}, kGreen);
    pen.Rect({0.0f, 0.372f}, {0.96f, 0.006f}, Shade(kGreen, -0.3f));
}

// Lit while the booster runs ("on"), dark otherwise ("off").
void DrawLamp(Pen& pen, const eng::SpriteParams& p) {
    const bool on = art::ClipIs(p, "on");
    const float pulse = on ? 0.5f + 0.5f * std::sin(p.clipTime * 2.0f * art::kPi) : 0.0f;
    pen.Circle({0.0f, 0.0f}, 0.5f, Shade(kSteel, -0.4f));
    if (on) pen.Glow({0.0f, 0.0f}, 0.48f, Fade(kGreen, 0.6f + 0.3f * pulse), Fade(kGreen, 0.2f));
    pen.Circle({0.0f, 0.0f}, 0.36f, on ? Shade(kGreen, 0.2f * pulse) : Shade(kSteel, -0.15f));
    pen.Ellipse({-0.1f, 0.12f}, {0.12f, 0.07f}, Fade(Color::White(), on ? 0.7f : 0.3f));
}

// The drop machine: a seed hopper on legs. "born" and "active_born" pop it up; the active
// looks turn its lamp blue and spin its wheel faster.
void DrawDropMachine(Pen& pen, const eng::SpriteParams& p) {
    const bool active = art::ClipIs(p, "active");
    const bool born = art::ClipIs(p, "born") || art::ClipIs(p, "active_born");
    const float grow = born ? art::EaseOutBack(art::Clamp01(p.clipProgress)) : 1.0f;
    pen.SetPose({.scale = {grow, grow}, .pivot = {0.0f, -0.45f}});
    const Color body = active ? kBlue : kGold;
    pen.Line({-0.25f, -0.45f}, {-0.18f, -0.1f}, 0.06f, Shade(kSteel, -0.3f));
    pen.Line({0.25f, -0.45f}, {0.18f, -0.1f}, 0.06f, Shade(kSteel, -0.3f));
    pen.Poly({{-0.38f, 0.3f}, {0.38f, 0.3f}, {0.16f, -0.12f}, {-0.16f, -0.12f}},
             Shade(body, -0.3f));
    pen.Poly({{-0.34f, 0.27f}, {0.34f, 0.27f}, {0.14f, -0.09f}, {-0.14f, -0.09f}}, body);
    pen.RoundRect({0.0f, 0.33f}, {0.84f, 0.1f}, 0.04f, Shade(body, -0.4f));
    const float spin = p.clipTime * (active ? 720.0f : 180.0f);
    pen.Ring({0.0f, 0.08f}, 0.1f, 0.03f, Shade(kInk, 0.2f));
    pen.Line({0.0f, 0.08f}, eng::Vec2{0.0f, 0.08f} + art::Direction(spin) * 0.1f, 0.025f,
             Shade(kInk, 0.2f));
    pen.Circle({0.0f, 0.44f}, 0.06f, active ? Shade(kBlue, 0.4f) : Shade(kSteel, -0.2f));
    pen.ResetPose();
}

}  // namespace

void RegisterBoosterPanelArt() {
    art::RegisterPenRecipe("booster_board", DrawBoard);
    art::RegisterPenRecipe("booster_lamp", DrawLamp);
    art::RegisterPenRecipe("drop_machine", DrawDropMachine);
}

}  // namespace booster_panel_art

}  // namespace sproutwar
