#pragma once

#include <functional>

#include "game/tools/BehaviourCore.h"
#include "platform/TrackingPermission.h"

namespace sproutwar {

// The tracking-permission prompt of the splash. On a platform that asks before the game may
// track the player, it says why and offers two answers, each handed to the platform through
// its own request variant, beside a button for the maker's privacy policy. Once the platform
// reports its answer the prompt goes and the splash is told; the loading does not wait for
// it.
class ATTController : public BehaviourCore {
  public:
    static constexpr const char* kPrivacyPageSetting = "privacy_policy_url";
    static constexpr const char* kDefaultPrivacyPage = "https://orvonix.com/privacy";

    eng::Node* Panel = nullptr;

    // Builds the prompt, hidden, over the splash's canvas.
    static ATTController* Create(eng::Node& canvas);

    // Shows the prompt when the platform still has to ask; `reported` runs once the platform
    // has answered, at once when there is nothing to ask.
    void Ask(std::function<void()> reported);
    bool IsShown() const;

    void OnAllowTracking();
    void OnAskNotToTrack();
    void OnPrivacyPolicy();

  private:
    void Reported(plat::TrackingStatus status);

    std::function<void()> reported_;
};

}  // namespace sproutwar
