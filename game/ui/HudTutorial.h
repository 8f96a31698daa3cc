#pragma once

namespace sproutwar {

// The five boosters whose tutorials the HUD chooses between.
enum class TutorialBooster { Angry, FastGen, DoubleRich, AutoMerge, SlowDown };

// What the HUD asks of the tutorial: to show one booster's tutorial, and whether the tutorial
// overlay shows (the HUD's keys wait while it does). The tutorial implements it and provides it
// in the service registry; without one the HUD shows no tutorial.
class HudTutorial {
  public:
    virtual void ShowBoosterTut(TutorialBooster booster) = 0;
    virtual bool ContentShowing() const = 0;

  protected:
    ~HudTutorial() = default;
};

}  // namespace sproutwar
