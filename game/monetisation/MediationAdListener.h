#pragma once

#include <string>

#include "engine/ui/NodeLink.h"
#include "game/monetisation/AdNetworkEvent.h"
#include "game/tools/SingletonCore.h"

namespace sproutwar {

class SimulatedAdNetwork;

// The scene's listener for what must happen around the ad network's ads that the ad source
// does not do: the sound back as the player set it and the interstitial cool-down restarted
// once an ad has gone, the free-gem button checked again when a video becomes available, a
// notice when a video cannot be shown, the next interstitial asked for, and the remove-ads
// offer opened when the interstitial that earned it closes. It also checks the network's
// set-up and reads the advertiser id at its start.
class MediationAdListener : public SingletonCore<MediationAdListener> {
  public:
    static constexpr const char* kVideoFailedKey = "TXT_CANT_SHOW_VIDEO";
    static constexpr const char* kVideoFailedNotice = "Can't show video this time!";

    std::string appKey;
    // The network's advertiser id, read at start.
    std::string advID;

    // The network listened to; set before the first frame.
    void Attach(SimulatedAdNetwork& network);
    // The remove-ads offer the interstitial attempts earned opens now, once; run whenever an
    // interstitial of any provider closes.
    void OpenRemoveAdsOfferIfDue();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    SimulatedAdNetwork* Network() const;
    void SubscribeRewarded(SimulatedAdNetwork& network);
    void SubscribeInterstitial(SimulatedAdNetwork& network);
    void SubscribeBanner(SimulatedAdNetwork& network);
    void OnVideoClosed();
    void OnInterstitialClosed();

    eng::NodeLink networkNode_;
    AdNetworkSubscriptions subscriptions_;
};

}  // namespace sproutwar
