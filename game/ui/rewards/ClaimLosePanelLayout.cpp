// The stage-lost panel's layout: the damage board, the new-best gold row and the offers of
// fast generation or the fairy bonus, with the skip button last.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/rewards/ClaimLosePanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// Only the title's height is derived from this size: 11.6 * 0.5 - 0.2 puts it at y 5.6. The rows,
// buttons and offers below use fixed heights, so changing the board's height means moving them by
// hand as well.
constexpr eng::Vec2 kBoardSize{9.6f, 11.6f};
// Shared by the buttons of both offers. A video button at x -1.6 and a gem button at x 1.6 stand
// 3.2 apart, so the width of 2.9 leaves a gap of 0.3; a width above 3.2 would make the pair
// overlap.
constexpr eng::Vec2 kOfferButton{2.9f, 1.1f};
// The offers are laid out relative to this height: their buttons land at -2.6 on the board and
// their captions at -1.6, between the claim button at -0.9 and the skip button at -4.6.
constexpr float kOfferY = -2.6f;

// Adds one line of the damage board and hands the number's text back through `value`, so the
// caller can pass a panel field and have it filled in place. The caption is aligned left and the
// number right, which keeps the two rows in matching columns whatever their lengths.
void AddDamageRow(eng::Node& board, const std::string& key, float y, eng::Text*& value) {
    eng::Text* label = reward_kit::AddInk(board, key, {-1.7f, y}, 0.45f, {4.8f, 0.55f});
    label->alignment = eng::TextAlign::Left;
    // Only the caption carries a language key. The number gets neither a key nor a text here; the
    // panel that keeps the pointer has to fill it.
    label->node()->AddComponent<LabelLanguages>()->KEY = key;
    value = reward_kit::AddInk(board, "Value", {2.7f, y}, 0.5f, {3.0f, 0.6f});
    value->alignment = eng::TextAlign::Right;
}

// Its x of 1.6 is fixed, because it stands as the right half of a pair in both offers. AddButton
// reports the caption through the last argument, and the pointer is used at once, so the call must
// have filled it.
ScaleButton* AddGemButton(eng::Node& parent, const std::string& name, int price,
                          std::function<void()> onClick) {
    eng::Text* caption = nullptr;
    ScaleButton* button = reward_kit::AddButton(parent, name, "", {1.6f, 0.0f}, kOfferButton,
                                                reward_kit::kBlue, std::move(onClick), &caption);
    caption->text = std::to_string(price);
    // The caption moves right and is narrowed to leave the left part of the button to the gem icon
    // at x -0.7.
    caption->node()->localPosition.x = 0.35f;
    caption->node()->size.x = 1.6f;
    hud_widgets::AddImage(*button->node(), "IconGem", "gem", {-0.7f, 0.05f}, {0.6f, 0.6f});
    return button;
}

// Takes its position from the caller, unlike AddGemButton, though both offers pass x -1.6. The
// caption is shifted right for the same reason as there, with the video icon at x -0.8.
ScaleButton* AddVideoButton(eng::Node& parent, const std::string& name, eng::Vec2 position,
                            std::function<void()> onClick) {
    eng::Text* caption = nullptr;
    ScaleButton* button = reward_kit::AddButton(parent, name, "TXT_FREE", position, kOfferButton,
                                                reward_kit::kOrange, std::move(onClick), &caption);
    caption->node()->localPosition.x = 0.35f;
    caption->node()->size.x = 1.8f;
    hud_widgets::AddImage(*button->node(), "IconAds", "icon_ads", {-0.8f, 0.05f}, {0.6f, 0.5f});
    return button;
}

// Builds three ways to take the offer, each under its own node kept in the panel, so that each can
// be shown or hidden separately. Nothing is hidden here: choosing the visible ones is left to the
// panel.
void BuildFastGenOffer(eng::Node& offers, ClaimLosePanel& panel) {
    eng::Node* fastGen = hud_widgets::AddNode(offers, "GOFastGen", {0.0f, 0.0f});
    panel.GOFastGen = fastGen;
    hud_widgets::AddImage(*fastGen, "Icon", "icon_fastgen", {-3.75f, 0.0f}, {1.0f, 1.0f});
    reward_kit::AddInk(*fastGen, "Caption", {-0.6f, 1.0f}, 0.42f, {5.6f, 0.55f})
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "TXT_FAST_GEN_OFFER";
    // The use button sits in the middle, 2.9 wide, and would cover parts of the watch and gem
    // buttons at x -1.6 and 1.6. GOHave is therefore an alternative to GOWatch and GOGem, not an
    // addition to them.
    panel.GOHave = hud_widgets::AddNode(*fastGen, "GOHave", {0.0f, 0.0f});
    eng::Text* use = nullptr;
    // The click handlers hold the panel by reference. Panel and buttons live under the same root
    // node, so a handler must not be handed to something that outlives that root.
    reward_kit::AddButton(
        *panel.GOHave, "BtnHave", "TXT_USE", {0.0f, 0.0f}, kOfferButton, reward_kit::kGreen,
        [&panel] { panel.OnUseNormal(); }, &use);
    panel.TxtQty = reward_kit::AddInk(*panel.GOHave, "TxtQty", {2.2f, 0.0f}, 0.5f, {1.2f, 0.6f});
    panel.GOWatch = hud_widgets::AddNode(*fastGen, "GOWatch", {0.0f, 0.0f});
    AddVideoButton(*panel.GOWatch, "BtnWatch", {-1.6f, 0.0f}, [&panel] { panel.OnWatch(); });
    panel.GOGem = hud_widgets::AddNode(*fastGen, "GOGem", {0.0f, 0.0f});
    AddGemButton(*panel.GOGem, "BtnGem", ClaimLosePanel::kFastGenGemPrice,
                 [&panel] { panel.OnGem(); });
}

// Stands at the same origin as the fast generation offer, with icon and caption in the same
// places, so the two must not be visible together. Its buttons hang directly on GOFairy and appear
// or vanish with it.
void BuildFairyOffer(eng::Node& offers, ClaimLosePanel& panel) {
    eng::Node* fairy = hud_widgets::AddNode(offers, "GOFairy", {0.0f, 0.0f});
    panel.GOFairy = fairy;
    hud_widgets::AddImage(*fairy, "Icon", "hud_drone", {-3.75f, 0.0f}, {1.0f, 1.0f});
    reward_kit::AddInk(*fairy, "Caption", {-0.6f, 1.0f}, 0.42f, {5.6f, 0.55f})
        ->node()
        ->AddComponent<LabelLanguages>()
        ->KEY = "TXT_FAIRY_BONUS";
    AddVideoButton(*fairy, "BtnFairyWatch", {-1.6f, 0.0f}, [&panel] { panel.OnFairyWatch(); });
    AddGemButton(*fairy, "BtnFairyGem", ClaimLosePanel::kFairyGemPrice,
                 [&panel] { panel.OnFairyGem(); });
}

}  // namespace

// The panel component is created before the board's contents because the button handlers capture
// it and the builders write their nodes into its fields.
ClaimLosePanel* ClaimLosePanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, PanelUIController::kLoseLevelName);
    auto* panel = root->AddComponent<ClaimLosePanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoardSize, 0.2f);
    reward_kit::AddTitle(board, "TXT_STAGE_FAILED", kBoardSize.y * 0.5f - 0.2f, kBoardSize.x);

    panel->TxtStage = reward_kit::AddInk(board, "TxtStage", {0.0f, 4.2f}, 0.6f, {6.0f, 0.7f});
    AddDamageRow(board, "TXT_YOUR_DAMAGE", 3.2f, panel->TxtTotalDamaqge);
    AddDamageRow(board, "TXT_BEST_DAMAGE", 2.4f, panel->TxtBestTotalDamaqge);
    eng::Text* newBest = hud_widgets::AddKeyLabel(board, "SkeNewBest", "TXT_NEW_BEST",
                                                  {0.0f, 1.45f}, 0.65f, {6.0f, 0.8f});
    newBest->color = art::palette::kStarGold;
    panel->SkeNewBest = newBest->node();

    // Groups the coin and the amount so that one switch hides both. The claim button hangs on the
    // board instead and has to be switched separately.
    panel->GOReward = hud_widgets::AddNode(board, "GOReward", {0.0f, 0.4f});
    hud_widgets::AddImage(*panel->GOReward, "IconGold", "coin", {-1.6f, 0.0f}, {0.9f, 0.9f});
    panel->TxtGold = hud_widgets::AddLabel(*panel->GOReward, "TxtGold", {0.6f, 0.0f}, 0.75f,
                                           {3.4f, 0.9f}, eng::TextAlign::Left);
    panel->TxtGold->color = art::palette::kGold;
    // Wired to the claim that does not close: in ClaimRewardPanel it pays and hides the button
    // while the panel stays open, so the offers and the skip button remain in reach.
    panel->BtnClaim =
        reward_kit::AddButton(board, "BtnClaim", "TXT_CLAIM", {0.0f, -0.9f}, {3.4f, 1.15f},
                              reward_kit::kGreen, [panel] { panel->OnClaimNotClose(); });

    panel->GOBoost = hud_widgets::AddNode(board, "GOBoost", {0.0f, kOfferY});
    BuildFastGenOffer(*panel->GOBoost, *panel);
    BuildFairyOffer(*panel->GOBoost, *panel);

    // Skipping goes through OnClose, which in ClaimRewardPanel still pays gold that was not yet
    // claimed.
    panel->GOBtnSkip =
        reward_kit::AddButton(board, "BtnSkip", "TXT_SKIP", {0.0f, -4.6f}, {2.8f, 1.0f},
                              reward_kit::kRed, [panel] { panel->OnClose(); })
            ->node();
    return panel;
}

}  // namespace sproutwar
