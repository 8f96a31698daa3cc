#pragma once

namespace sproutwar {

// What the player record and the battlefield ask of the offer panels: the starter boost
// offer shown again after losses, and the value-boost packs after repeated losses. The HUD's
// offer panels implement it; without them (a test scene) nothing opens and play goes on.
class OfferHost {
  public:
    // The loss counter reached its mark: the seasonal sale while it runs, else the starter
    // boost, when a network is there and no tutorial is on screen.
    virtual void ReopenStarterBoostOffer() = 0;
    virtual void OpenStarterBoostPanel() = 0;
    virtual void OpenValueBoostPanel() = 0;

  protected:
    ~OfferHost() = default;
};

}  // namespace sproutwar
