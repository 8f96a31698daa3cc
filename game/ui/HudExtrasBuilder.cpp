/*
 * Adds the HUD's extra nodes and leaves each one inactive. The builders make their nodes under the
 * HUD node, then hand the pointers to the UIController or to one of its parts, so that these can
 * switch them on. Taps go the other way, through callbacks that hold the UIController or a
 * component, or look up the battle controller when the tap comes.
 */
#include "game/ui/HudExtrasBuilder.h"

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/battle/BattleController.h"
#include "game/ui/CrashButtonTest.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

using namespace hud_widgets;

// The popup layer draws over the HUD and the flying coins; the loading overlay and the
// toasts stay above it.
constexpr int kPopupSortLayer = 50;
constexpr eng::Color kDim{0, 0, 0, 150};
constexpr eng::Vec2 kTestButton{2.2f, 0.62f};
constexpr int kSnowFlakes = 14;

void BuildDrone(eng::Node& hud, UIController& ui) {
    // Built at the same parking spot to which HudDrone::Show resets it for each flight, converted
    // from canvas pixels to local units.
    eng::Node* drone = AddNode(
        hud, "Drone", {HudDrone::kParkX / eng::kPixelsPerUnit, HudDrone::kY / eng::kPixelsPerUnit});
    drone->size = {1.3f, 1.3f};
    drone->AddComponent<eng::Sprite>("hud_drone", eng::Vec2{1.3f, 1.3f});
    // The callback keeps this plain pointer, so the UIController must live as long as the button
    // can be tapped.
    UIController* owner = &ui;
    drone->AddComponent<eng::Button>()->onClick.push_back([owner] { owner->OnClickDrone(); });
    drone->SetActive(false);
    ui.Drone().Attach(drone);
}

void BuildSnow(eng::Node& hud, UIController& ui) {
    eng::Node* snow = AddNode(hud, "EffectSnow", {});
    for (int i = 0; i < kSnowFlakes; ++i) {
        // Each flake takes three seeds of its own from its index, 1 to 3 for the first and 4 to 6
        // for the second, so the scatter draws nothing from the battle's random numbers. A hash of
        // 0.5 in both places puts a flake at x 0, y 4.8.
        const eng::Vec2 at{-5.0f + 10.0f * art::Hash01(i * 3 + 1),
                           0.8f + 8.0f * art::Hash01(i * 3 + 2)};
        const float side = 0.25f + 0.2f * art::Hash01(i * 3 + 3);
        auto* flake = AddNode(*snow, "Flake", at)
                          ->AddComponent<eng::Sprite>("icon_slowdown", eng::Vec2{side, side});
        flake->params.tint = {255, 255, 255, 170};
    }
    snow->SetActive(false);
    ui.Boosters().AttachSnow(snow);
}

void BuildPopupLayer(eng::Node& hud, UIController& ui) {
    eng::Node* layer = AddNode(hud, "Popups", {});
    layer->overrideSorting = true;
    layer->sortLayer = kPopupSortLayer;
    // The dim spans the whole canvas with square corners, so no strip of the HUD stays bright at
    // the edges.
    eng::Image* dim = AddImage(
        *layer, "Dim", "", {},
        {eng::kCanvasWidth / eng::kPixelsPerUnit, eng::kCanvasHeight / eng::kPixelsPerUnit});
    dim->color = kDim;
    dim->cornerRadius = 0.0f;
    dim->raycastTarget = true;
    layer->SetActive(false);
    ui.PopupLayer = layer;
}

// The caption hangs on the button's own node, so it moves and hides with the button.
void AddTestButton(eng::Node& zone, const std::string& name, const std::string& caption,
                   eng::Vec2 at, std::function<void()> onClick) {
    ScaleButton* button =
        AddButton(zone, name, "hud_wide_button", 2, "", at, kTestButton, std::move(onClick));
    AddLabel(*button->node(), "Text", {0.0f, 0.02f}, 0.24f, {2.0f, 0.5f})->text = caption;
}

// The buttons stand on a grid of 2.4 by 0.75 units. At 2.2 by 0.62 each they leave gaps of 0.2 and
// 0.13, and the outer ones end at 3.5, inside the zone's half width of 3.7.
void BuildTestZone(eng::Node& hud, UIController& ui) {
    eng::Image* zone = AddImage(hud, "GOTestZone", "hud_pill", {0.0f, 4.9f}, {7.4f, 4.0f});
    eng::Node& z = *zone->node();
    UIController* owner = &ui;
    AddTestButton(z, "BtnTestGem", "+1000 gems", {-2.4f, 1.4f}, [owner] { owner->TestAddGems(); });
    AddTestButton(z, "BtnTestGold", "+gold", {0.0f, 1.4f}, [owner] { owner->TestAddGold(); });
    AddTestButton(z, "BtnTestFinish", "finish wave", {2.4f, 1.4f},
                  [] { BehaviourCore::btc()->FinishTest(); });
    AddTestButton(z, "BtnTestStopSpawn", "stop spawn", {-2.4f, 0.65f},
                  [] { BehaviourCore::btc()->TestStopSpawEnemy(); });
    AddTestButton(z, "BtnTestGolden", "golden plant", {0.0f, 0.65f},
                  [owner] { owner->TestAddGoldenPlant(); });
    AddTestButton(z, "BtnTestHighest", "highest plant", {2.4f, 0.65f},
                  [owner] { owner->TestAddHighestPlant(); });
    AddTestButton(z, "BtnTestForeverFree", "forever free", {-2.4f, -0.1f},
                  [owner] { owner->TestSetMonetize(0, 0); });
    AddTestButton(z, "BtnTestFree", "free", {0.0f, -0.1f},
                  [owner] { owner->TestSetMonetize(5, 0); });
    AddTestButton(z, "BtnTestPaid", "paid", {2.4f, -0.1f},
                  [owner] { owner->TestSetMonetize(0, 1); });
    // The component sits on a child of the zone, in the same tree as the button whose callback
    // points to it.
    auto* crash = z.CreateChild("CrashButtonTest")->AddComponent<CrashButtonTest>();
    AddTestButton(z, "BtnTestCrash", "test crash", {0.0f, -0.85f}, [crash] { crash->OnClick(); });
    constexpr eng::Vec2 kCounterBox{2.2f, 0.4f};
    HudTestZone::Widgets widgets;
    widgets.zone = &z;
    widgets.maxFreeGemAds = AddLabel(z, "TxtMaxFreeGemAds", {-2.4f, -1.6f}, 0.28f, kCounterBox);
    widgets.watchFreeGem = AddLabel(z, "TxtWatchFreeGem", {0.0f, -1.6f}, 0.28f, kCounterBox);
    widgets.watchFreeGemMoneyTree =
        AddLabel(z, "TxtWatchFreeGemMoneyTree", {2.4f, -1.6f}, 0.28f, kCounterBox);
    z.SetActive(false);
    ui.TestZone().Attach(widgets);
}

}  // namespace

void BuildHudExtras(eng::Node& hud, UIController& ui) {
    ui.ImgNextMapIcon = AddImage(hud, "ImgNextMapIcon", "next_map", {2.2f, 0.4f}, {0.5f, 0.5f});
    ui.ImgNextMapIcon->node()->SetActive(false);
    BuildSnow(hud, ui);
    BuildDrone(hud, ui);
    BuildTestZone(hud, ui);
    ui.GOHand = AddImage(hud, "Hand", "hud_hand", {}, {1.0f, 1.0f})->node();
    ui.GOHand->SetActive(false);
    BuildPopupLayer(hud, ui);
}

}  // namespace sproutwar
