#pragma once

namespace sproutwar {

// What the battlefield asks of the tutorial: the fast-generation tutorial after a lost wave,
// the booster tutorial check after a won stage, and whether a tutorial shows. The tutorial
// implements it and provides it in the service registry; without one the battle runs on with no
// tutorial.
class BattleTutorial {
  public:
    virtual void ShowFastGenTut() = 0;
    // A stage was won: the next booster tutorial, if one applies, a moment later.
    virtual void CheckBoosterTutSoon() = 0;
    virtual bool Showing() const = 0;

  protected:
    ~BattleTutorial() = default;
};

}  // namespace sproutwar
