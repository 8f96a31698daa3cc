/*
 * Sets up the splash and then runs two routines side by side: one cycles the loading text, the
 * other takes the load through its waits, the timed progress and the scene change. The UI pointers
 * are optional and tested before use.
 */
#include "game/session/SplashLoader.h"

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/tools/GameContext.h"
#include "game/ui/prompts/ATTController.h"
#include "platform/DeviceInfo.h"

namespace sproutwar {

namespace {
constexpr float kMatchHeightAspect = 0.6f;
float FrameTime() {
    return static_cast<float>(eng::Engine::Current().Time().deltaTime);
}
}  // namespace

void SplashLoader::Start() {
    // A ratio of 0.6 or more, such as 3:4 (0.75), is fitted by height; 9:16 (about 0.56) leaves
    // the scaler as it was.
    if (canvasScaler && eng::kCanvasWidth / eng::kCanvasHeight >= kMatchHeightAspect)
        canvasScaler->matchWidthOrHeight = 1.0f;
    if (TxtVer) {
        const plat::DeviceInfo* device = GameContext::Get().device;
        TxtVer->text = "Ver " + (device ? device->AppVersion() : std::string());
    }
    if (AttController)
        AttController->Ask([this] { completeShow = true; });
    else
        completeShow = true;
    StartRoutine(IAnimateText());
    StartRoutine(ILoad());
}

eng::Routine SplashLoader::IAnimateText() {
    static const std::array<const char*, 3> kDots = {".", ". .", ". . ."};
    for (size_t step = 0;; step = (step + 1) % kDots.size()) {
        if (Txt) {
            std::string text = Language::GetKey("TXT_LOADING_SPLASH", "LOADING{0}");
            // A translation without the placeholder gets one at its end, so the replace below has
            // a valid position: "LOADING" becomes "LOADING. ." at the second step.
            if (text.find("{0}") == std::string::npos) text += "{0}";
            text.replace(text.find("{0}"), 3, kDots[step]);
            Txt->text = text;
        }
        co_await eng::WaitGame(kTextStepSeconds);
    }
}

eng::Routine SplashLoader::ILoad() {
    GamePlayResource* resource = gpr();
    float waited = 0.0f;
    while (!resource->DataLoaded && waited < kTableWaitSeconds) {
        co_await eng::NextFrame();
        waited += FrameTime();
    }
    if (!resource->DataLoaded) resource->SyncRemoteData(true);

    // At 0.35 per second for two seconds this adds about 0.7 to the bar.
    for (float phase = 0.0f; phase < kProgressPhaseSeconds;) {
        co_await eng::NextFrame();
        float dt = FrameTime();
        phase += dt;
        if (Prg) Prg->SetFillAmount(Prg->FillAmount() + kProgressRate * dt);
    }

    // An empty plant table delays the load by two seconds at most; then it goes ahead regardless.
    for (float waitedForPlants = 0.0f;
         resource->PlantDatas().empty() && waitedForPlants < kPlantTableWaitSeconds;) {
        co_await eng::NextFrame();
        waitedForPlants += FrameTime();
    }

    std::shared_ptr<eng::SceneLoad> load =
        eng::Engine::Current().Scenes().LoadAsync(kGameplaySceneName);
    // Scene progress is added to the fill reached so far, so the bar does not jump back: 0.7 with
    // progress 0.2 shows 0.9.
    float base = Prg ? Prg->FillAmount() : 0.0f;
    while (!load->isDone) {
        if (Prg) Prg->SetFillAmount(base + load->progress);
        co_await eng::NextFrame();
    }
}

}  // namespace sproutwar
