#pragma once

#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class SkeletonAnimation;
}  // namespace eng

namespace sproutwar {

// The warning at the lane's end: a red border that grows opaque as the wave's first zombie
// nears the tree, and the sapling that trembles and then wilts when it gets there.
class TreeWarning : public BehaviourCore {
  public:
    eng::Image* ImgWarnBound = nullptr;
    eng::SkeletonAnimation* SkeMamCay = nullptr;

    void SetWarnOpacity(float opacity);
    void MamCayWarn();
    void MamCayAlive();
    void MamCayDie();

    float WarnOpacity() const;
};

}  // namespace sproutwar
