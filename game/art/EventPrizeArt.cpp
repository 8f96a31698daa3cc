/*
 * Draws a five-slot wheel with its pointer, a brain, a card back and a rung frame, and registers
 * each under a string name. The draw functions share only the colour and slot constants and keep
 * no state; the variant is the one sprite parameter read, by the wheel and the rung. Turning the
 * wheel or placing the pointer is not done here, so the slot layout in DrawWheel is what a
 * caller's angles have to agree with.
 */
#include "game/art/EventPrizeArt.h"

#include "engine/Sprite.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"

namespace sproutwar {

namespace event_prize_art {

namespace {

using art::Pen;
using art::Shade;
using eng::Color;

// Slot width, dividers and rim studs all follow from this count; five slots give 72 degrees each.
constexpr int kSlots = 5;
constexpr float kSlotDegrees = 360.0f / kSlots;
constexpr Color kBrainPink{240, 150, 170, 255};
constexpr Color kWheelGreen{120, 196, 92, 255};
constexpr Color kWheelCream{255, 240, 204, 255};
constexpr Color kGoldenA{255, 206, 64, 255};
constexpr Color kGoldenB{255, 160, 48, 255};
constexpr Color kRimWood{150, 92, 50, 255};
constexpr Color kCardBack{90, 120, 200, 255};

void DrawWheel(Pen& pen, const eng::SpriteParams& p) {
    const bool golden = p.variant == 1;
    const Color rim = golden ? Shade(art::palette::kGold, -0.35f) : kRimWood;
    pen.Circle({0.0f, -0.01f}, 0.5f, Shade(rim, -0.3f));
    pen.Circle({0.0f, 0.0f}, 0.49f, rim);
    for (int i = 0; i < kSlots; ++i) {
        const Color face =
            golden ? (i % 2 == 0 ? kGoldenA : kGoldenB) : (i % 2 == 0 ? kWheelGreen : kWheelCream);
        // Half a slot is taken off so that the slot's middle, not its edge, lies on its angle:
        // slot 0 runs from 54 to 126 degrees around the top at 90, slot 1 from 126 to 198.
        const float start = 90.0f + kSlotDegrees * i - kSlotDegrees * 0.5f;
        pen.Pie({0.0f, 0.0f}, 0.43f, start, kSlotDegrees, face);
        // With an odd count the last slot and slot 0 get the same colour, so this divider is what
        // parts them.
        pen.Line({0.0f, 0.0f}, art::Direction(start) * 0.43f, 0.012f, Shade(rim, -0.2f));
    }
    // Two studs per slot, 36 degrees apart: even ones sit at slot centres, odd ones on the
    // borders. Radius 0.462 keeps them on the rim, between the faces' edge at 0.43 and the rim's
    // at 0.49.
    for (int i = 0; i < kSlots * 2; ++i)
        pen.Circle(art::Direction(90.0f + kSlotDegrees * 0.5f * i) * 0.462f, 0.018f,
                   golden ? art::palette::kWhite : art::palette::kStarGold);
    pen.Circle({0.0f, 0.0f}, 0.09f, Shade(rim, -0.2f));
    pen.Circle({0.0f, 0.0f}, 0.07f, golden ? art::palette::kStarGold : art::palette::kGold);
}

void DrawPointer(Pen& pen, const eng::SpriteParams&) {
    pen.Poly({{-0.36f, 0.42f}, {0.36f, 0.42f}, {0.0f, -0.46f}}, Shade(art::palette::kRed, -0.35f));
    pen.Poly({{-0.3f, 0.36f}, {0.3f, 0.36f}, {0.0f, -0.36f}}, art::palette::kRed);
    pen.Circle({0.0f, 0.2f}, 0.1f, art::palette::kWhite);
}

void DrawBrain(Pen& pen, const eng::SpriteParams&) {
    const Color shadow = Shade(kBrainPink, -0.3f);
    pen.Ellipse({0.0f, -0.02f}, {0.46f, 0.36f}, shadow);
    pen.Ellipse({-0.15f, 0.04f}, {0.28f, 0.3f}, kBrainPink);
    pen.Ellipse({0.15f, 0.04f}, {0.28f, 0.3f}, kBrainPink);
    // Covers the middle, where the two lobes overlap from x -0.13 to 0.13.
    pen.Line({0.0f, 0.3f}, {0.0f, -0.26f}, 0.03f, shadow);
    pen.Capsule({-0.3f, 0.08f}, {-0.12f, 0.16f}, 0.03f, shadow);
    pen.Capsule({-0.26f, -0.1f}, {-0.08f, -0.04f}, 0.03f, shadow);
    pen.Capsule({0.3f, 0.08f}, {0.12f, 0.16f}, 0.03f, shadow);
    pen.Capsule({0.26f, -0.1f}, {0.08f, -0.04f}, 0.03f, shadow);
    pen.Ellipse({-0.14f, 0.2f}, {0.08f, 0.04f}, art::palette::kHighlight);
}

void DrawCardBack(Pen& pen, const eng::SpriteParams&) {
    pen.RoundRect({0.0f, 0.0f}, {0.96f, 0.96f}, 0.1f, Shade(kCardBack, -0.35f));
    pen.RoundRect({0.0f, 0.01f}, {0.9f, 0.9f}, 0.08f, kCardBack);
    pen.RoundRect({0.0f, 0.01f}, {0.74f, 0.76f}, 0.06f, Shade(kCardBack, 0.2f));
    pen.Star({0.0f, 0.02f}, 0.24f, 0.1f, 5, art::palette::kStarGold);
}

// Variants other than 1 and 2 fall back to the cream face.
void DrawRung(Pen& pen, const eng::SpriteParams& p) {
    const Color face = p.variant == 1   ? art::palette::kReadyCard
                       : p.variant == 2 ? art::palette::kStoneCard
                                        : art::palette::kCream;
    // Reaches down to y -0.49 while the face stops at -0.44, which leaves a dark lip along the
    // bottom.
    pen.RoundRect({0.0f, -0.02f}, {0.98f, 0.94f}, 0.12f, Shade(face, -0.3f));
    pen.RoundRect({0.0f, 0.01f}, {0.96f, 0.9f}, 0.1f, face);
}

}  // namespace

void RegisterEventPrizeArt() {
    art::RegisterPenRecipe("brain_wheel", DrawWheel);
    art::RegisterPenRecipe("wheel_pointer", DrawPointer);
    art::RegisterPenRecipe("icon_brain", DrawBrain);
    art::RegisterPenRecipe("prize_card_back", DrawCardBack);
    art::RegisterPenRecipe("ladder_rung", DrawRung);
}

}  // namespace event_prize_art

}  // namespace sproutwar
