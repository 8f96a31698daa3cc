#pragma once

#include "game/tools/BehaviourCore.h"

namespace eng {
class Text;
}

namespace sproutwar {

// The amount that floats up where gold is won or spent: "+" with a coin icon for income
// (with " x2" while double gold runs), "-" without it for spending, orange for a critical hit.
class TextGold : public BehaviourCore {
  public:
    eng::Node* IconGold = nullptr;
    eng::Text* TxtGold = nullptr;

    void SetText(double gold, bool showIcon, bool crit);
};

}  // namespace sproutwar
