#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "game/core/Action.h"
#include "game/core/GameDataTypes.h"
#include "game/core/Wallet.h"
#include "game/tools/SingletonCore.h"
#include "game/ui/HudBoosters.h"
#include "game/ui/HudCounter.h"
#include "game/ui/HudDrone.h"
#include "game/ui/HudFeatureButtons.h"
#include "game/ui/HudMissionStrip.h"
#include "game/ui/HudPanelStack.h"
#include "game/ui/HudQuickBuy.h"
#include "game/ui/HudTestZone.h"
#include "game/ui/HudTutorial.h"
#include "game/ui/daily/AchievementUnlockWatch.h"
#include "game/ui/events/PrizePanels.h"
#include "game/ui/offers/OfferPanels.h"
#include "game/ui/prompts/PromptPanels.h"
#include "game/ui/rewards/RewardPanels.h"
#include "game/ui/store/StorePanels.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class AdsFreeGemButtonController;
class AngryPanel;
class AutoMergePanel;
class ClaimUnlockPlantPanel;
class DoubleRichPanel;
class DronePanel;
class GoldenPlantPanel;
class FastGenPanel;
class GiftcodePanel;
class LoadingController;
class LoginRewardPanel;
class MissionPanel;
class PanelUIController;
class SlowDownPanel;
class ScaleButton;
class SettingPanel;
class SignInPanel;
class ChooseProgressPanel;
class ShopPanel;
class ShopUIController;
class UnlockSlotPanel;

// The HUD owner: the gold and gem counters with the coins that fly into them, the quick-buy
// button, the five booster buttons with their stocks and lock states, the feature buttons
// with their notice badges, the mission strip, the chapter background, the drone fly-by, the
// tutorial hand and the flying icons every reward uses. It also keeps the popup panels that
// have been opened, for the one-panel-at-a-time rule of PanelUIController.
class UIController : public SingletonCore<UIController>, public WalletListener {
  public:
    static constexpr float kFloatingGoldSeconds = 2.0f;
    // Notices: the language key and the English text.
    static constexpr const char* kNotEnoughSpaceKey = "NOTI_NOT_ENOUGH_SPACE";
    static constexpr const char* kNotEnoughSpace = "Not enough space!";
    static constexpr const char* kMissionLockedKey = "NOTI_MISSION_LOCKED";
    static constexpr const char* kMissionLockedNotice = "Missions is unlock at stage {0}";
    static constexpr const char* kMissionButtonName = "BtnMission";
    static constexpr const char* kFlyingItemTemplate = "PfSpawnableItem";
    static constexpr const char* kFloatingGoldTemplate = "PfTextGoldHud";
    static constexpr const char* kChapterBackgroundTemplate = "PfBGChapter";
    static constexpr double kHandMoveSeconds = 1.0;
    // The slot number ShowHand takes for the trash can.
    static constexpr int kTrashHandSlot = -1;

    // ---- panels ----
    HudPanelStack& Panels() { return panels_; }
    sproutwar::LoadingController* LoadingController = nullptr;
    sproutwar::SettingPanel* SettingPanel = nullptr;
    sproutwar::SignInPanel* SignInPanel = nullptr;
    sproutwar::ChooseProgressPanel* ChooseProgressPanel = nullptr;
    sproutwar::GiftcodePanel* GiftcodePanel = nullptr;
    sproutwar::ClaimUnlockPlantPanel* ClaimUnlockPlantPanel = nullptr;
    sproutwar::AngryPanel* AngryPanel = nullptr;
    sproutwar::FastGenPanel* FastGenPanel = nullptr;
    sproutwar::DoubleRichPanel* DoubleRichPanel = nullptr;
    sproutwar::AutoMergePanel* AutoMergePanel = nullptr;
    sproutwar::SlowDownPanel* SlowDownPanel = nullptr;
    eng::Node* PopupLayer = nullptr;  // the dimmed layer every popup panel sits on
    sproutwar::ShopUIController* ShopUIController = nullptr;
    // The daily panels: missions and achievements, the login reward.
    sproutwar::MissionPanel* MissionPanel = nullptr;
    sproutwar::LoginRewardPanel* LoginRewardPanel = nullptr;
    sproutwar::ShopPanel* ShopPanel = nullptr;
    // The settlement and reward panels.
    RewardPanels Rewards;
    // The garden's panels: the slot sale, the drone's offer, the golden pot's reward.
    sproutwar::UnlockSlotPanel* UnlockSlotPanel = nullptr;
    sproutwar::DronePanel* DronePanel = nullptr;
    sproutwar::GoldenPlantPanel* GoldenPlantPanel = nullptr;
    // The brain wheel, the golden-key popups and the endless ladders.
    PrizePanels Prizes;
    // The purchase offers and the booster party / gem storm button.
    OfferPanels Offers;
    // The purchase panels and the store's sheet.
    StorePanels Store;
    // The rating and feedback prompts.
    PromptPanels Prompts;
    // The endless harvest has been shown in this run of the game.
    bool ShowEndlessHarvest = false;

    // ---- counters ----
    HudCounter& GoldCounter() { return goldCounter_; }
    HudCounter& GemCounter() { return gemCounter_; }
    eng::Node* Canvas = nullptr;  // the HUD's root, which flying icons and labels join

    // ---- quick buy ----
    HudQuickBuy& QuickBuy() { return quickBuy_; }

    // ---- buttons ----
    HudBoosters& Boosters() { return boosters_; }
    const HudBoosters& Boosters() const { return boosters_; }
    HudFeatureButtons& FeatureButtons() { return featureButtons_; }
    ScaleButton* BtnMap = nullptr;
    ScaleButton* BtnEvent = nullptr;
    ScaleButton* BtnSetting = nullptr;
    ScaleButton* BtnStarterBoost = nullptr;
    ScaleButton* BtnXmasSale = nullptr;
    ScaleButton* BtnFreeGem = nullptr;
    AdsFreeGemButtonController* FreeGemButton = nullptr;
    ScaleButton* BtnRemoveAds = nullptr;
    std::vector<eng::Node*> BtnsReviewIOS;
    eng::Node* AdsIcon = nullptr;
    eng::Text* TxtTimeStarterBoost = nullptr;
    std::vector<ScaleButton*> BtnsUI;
    Action CreateValueToSkill;

    // The bottom bar, which the drop machine joins.
    eng::Node* RtBottomUI = nullptr;
    // Moves the bottom bar to a vertical anchor in canvas pixels; the HUD is laid out at the
    // anchor it has above a banner on a 9:16 screen.
    static constexpr float kBottomBarLayoutAnchor = -50.0f;
    void SetBottomBarAnchor(float anchorY);

    // ---- mission strip ----
    HudMissionStrip& MissionStrip() { return missionStrip_; }

    // ---- shows: attention, drone, hand, chapter ----
    eng::RoutineHandle CShowBtn;
    bool ShowingBtn = false;
    HudDrone& Drone() { return drone_; }
    eng::TweenHandle TShowHand;
    eng::Node* GOHand = nullptr;
    eng::Node* BGHolder = nullptr;
    eng::Image* ImgNextMapIcon = nullptr;

    // ---- developer test zone ----
    HudTestZone& TestZone() { return testZone_; }

    // ---- start-up and currencies (UIController.cpp) ----
    void StartUI();
    void AddGold(double gold, eng::Vec2 pos, bool show, bool spawn, eng::Vec2 posText);
    void AddGem(int gem, eng::Vec2 pos, bool show);
    void SpawnSomething(const std::string& sprite, int qty, float speed, eng::Vec2 pos,
                        eng::Vec2 des, std::function<void()> callback,
                        std::function<void()> itemCallback, bool show, bool particle,
                        bool ignoreTimeScale, int orderInLayer);
    bool HavePanelOpen() const;
    bool isShowUI() const { return isShowUI_; }
    void SetisShowUI(bool value);
    // What the scenario dump shows of the HUD: the counters' texts as on screen.
    nlohmann::ordered_json HudDump() const;
    // Class names of the open panels, in the order they were first opened.
    std::vector<std::string> OpenPanelNames() const;
    // Not enough gems for a purchase: the offer of gem packs.
    static void OpenGemOffer();

    // ---- buttons (UIControllerButtons.cpp) ----
    void CheckButtons();
    void UpdateAngryBtn();
    void UpdateFastGenBtn();
    void UpdateDoubleRichBtn();
    void UpdateAutoMergeBtn();
    void UpdateSlowDownBtn();
    void OnUpdateBtnAddPlant();
    void OnAddPlant();
    void OnBuyPlantDisable();
    void CheckStarterBoost();
    void CheckShowStarterBoost();
    // The seasonal sale inside its season while a pack is left, otherwise the starter boost.
    void OpenSeasonalOrStarterOffer();
    void CheckBtnMission();
    void OnBtnMissionDisable();
    void CheckNotiButtons(int achieRequest);
    void OnDailyMissionItemUIInit();
    void CheckSettingButton();
    void EnableAllButtons();
    void DisableAllButtons();
    void SetProcessFastGen(float percent);
    // The fast-generation button while the booster runs (or not), and its remaining time
    // with the running bar's fill.
    void ShowFastGenRunning(bool running);
    void ShowFastGenTime(int remaining, float fill);
    // "Xd Yh Zm", "Xh Ym Zs", "Xm Ys" or "Xs", by the largest whole unit in `seconds`.
    static std::string StarterBoostText(int seconds);
    // The localized "unlock at stage" label for a 0-based stage.
    static constexpr const char* kUnlockAtKey = "TEXT_UNLOCK_AT";
    static std::string UnlockAtText(int stage);
    // Shows or clears a button's "unlock at stage" label for a 0-based stage.
    static void ShowUnlockAt(eng::Text* label, bool unlocked, int stage);

    // ---- shows (UIControllerShow.cpp) ----
    void ShowBtn();
    void StopShowBtn();
    void ShowDrone();
    void StopCoroutinBird();
    void OnClickDrone();
    void ShowHand(int g1, int g2);
    void CancelShowHand();
    void GenerateBGChapter();
    void CheckNextMapIcon();
    // The chapter a 0-based stage belongs to.
    static int ChapterByStage(int stage);
    void TestAddGems();
    void TestAddGold();
    void TestAddGoldenPlant();
    void TestAddHighestPlant();
    void TestSetMonetize(int views, int purchases);

    // ---- booster tutorials (UIControllerTutorial.cpp) ----
    // The first booster tutorial that applies now, in the order the boosters unlock.
    std::optional<TutorialBooster> NextBoosterTut();
    // Shows that tutorial, if any.
    void CheckTut();

    void Update() override;

    // WalletListener: every credit flies its coins to the counter.
    void OnCreditComing(const MoneyMove& credit) override;
    void OnCredited(const MoneyMove& credit) override;

  protected:
    void AwakeService() override;
    void OnDestroy() override;

  private:
    eng::Routine IStartUI();
    eng::Routine ISpawnSomething(std::string sprite, int qty, float speed, eng::Vec2 pos,
                                 eng::Vec2 des, std::function<void()> callback,
                                 std::function<void()> itemCallback, bool show, bool particle,
                                 bool ignoreTimeScale, int orderInLayer);
    eng::Routine IStarterBoostText();
    eng::Routine IShowBtn();
    void OnGoldChange();
    void OnGemChange();
    static HudCounter::Spec GoldCounterSpec();
    static HudCounter::Spec GemCounterSpec();
    void SubscribeRecord();
    void UnsubscribeRecord();
    void CollectButtons();
    void SpawnFloatingGold(double gold, eng::Vec2 posText);
    void MoveHand(int g1, int g2);

    bool isShowUI_ = false;
    std::vector<uint64_t> recordSubscriptions_;
    eng::RoutineHandle starterBoostText_;
    eng::Node* currentBG_ = nullptr;
    bool wasPressed_ = false;
    HudCounter goldCounter_{*this, GoldCounterSpec()};
    HudCounter gemCounter_{*this, GemCounterSpec()};
    HudDrone drone_{*this};
    HudQuickBuy quickBuy_{*this};
    HudBoosters boosters_{*this};
    HudFeatureButtons featureButtons_;
    HudPanelStack panels_;
    HudMissionStrip missionStrip_;
    AchievementUnlockWatch achievementWatch_;
    HudTestZone testZone_;
};

inline UIController* BehaviourCore::uic() {
    return UIController::Instance();
}

}  // namespace sproutwar
