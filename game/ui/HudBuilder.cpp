/*
 * Builds the whole HUD as a node tree in code and hands the finished widgets to the UIController.
 * BuildHud finds the controller, makes the sorted root node, and then runs one builder per screen
 * area, followed by the panels. Each builder creates its nodes, wires the taps and passes the
 * widgets on, either as fields of the controller or through an Attach call. The order matters
 * where a later builder uses an earlier one's nodes: the boosters need the bottom bar, and the
 * event widgets need the event button. Positions are offsets from the parent node, in world units.
 */
#include "game/ui/HudBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/config/LayoutData.h"
#include "game/events/EventController.h"
#include "game/monetisation/MediationAdSource.h"
#include "game/monetisation/OrvoAdsIcon.h"
#include "game/tools/SmartPool.h"
#include "game/ui/AdsButtonControllers.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/GreyLook.h"
#include "game/ui/HudExtrasBuilder.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/KeyShortcuts.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/TextGold.h"
#include "game/ui/UIController.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/AutoMergePanel.h"
#include "game/ui/boosters/BoosterPanels.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "game/ui/boosters/FastGenPanel.h"
#include "game/ui/boosters/SlowDownPanel.h"
#include "game/ui/cloud/CloudPanels.h"
#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/daily/MissionPanel.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/events/EndlessSeedPanel.h"
#include "game/ui/events/EventWidgetsBuilder.h"
#include "game/ui/events/HudEventButton.h"
#include "game/ui/events/PrizePanels.h"
#include "game/ui/garden/GardenPanels.h"
#include "game/ui/giftcode/GiftcodePanel.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "game/ui/offers/XmasSalePanel.h"
#include "game/ui/prompts/RatePanel.h"
#include "game/ui/rewards/MapSelectPanel.h"
#include "game/ui/rewards/RewardPanels.h"
#include "game/ui/shop/GemShopHandler.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "game/ui/store/StorePanels.h"

namespace sproutwar {

namespace {

using namespace hud_widgets;

// Above the lane, the garden and the battlefield's floating numbers; below the flying coins
// (sorting order 190), the popup panels, the loading overlay and the toasts.
constexpr int kHudSortOrder = 20;
// Captions and unlock labels are placed from the button's height, so a change here moves them
// along.
constexpr eng::Vec2 kRoundButton{1.05f, 1.05f};
constexpr eng::Vec2 kBottomButton{0.95f, 0.95f};
constexpr eng::Vec2 kBoosterButton{1.1f, 1.1f};
// Two lines of 0.22 take 0.44 of the 0.56 high caption box, which leaves 0.12 for the gaps. The
// unlock box is cut the same way: two lines of 0.2 in 0.52.
constexpr float kCaptionHeight = 0.22f;
constexpr float kCaptionBoxHeight = 0.3f;
constexpr float kTwoLineCaptionBoxHeight = 0.56f;
constexpr float kUnlockHeight = 0.2f;
constexpr float kUnlockBoxHeight = 0.52f;  // two lines
constexpr float kUnlockMinHeight = 0.18f;
constexpr float kBoosterTimeMinHeight = 0.16f;
// Caption widths: a caption never reaches its neighbour's or the screen's edge.
constexpr float kSideCaptionWidth = 1.3f;
// Boosters stand 1.3 apart, so 1.24 leaves a gap of 0.06 between neighbouring captions.
constexpr float kBoosterCaptionWidth = 1.24f;
// Shop and map stand 1.35 apart, at -4.45 and -3.1, so their captions keep 0.05 between them.
constexpr float kBottomCaptionWidth = 1.3f;
// Centred at 2.05, the caption reaches from 1.35 to 2.75. The quick-buy button ends at 1.3, so
// there is little room to widen either.
constexpr float kMissionCaptionWidth = 1.4f;
// Locked captions sit on a dark plate: white on it stays readable over grass, path and the
// greyed button (well above 4.5:1).
constexpr eng::Color kUnlockPlate{24, 30, 20, 215};
// The share of the text height that the backing plate adds on one side, taken from the text class
// so that wrapping and plate agree.
constexpr float kUnlockPlatePad = kUnlockHeight * eng::Text::kBackingPadShare;
constexpr float kSideColumnX = 4.7f;
constexpr const char* kHouseAdIconName = "HouseAdIcon";
constexpr int kHouseAdIconDelay = 8;
constexpr float kTopBarY = 9.1f;
constexpr float kBoosterRowY = 1.75f;
constexpr float kBoosterStartX = -1.9f;
constexpr float kBoosterSpacing = 1.3f;
// The bottom row and its captions end above the banner strip.
constexpr float kBottomRowY = -7.6f;

constexpr eng::Color kTopBarColor{52, 80, 44, 255};
constexpr eng::Color kTopBarEdgeColor{30, 46, 26, 255};
constexpr float kTopBarEdge = 0.06f;

// Wide enough for "+999.99 az x2" at a readable size.
constexpr eng::Vec2 kFloatingGoldBox{3.2f, 0.75f};

// AddButton comes from another header and knows nothing of this enum, so only the bare number
// reaches it. Renumbering an entry changes what each button using that name passes.
enum ButtonColor { kGreen = 0, kOrange = 1, kBlue = 2, kPurple = 3, kRed = 4 };

// Maker for the pool's floating gold number. The text sits on the root itself and the coin is a
// child 1.0 to the left, inside the box that spans 1.6 to each side. TextGold is given both here,
// so a user of the node can work through that one component.
std::unique_ptr<eng::Node> MakeFloatingGold() {
    auto root = std::make_unique<eng::Node>(UIController::kFloatingGoldTemplate);
    root->overrideSorting = true;
    // Its own sorting order lifts it out of its parent's, to the same level as the counters'
    // order.
    root->sortOrder = HudCounter::kSortOrder;
    root->size = kFloatingGoldBox;
    auto* label = root->AddComponent<TextGold>();
    label->TxtGold = root->AddComponent<eng::Text>();
    label->TxtGold->bold = true;
    label->TxtGold->outline = kOutline;
    eng::Node* icon = AddNode(*root, "IconGold", {-1.0f, 0.0f});
    icon->AddComponent<eng::Sprite>("coin", eng::Vec2{0.5f, 0.5f});
    label->IconGold = icon;
    return root;
}

// Maker for the chapter background, a single picture with no wiring.
std::unique_ptr<eng::Node> MakeChapterBackground() {
    auto root = std::make_unique<eng::Node>(UIController::kChapterBackgroundTemplate);
    root->size = {10.8f, 1.1f};
    root->AddComponent<eng::Image>("hud_bg_chapter");
    return root;
}

// The scene is still being built, so its services cannot be looked up through the engine
// yet: the controller is found in the tree `parent` belongs to.
UIController& SceneHud(eng::Node& parent) {
    // Climbs to the topmost node and searches down from there, so any node of the scene will do as
    // the start. The instance lookup is left for a tree that holds no controller.
    eng::Node* root = &parent;
    while (root->Parent()) root = root->Parent();
    if (auto* found = root->GetComponentInChildren<UIController>()) return *found;
    return *UIController::Instance();
}

// Above the lane a long caption may take two lines; the bottom row keeps to one, clear of
// the banner strip.
eng::Node* AddCaption(ScaleButton& button, const std::string& key, float width,
                      bool twoLines = true) {
    const float boxHeight = twoLines ? kTwoLineCaptionBoxHeight : kCaptionBoxHeight;
    // The box hangs directly under the button with no gap. A button 1.05 high with a two-line
    // caption puts the centre at -0.525 - 0.28 = -0.805; a bottom button 0.95 high with one line
    // gives -0.475 - 0.15 = -0.625.
    const float y = -button.node()->size.y * 0.5f - boxHeight * 0.5f;
    eng::Text* caption =
        AddKeyLabel(*button.node(), "Caption", key, {0.0f, y}, kCaptionHeight, {width, boxHeight});
    // Without a wrap width the caption stays on one line, which the low box needs.
    if (twoLines) caption->wrapWidth = width;
    return caption->node();
}

eng::Text* AddUnlockLabel(ScaleButton& button, float width) {
    // Hung under the button like the caption, so the two take up the same space and must not show
    // together.
    const float y = -button.node()->size.y * 0.5f - kUnlockBoxHeight * 0.5f;
    eng::Text* label =
        AddLabel(*button.node(), "TxtUnlock", {0.0f, y}, kUnlockHeight, {width, kUnlockBoxHeight});
    label->node()->AddComponent<LabelLanguages>();  // the lock state gives it its key
    // Lines break short of the box, so the plate around them stays inside it too.
    label->wrapWidth = width - 2.0f * kUnlockPlatePad;
    label->backing = kUnlockPlate;
    label->minHeight = kUnlockMinHeight;  // a long translation shrinks into two lines
    label->inheritTint = false;           // the greyed button's look would dim it
    return label;
}

LockedButton AddLockedButton(eng::Node& hud, const std::string& name, const std::string& icon,
                             const std::string& key, eng::Vec2 position, eng::Vec2 size,
                             float captionWidth, bool twoLines, std::function<void()> onClick) {
    LockedButton locked;
    locked.Btn =
        AddButton(hud, name, "hud_button", kOrange, icon, position, size, std::move(onClick));
    // Both texts are made with the same width, because the lock state swaps one for the other in
    // the same place.
    locked.Caption = AddCaption(*locked.Btn, key, captionWidth, twoLines);
    locked.TxtUnlock = AddUnlockLabel(*locked.Btn, captionWidth);
    return locked;
}

// An opaque band behind the counters and the top buttons: zombies walk out from under it,
// and nothing of the battlefield shows through the counters.
void BuildTopBar(eng::Node& hud) {
    // The canvas is measured in pixels and its origin is the screen centre, so half the height
    // divided by the pixels per unit is the top edge. The band reaches from there down to the
    // layout's bar bottom, whatever the canvas height.
    const float top = eng::kCanvasHeight * 0.5f / eng::kPixelsPerUnit;
    const float height = top - LayoutData::kTopBarBottom;
    const float width = eng::kCanvasWidth / eng::kPixelsPerUnit;
    eng::Image* band = AddImage(hud, "TopBar", "", {0.0f, top - height * 0.5f}, {width, height});
    band->color = kTopBarColor;
    band->cornerRadius = 0.0f;
    band->raycastTarget = true;  // a press on the bar never reaches the lane below
    // Centred on the band's lower border, so half of its 0.06 hangs below the bar.
    eng::Image* edge =
        AddImage(*band->node(), "Edge", "", {0.0f, -height * 0.5f}, {width, kTopBarEdge});
    edge->color = kTopBarEdgeColor;
    edge->cornerRadius = 0.0f;
}

// Pill, icon and label are siblings laid out by hand. The gold icon ends at -4.05 and its label
// starts at -4.0; the gem icon ends at -0.2 and its label starts at -0.15. Moving a pill means
// moving the other two with it.
void BuildCounters(eng::Node& hud, UIController& ui) {
    AddImage(hud, "GoldBar", "hud_pill", {-3.0f, kTopBarY}, {3.0f, 0.78f});
    eng::Node* goldIcon =
        AddImage(hud, "IconGold", "coin", {-4.45f, kTopBarY}, {0.8f, 0.8f})->node();
    eng::Text* goldLabel = AddLabel(hud, "TxtGold", {-2.8f, kTopBarY}, 0.46f, {2.4f, 0.7f});
    ui.GoldCounter().Attach(goldLabel, goldIcon);
    AddImage(hud, "GemBar", "hud_pill", {0.55f, kTopBarY}, {2.5f, 0.78f});
    eng::Node* gemIcon = AddImage(hud, "IconGem", "gem", {-0.6f, kTopBarY}, {0.8f, 0.8f})->node();
    eng::Text* gemLabel = AddLabel(hud, "TxtGem", {0.8f, kTopBarY}, 0.46f, {1.9f, 0.7f});
    ui.GemCounter().Attach(gemLabel, gemIcon);
    // A tap on the gem counter opens the gem shop.
    eng::Node& gemBar = *hud.Find("GemBar");
    // Found by name, so the name has to match the one given to the pill above.
    gemBar.AddComponent<ScaleButton>()->isNotScale = true;  // the counter on it stays put
    gemBar.AddComponent<eng::Button>()->onClick.push_back([&ui] {
        if (ui.ShopPanel) ui.ShopPanel->OnOpen();
    });
}

// The taps reach the panels through the controller when they happen: the setting panel, for one,
// is created only later in BuildHud. The handlers keep a reference to the controller, which
// therefore has to outlive the buttons. From the right, the three stand at 4.7, 3.55 and 2.45, and
// the last one's left edge at 1.975 stays clear of the gem pill's end at 1.8.
void BuildTopButtons(eng::Node& hud, UIController& ui) {
    ui.BtnSetting = AddButton(hud, "BtnSetting", "hud_button", kBlue, "icon_settings",
                              {kSideColumnX, kTopBarY}, {0.95f, 0.95f}, [&ui] {
                                  if (ui.SettingPanel) ui.SettingPanel->OnOpen();
                              });
    AddNotice(*ui.BtnSetting);
    ui.BtnRemoveAds = AddButton(hud, "BtnRemoveAds", "hud_button", kRed, "icon_removeads",
                                {3.55f, kTopBarY}, {0.95f, 0.95f}, [&ui] {
                                    if (ui.Store.RemoveAds) ui.Store.RemoveAds->OnOpen();
                                });
    ScaleButton* review = AddButton(hud, "BtnReviewIOS", "hud_button", kPurple, "icon_event",
                                    {2.45f, kTopBarY}, {0.95f, 0.95f}, [&ui] {
                                        if (ui.Prompts.Rate) ui.Prompts.Rate->OnOpen();
                                    });
    // Kept in a list of nodes, not in a button field like the other two.
    ui.BtnsReviewIOS.push_back(review->node());
}

void BuildMissionStrip(eng::Node& hud, UIController& ui) {
    eng::Image* strip = AddImage(hud, "MissionStrip", "hud_pill", {0.55f, 8.15f}, {5.6f, 0.62f});
    HudMissionStrip::Widgets widgets;
    widgets.strip = strip->node();
    // The name box spans -2.6 to 1.35 and the progress box 1.5 to 2.6 inside a strip that ends at
    // 2.8 on both sides. A longer name has only the 0.15 between them before it meets the numbers.
    widgets.name = AddLabel(*strip->node(), "TxtName", {-0.625f, 0.0f}, 0.28f, {3.95f, 0.5f},
                            eng::TextAlign::Left);
    // Carries no key yet, as the name depends on the mission; the progress text gets no language
    // component.
    widgets.name->node()->AddComponent<LabelLanguages>();
    widgets.progress = AddLabel(*strip->node(), "TxtProcess", {2.05f, 0.0f}, 0.28f, {1.1f, 0.5f},
                                eng::TextAlign::Right);
    // Hidden until there is something to show, so an empty pill is never seen at start-up.
    strip->node()->SetActive(false);
    ui.MissionStrip().Attach(widgets);
}

// The running event's icon, and its countdown on a plate across the button's lower edge.
void AttachEventButton(ScaleButton& button) {
    constexpr eng::Color kCountdownPlate{40, 20, 60, 220};
    // BuildHud fetches this component from the button again for the event widgets, so it has to be
    // added here, before they are built.
    auto* event = button.node()->AddComponent<HudEventButton>();
    // Relies on AddButton having made a child with this name, which is so for a button that was
    // given an icon.
    event->icon = button.node()->Find("Icon")->GetComponent<eng::Image>();
    // The box reaches from -0.57 to -0.27, and the button's lower edge at -0.525 runs through it.
    event->txtTimeLeft =
        AddLabel(*button.node(), "TxtTimeLeft", {0.0f, -0.42f}, 0.2f, {1.3f, 0.3f});
    event->txtTimeLeft->backing = kCountdownPlate;
    event->txtTimeLeft->bold = true;
}

// The left column holds the event and the two endless offers, the right one the timed offers and
// the free gem. Only the first three keep a fixed gap of 1.5, so a new button has to be fitted in
// by hand.
void BuildSideButtons(eng::Node& hud, UIController& ui) {
    ui.BtnEvent =
        AddButton(hud, "BtnEvent", "hud_button", kPurple, "icon_event", {-kSideColumnX, 7.35f},
                  kRoundButton, [] { BehaviourCore::ec()->OnClickBtn(); });
    AddCaption(*ui.BtnEvent, "TXT_EVENT", kSideCaptionWidth);
    AttachEventButton(*ui.BtnEvent);
    // 1.5 apart: a two-line unlock label fits between a button and the next.
    const LockedButton harvest =
        AddLockedButton(hud, "BtnEndlessHarvest", "icon_harvest", "TXT_ENDLESS_HARVEST",
                        {-kSideColumnX, 5.85f}, kRoundButton, kSideCaptionWidth, true, [&ui] {
                            if (ui.Prizes.EndlessHarvest) ui.Prizes.EndlessHarvest->OnOpen();
                        });
    const LockedButton seed =
        AddLockedButton(hud, "BtnEndlessSeed", "icon_seed", "TXT_ENDLESS_SEED",
                        {-kSideColumnX, 4.35f}, kRoundButton, kSideCaptionWidth, true, [&ui] {
                            if (ui.Prizes.EndlessSeed) ui.Prizes.EndlessSeed->OnOpen();
                        });
    // Handed over once both exist, since AttachEndless takes the pair together.
    ui.FeatureButtons().AttachEndless(harvest, seed);

    ui.BtnStarterBoost =
        AddButton(hud, "BtnStarterBoost", "hud_button", kRed, "icon_starter", {kSideColumnX, 7.3f},
                  kRoundButton, [] {
                      if (StarterBoostPanel* panel = UIController::Instance()->Offers.StarterBoost)
                          panel->OpenFromPanel();
                  });
    // Kept inside the screen: the countdown is wider than the button.
    ui.TxtTimeStarterBoost = AddLabel(*ui.BtnStarterBoost->node(), "TxtTimeStarterBoost",
                                      {-0.25f, -0.68f}, 0.2f, {1.8f, 0.3f});
    // Stands on the same spot as the starter boost button, so showing both at once would stack
    // them.
    ui.BtnXmasSale =
        AddButton(hud, "BtnXmasSale", "hud_button", kGreen, "icon_sale", {kSideColumnX, 7.3f},
                  kRoundButton, [] {
                      if (XmasSalePanel* panel = UIController::Instance()->Offers.XmasSale)
                          panel->OnOpen();
                  });
    AddCaption(*ui.BtnXmasSale, "TXT_SALE", kSideCaptionWidth);
    ui.BtnFreeGem = AddButton(hud, "BtnFreeGem", "hud_button", kBlue, "icon_freegem",
                              {kSideColumnX, 2.55f}, kRoundButton, [] {
                                  if (ShopPanel* page = UIController::Instance()->ShopPanel)
                                      page->GemShopHandler->OnWatch2();
                              });
    eng::Node* freeGemCaption = AddCaption(*ui.BtnFreeGem, "TXT_FREE_GEMS", kSideCaptionWidth);
    // The controller gets the button, its caption and the countdown, because it has to change all
    // three when the cool-down starts or ends.
    auto* freeGem = ui.BtnFreeGem->node()->AddComponent<AdsFreeGemButtonController>();
    freeGem->BtnWatch = ui.BtnFreeGem;
    freeGem->GOTextName = freeGemCaption;
    // The cool-down takes the caption's place, on two lines kept inside the screen.
    constexpr eng::Vec2 kFreeGemTimeBox{1.8f, 0.6f};
    // Placed from the caption's own position, so it follows if the caption moves. The shift of
    // -0.25 makes the box, 1.8 wide, end at 4.45 + 0.9 = 5.35, level with the side captions.
    freeGem->TxtTime =
        AddLabel(*ui.BtnFreeGem->node(), "TxtTime",
                 freeGemCaption->localPosition + eng::Vec2{-0.25f, 0.0f}, 0.2f, kFreeGemTimeBox);
    freeGem->TxtTime->wrapWidth = kFreeGemTimeBox.x;
    ui.FreeGemButton = freeGem;
    ui.AdsIcon =
        AddImage(*ui.BtnFreeGem->node(), "AdsIcon", "icon_ads", {-0.36f, 0.36f}, {0.4f, 0.32f})
            ->node();
    // Our other games, under the left column: clear of the lane, the tree and the unlock
    // label above it; it waits for the house ads' first refresh of the run.
    OrvoAdsIcon::Create(hud, kHouseAdIconName, {-kSideColumnX, 2.75f}, 0.95f, kHouseAdIconDelay);
}

// Makes one booster button with all the parts HudBoosters switches later: grey look, breathing,
// glow, caption, unlock label and stock badge. The optional parts start hidden, so the button
// looks plain until the record has been read.
BoosterButton AddBooster(eng::Node& hud, const std::string& name, const std::string& icon,
                         const std::string& key, int column, std::function<void()> onClick) {
    BoosterButton booster;
    // Columns count from 0 at the left: column 0 stands at -1.9, column 2 at 0.7 and column 4 at
    // 3.3. Buttons 1.1 wide leave 0.2 between them.
    const float x = kBoosterStartX + kBoosterSpacing * static_cast<float>(column);
    booster.Btn = AddButton(hud, name, "hud_button", kGreen, icon, {x, kBoosterRowY},
                            kBoosterButton, std::move(onClick));
    eng::Node& node = *booster.Btn->node();
    booster.Grey = node.AddComponent<GreyLook>();
    booster.Anim = node.AddComponent<eng::StateAnimator>("button");
    booster.Effect = AddImage(node, "Effect", "hud_badge", {0.0f, 0.0f}, {1.3f, 1.3f})->node();
    booster.Effect->GetComponent<eng::Image>()->color = {255, 240, 120, 90};
    // Added after the icon, so it is moved to the front of the child list to lie behind the other
    // parts. At 1.3 it sticks out 0.1 around the button.
    booster.Effect->SetAsFirstSibling();
    booster.Effect->SetActive(false);
    booster.Caption = AddCaption(*booster.Btn, key, kBoosterCaptionWidth);
    booster.TxtUnlock = AddUnlockLabel(*booster.Btn, kBoosterCaptionWidth);
    eng::Image* badge = AddImage(node, "GOCount", "hud_badge", {0.4f, 0.4f}, {0.42f, 0.42f});
    booster.GOCount = badge->node();
    booster.TxtCount = AddLabel(*badge->node(), "TxtCount", {0.0f, 0.0f}, 0.26f, {0.4f, 0.36f});
    // Stays hidden until UpdateBadge finds a count above 0.
    booster.GOCount->SetActive(false);
    return booster;
}

// The time lies on the lower part of the button, from -0.5 to -0.22, and not below it where the
// caption is. It starts hidden, which ShowRemaining relies on to notice the first appearance of a
// running time.
eng::Text* AddBoosterTime(BoosterButton& booster) {
    eng::Text* label =
        AddLabel(*booster.Btn->node(), "TxtTime", {0.0f, -0.36f}, 0.22f, {1.0f, 0.28f});
    label->minHeight = kBoosterTimeMinHeight;  // "09:59:59" of a stacked double gold
    label->node()->SetActive(false);
    return label;
}

// Fills the widget struct piece by piece and attaches it at the end. The taps go through a copied
// controller pointer and read the panel fields only when tapped, so the panels may be created
// later in BuildHud, but they must be there before the first tap. BuildBottomBar has to run first,
// because the drop machine hangs on its node.
void BuildBoosters(eng::Node& hud, UIController& ui) {
    HudBoosters::Widgets boosters;
    UIController* h = &ui;
    boosters.angry = AddBooster(hud, "BtnAngry", "icon_angry", "TXT_ANGRY", 0,
                                [h] { h->AngryPanel->OnOpenNormal(); });
    boosters.fastGen = AddBooster(hud, "BtnFastGen", "icon_fastgen", "TXT_FAST_GEN", 1,
                                  [h] { h->FastGenPanel->OnOpenNotFree(); });
    boosters.doubleRich = AddBooster(hud, "BtnDoubleRich", "icon_doublerich", "TXT_DOUBLE_RICH", 2,
                                     [h] { h->DoubleRichPanel->OnOpenNormal(); });
    boosters.autoMerge = AddBooster(hud, "BtnAutoMerge", "icon_automerge", "TXT_AUTO_MERGE", 3,
                                    [h] { h->AutoMergePanel->OnOpenNormal(); });
    boosters.slowDown = AddBooster(hud, "BtnSlowDown", "icon_slowdown", "TXT_SLOW_DOWN", 4,
                                   [h] { h->SlowDownPanel->OnOpenNormal(); });
    boosters.angryTime = AddBoosterTime(boosters.angry);
    boosters.doubleRichTime = AddBoosterTime(boosters.doubleRich);
    boosters.autoMergeTime = AddBoosterTime(boosters.autoMerge);
    boosters.slowDownTime = AddBoosterTime(boosters.slowDown);

    eng::Node& fastGen = *boosters.fastGen.Btn->node();
    // The icon that AddButton made is hidden while fast generation runs, to make room for the
    // remaining time.
    boosters.fastGenIcon = fastGen.FindInChildren("Icon");
    // On the button's lower rim, clear of the caption below it.
    boosters.fastGenFill = AddImage(fastGen, "PrgFastGen", "", {0.0f, -0.47f}, {0.9f, 0.1f});
    boosters.fastGenFill->color = {255, 220, 80, 255};
    boosters.fastGenFill->SetFillAmount(0.0f);
    // Same place and size as the fill bar above, so while it shows it lies over the progress of
    // the next generation.
    eng::Image* active = AddImage(fastGen, "PrgFastGenActive", "", {0.0f, -0.47f}, {0.9f, 0.1f});
    active->color = {120, 220, 250, 255};
    boosters.fastGenActiveBar = active->node();
    boosters.fastGenActiveBar->SetActive(false);
    // Not tied to a change event like the other four times; ShowFastGenRunning and ShowFastGenTime
    // feed it.
    boosters.fastGenTimeLeft = AddBoosterTime(boosters.fastGen);
    // The drop machine stands at the bottom bar's right end, beside the missions.
    eng::Node* machine = AddNode(*ui.RtBottomUI, "FastGenSke", {3.85f, kBottomRowY + 0.05f});
    // A child of the bottom bar's node, so it moves with the bar when the banner shifts it.
    boosters.fastGenSke = machine->AddComponent<eng::SkeletonAnimation>(
        "drop_machine", "drop_machine", eng::Vec2{1.2f, 1.2f});
    // Attach copies the struct and starts the idle clip, so a widget set after this line would
    // never arrive.
    ui.Boosters().Attach(boosters);
}

// Everything in the bottom row is a child of one node, so moving that node moves the row, its
// captions and the drop machine together. A new item that should follow the bar has to be added to
// the bar and not to the HUD.
void BuildBottomBar(eng::Node& hud, UIController& ui) {
    eng::Node* bar = AddNode(hud, "RtBottomUI", {0.0f, 0.0f});
    // Published right away: BuildBoosters places the drop machine on it.
    ui.RtBottomUI = bar;
    // Down where the banner goes until one has loaded, so the bar stays put while no banner
    // can show (the first-run tutorial, ads removed, no fill).
    ui.SetBottomBarAnchor(MediationAdSource::kBarWithoutBanner);
    ui.BGHolder = AddNode(*bar, "BGHolder", {0.0f, -9.05f});

    ScaleButton* shop = AddButton(*bar, "BtnShop", "hud_button", kOrange, "icon_shop",
                                  {-4.45f, kBottomRowY}, kBottomButton, [&ui] {
                                      if (ui.ShopUIController) ui.ShopUIController->OnOpen();
                                  });
    AddNotice(*shop);
    eng::Node* shopGem =
        AddImage(*shop->node(), "NotiShopGem", "gem", {-0.36f, 0.36f}, {0.36f, 0.36f})->node();
    // Starts hidden like the other marks on buttons, and goes to the feature buttons together with
    // the shop button.
    shopGem->SetActive(false);
    AddCaption(*shop, "TXT_SHOP", kBottomCaptionWidth, false);
    ui.FeatureButtons().AttachShop(shop, shopGem);
    ScaleButton* map = AddButton(*bar, "BtnMap", "hud_button", kBlue, "icon_map",
                                 {-3.1f, kBottomRowY}, kBottomButton, [&ui] {
                                     if (ui.Rewards.MapSelect) ui.Rewards.MapSelect->OnOpen();
                                 });
    ui.BtnMap = map;
    AddCaption(*map, "TXT_MAP", kBottomCaptionWidth, false);

    UIController* hudOwner = &ui;
    // Wide enough for the longest price ("999.99 az") beside the plant and the coin.
    HudQuickBuy::Widgets quickBuy;
    quickBuy.button =
        AddButton(*bar, "BtnAddPlant", "hud_wide_button", kGreen, "", {-0.35f, kBottomRowY},
                  {3.3f, 1.25f}, [hudOwner] { hudOwner->OnAddPlant(); });
    quickBuy.button->DisableAction = [hudOwner] { hudOwner->OnBuyPlantDisable(); };
    eng::Node& quickBuyNode = *quickBuy.button->node();
    // From left to right the plant ends at -0.55, the coin spans -0.51 to -0.09 and the price runs
    // from -0.05 to 1.5, inside a button that ends at 1.65. The price is left-aligned, so it stays
    // beside the coin whatever its length.
    quickBuy.plant = AddImage(quickBuyNode, "ImgPlant", "plant", {-1.05f, 0.06f}, {1.0f, 1.0f});
    AddImage(quickBuyNode, "IconGold", "coin", {-0.3f, -0.02f}, {0.42f, 0.42f});
    quickBuy.cost = AddLabel(quickBuyNode, "TxtQuickBuyPlantCost", {0.725f, -0.02f}, 0.38f,
                             {1.55f, 0.6f}, eng::TextAlign::Left);
    quickBuy.level =
        AddLabel(quickBuyNode, "TxtQuickBuyPlantLevel", {-1.05f, -0.45f}, 0.24f, {1.0f, 0.3f});
    quickBuy.tapHand =
        AddImage(quickBuyNode, "GOHandTapQuickBuy", "hud_hand", {0.7f, -0.5f}, {0.8f, 0.8f})
            ->node();
    quickBuy.tapHand->SetActive(false);
    // Like the boosters, the struct is complete before it is handed over, with the hint hand
    // already hidden.
    ui.QuickBuy().Attach(quickBuy);

    const LockedButton mission =
        AddLockedButton(*bar, "BtnMission", "icon_mission", "TXT_MISSION", {2.05f, kBottomRowY},
                        kBottomButton, kMissionCaptionWidth, false, [hudOwner] {
                            if (hudOwner->MissionPanel) hudOwner->MissionPanel->OnOpen();
                        });
    // Set through the pointer inside the struct, so it holds for the button itself although the
    // struct is const.
    mission.Btn->DisableAction = [hudOwner] { hudOwner->OnBtnMissionDisable(); };
    AddNotice(*mission.Btn);
    ui.FeatureButtons().AttachMission(mission);
}

}  // namespace

// Registers makers under the names the controller uses, not finished nodes, so nothing is built
// here.
void RegisterHudTemplates() {
    SmartPool::RegisterTemplate(UIController::kFloatingGoldTemplate, MakeFloatingGold);
    SmartPool::RegisterTemplate(UIController::kChapterBackgroundTemplate, MakeChapterBackground);
}

// The parent must already belong to the scene tree that holds the controller, because SceneHud
// searches that tree. Calling it a second time would build a second HUD and point the controller's
// fields at it.
void BuildHud(eng::Node& parent) {
    RegisterHudTemplates();
    UIController& ui = SceneHud(parent);
    eng::Node* hud = AddNode(parent, "Hud", {});
    hud->overrideSorting = true;
    hud->sortOrder = kHudSortOrder;
    // Set before any area is built, so that a builder which reads it from the controller finds the
    // root.
    ui.Canvas = hud;
    BuildStoreService(*hud);

    // First of the areas, since BuildBoosters reads the bar's node from the controller.
    BuildBottomBar(*hud, ui);
    // Goes in before the counters and the top buttons, which sit on top of this opaque band.
    BuildTopBar(*hud);
    BuildCounters(*hud, ui);
    BuildTopButtons(*hud, ui);
    BuildMissionStrip(*hud, ui);
    BuildSideButtons(*hud, ui);
    BuildBoosters(*hud, ui);
    BuildHudExtras(*hud, ui);
    // The panels come after the buttons that open them. This works because the taps look the
    // panels up through the controller instead of holding the pointer from when the button was
    // made.
    ui.SettingPanel = SettingPanel::Create(*hud);
    ui.ClaimUnlockPlantPanel = ClaimUnlockPlantPanel::Create(*hud);
    ui.ShopUIController = ShopUIController::Create(*hud);
    ui.ShopPanel = ShopPanel::Create(*hud);
    BuildBoosterPanels(*hud, ui);
    BuildRewardPanels(*hud, ui);
    BuildGardenPanels(*hud, ui);
    BuildCloudPanels(*hud, ui);
    ui.GiftcodePanel = GiftcodePanel::Create(*hud);
    BuildPrizePanels(*hud, ui);
    BuildOfferPanels(*hud, ui);
    BuildStorePanels(*hud, ui);
    ui.MissionPanel = MissionPanel::Create(*hud);
    ui.LoginRewardPanel = LoginRewardPanel::Create(*hud);
    BuildPromptPanels(*hud, ui);
    // Needs the component that AttachEventButton put on the event button, so BuildSideButtons must
    // have run; the result is used without a check.
    BuildEventWidgets(*hud, *ui.BtnEvent->node()->GetComponent<HudEventButton>());
    hud->AddComponent<KeyShortcuts>();
}

}  // namespace sproutwar
