#pragma once

#include <functional>

#include "engine/Math.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace sproutwar {

// The pointer front of a button on the main screen and in panels: a click sound and a
// shrink while pressed, a message for taps on a locked control, a grey look for controls
// that are off or not yet earned, and a notice badge. It sits first on the button's node and
// hands clicks and drags on to the button.
class ScaleButton : public BehaviourCore {
  public:
    static constexpr float kPressedScale = 0.9f;
    // The look of a control that is off: the picture in shades of grey.
    static constexpr eng::Color kGreyLook{120, 120, 120, 255};

    bool isNotScale = false;
    eng::Button* Btn = nullptr;  // the button on this node when not set
    eng::Image* Img = nullptr;   // the image on this node when not set
    eng::Node* Noti = nullptr;
    std::function<void()> DisableAction;
    bool Disable = false;

    bool interactable();
    void interactable(bool value);
    void SetDisable();
    void SetEnable();
    void ShowNoti(bool show);

    bool AcceptsPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnPointerClick(const eng::PointerEvent& event) override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

  private:
    eng::Button* Button();
    eng::Image* Image();
    void ShowGrey(bool grey);

    eng::Color normalLook_ = eng::Color::White();
    bool lookKept_ = false;
};

}  // namespace sproutwar
