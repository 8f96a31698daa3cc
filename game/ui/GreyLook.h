#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Tint.h"

namespace sproutwar {

// The grey "material" of a control the player has not earned yet: every picture and label
// below it is drawn in shades of grey while the control itself stays usable (a locked
// booster still opens its panel, which tells when it unlocks).
class GreyLook : public eng::Behaviour, public eng::TintSource {
  public:
    static constexpr eng::Color kGrey{120, 120, 120, 255};

    bool grey = false;

    eng::Color Tint() const override { return grey ? kGrey : eng::Color::White(); }
};

}  // namespace sproutwar
