/*
 * Builds two composite widgets for the event and ladder panels, a progress bar and a button with
 * an icon, from the HUD and reward kit primitives. Both derive their inner sizes from the size
 * passed in, so callers give only the outer measures.
 */
#include "game/ui/events/EventPanelKit.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace event_kit {

namespace {

constexpr eng::Color kBarBack{120, 90, 60, 255};

}  // namespace

eng::Image* AddBar(eng::Node& parent, const std::string& name, eng::Vec2 at, float width,
                   float height) {
    // The back is wider than asked, so the fill gets the full width with a rim of 0.08 at each end
    // and 0.07 above and below. A height of 0.5 gives a fill 0.36 high; the height must stay above
    // 0.14.
    eng::Image* back = hud_widgets::AddImage(parent, name, "", at, {width + 0.16f, height});
    back->color = kBarBack;
    back->cornerRadius = height * 0.45f;
    eng::Image* fill =
        hud_widgets::AddImage(*back->node(), "Fill", "", {0.0f, 0.0f}, {width, height - 0.14f});
    fill->color = art::palette::kGreen;
    fill->cornerRadius = (height - 0.14f) * 0.45f;
    fill->SetFillAmount(0.0f);
    return fill;
}

ScaleButton* AddIconButton(eng::Node& parent, const std::string& name, const std::string& icon,
                           const std::string& captionKey, eng::Vec2 at, eng::Vec2 size, int color,
                           std::function<void()> onClick, eng::Text** caption) {
    // The label is requested even when the caller wants no caption, because it has to be moved
    // aside for the icon.
    eng::Text* label = nullptr;
    ScaleButton* button = reward_kit::AddButton(parent, name, captionKey, at, size, color,
                                                std::move(onClick), &label);
    // For a size of {2.3, 0.8}, side is 0.4: the icon is centred at x = -0.75, and the label moves
    // to x = 0.28 with a width of 1.26, which clears the icon.
    const float side = size.y * 0.5f;
    hud_widgets::AddImage(*button->node(), "Icon", icon, {-size.x * 0.5f + side, 0.05f},
                          {side * 1.1f, side});
    if (label) {
        label->node()->localPosition.x = side * 0.7f;
        label->node()->size.x = size.x - side * 2.6f;
    }
    if (caption) *caption = label;
    return button;
}

}  // namespace event_kit

}  // namespace sproutwar
