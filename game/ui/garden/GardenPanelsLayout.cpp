// The layouts of the garden's panels: the slot sale with its two views, the drone's offer and
// the golden pot's two plants, on the reward panels' cream board.
#include <functional>
#include <string>
#include <utility>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/garden/DronePanel.h"
#include "game/ui/garden/GoldenPlantPanel.h"
#include "game/ui/garden/UnlockSlotPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kUnlockBoard{9.4f, 8.6f};
constexpr eng::Vec2 kDroneBoard{9.4f, 8.2f};
constexpr eng::Vec2 kGoldenBoard{10.2f, 10.0f};
// Distance of the golden pot's two cards from the board's centre. A card 4.7 wide at 2.5 reaches
// from 0.15 to 4.85, which leaves 0.3 between the cards and stays inside the board's half width of
// 5.1.
constexpr float kCardX = 2.5f;
constexpr eng::Vec2 kWideButton{3.6f, 1.2f};
constexpr eng::Vec2 kOfferButton{3.4f, 1.1f};
// Two of these side by side with the 0.12 gap used below take 4.68, just within a card's width of
// 4.7.
constexpr eng::Vec2 kSmallButton{2.28f, 1.0f};
constexpr eng::Color kBarBack{96, 72, 48, 255};
constexpr eng::Color kCard{246, 232, 198, 255};
// Shared by both views of the slot panel and by the drone panel; moving it shifts the buttons of
// all three.
constexpr float kButtonsY = -2.7f;

// A dark caption that follows the language.
eng::Text* AddKeyInk(eng::Node& parent, const std::string& name, const std::string& key,
                     eng::Vec2 position, float height, eng::Vec2 box) {
    // The label is created without text of its own; the key on the LabelLanguages component
    // decides what it shows.
    eng::Text* label = reward_kit::AddInk(parent, name, position, height, box);
    label->node()->AddComponent<LabelLanguages>()->KEY = key;
    return label;
}

// A button with `icon` on its left and its text (returned) filling the rest.
ScaleButton* AddIconButton(eng::Node& parent, const std::string& name, const std::string& icon,
                           eng::Vec2 position, eng::Vec2 size, int color,
                           std::function<void()> onClick, eng::Text*& text,
                           const std::string& key = "") {
    // The kit makes the button and writes its label's pointer into `text`. With an empty key the
    // caller has to fill that label itself, as is done for prices and minutes.
    ScaleButton* button =
        reward_kit::AddButton(parent, name, key, position, size, color, std::move(onClick), &text);
    // Icon and label are measured from the button's left edge. For a button of 3.6 by 1.2 the icon
    // is 0.6 wide and centred at -1.8 + 0.3 + 0.22 = -1.28.
    const float iconSize = size.y * 0.5f;
    const float iconX = -size.x * 0.5f + iconSize * 0.5f + 0.22f;
    hud_widgets::AddImage(*button->node(), "Icon" + name, icon, {iconX, 0.04f},
                          {iconSize, iconSize});
    // The label takes the room between the icon and the right margin. In the same 3.6 wide button
    // it runs from -0.90 to 1.60, so it is centred at 0.35 and 2.5 wide.
    const float textLeft = iconX + iconSize * 0.5f + 0.08f;
    const float textRight = size.x * 0.5f - 0.2f;
    text->node()->localPosition.x = (textLeft + textRight) * 0.5f;
    text->node()->size.x = textRight - textLeft;
    return button;
}

// The view before the unlock has started: how long the wait will be, and the gold and gem prices.
// Its widgets hang from one node, so OnOpen and OnUnlock can show or hide the view in one step.
void BuildFirstView(eng::Node& board, UnlockSlotPanel& panel) {
    eng::Node* view = hud_widgets::AddNode(board, "GOUnlock", {0.0f, 0.0f});
    panel.GOUnlock = view;
    hud_widgets::AddImage(*view, "Slot", "slot", {0.0f, 1.7f}, {1.9f, 1.9f}, 1);
    AddKeyInk(*view, "TxtWaitCaption", "TXT_UNLOCK_SLOT_WAIT", {0.0f, 0.2f}, 0.4f, {8.0f, 0.55f});
    panel.TxtTotalTime =
        reward_kit::AddInk(*view, "TxtTotalTime", {0.0f, -0.45f}, 0.55f, {5.0f, 0.7f});
    AddKeyInk(*view, "TxtGoldCaption", "TXT_UNLOCK_SLOT_PAY_WAIT", {-2.2f, -1.75f}, 0.34f,
              {3.8f, 0.5f});
    AddKeyInk(*view, "TxtGemCaption", "TXT_UNLOCK_SLOT_NOW", {2.2f, -1.75f}, 0.34f, {3.8f, 0.5f});
    // The gold button is kept because CheckBtnGold enables it as the balance changes. The gem
    // button below is not kept, since its balance is examined when it is pressed. The callbacks
    // refer to the panel object itself, not to this function's parameter, so they work after the
    // function has returned.
    panel.BtnGold = AddIconButton(
        *view, "BtnGold", "coin", {-2.2f, kButtonsY}, kWideButton, reward_kit::kGreen,
        [&panel] { panel.OnUnlock(); }, panel.TxtGold);
    AddIconButton(
        *view, "BtnUnlockNow", "gem", {2.2f, kButtonsY}, kWideButton, reward_kit::kBlue,
        [&panel] { panel.OnUnlockNow(); }, panel.TxtGemUnlockNow);
}

// The view while the wait runs: a bar with the time left, and the two ways to shorten or end it.
// StartReduce shows it and UpdateStatus keeps its numbers current.
void BuildWaitView(eng::Node& board, UnlockSlotPanel& panel) {
    eng::Node* view = hud_widgets::AddNode(board, "GOReduce", {0.0f, 0.0f});
    panel.GOReduce = view;
    AddKeyInk(*view, "TxtLeftCaption", "TXT_UNLOCK_SLOT_LEFT", {0.0f, 2.2f}, 0.42f, {8.0f, 0.6f});
    // The back is 0.12 larger than the fill in both directions, which leaves a rim of 0.06 on each
    // side.
    eng::Image* back = hud_widgets::AddImage(
        *view, "Bar", "", {0.0f, 1.2f},
        {UnlockSlotPanel::kBarWidth + 0.12f, UnlockSlotPanel::kBarHeight + 0.12f});
    back->color = kBarBack;
    back->cornerRadius = 0.3f;
    // A child of the back, so x = 0 is the bar's middle. ShowBar relies on that when it shifts the
    // shortened fill to the left end.
    panel.ImgProcess =
        hud_widgets::AddImage(*back->node(), "ImgProcess", "", {0.0f, 0.0f},
                              {UnlockSlotPanel::kBarWidth, UnlockSlotPanel::kBarHeight});
    panel.ImgProcess->color = art::palette::kGreen;
    panel.ImgProcess->cornerRadius = 0.24f;
    // The time hangs from the back and not from the fill, because ShowBar deactivates the fill at
    // zero width and would take the time with it.
    panel.TxtTimeLeft =
        hud_widgets::AddLabel(*back->node(), "TxtTimeLeft", {0.0f, 0.02f}, 0.4f, {6.4f, 0.5f});
    // Kept as a node because StartReduce switches the whole hint on or off; the text component is
    // fetched back once to set its wrapping.
    panel.GOFirstSlot = AddKeyInk(*view, "GOFirstSlot", "TXT_UNLOCK_SLOT_TAP_AGAIN", {0.0f, 0.0f},
                                  0.34f, {8.2f, 0.9f})
                            ->node();
    panel.GOFirstSlot->GetComponent<eng::Text>()->wrapWidth = 8.2f;
    AddKeyInk(*view, "TxtFinishCaption", "TXT_UNLOCK_SLOT_FINISH", {0.0f, -1.35f}, 0.34f,
              {8.0f, 0.5f});
    // The two buttons start as mirror images around the centre. Without a video StartReduce hides
    // this one and moves the gem button to its position for standing alone.
    panel.TfBtnWatchReduce = AddIconButton(
        *view, "BtnWatch", "icon_ads", {-UnlockSlotPanel::kGemButtonXBesideVideo, kButtonsY},
        kOfferButton, reward_kit::kOrange, [&panel] { panel.OnWatch(); }, panel.TxtMinute);
    panel.TfBtnGemReduce = AddIconButton(
        *view, "BtnGem", "gem", {UnlockSlotPanel::kGemButtonXBesideVideo, kButtonsY}, kOfferButton,
        reward_kit::kBlue, [&panel] { panel.OnGem(); }, panel.TxtGem);
}

// A plant on its card: the picture, its level and its damage and fire rate.
struct OfferCard {
    // Carries the widget pointers from AddOfferCard to Create, which copies them into the panel's
    // fields. It owns none of them.
    eng::Image* picture = nullptr;
    eng::Text* level = nullptr;
    eng::Text* damage = nullptr;
    eng::Text* firerate = nullptr;
};

OfferCard AddOfferCard(eng::Node& board, const std::string& name, const std::string& captionKey,
                       float x) {
    // What follows is placed relative to the card's centre, so both cards share one layout and
    // differ in x and caption. The card reaches down to 0.75 - 2.8 = -2.05, clear of the buttons,
    // whose upper edge is at -2.9 or lower.
    eng::Image* card = hud_widgets::AddImage(board, name, "", {x, 0.75f}, {4.7f, 5.6f});
    card->color = kCard;
    card->cornerRadius = 0.35f;
    eng::Node& face = *card->node();
    AddKeyInk(face, "Caption", captionKey, {0.0f, 2.25f}, 0.4f, {4.0f, 0.6f});
    OfferCard offer;
    hud_widgets::AddImage(face, "Plate", "icon_plate", {0.0f, 0.55f}, {2.6f, 2.6f});
    offer.picture = hud_widgets::AddImage(face, "SkePlant", "plant", {0.0f, 0.65f}, {2.3f, 2.3f});
    offer.level = reward_kit::AddInk(face, "TxtLevel", {0.0f, -1.1f}, 0.42f, {4.0f, 0.55f});
    hud_widgets::AddImage(face, "IconDamage", "icon_damage", {-1.75f, -1.95f}, {0.45f, 0.45f});
    offer.damage = reward_kit::AddInk(face, "TxtDmg", {-0.85f, -1.95f}, 0.34f, {1.3f, 0.45f});
    hud_widgets::AddImage(face, "IconFirerate", "icon_firerate", {0.4f, -1.95f}, {0.45f, 0.45f});
    offer.firerate = reward_kit::AddInk(face, "TxtFirerate", {1.3f, -1.95f}, 0.34f, {1.3f, 0.45f});
    return offer;
}

}  // namespace

UnlockSlotPanel* UnlockSlotPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "UnlockSlotPanel");
    auto* panel = root->AddComponent<UnlockSlotPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kUnlockBoard, 0.4f);
    // The title has no key because OnOpen writes it with the slot's number.
    panel->TxtTitle = reward_kit::AddTitle(board, "", kUnlockBoard.y * 0.5f - 0.2f, kUnlockBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    BuildFirstView(board, *panel);
    BuildWaitView(board, *panel);
    // Both views start hidden; OnOpen chooses between them by whether a wait is running.
    panel->GOUnlock->SetActive(false);
    panel->GOReduce->SetActive(false);
    return panel;
}

DronePanel* DronePanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "DronePanel");
    auto* panel = root->AddComponent<DronePanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kDroneBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_DRONE_TITLE", kDroneBoard.y * 0.5f - 0.2f, kDroneBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    hud_widgets::AddImage(board, "ImgDrone", "hud_drone", {0.0f, 2.0f}, {2.6f, 1.7f});
    for (int i = 0; i < static_cast<int>(panel->ImgPlants.size()); ++i) {
        // Four pictures are centred on the board at x = -2.7, -0.9, 0.9 and 2.7. Plates 1.5 wide
        // at a step of 1.8 leave gaps of 0.3. The step and start suit four entries, so a different
        // array size needs new numbers.
        const float x = -2.7f + 1.8f * static_cast<float>(i);
        hud_widgets::AddImage(board, "Plate" + std::to_string(i), "icon_plate", {x, 0.35f},
                              {1.5f, 1.5f});
        panel->ImgPlants[i] = hud_widgets::AddImage(board, "ImgPlant" + std::to_string(i), "plant",
                                                    {x, 0.42f}, {1.3f, 1.3f});
    }
    panel->TxtDescription =
        reward_kit::AddInk(board, "TxtDescription", {0.0f, -0.95f}, 0.4f, {8.4f, 0.6f});
    // AddIconButton needs somewhere to put the label's pointer. The key already supplies this
    // caption, so the pointer is not stored.
    eng::Text* watchText = nullptr;
    panel->BtnWatch = AddIconButton(
        board, "BtnWatch", "icon_ads", {-2.1f, kButtonsY}, kWideButton, reward_kit::kOrange,
        [panel] { panel->OnBuyVideo(); }, watchText, "TXT_FREE");
    eng::Text* gemText = nullptr;
    panel->BtnGem = AddIconButton(
        board, "BtnGem", "gem", {2.1f, kButtonsY}, kWideButton, reward_kit::kBlue,
        [panel] { panel->OnBuyGem(); }, gemText);
    // The price is a constant, so it is written once here and OnOpen has no need to refresh it.
    gemText->text = std::to_string(DronePanel::kGemPrice);
    return panel;
}

GoldenPlantPanel* GoldenPlantPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "GoldenPlantPanel");
    auto* panel = root->AddComponent<GoldenPlantPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kGoldenBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_GOLDEN_POT", kGoldenBoard.y * 0.5f - 0.2f, kGoldenBoard.x);
    // Closing with the cross passes false, which leaves the pot in the garden; the offer can be
    // opened again from it.
    reward_kit::AddCloseButton(board, [panel] { panel->OnCloseGoldenPanel(false); });
    const OfferCard free = AddOfferCard(board, "FreeOffer", "TXT_FREE", -kCardX);
    panel->SkePlant1 = free.picture;
    panel->TxtLevel1 = free.level;
    panel->TxtDmg1 = free.damage;
    panel->TxtFirerate1 = free.firerate;
    const OfferCard better = AddOfferCard(board, "BetterOffer", "TXT_GOLDEN_POT_BETTER", kCardX);
    panel->SkePlant2 = better.picture;
    panel->TxtLevel2 = better.level;
    panel->TxtDmg2 = better.damage;
    panel->TxtFirerate2 = better.firerate;

    panel->BtnClaim =
        reward_kit::AddButton(board, "BtnClaim", "TXT_CLAIM", {-kCardX, -3.4f}, {3.6f, 1.1f},
                              reward_kit::kGreen, [panel] { panel->OnClaim(); });
    // The paid buttons hang from a node centred under the right card. A local x of 0 is therefore
    // the card's middle, which is where SetupData puts the gem button when no video is offered.
    eng::Node* offer = hud_widgets::AddNode(board, "PaidOffer", {kCardX, -3.4f});
    // Half a button plus half the gap: 1.14 + 0.06 = 1.20. The video button uses the negative
    // value, and SetupData returns the gem button to this one when a video is offered, so it must
    // be set before either button is built.
    panel->StartPosBtnGem = kSmallButton.x * 0.5f + 0.06f;
    eng::Text* watchText = nullptr;
    panel->BtnWatch = AddIconButton(
        *offer, "BtnWatch", "icon_ads", {-panel->StartPosBtnGem, 0.0f}, kSmallButton,
        reward_kit::kOrange, [panel] { panel->OnWatch(); }, watchText, "TXT_FREE");
    panel->GOBtnWatch = panel->BtnWatch->node();
    panel->TfBtnGem = AddIconButton(
        *offer, "BtnGem", "gem", {panel->StartPosBtnGem, 0.0f}, kSmallButton, reward_kit::kBlue,
        [panel] { panel->OnBuyGem(); }, panel->TxtGemPrice);
    return panel;
}

}  // namespace sproutwar
