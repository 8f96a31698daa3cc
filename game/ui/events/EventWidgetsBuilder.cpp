/*
 * Builds the golden seed event's widgets under the HUD and wires their taps to two components:
 * GoldenSeedEventController for the bar, bubble and claim popup, and GoldenSeedEventPanel for the
 * panel with its booster offers. The builders create nodes, store pointers to them in those
 * components and set the first visibility; the changing texts and amounts are left to the
 * components. BuildEventWidgets runs it all and hands both components to the HUD button.
 */
#include "game/ui/events/EventWidgetsBuilder.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/events/GoldenSeedEventController.h"
#include "game/ui/events/GoldenSeedEventPanel.h"
#include "game/ui/events/HudEventButton.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

using namespace hud_widgets;

constexpr eng::Color kBarBack{60, 44, 20, 220};
constexpr eng::Color kSeedFill{252, 196, 48, 255};
constexpr eng::Vec2 kScreen{10.8f, 19.2f};
constexpr eng::Vec2 kPanelBoard{9.4f, 12.6f};
constexpr float kBarY = 7.35f;

// Adds a text whose content comes from a language key: the key goes to a LabelLanguages component
// and no text is set here. Wrapping at the box width lets a long translation break into lines.
eng::Text* AddKeyText(eng::Node& parent, const std::string& name, const std::string& key,
                      eng::Vec2 position, float height, eng::Vec2 box) {
    eng::Text* text = reward_kit::AddInk(parent, name, position, height, box);
    text->wrapWidth = box.x;
    text->node()->AddComponent<LabelLanguages>()->KEY = key;
    return text;
}

// The bar over the lane: the seed the bubbles fly to, the seeds towards the milestone, and
// the milestone's reward.
void BuildSeedBar(eng::Node& root, GoldenSeedEventController& widget) {
    // Everything on the bar hangs under this group, so the bar can be hidden as a whole while the
    // controller's own node stays active.
    eng::Node* group = AddNode(root, "SeedBar", {0.2f, kBarY});
    widget.group = group;
    AddImage(*group, "Back", "hud_pill", {0.0f, 0.0f}, {4.8f, 0.66f});
    eng::Image* track = AddImage(*group, "Track", "", {0.05f, 0.0f}, {3.3f, 0.36f});
    track->color = kBarBack;
    // Has the track's exact place and size, so the fill amount reads directly as the share of the
    // track covered. It starts empty.
    widget.progress = AddImage(*group, "Progress", "", {0.05f, 0.0f}, {3.3f, 0.36f});
    widget.progress->color = kSeedFill;
    widget.progress->SetFillAmount(0.0f);
    widget.iconSeedReward =
        AddImage(*group, "IconSeed", "golden_seed", {-2.1f, 0.0f}, {0.85f, 0.85f})->node();
    widget.txtSeedQty = AddLabel(*group, "TxtSeedQty", {0.05f, 0.0f}, 0.26f, {3.0f, 0.34f});
    widget.txtSeedQty->bold = true;
    widget.txtSeedQty->outline = kOutline;
    // The reward is a stack: the icon in the middle, the plant level above it and the quantity
    // below.
    widget.cycleRewardIcon =
        AddImage(*group, "CycleRewardIcon", "gem", {2.15f, 0.05f}, {0.7f, 0.7f});
    widget.txtCycleReward =
        AddLabel(*group, "TxtCycleReward", {2.2f, -0.38f}, 0.22f, {0.9f, 0.28f});
    widget.txtCycleReward->outline = kOutline;
    widget.txtCycleRewardLevelPlant =
        AddLabel(*group, "TxtCycleRewardLevelPlant", {2.2f, 0.42f}, 0.2f, {0.9f, 0.26f});
    widget.txtCycleRewardLevelPlant->outline = kOutline;
}

// The bubble, its burst, and the first-time hint: a dim that holds every other tap and the
// hand pointing at the bubble, which stays above the dim.
void BuildBubble(eng::Node& root, GoldenSeedEventController& widget) {
    eng::Image* back = AddImage(root, "SeedHintBack", "", {0.0f, 0.0f}, kScreen);
    back->color = {0, 0, 0, 140};
    // Makes the dim take the taps that land on it. It covers the whole kScreen area, so it must
    // stay inactive except during the hint.
    back->raycastTarget = true;
    widget.backTut = back->node();
    widget.backTut->SetActive(false);
    // The callback holds the controller by reference; the controller sits on the root that the
    // bubble hangs under.
    ScaleButton* bubble =
        AddButton(root, "SeedBubble", "seed_bubble", 0, "golden_seed", {0.0f, 0.0f}, {1.2f, 1.2f},
                  [&widget] { widget.OnClickBubble(); });
    widget.bubble = bubble->node();
    // The hand is a child of the bubble, so it follows the bubble's movement without code of its
    // own, and hiding the bubble hides it too.
    eng::Node* hand =
        AddImage(*widget.bubble, "Hand", "hud_hand", {0.55f, -0.7f}, {0.9f, 0.9f})->node();
    AddKeyText(*hand, "TxtHint", "TXT_GOLDEN_SEED_HINT", {0.0f, -0.75f}, 0.3f, {3.4f, 0.4f})
        ->color = art::palette::kWhite;
    widget.handTut = hand;
    hand->SetActive(false);
    widget.bubble->SetActive(false);
    // The burst hangs under the root, not under the bubble, so it can still be shown after the
    // bubble has been switched off.
    widget.bubbleEffect =
        AddImage(root, "SeedBurst", "seed_bubble_burst", {0.0f, 0.0f}, {1.6f, 1.6f})->node();
    widget.bubbleEffect->SetActive(false);
}

// The popup of a reached milestone: the game waits on it until the reward is taken.
void BuildClaimPopup(eng::Node& hud, GoldenSeedEventController& widget) {
    // The popup gets its own root under the HUD, beside the controller's node. Hiding the
    // controller's node therefore doesn't hide the popup, and the popup's callback needs the
    // controller to live as long as it does.
    eng::Node* root = reward_kit::AddRoot(hud, "SeedClaim");
    widget.cycleReward = root;
    eng::Image* board = AddImage(*root, "Board", "", {0.0f, 0.6f}, {7.4f, 6.2f});
    board->color = art::palette::kCream;
    board->cornerRadius = 0.45f;
    board->raycastTarget = true;
    reward_kit::AddTitle(*board->node(), "TXT_GOLDEN_SEED_MILESTONE", 2.7f, 7.4f);
    // The popup has its own icon and quantity, separate from those on the bar, so both have to be
    // filled when a reward is shown.
    widget.cycleRewardIcon2 =
        AddImage(*board->node(), "CycleRewardIcon2", "gem", {0.0f, 0.7f}, {1.8f, 1.8f});
    widget.txtCycleReward2 =
        reward_kit::AddInk(*board->node(), "TxtCycleReward2", {0.0f, -0.6f}, 0.6f, {3.0f, 0.8f});
    reward_kit::AddButton(*board->node(), "BtnClaimSeed", "TXT_CLAIM", {0.0f, -2.0f}, {3.4f, 1.1f},
                          reward_kit::kGreen, [&widget] { widget.OnClaim(); });
}

// The builders fill in the controller's pointers, so group can be switched off only after
// BuildSeedBar has run. The returned reference points to a component on the new node.
GoldenSeedEventController& BuildSeedWidget(eng::Node& hud) {
    eng::Node* root = AddNode(hud, "GoldenSeedEvent", {0.0f, 0.0f});
    auto* widget = root->AddComponent<GoldenSeedEventController>();
    BuildSeedBar(*root, *widget);
    BuildBubble(*root, *widget);
    BuildClaimPopup(hud, *widget);
    widget->group->SetActive(false);
    return *widget;
}

// Gives the panel's buttons one common size. At x = -2.1 and 2.1 a width of 3.6 leaves a gap of
// 0.6 between the pair.
ScaleButton* AddPanelButton(eng::Node& parent, const std::string& name, const std::string& key,
                            eng::Vec2 position, int color, std::function<void()> onClick) {
    return reward_kit::AddButton(parent, name, key, position, {3.6f, 1.1f}, color,
                                 std::move(onClick));
}

void BuildPanelProgress(eng::Node& board, GoldenSeedEventPanel& panel) {
    AddImage(board, "Bubble", "seed_bubble", {0.0f, 4.2f}, {2.4f, 2.4f});
    AddImage(board, "Seed", "golden_seed", {0.0f, 4.2f}, {1.6f, 1.6f});
    AddKeyText(board, "TxtDescription", "TXT_GOLDEN_SEED_DES", {0.0f, 2.55f}, 0.34f, {8.2f, 0.9f});
    eng::Image* track = AddImage(board, "Track", "", {0.0f, 1.5f}, {7.0f, 0.6f});
    track->color = kBarBack;
    // The fill is 0.2 narrower and 0.16 lower than its track, which leaves a dark rim of 0.1 at
    // the ends and 0.08 above and below.
    panel.progress = AddImage(board, "Progress", "", {0.0f, 1.5f}, {6.8f, 0.44f});
    panel.progress->color = kSeedFill;
    panel.txtProgress = AddLabel(board, "TxtProgress", {0.0f, 1.5f}, 0.34f, {3.0f, 0.44f});
    panel.txtProgress->bold = true;
    panel.txtProgress->outline = kOutline;
    panel.txtSeedLeft =
        reward_kit::AddInk(board, "TxtSeedLeft", {0.0f, 0.8f}, 0.34f, {8.2f, 0.45f});
    panel.rewardIcon = AddImage(board, "RewardIcon", "gem", {-0.6f, -0.2f}, {1.1f, 1.1f});
    panel.txtRewardQty =
        reward_kit::AddInk(board, "TxtRewardQty", {0.7f, -0.2f}, 0.5f, {1.6f, 0.7f});
    AddKeyText(board, "TxtEndsIn", "TXT_EVENT_ENDS_IN", {-1.3f, -1.2f}, 0.34f, {3.0f, 0.45f});
    panel.txtTimeLeft =
        reward_kit::AddInk(board, "TxtTimeLeft", {1.5f, -1.2f}, 0.42f, {2.4f, 0.5f});
}

// Variant a offers the whole-event pack only; variant b adds five minutes for gems or a video.
void BuildPanelBooster(eng::Node& board, GoldenSeedEventPanel& panel) {
    // Both variants are always built, each under its own node at the board's centre. Switching one
    // node on and the other off changes the variant, and child positions still read as board
    // positions.
    panel.a = AddNode(board, "A", {0.0f, 0.0f});
    AddKeyText(*panel.a, "TxtBooster", "TXT_GOLDEN_SEED_BOOSTER", {0.0f, -3.5f}, 0.34f,
               {8.2f, 1.2f});
    panel.b = AddNode(board, "B", {0.0f, 0.0f});
    AddKeyText(*panel.b, "TxtBooster", "TXT_GOLDEN_SEED_BOOSTER", {0.0f, -2.3f}, 0.3f,
               {8.2f, 0.9f});
    panel.txtDuration =
        reward_kit::AddInk(*panel.b, "TxtDuration", {0.0f, -3.1f}, 0.36f, {4.0f, 0.45f});
    ScaleButton* gem = AddPanelButton(*panel.b, "BtnSeedGem", "", {-2.1f, -4.0f},
                                      reward_kit::kGreen, [&panel] { panel.OnBuyGem(); });
    AddImage(*gem->node(), "IconGem", "gem", {-0.6f, 0.04f}, {0.6f, 0.6f});
    // The price is taken from the constant, so the label follows a change to it. The button's own
    // caption is empty because the icon and this label take its place.
    AddLabel(*gem->node(), "TxtPrice", {0.5f, 0.04f}, 0.45f, {1.2f, 0.6f})->text =
        std::to_string(GoldenSeedEventPanel::kBoosterGemPrice);
    ScaleButton* watch = AddPanelButton(*panel.b, "BtnSeedWatch", "", {2.1f, -4.0f},
                                        reward_kit::kOrange, [&panel] { panel.OnBuyWatch(); });
    AddImage(*watch->node(), "IconAds", "icon_ads", {0.0f, 0.04f}, {0.7f, 0.55f});
    // Keeps the nodes of both buttons together, so they can be handled as a pair apart from the
    // rest of variant b.
    panel.bButtons = {gem->node(), watch->node()};
    // The pack's text and button hang on the board itself, not under a or b, so they stay visible
    // in either variant.
    AddKeyText(board, "TxtWholeEvent", "TXT_GOLDEN_SEED_WHOLE_EVENT", {-2.2f, -5.2f}, 0.36f,
               {3.6f, 0.9f});
    IAPBtn* pack = store_kit::AddIAPButton(board, "BtnIAP", purchase_grant::kGoldenSeed,
                                           {1.6f, -5.2f}, {3.6f, 1.1f});
    // Called through the store button's completion callback and not by the tap itself, so
    // OnBuyPack belongs to a finished purchase.
    pack->onCompleted = [&panel] { panel.OnBuyPack(); };
    panel.btnIAP = pack->node();
}

}  // namespace

// Builds the panel from the board down. The buttons' callbacks hold the panel by pointer or
// reference, and the panel is a component of the root above them.
GoldenSeedEventPanel* GoldenSeedEventPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "GoldenSeedEventPanel");
    auto* panel = root->AddComponent<GoldenSeedEventPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kPanelBoard, 0.2f);
    reward_kit::AddTitle(board, "TXT_GOLDEN_SEED", kPanelBoard.y * 0.5f - 0.2f, kPanelBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    BuildPanelProgress(board, *panel);
    BuildPanelBooster(board, *panel);
    return panel;
}

void BuildEventWidgets(eng::Node& hud, HudEventButton& button) {
    // The button only keeps pointers; the components belong to the nodes under hud. EventDump
    // reaches the bubble and claim state through seedWidget.
    button.seedWidget = &BuildSeedWidget(hud);
    button.seedPanel = GoldenSeedEventPanel::Create(hud);
}

}  // namespace sproutwar
