#pragma once

#include <functional>
#include <string>

#include "game/tools/BehaviourCore.h"

namespace eng {
class SkeletonAnimation;
class StateAnimator;
}  // namespace eng

namespace sproutwar {

// The base of every popup panel. One panel shows at a time: opening a panel closes the one on
// screen and stops game time (the battlefield, the drops and the booster clock wait while the
// player reads); closing plays the panel's way out, hides it, puts the slow-down look back on
// the zombies and brings back the panel that was open first, so a reward shown over a shop
// returns the player to the shop.
class PanelUIController : public BehaviourCore {
  public:
    // How long the way out lasts before the panel is hidden (real time).
    static constexpr float kSkeletonEndSeconds = 0.2f;
    static constexpr float kPopdownSeconds = 0.3f;
    static constexpr const char* kNoInternetKey = "NOTI_NO_INTERNET_PURCHASE";
    static constexpr const char* kNoInternetNotice = "You must connect to internet to purchase!";
    // Panels that are never brought back once something else closed over them.
    static constexpr const char* kWinLevelName = "Win Level";
    static constexpr const char* kLoseLevelName = "Lose Level";
    static constexpr const char* kRatingName = "Rating";
    static constexpr const char* kStarterBoostName = "Starter Boost";
    static constexpr const char* kValueGemsName = "Value Gems";

    bool IsOpen = false;
    bool IsVideoContainPanel = false;
    bool CloseWithAction = false;
    eng::SkeletonAnimation* Ske = nullptr;
    bool SkeShowEnd = true;
    eng::StateAnimator* Anim = nullptr;  // the animator on the panel's node when not set
    std::function<void()> CloseCallback;

    virtual void OnClose();
    virtual void OnOpen();
    // Starts closing; returns the seconds until the panel is hidden. `l` keeps the game paused
    // (another panel follows at once).
    float OnClose(bool l);
    // Hides the panel at once.
    void Close();
    // Purchase panels call it as a purchase starts: the loading overlay shows, and without a
    // network the purchase is refused and the panel closes. Returns whether it may start.
    bool CheckInternetIAPButton();
    void CloseLoading();

    // The animator state that takes this panel off screen.
    std::string PopdownState() const;

  protected:
    void OnDestroy() override;

  private:
    eng::Routine IHideAfter(float seconds);
    eng::StateAnimator* Animator();
    void ReopenPrevious();
    static void ResetEnemyLooks();
    static void ShowPopupLayer(bool show);

    eng::RoutineHandle hideRoutine_;
    // The panel this one covered when it opened, to return to once it is hidden; none when it
    // opened alone, so a panel opened during this one's popdown is not opened a second time.
    const PanelUIController* returnTo_ = nullptr;
};

}  // namespace sproutwar
