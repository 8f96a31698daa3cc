#pragma once

namespace eng {
class Node;
class StateAnimator;
class Text;
}  // namespace eng

namespace sproutwar {

class GreyLook;
class ScaleButton;

// A button that stays locked, with an "unlock at stage" label, until a stage is reached.
struct LockedButton {
    ScaleButton* Btn = nullptr;
    eng::Node* Caption = nullptr;
    eng::Text* TxtUnlock = nullptr;
};

// One booster button: its stock badge, the lock look and label, and the attention look.
struct BoosterButton : LockedButton {
    eng::Node* GOCount = nullptr;
    eng::Text* TxtCount = nullptr;
    GreyLook* Grey = nullptr;
    eng::StateAnimator* Anim = nullptr;
    eng::Node* Effect = nullptr;
};

}  // namespace sproutwar
