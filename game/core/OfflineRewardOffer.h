#pragma once

namespace sproutwar {

// Who settles the gold earned while the player was away (and a pushed gift waiting then): the HUD's
// offline-reward panel, which shows it with its multipliers and pays it on the claim. The gameplay
// scene's wiring provides it; without one the record owner pays the base amount at once.
class OfflineRewardOffer {
  public:
    virtual void OfferOfflineReward(double gold) = 0;
    // A gift a push message brought, shown when the return pays no offline gold.
    virtual void OfferPushGift() = 0;

  protected:
    ~OfflineRewardOffer() = default;
};

}  // namespace sproutwar
