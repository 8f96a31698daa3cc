// Where the gift-code panel's three views, its field and its buttons sit.
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/TextFieldKit.h"
#include "game/ui/giftcode/GiftcodePanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoard{9.0f, 7.4f};
constexpr eng::Vec2 kButtonSize{4.6f, 1.2f};
// Redeem and Retry share this height and kButtonSize, so the button keeps its place when the
// failure view replaces the input view.
constexpr float kButtonY = -1.9f;
constexpr eng::Vec2 kMessageBox{7.6f, 1.8f};

// Adds a text that takes its words from a language key, which it hands to a LabelLanguages on the
// text's own node. Wrapping at the box's width lets a long translation break into lines instead of
// running past the sides.
eng::Text* AddKeyInk(eng::Node& view, const std::string& name, const std::string& key,
                     eng::Vec2 position, float height, eng::Vec2 box) {
    eng::Text* text = reward_kit::AddInk(view, name, position, height, box);
    text->wrapWidth = box.x;
    text->node()->AddComponent<LabelLanguages>()->KEY = key;
    return text;
}

// This view is left active while the other two are switched off as they are built, so a new panel
// starts with one view showing.
void AddInputView(eng::Node& board, GiftcodePanel& panel) {
    eng::Node* view = hud_widgets::AddNode(board, "Input", {0.0f, 0.0f});
    panel.Input = view;
    AddKeyInk(*view, "TxtDescription", "TXT_GIFTCODE_DES", {0.0f, 1.5f}, 0.42f, {7.6f, 0.9f});
    // The field is capped at kMaxCodeLength characters. Its placeholder is written by
    // GiftcodePanel::OnOpen at each opening, so it follows a change of language.
    panel.InputField = text_field_kit::AddField(*view, "InputField", "", 0.1f,
                                                GiftcodePanel::kMaxCodeLength, false);
    // The callbacks run long after this function has returned, so they keep a copy of the pointer;
    // the panel must live as long as the field and the button do.
    GiftcodePanel* owner = &panel;
    panel.InputField->onSubmit = [owner] { owner->OnRedeem(); };
    panel.BtnRedeem =
        reward_kit::AddButton(*view, "BtnRedeem", "TXT_GIFTCODE_REDEEM", {0.0f, kButtonY},
                              kButtonSize, reward_kit::kGreen, [owner] { owner->OnRedeem(); });
}

void AddWaitingView(eng::Node& board, GiftcodePanel& panel) {
    eng::Node* view = hud_widgets::AddNode(board, "Waiting", {0.0f, 0.0f});
    panel.Waiting = view;
    // The image's node is kept, not the image, because Update turns the node's localRotation.
    panel.ImgSpinner =
        hud_widgets::AddImage(*view, "ImgSpinner", "spinner", {0.0f, 0.6f}, {1.4f, 1.4f})->node();
    AddKeyInk(*view, "TxtWaiting", "TXT_GIFTCODE_WAITING", {0.0f, -1.0f}, 0.45f, {7.6f, 0.7f});
    view->SetActive(false);
}

void AddFailView(eng::Node& board, GiftcodePanel& panel) {
    eng::Node* view = hud_widgets::AddNode(board, "Fail", {0.0f, 0.0f});
    panel.Fail = view;
    // This text gets no language key of its own: HandleGiftcodeResponse writes the whole message,
    // with the reason in it, at each refusal.
    panel.TxtMessage = reward_kit::AddInk(*view, "TxtMessage", {0.0f, 0.5f}, 0.45f, kMessageBox);
    panel.TxtMessage->wrapWidth = kMessageBox.x;
    GiftcodePanel* owner = &panel;
    panel.BtnRetry =
        reward_kit::AddButton(*view, "BtnRetry", "TXT_GIFTCODE_RETRY", {0.0f, kButtonY},
                              kButtonSize, reward_kit::kBlue, [owner] { owner->OnRetry(); });
    view->SetActive(false);
}

}  // namespace

// The component is added before the board and the views, since they store their parts in it and
// their buttons call it.
GiftcodePanel* GiftcodePanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "GiftcodePanel");
    auto* panel = root->AddComponent<GiftcodePanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kBoard, 0.6f);
    // The title sits just under the board's top edge: 7.4 * 0.5 - 0.2 = 3.5 above the middle.
    reward_kit::AddTitle(board, "TXT_GIFTCODE", kBoard.y * 0.5f - 0.2f, kBoard.x);
    // Closing has to go through the panel's own OnClose, which also lowers waiting_.
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    AddInputView(board, *panel);
    AddWaitingView(board, *panel);
    AddFailView(board, *panel);
    return panel;
}

}  // namespace sproutwar
