#pragma once

#include "game/tools/SingletonCore.h"

namespace eng {
class Node;
class SkeletonAnimation;
}  // namespace eng

namespace sproutwar {

// The bin beside the garden: it shows up while a plant is dragged, opens its lid while the
// pointer is over it so the player sees the plant will be thrown away, and closes and hides
// when the drag is over.
class TrashCan : public SingletonCore<TrashCan> {
  public:
    static constexpr float kHideAfterEndSeconds = 0.1f;

    eng::SkeletonAnimation* SkeTrash = nullptr;
    // Whether the can takes the pointer; off while it is hidden.
    bool Col = false;
    bool isTouching = false;
    eng::RoutineHandle TDeactive;
    float delay = 3.0f;

    void TurnOnTrash(bool onReset);
    void TurnOffTrash();
    void PlayDone();
    void HideAfterDelay();
    void CancelHideAfterDelay();
    bool Shown() const;

    bool AcceptsPointer() const override { return Col; }
    void OnPointerEnter(const eng::PointerEvent& event) override;
    void OnPointerExit(const eng::PointerEvent& event) override;
    void OnPointerDown(const eng::PointerEvent& event) override;

    // At scene start the can hides and listens to its own clips.
    void Start() override;

  private:
    eng::Routine IHideAfter(float seconds);
    eng::Routine IHideAfterEnd();
    void OnTrashAnimationComplete(const std::string& clip);
    void Hide();

    eng::RoutineHandle endHide_;
};

}  // namespace sproutwar
