/*
 * Builds the node trees of the start and gameplay scenes in code and registers both builders with
 * the scene manager. The start scene holds the splash with its progress bar and creates the
 * configuration and online components. The gameplay scene assembles battlefield, garden, HUD,
 * tutorial, ads and services. Components are wired by filling their pointer fields directly, so a
 * node must exist before a field can point to it.
 */
#include "game/session/GameScenes.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattlefieldBuilder.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/events/EventController.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenBuilder.h"
#include "game/monetisation/AdsChain.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/OrvoAdsController.h"
#include "game/online/AuthenController.h"
#include "game/online/CloudDataManager.h"
#include "game/online/CrashReporter.h"
#include "game/online/PushInbox.h"
#include "game/session/ArtSetup.h"
#include "game/session/GameplayWiring.h"
#include "game/tutorial/TutorialBuilder.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/LoadingController.h"
#include "game/ui/UIController.h"
#include "game/ui/prompts/ATTController.h"

namespace sproutwar {

namespace {

// Returns the node rather than the image, so a caller can hang children on it or fetch its Image,
// as the progress fill and the loading overlay do.
eng::Node* AddPicture(eng::Node& parent, const std::string& name, const std::string& recipe,
                      eng::Vec2 position, eng::Vec2 size) {
    return eng::build::AddImage(parent, name, position, size, recipe)->node();
}

// A label fitted to `box`, its node's rectangle.
eng::Text* AddText(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                   eng::Vec2 box, const std::string& text) {
    auto* label = eng::build::AddText(parent, name, position, height, text);
    label->node()->size = box;
    label->outline = eng::Color{30, 50, 20, 255};
    return label;
}

void BuildStartScene(eng::Scene& scene) {
    eng::Node& root = scene.Root();
    eng::Node* canvas = root.CreateChild("Canvas");
    AddPicture(*canvas, "Background", "splash_bg", {0, 0}, {10.8f, 19.2f});
    AddPicture(*canvas, "Logo", "sprout_logo", {0, 2.6f}, {4.2f, 4.2f});
    AddText(*canvas, "Title", {0, 5.6f}, 1.3f, {10.2f, 1.7f}, "SPROUTWAR")->bold = true;

    AddPicture(*canvas, "ProgressBack", "bar_back", {0, -5.8f}, {7.6f, 0.6f});
    // The fill is 0.2 narrower and 0.16 lower than the back at the same position, which leaves the
    // back showing as a rim.
    eng::Node* fill = AddPicture(*canvas, "Progress", "bar_fill", {0, -5.8f}, {7.4f, 0.44f});
    auto* splash = root.CreateChild("Splash")->AddComponent<SplashLoader>();
    splash->Prg = fill->GetComponent<eng::Image>();
    splash->Prg->SetFillAmount(0.0f);
    // This label and the version label start empty, and the loader gets a pointer to each.
    splash->Txt = AddText(*canvas, "Loading", {0, -6.7f}, 0.5f, {8.0f, 0.7f}, "");
    splash->TxtVer = AddText(*canvas, "Version", {3.3f, -9.2f}, 0.32f, {3.6f, 0.45f}, "");
    splash->TxtVer->alignment = eng::TextAlign::Right;
    splash->AttController = ATTController::Create(*canvas);

    eng::Node* resource = root.CreateChild("GamePlayResource");
    resource->AddComponent<GamePlayResource>();
    // The cloud session outlives reloads of the game scene, as the configuration does.
    resource->AddComponent<AuthenController>();
    resource->AddComponent<CloudDataManager>();
    root.CreateChild("PushInbox")->AddComponent<PushInbox>();
    root.CreateChild("CrashReporter")->AddComponent<CrashReporter>();
}

LoadingController* BuildLoadingOverlay(eng::Node& canvas) {
    eng::Node* holder = canvas.CreateChild("Loading");
    // The overlay gets a sorting layer of its own, so its order does not depend on its place among
    // the canvas children.
    holder->overrideSorting = true;
    holder->sortLayer = 100;
    auto* loading = holder->AddComponent<LoadingController>();
    eng::Node* rect = AddPicture(*holder, "Rect", "overlay_dim", {0, 0}, {10.8f, 19.2f});
    // The dim picture spans the full 10.8 by 19.2 background size and is a raycast target, so that
    // taps land on it rather than on what lies beneath.
    rect->GetComponent<eng::Image>()->raycastTarget = true;
    loading->Rect = rect;
    loading->TfImgLoad = AddPicture(*rect, "Spinner", "spinner", {0, 0.6f}, {1.4f, 1.4f});
    loading->Txt = AddText(*rect, "Text", {0, -0.6f}, 0.5f, {8.0f, 0.7f}, "Loading");
    // Hidden only after its parts are set; the scene starts without the overlay until something
    // shows it.
    loading->Hide();
    return loading;
}

// The battle and garden controllers, the world and the HUD are created first, and DataManager,
// EventController and GameplayWiring last, so the rest of the scene is already in place when those
// three are added.
void BuildGameplayScene(eng::Scene& scene) {
    eng::Node& root = scene.Root();
    eng::Node* canvas = root.CreateChild("Canvas");
    eng::Node* services = root.CreateChild("Services");
    eng::Node* gameplay = services->CreateChild("GameplayController");
    gameplay->AddComponent<BattleController>();
    gameplay->AddComponent<GameplayController>();
    BuildBattlefield(root);
    BuildGarden(root);
    auto* ui = services->CreateChild("UIController")->AddComponent<UIController>();
    BuildHud(root);
    BuildTutorial(*services, root);
    ui->LoadingController = BuildLoadingOverlay(*canvas);
    // Relies on the ads chain holding an OrvoAdsController at or below its node; links that
    // controller opens go through LinkOpener.
    BuildAdsChain(root)->node()->GetComponentInChildren<OrvoAdsController>()->openLink =
        LinkOpener::Open;
    services->CreateChild("DataManager")->AddComponent<DataManager>();
    services->CreateChild("EventController")->AddComponent<EventController>();
    services->CreateChild("GameplayWiring")->AddComponent<GameplayWiring>();
}

}  // namespace

void RegisterGameScenes(eng::SceneManager& scenes) {
    RegisterGameArt();
    // The builders are handed over as functions, so registering creates no nodes.
    scenes.Register(kStartSceneName, BuildStartScene);
    scenes.Register(kGameplaySceneName, BuildGameplayScene);
}

}  // namespace sproutwar
