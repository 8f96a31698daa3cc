/*
 * Draws a chapter's key progress as a filled bar with milestone markers. Build creates the pieces
 * once and stores the width; Show then fits them to a chapter and can be called again for another
 * one. Build has to come first, since Show places the markers by that width.
 */
#include "game/ui/rewards/KeyProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/progression/Chapters.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Color kBarBack{120, 90, 60, 255};
constexpr eng::Color kTick{96, 190, 70, 255};

}  // namespace

void KeyProgressBar::Build(eng::Node& parent, eng::Vec2 at, float width) {
    using hud_widgets::AddImage;
    BarWidth = width;
    eng::Image* back = AddImage(parent, "KeyBar", "", at, {width + 0.16f, 0.46f});
    back->color = kBarBack;
    back->cornerRadius = 0.2f;
    eng::Node& bar = *back->node();
    PrgKey = AddImage(bar, "PrgKey", "", {0.0f, 0.0f}, {width, 0.32f});
    PrgKey->color = art::palette::kGold;
    PrgKey->cornerRadius = 0.14f;
    // The markers start at the default position because their places depend on the chapter. The
    // last one gets no chest, so its SkeBoxKey entry is not filled.
    for (int i = 0; i < kMilestones; ++i) {
        eng::Node* marker = hud_widgets::AddNode(bar, "Milestone" + std::to_string(i), {});
        TfChapterProgress[i] = marker;
        eng::Image* tick = AddImage(*marker, "GOTickKey", "", {0.0f, 0.0f}, {0.3f, 0.3f});
        tick->color = kTick;
        tick->cornerRadius = 0.15f;
        GOTickKey[i] = tick->node();
        TxtKeyLevel[i] =
            reward_kit::AddInk(*marker, "TxtKeyLevel", {0.0f, -0.55f}, 0.36f, {0.9f, 0.45f});
        if (i < kMilestones - 1)
            SkeBoxKey[i] =
                AddImage(*marker, "SkeBoxKey", "icon_chest", {0.0f, 0.72f}, {0.8f, 0.8f});
    }
}

void KeyProgressBar::Show(const std::vector<MapData>& maps, int chapter, int keys) {
    // A chapter without keys (a damaged table) shows an empty bar rather than dividing by 0.
    const auto total = static_cast<float>(std::max(1, chapters::KeysToComplete(maps, chapter)));
    for (int i = 0; i < kMilestones; ++i) {
        const int need = chapters::KeyNeed(maps, chapter, i);
        if (TxtKeyLevel[i]) TxtKeyLevel[i]->text = std::to_string(need);
        if (GOTickKey[i]) GOTickKey[i]->SetActive(keys >= need);
        // Maps the needed keys onto the bar, measured from its middle: with width 6.6 and 10 keys
        // in total, 5 keys land at 0 and 10 at 3.3, the right end. The fill below uses the same
        // total, so it meets a marker just as its tick appears.
        if (TfChapterProgress[i])
            TfChapterProgress[i]->localPosition.x =
                -BarWidth * 0.5f + BarWidth * static_cast<float>(need) / total;
        if (i < kMilestones - 1 && SkeBoxKey[i])
            SkeBoxKey[i]->color = keys >= need ? kReached : eng::Color::White();
    }
    // Capped at a full bar when there are more keys than the chapter needs.
    if (PrgKey) PrgKey->SetFillAmount(std::min(1.0f, static_cast<float>(keys) / total));
}

}  // namespace sproutwar
