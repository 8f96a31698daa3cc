#pragma once

#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

class ATTController;

// How the splash canvas fits the screen: 0 matches the width, 1 the height.
struct CanvasScaler {
    float matchWidthOrHeight = 0.0f;
};

// The splash screen of the start scene: shows the version and an animated loading text,
// waits for the balance tables (building them from the built-in texts after 3 s), runs the
// two-second progress phase and loads the "Gameplay" scene with its progress on the bar.
// Meanwhile the tracking-permission prompt asks, where the platform wants it; `completeShow`
// notes its answer.
class SplashLoader : public BehaviourCore {
  public:
    eng::Image* Prg = nullptr;
    eng::Text* Txt = nullptr;
    eng::Text* TxtVer = nullptr;
    CanvasScaler* canvasScaler = nullptr;
    ATTController* AttController = nullptr;
    bool completeShow = false;

    static constexpr float kTableWaitSeconds = 3.0f;
    static constexpr float kProgressPhaseSeconds = 2.0f;
    static constexpr float kProgressRate = 0.35f;
    static constexpr float kPlantTableWaitSeconds = 2.0f;
    static constexpr double kTextStepSeconds = 0.3;

    void Start() override;

  private:
    eng::Routine ILoad();
    eng::Routine IAnimateText();
};

// The name of the scene the program starts in.
inline constexpr const char* kStartSceneName = "Start";
inline constexpr const char* kGameplaySceneName = "Gameplay";

}  // namespace sproutwar
