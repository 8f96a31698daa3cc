// Where the sign-in and progress-choice panels' fields, figures and buttons sit.
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/TextFieldKit.h"
#include "game/ui/UIController.h"
#include "game/ui/cloud/ChooseProgressPanel.h"
#include "game/ui/cloud/CloudPanels.h"
#include "game/ui/cloud/SignInPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kSignInBoard{9.0f, 9.6f};
constexpr eng::Vec2 kChoiceBoard{9.8f, 12.4f};

void FollowKey(eng::Text* label, const std::string& key) {
    label->node()->AddComponent<LabelLanguages>()->KEY = key;
}

}  // namespace

// Builds the panel under parent and wires its controls to the panel's own methods. The callbacks
// hold a bare panel pointer, which works because the controls sit under the same root node as the
// panel.
SignInPanel* SignInPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "SignInPanel");
    auto* panel = root->AddComponent<SignInPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kSignInBoard, 0.6f);
    // Positions are measured from the board's centre, so half the height is the top edge and the
    // title sits 0.2 below it: 9.6 * 0.5 - 0.2 = 4.6.
    reward_kit::AddTitle(board, "TXT_CLOUD_TITLE", kSignInBoard.y * 0.5f - 0.2f, kSignInBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    eng::Text* about =
        reward_kit::AddInk(board, "TxtDescription", {0.0f, 2.9f}, 0.4f, {7.8f, 1.2f});
    about->wrapWidth = 7.8f;
    FollowKey(about, "TXT_CLOUD_DES");

    // The placeholders of both fields are filled in by OnOpen, so they are looked up again on each
    // opening.
    panel->FieldAccount =
        text_field_kit::AddField(board, "FieldAccount", "", 1.3f, kMaxAccountLength, false);
    panel->FieldPassword =
        text_field_kit::AddField(board, "FieldPassword", "", -0.2f, kMaxPasswordLength, true);
    // Each field names the other as next, so moving on goes round in a circle.
    panel->FieldAccount->next = panel->FieldPassword;
    panel->FieldPassword->next = panel->FieldAccount;
    // Submitting the name only moves on to the password; submitting the password signs in. An
    // account is created through its own button alone.
    panel->FieldAccount->onSubmit = [panel] { panel->FieldPassword->Focus(); };
    panel->FieldPassword->onSubmit = [panel] { panel->OnSignIn(false); };

    panel->BtnSignIn =
        reward_kit::AddButton(board, "BtnSignIn", "TXT_CLOUD_SIGN_IN", {0.0f, -1.8f}, {5.6f, 1.2f},
                              reward_kit::kGreen, [panel] { panel->OnSignIn(false); });
    panel->BtnCreateAccount =
        reward_kit::AddButton(board, "BtnCreateAccount", "TXT_CLOUD_CREATE", {0.0f, -3.3f},
                              {5.6f, 1.1f}, reward_kit::kBlue, [panel] { panel->OnSignIn(true); });
    return panel;
}

namespace {

// One column of the choice: its heading, the plant, the figures and the button that picks it.
void AddSide(eng::Node& board, const std::string& name, const std::string& headingKey, float x,
             ChooseProgressPanel::Side& side) {
    // Everything in the column is placed relative to this node, so one set of offsets serves both
    // sides: an icon at -1.5 lands at -3.9 on the board in the left column and at 0.9 in the right
    // one.
    eng::Node* column = hud_widgets::AddNode(board, name, {x, 0.0f});
    FollowKey(reward_kit::AddInk(*column, "TxtHeading", {0.0f, 4.3f}, 0.5f, {4.3f, 0.7f}),
              headingKey);
    column->Find("TxtHeading")->GetComponent<eng::Text>()->bold = true;
    side.ImgPlant = hud_widgets::AddImage(*column, "ImgPlant", "plant", {0.0f, 2.9f}, {1.9f, 1.9f});
    // An icon with its figure to the right. The label is 3.2 wide around 0.45, so its left-aligned
    // text starts at -1.15, just past the icon's right edge at -1.2.
    auto row = [&](const std::string& rowName, const std::string& icon, float y) {
        hud_widgets::AddImage(*column, rowName + "Icon", icon, {-1.5f, y}, {0.6f, 0.6f});
        eng::Text* label = reward_kit::AddInk(*column, rowName, {0.45f, y}, 0.42f, {3.2f, 0.6f});
        label->alignment = eng::TextAlign::Left;
        return label;
    };
    side.TxtGem = row("TxtGem", "gem", 1.5f);
    side.TxtGold = row("TxtGold", "coin", 0.8f);
    side.TxtStage = reward_kit::AddInk(*column, "TxtStage", {0.0f, 0.1f}, 0.36f, {4.3f, 0.55f});
    side.TxtPlantLevel =
        reward_kit::AddInk(*column, "TxtPlantLevel", {0.0f, -0.5f}, 0.36f, {4.3f, 0.55f});
    side.TxtRemoveAds =
        reward_kit::AddInk(*column, "TxtRemoveAds", {0.0f, -1.1f}, 0.36f, {4.3f, 0.55f});
    // The same idea, placed from the icon: the count is 0.9 wide around at.x + 0.85, so it starts
    // at at.x + 0.4, while the icon ends at at.x + 0.35.
    auto booster = [&](const std::string& boosterName, const std::string& icon, eng::Vec2 at) {
        hud_widgets::AddImage(*column, boosterName + "Icon", icon, at, {0.7f, 0.7f});
        eng::Text* count =
            reward_kit::AddInk(*column, boosterName, {at.x + 0.85f, at.y}, 0.4f, {0.9f, 0.55f});
        count->alignment = eng::TextAlign::Left;
        return count;
    };
    side.TxtAngry = booster("TxtAngry", "icon_angry", {-1.5f, -1.9f});
    side.TxtFastGen = booster("TxtFastGen", "icon_fastgen", {0.4f, -1.9f});
    side.TxtDoubleRich = booster("TxtDoubleRich", "icon_doublerich", {-1.5f, -2.8f});
    side.TxtAutoMerge = booster("TxtAutoMerge", "icon_automerge", {0.4f, -2.8f});
}

}  // namespace

ChooseProgressPanel* ChooseProgressPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "ChooseProgressPanel");
    auto* panel = root->AddComponent<ChooseProgressPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kChoiceBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_CLOUD_CHOOSE", kChoiceBoard.y * 0.5f - 0.2f, kChoiceBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    eng::Image* divider = hud_widgets::AddImage(board, "Divider", "", {0.0f, 0.6f}, {0.06f, 8.2f});
    divider->color = {196, 150, 96, 255};
    // The columns stand 2.4 to either side of the divider. AddSide fills panel->Current and
    // panel->Saved in place, and Fill later writes through those pointers.
    AddSide(board, "Current", "TXT_CLOUD_CURRENT", -2.4f, panel->Current);
    AddSide(board, "Saved", "TXT_CLOUD_SAVED", 2.4f, panel->Saved);
    // The choice buttons hang from the board, not from the columns, so their x repeats the
    // column's 2.4 and has to move with it.
    panel->BtnCurrentProgress = reward_kit::AddButton(
        board, "BtnCurrentProgress", "TXT_CLOUD_KEEP_CURRENT", {-2.4f, -4.6f}, {4.3f, 1.2f},
        reward_kit::kGreen, [panel] { panel->OnChooseCurrentProgress(); });
    panel->BtnSavedProgress = reward_kit::AddButton(
        board, "BtnSavedProgress", "TXT_CLOUD_TAKE_SAVED", {2.4f, -4.6f}, {4.3f, 1.2f},
        reward_kit::kBlue, [panel] { panel->OnChooseSavedProgress(); });
    return panel;
}

// The pointers stored here are how other code reaches the panels: SignInPanel, for one, opens the
// choice through uic()->ChooseProgressPanel.
void BuildCloudPanels(eng::Node& hud, UIController& ui) {
    ui.SignInPanel = SignInPanel::Create(hud);
    ui.ChooseProgressPanel = ChooseProgressPanel::Create(hud);
}

}  // namespace sproutwar
