#pragma once

namespace sproutwar {

// What the battlefield asks of the tutorial: the idle hints its frame timer offers, the
// fast-generation tutorial after a lost wave, the booster tutorial check after a won stage,
// and whether a tutorial shows. The tutorial implements it and provides it in the service
// registry; without one the battle runs on with no hints.
class BattleTutorial {
  public:
    // The hand showing a possible merge.
    virtual void ShowMergeHint() = 0;
    // The hand over the quick-buy button when buying is the only move.
    virtual void CheckQuickBuyTut() = 0;
    virtual void ShowFastGenTut() = 0;
    // A stage was won: the next booster tutorial, if one applies, a moment later.
    virtual void CheckBoosterTutSoon() = 0;
    virtual bool Showing() const = 0;

  protected:
    ~BattleTutorial() = default;
};

}  // namespace sproutwar
