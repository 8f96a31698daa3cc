#include "game/ui/HudBuilder.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tools/AutoDeActiveAfterDelay.h"
#include "game/tools/SmartPool.h"
#include "game/ui/GreyLook.h"
#include "game/ui/HudExtrasBuilder.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/KeyShortcuts.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/TextGold.h"
#include "game/ui/UIController.h"

namespace {

using namespace hud_widgets;

// Above the lane, the garden and the battlefield's floating numbers; below the flying coins
// (sorting order 190), the popup panels, the loading overlay and the toasts.
constexpr int kHudSortOrder = 20;
constexpr eng::Vec2 kRoundButton{1.05f, 1.05f};
constexpr eng::Vec2 kBoosterButton{1.1f, 1.1f};
constexpr float kCaptionHeight = 0.22f;
constexpr float kUnlockWrap = 1.35f;
constexpr float kSideColumnX = 4.7f;
constexpr float kTopBarY = 9.1f;
constexpr float kBoosterRowY = 1.55f;
// Above the banner strip at the bottom of the screen.
constexpr float kBottomRowY = -7.7f;

enum ButtonColor { kGreen = 0, kOrange = 1, kBlue = 2, kPurple = 3, kRed = 4 };

std::unique_ptr<eng::Node> MakeFloatingGold() {
    auto root = std::make_unique<eng::Node>(UIController::kFloatingGoldTemplate);
    root->overrideSorting = true;
    root->sortOrder = UIController::kCounterSortOrder;
    auto* label = root->AddComponent<TextGold>();
    label->TxtGold = root->AddComponent<eng::Text>();
    label->TxtGold->bold = true;
    label->TxtGold->outline = kOutline;
    eng::Node* icon = AddNode(*root, "IconGold", {-1.0f, 0.0f});
    icon->AddComponent<eng::Sprite>("coin", eng::Vec2{0.5f, 0.5f});
    label->IconGold = icon;
    root->AddComponent<AutoDeActiveAfterDelay>(UIController::kFloatingGoldSeconds);
    return root;
}

std::unique_ptr<eng::Node> MakeChapterBackground() {
    auto root = std::make_unique<eng::Node>(UIController::kChapterBackgroundTemplate);
    root->size = {10.8f, 1.1f};
    root->AddComponent<eng::Image>("hud_bg_chapter");
    return root;
}

// The scene is still being built, so its services cannot be looked up through the engine
// yet: the controller is found in the tree `parent` belongs to.
UIController& SceneHud(eng::Node& parent) {
    eng::Node* root = &parent;
    while (root->Parent()) root = root->Parent();
    if (auto* found = root->GetComponentInChildren<UIController>()) return *found;
    return *UIController::Instance();
}

eng::Node* AddCaption(ScaleButton& button, const std::string& key) {
    const float y = -button.node()->size.y * 0.5f - 0.14f;
    return AddKeyLabel(*button.node(), "Caption", key, {0.0f, y}, kCaptionHeight)->node();
}

eng::Text* AddUnlockLabel(ScaleButton& button) {
    const float y = -button.node()->size.y * 0.5f - 0.2f;
    eng::Text* label = AddLabel(*button.node(), "TxtUnlock", {0.0f, y}, 0.2f);
    label->wrapWidth = kUnlockWrap;
    return label;
}

UIController::LockedButton AddLockedButton(eng::Node& hud, const std::string& name,
                                           const std::string& icon, const std::string& key,
                                           eng::Vec2 position, std::function<void()> onClick) {
    UIController::LockedButton locked;
    locked.Btn = AddButton(hud, name, "hud_button", kOrange, icon, position, kRoundButton,
                           std::move(onClick));
    locked.Caption = AddCaption(*locked.Btn, key);
    locked.TxtUnlock = AddUnlockLabel(*locked.Btn);
    return locked;
}

void BuildCounters(eng::Node& hud, UIController& ui) {
    AddImage(hud, "GoldBar", "hud_pill", {-3.0f, kTopBarY}, {3.0f, 0.78f});
    ui.TfIconGold = AddImage(hud, "IconGold", "coin", {-4.45f, kTopBarY}, {0.8f, 0.8f})->node();
    ui.TxtGold = AddLabel(hud, "TxtGold", {-2.85f, kTopBarY}, 0.46f);
    AddImage(hud, "GemBar", "hud_pill", {0.55f, kTopBarY}, {2.5f, 0.78f});
    ui.TfIconGem = AddImage(hud, "IconGem", "gem", {-0.6f, kTopBarY}, {0.8f, 0.8f})->node();
    ui.TxtGem = AddLabel(hud, "TxtGem", {0.7f, kTopBarY}, 0.46f);
}

void BuildTopButtons(eng::Node& hud, UIController& ui) {
    ui.BtnSetting = AddButton(hud, "BtnSetting", "hud_button", kBlue, "icon_settings",
                              {kSideColumnX, kTopBarY}, {0.95f, 0.95f}, [&ui] {
                                  if (ui.SettingPanel) ui.SettingPanel->OnOpen();
                              });
    AddNotice(*ui.BtnSetting);
    ui.BtnRemoveAds =
        AddButton(hud, "BtnRemoveAds", "hud_button", kRed, "icon_removeads", {3.55f, kTopBarY},
                  {0.95f, 0.95f}, [] { UIController::OpenPendingPanel("the remove-ads panel"); });
    ScaleButton* review =
        AddButton(hud, "BtnReviewIOS", "hud_button", kPurple, "icon_event", {2.45f, kTopBarY},
                  {0.95f, 0.95f}, [] { UIController::OpenPendingPanel("the rating prompt"); });
    ui.BtnsReviewIOS.push_back(review->node());
}

void BuildMissionStrip(eng::Node& hud, UIController& ui) {
    eng::Image* strip = AddImage(hud, "MissionStrip", "hud_pill", {0.55f, 8.15f}, {5.6f, 0.62f});
    ui.GOMissionUI = strip->node();
    ui.TxtMissionName =
        AddLabel(*strip->node(), "TxtName", {-2.5f, 0.0f}, 0.28f, eng::TextAlign::Left);
    ui.TxtMissionProcess =
        AddLabel(*strip->node(), "TxtProcess", {2.5f, 0.0f}, 0.28f, eng::TextAlign::Right);
    ui.GOMissionUI->SetActive(false);
}

void BuildSideButtons(eng::Node& hud, UIController& ui) {
    ui.BtnEvent =
        AddButton(hud, "BtnEvent", "hud_button", kPurple, "icon_event", {-kSideColumnX, 7.0f},
                  kRoundButton, [] { UIController::OpenPendingPanel("the live event's panel"); });
    AddCaption(*ui.BtnEvent, "TXT_EVENT");
    ui.BtnEndlessHarvest = AddLockedButton(
        hud, "BtnEndlessHarvest", "icon_harvest", "TXT_ENDLESS_HARVEST", {-kSideColumnX, 5.6f},
        [] { UIController::OpenPendingPanel("the endless harvest panel"); });
    ui.BtnEndlessSeed = AddLockedButton(
        hud, "BtnEndlessSeed", "icon_seed", "TXT_ENDLESS_SEED", {-kSideColumnX, 4.2f},
        [] { UIController::OpenPendingPanel("the endless seed panel"); });

    ui.BtnStarterBoost =
        AddButton(hud, "BtnStarterBoost", "hud_button", kRed, "icon_starter", {kSideColumnX, 7.3f},
                  kRoundButton, [] { UIController::OpenPendingPanel("the starter-boost panel"); });
    // Kept inside the screen: the countdown is wider than the button.
    ui.TxtTimeStarterBoost =
        AddLabel(*ui.BtnStarterBoost->node(), "TxtTimeStarterBoost", {-0.25f, -0.68f}, 0.2f);
    ui.BtnXmasSale =
        AddButton(hud, "BtnXmasSale", "hud_button", kGreen, "icon_sale", {kSideColumnX, 7.3f},
                  kRoundButton, [] { UIController::OpenPendingPanel("the seasonal sale panel"); });
    AddCaption(*ui.BtnXmasSale, "TXT_SALE");
    ui.BtnFreeGem =
        AddButton(hud, "BtnFreeGem", "hud_button", kBlue, "icon_freegem", {kSideColumnX, 2.55f},
                  kRoundButton, [] { UIController::OpenPendingPanel("the free-gem video"); });
    AddCaption(*ui.BtnFreeGem, "TXT_FREE_GEMS");
    ui.AdsIcon =
        AddImage(*ui.BtnFreeGem->node(), "AdsIcon", "icon_ads", {-0.36f, 0.36f}, {0.4f, 0.32f})
            ->node();
}

UIController::BoosterButton AddBooster(eng::Node& hud, const std::string& name,
                                       const std::string& icon, const std::string& key, float x,
                                       const std::string& panel) {
    UIController::BoosterButton booster;
    booster.Btn = AddButton(hud, name, "hud_button", kGreen, icon, {x, kBoosterRowY},
                            kBoosterButton, [panel] { UIController::OpenPendingPanel(panel); });
    eng::Node& node = *booster.Btn->node();
    booster.Grey = node.AddComponent<GreyLook>();
    booster.Anim = node.AddComponent<eng::StateAnimator>("button");
    booster.Effect = AddImage(node, "Effect", "hud_badge", {0.0f, 0.0f}, {1.3f, 1.3f})->node();
    booster.Effect->GetComponent<eng::Image>()->color = {255, 240, 120, 90};
    booster.Effect->SetAsFirstSibling();
    booster.Effect->SetActive(false);
    booster.Caption = AddCaption(*booster.Btn, key);
    booster.TxtUnlock = AddUnlockLabel(*booster.Btn);
    eng::Image* badge = AddImage(node, "GOCount", "hud_badge", {0.4f, 0.4f}, {0.42f, 0.42f});
    booster.GOCount = badge->node();
    booster.TxtCount = AddLabel(*badge->node(), "TxtCount", {0.0f, 0.0f}, 0.26f);
    booster.GOCount->SetActive(false);
    return booster;
}

eng::Text* AddBoosterTime(UIController::BoosterButton& booster) {
    eng::Text* label = AddLabel(*booster.Btn->node(), "TxtTime", {0.0f, -0.36f}, 0.22f);
    label->node()->SetActive(false);
    return label;
}

void BuildBoosters(eng::Node& hud, UIController& ui) {
    ui.BtnAngry = AddBooster(hud, "BtnAngry", "icon_angry", "TXT_ANGRY", -1.6f, "the angry panel");
    ui.BtnFastGen = AddBooster(hud, "BtnFastGen", "icon_fastgen", "TXT_FAST_GEN", -0.3f,
                               "the fast-generation panel");
    ui.BtnDoubleRich = AddBooster(hud, "BtnDoubleRich", "icon_doublerich", "TXT_DOUBLE_RICH", 1.0f,
                                  "the double-rich panel");
    ui.BtnAutoMerge = AddBooster(hud, "BtnAutoMerge", "icon_automerge", "TXT_AUTO_MERGE", 2.3f,
                                 "the auto-merge panel");
    ui.BtnSlowDown = AddBooster(hud, "BtnSlowDown", "icon_slowdown", "TXT_SLOW_DOWN", 3.6f,
                                "the slow-down panel");
    ui.TxtAngryTime = AddBoosterTime(ui.BtnAngry);
    ui.TxtDoubleRichTime = AddBoosterTime(ui.BtnDoubleRich);
    ui.TxtAutoMergeTime = AddBoosterTime(ui.BtnAutoMerge);
    ui.TxtSlowDownTime = AddBoosterTime(ui.BtnSlowDown);

    eng::Node& fastGen = *ui.BtnFastGen.Btn->node();
    ui.FastGenIcon = fastGen.FindInChildren("Icon");
    ui.PrgFastGen = AddImage(fastGen, "PrgFastGen", "", {0.0f, -0.62f}, {0.9f, 0.1f});
    ui.PrgFastGen->color = {255, 220, 80, 255};
    ui.PrgFastGen->SetFillAmount(0.0f);
    eng::Image* active = AddImage(fastGen, "PrgFastGenActive", "", {0.0f, -0.62f}, {0.9f, 0.1f});
    active->color = {120, 220, 250, 255};
    ui.PrgFastGenActive = active->node();
    ui.PrgFastGenActive->SetActive(false);
    ui.TxtFastGenTimeLeft = AddBoosterTime(ui.BtnFastGen);
}

void BuildBottomBar(eng::Node& hud, UIController& ui) {
    eng::Node* bar = AddNode(hud, "RtBottomUI", {0.0f, 0.0f});
    ui.RtBottomUI = bar;
    ui.BGHolder = AddNode(*bar, "BGHolder", {0.0f, -9.05f});

    ui.BtnShop =
        AddButton(*bar, "BtnShop", "hud_button", kOrange, "icon_shop", {-4.45f, kBottomRowY},
                  kRoundButton, [] { UIController::OpenPendingPanel("the shop panel"); });
    AddNotice(*ui.BtnShop);
    ui.NotiShopGem =
        AddImage(*ui.BtnShop->node(), "NotiShopGem", "gem", {-0.36f, 0.36f}, {0.36f, 0.36f})
            ->node();
    ui.NotiShopGem->SetActive(false);
    AddCaption(*ui.BtnShop, "TXT_SHOP");
    ScaleButton* map =
        AddButton(*bar, "BtnMap", "hud_button", kBlue, "icon_map", {-3.1f, kBottomRowY},
                  kRoundButton, [] { UIController::OpenPendingPanel("the map panel"); });
    ui.BtnMap = map;
    AddCaption(*map, "TXT_MAP");

    UIController* hudOwner = &ui;
    ui.BtnAddPlant = AddButton(*bar, "BtnAddPlant", "hud_wide_button", kGreen, "", {0.0f, kBottomRowY + 0.05f},
                               {2.7f, 1.45f}, [hudOwner] { hudOwner->OnAddPlant(); });
    ui.BtnAddPlant->DisableAction = [hudOwner] { hudOwner->OnBuyPlantDisable(); };
    eng::Node& quickBuy = *ui.BtnAddPlant->node();
    ui.ImgQuickBuyPlant = AddImage(quickBuy, "ImgPlant", "plant", {-0.72f, 0.08f}, {1.05f, 1.05f});
    AddImage(quickBuy, "IconGold", "coin", {0.05f, -0.02f}, {0.42f, 0.42f});
    ui.TxtQuickBuyPlantCost =
        AddLabel(quickBuy, "TxtQuickBuyPlantCost", {0.3f, -0.02f}, 0.38f, eng::TextAlign::Left);
    ui.TxtQuickBuyPlantLevel = AddLabel(quickBuy, "TxtQuickBuyPlantLevel", {-0.72f, -0.5f}, 0.24f);
    ui.GOHandTapQuickBuy =
        AddImage(quickBuy, "GOHandTapQuickBuy", "hud_hand", {0.7f, -0.5f}, {0.8f, 0.8f})->node();
    ui.GOHandTapQuickBuy->SetActive(false);

    ui.BtnMission =
        AddLockedButton(*bar, "BtnMission", "icon_mission", "TXT_MISSION", {2.05f, kBottomRowY},
                        [] { UIController::OpenPendingPanel("the mission panel"); });
    ui.BtnMission.Btn->DisableAction = [hudOwner] { hudOwner->OnBtnMissionDisable(); };
    AddNotice(*ui.BtnMission.Btn);
}

}  // namespace

void RegisterHudTemplates() {
    SmartPool::RegisterTemplate(UIController::kFloatingGoldTemplate, MakeFloatingGold);
    SmartPool::RegisterTemplate(UIController::kChapterBackgroundTemplate, MakeChapterBackground);
}

void BuildHud(eng::Node& parent) {
    RegisterHudTemplates();
    UIController& ui = SceneHud(parent);
    eng::Node* hud = AddNode(parent, "Hud", {});
    hud->overrideSorting = true;
    hud->sortOrder = kHudSortOrder;
    ui.Canvas = hud;

    BuildBottomBar(*hud, ui);
    BuildCounters(*hud, ui);
    BuildTopButtons(*hud, ui);
    BuildMissionStrip(*hud, ui);
    BuildSideButtons(*hud, ui);
    BuildBoosters(*hud, ui);
    BuildHudExtras(*hud, ui);
    ui.SettingPanel = SettingPanel::Create(*hud);
    hud->AddComponent<KeyShortcuts>();
}
