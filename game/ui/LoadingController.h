#pragma once

#include <string>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Text;
}

namespace sproutwar {

// The loading overlay of the "Gameplay" scene: a spinning image and a "loading" text whose
// dots grow every half second. Any service that waits for something shows it.
class LoadingController : public BehaviourCore {
  public:
    eng::Node* Rect = nullptr;
    eng::Text* Txt = nullptr;
    eng::Node* TfImgLoad = nullptr;
    float RotateSpeed = 2000.0f;  // degrees per second
    float time = 0.0f;

    void Show();
    void Hide();
    bool IsShown() const;

    void Update() override;

  private:
    std::string LoadingText() const;
};

}  // namespace sproutwar
