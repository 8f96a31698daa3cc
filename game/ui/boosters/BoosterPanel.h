#pragma once

#include <cstdint>
#include <string>

#include "game/boosters/BoosterRules.h"
#include "game/core/Action.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace sproutwar {

class AdsButtonController;
class BoosterUseEffect;
class ScaleButton;

// The popup of one timed booster: what it does, how much time one activation adds, the time
// left on a bar, and one activation for gems or a rewarded video (the paid group), or the
// free use a tutorial offers (the free group). The HUD button first spends a free use from
// the stock and opens the paid panel only when there is none or the cap is reached. The five
// booster panels differ in a few steps, which they override.
class BoosterPanel : public PanelUIController {
  public:
    // The bar at a full cap, in canvas units (690 by 52 pixels).
    static constexpr float kBarWidth = 6.9f;
    static constexpr float kBarHeight = 0.52f;
    static constexpr float kUseEffectSeconds = 1.0f;
    static constexpr const char* kTimeLimitKey = "NOTI_TIME_LIMIT";
    static constexpr const char* kGemOfferPanel = "the gem offer panel";

    eng::Image* ImgProcess = nullptr;
    eng::Text* TxtTimeLeft = nullptr;
    eng::Node* Free = nullptr;
    eng::Node* NotFree = nullptr;
    // Shown while no booster of this kind runs (none on the fast-generation panel).
    eng::Node* TextNoBooster = nullptr;
    ScaleButton* BtnUseFree = nullptr;
    BoosterUseEffect* GOEffectUse = nullptr;
    eng::Text* TxtAddTime = nullptr;
    ScaleButton* BtnVideo = nullptr;
    ScaleButton* BtnGem = nullptr;
    // The video button's daily limit.
    AdsButtonController* AdsButton = nullptr;
    eng::Text* TxtUnlock = nullptr;
    // The "on"/"off" indicator of the double-gold, auto-merge and slow-down panels.
    eng::SkeletonAnimation* SkeAnim = nullptr;
    int sec = 0;
    int totalsec = 0;

    BoosterType Type() const { return type_; }

    // Once at HUD start: the values of one activation from the booster table, and from then
    // on the display follows the remaining time.
    void CreateValue();
    void OnTextChange();
    // The HUD button: a free use from the stock when there is one and the cap allows it,
    // else the paid panel.
    void OnOpenNormal();
    void OnOpen(bool free);
    void OnOpen() override { OnOpen(false); }
    void OnBuy();
    void OnWatch();
    // The video button's press.
    virtual void OnVideoButton() { OnWatch(); }
    void OnBuyVideoDone();
    void OnBuyFree();
    void OnBuyDone(bool close);

  protected:
    explicit BoosterPanel(BoosterType type) : type_(type) {}
    void OnDestroy() override;

    int Remaining() const;
    // Whether the no-booster label shows at this remaining time.
    virtual bool ShowNoBoosterLabel(int remaining) const;
    // The bar's share of its full width at this remaining time.
    virtual float BarShare(int remaining) const;
    // Fast generation leaves the panel before it starts.
    virtual bool CloseBeforeActivation() const { return false; }
    // The analytics the video's reward reports.
    virtual void ReportVideoWatched();
    // "ads_show" when the panel opens: by default only when the video can be shown.
    virtual void ReportAdsShow(bool videoUsable);
    void ReportWatchAd();
    void ReportAdsViewed();
    bool CapAllows() const;
    void ShowTimeLimit();
    static bool VideoUsable();

  private:
    Action& TimeChange() const;
    void ShowGroups(bool free);
    bool ShowLock();
    void RefreshHudBadge();

    BoosterType type_;
    BoosterValues values_;
    uint64_t timeSubscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace sproutwar
