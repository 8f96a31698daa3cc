#pragma once

namespace sproutwar {

// What the battlefield asks of the tutorial: the fast-generation tutorial after a lost wave,
// and whether a tutorial shows. The tutorial
// implements it and provides it in the service registry; without one the battle runs on with no
// tutorial.
class BattleTutorial {
  public:
    virtual void ShowFastGenTut() = 0;
    virtual bool Showing() const = 0;

  protected:
    ~BattleTutorial() = default;
};

}  // namespace sproutwar
