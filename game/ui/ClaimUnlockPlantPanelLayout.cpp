// The new-plant panel's layout: the plant on a board, its level, the reward and the claim button.
#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/HudWidgets.h"

namespace sproutwar {

namespace {

using namespace hud_widgets;

constexpr int kPanelSortLayer = 50;  // with the other popups
constexpr eng::Color kDim{0, 0, 0, 150};
constexpr eng::Color kBoard{250, 240, 214, 255};
constexpr eng::Color kInk{70, 52, 30, 255};
constexpr eng::Color kClaimColor{120, 190, 90, 255};

eng::Image* AddBox(eng::Node& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                   eng::Color color) {
    eng::Image* box = AddImage(parent, name, "", at, size);
    box->color = color;
    return box;
}

// A reward line: the currency's icon and its amount.
eng::Text* AddReward(eng::Node& board, const std::string& name, const std::string& icon,
                     eng::Vec2 at) {
    eng::Node* line = AddNode(board, name, at);
    AddImage(*line, "Icon", icon, {-0.9f, 0.0f}, {0.7f, 0.7f});
    eng::Text* amount =
        AddLabel(*line, "Txt", {0.5f, 0.0f}, 0.5f, {2.0f, 0.7f}, eng::TextAlign::Left);
    amount->color = kInk;
    return amount;
}

}  // namespace

ClaimUnlockPlantPanel* ClaimUnlockPlantPanel::Create(eng::Node& parent) {
    eng::Node* root = parent.CreateChild("ClaimUnlockPlantPanel");
    root->overrideSorting = true;
    root->sortLayer = kPanelSortLayer;
    root->SetActive(false);
    auto* panel = root->AddComponent<ClaimUnlockPlantPanel>();
    AddBox(*root, "Dim", {}, {10.8f, 19.2f}, kDim)->raycastTarget = true;
    eng::Image* board = AddBox(*root, "Board", {0.0f, 0.6f}, {8.4f, 8.6f}, kBoard);
    board->cornerRadius = 0.5f;
    board->raycastTarget = true;
    eng::Node& b = *board->node();
    b.AddComponent<eng::OpacityGroup>();
    panel->Anim = b.AddComponent<eng::StateAnimator>("panel");

    eng::Text* title = AddKeyLabel(b, "Title", "TXT_NEW_PLANT", {0.0f, 3.5f}, 0.7f, {7.4f, 0.9f});
    title->bold = true;
    title->color = kInk;
    panel->SkePlant = AddImage(b, "SkePlant", "plant", {0.0f, 1.2f}, {3.0f, 3.0f});
    panel->TxtLevel = AddLabel(b, "TxtLevel", {0.0f, -0.65f}, 0.55f, {5.0f, 0.7f});
    panel->TxtLevel->color = kInk;
    panel->TxtGold = AddReward(b, "Gold", "coin", {-1.4f, -1.7f});
    panel->TxtGem = AddReward(b, "Gem", "gem", {1.9f, -1.7f});

    // A plain button: the HUD's switch of all its buttons leaves it alone, so the panel
    // stays claimable while the tutorial holds the HUD.
    eng::Image* claim = AddBox(b, "BtnClaim", {0.0f, -3.0f}, {4.0f, 1.1f}, kClaimColor);
    claim->cornerRadius = 0.3f;
    claim->node()->AddComponent<eng::Button>()->onClick.push_back([panel] { panel->OnClaimBtn(); });
    AddKeyLabel(*claim->node(), "Text", "TXT_CLAIM", {0.0f, 0.0f}, 0.55f, {3.6f, 0.8f})->bold =
        true;
    panel->BtnClaim = claim->node();
    return panel;
}

}  // namespace sproutwar
