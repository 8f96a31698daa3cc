/*
 * Switches the loading overlay on and off and animates it while it shows. Update returns early
 * when hidden, so `time` keeps its value and the dots resume where they stopped at the next
 * showing.
 */
#include "game/ui/LoadingController.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"

namespace sproutwar {

void LoadingController::Show() {
    if (Rect) Rect->SetActive(true);
}

void LoadingController::Hide() {
    if (Rect) Rect->SetActive(false);
}

bool LoadingController::IsShown() const {
    return Rect && Rect->ActiveInHierarchy();
}

std::string LoadingController::LoadingText() const {
    return Language::GetKey("TEXT_LOADING", "Loading");
}

void LoadingController::Update() {
    if (!IsShown()) return;
    float dt = static_cast<float>(eng::Engine::Current().Time().deltaTime);
    // The spinner turns clockwise on screen.
    if (TfImgLoad) TfImgLoad->localRotation -= RotateSpeed * dt;
    time += dt;
    if (!Txt) return;
    // At 1.2 seconds, for example, the text has two dots. From 2.0 on, a frame only resets the
    // clock, so the three dots stay until the next Update.
    if (time < 0.5f)
        Txt->text = LoadingText();
    else if (time < 1.0f)
        Txt->text = LoadingText() + ".";
    else if (time < 1.5f)
        Txt->text = LoadingText() + "..";
    else if (time < 2.0f)
        Txt->text = LoadingText() + "...";
    else
        time = 0.0f;
}

}  // namespace sproutwar
