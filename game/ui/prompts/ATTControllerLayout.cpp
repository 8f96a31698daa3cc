// The layout of the tracking-permission prompt.
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/prompts/ATTController.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// With the board centred at -0.5, it spans y from 4.1 down to -5.1.
constexpr eng::Vec2 kBoard{8.6f, 9.2f};
// Below the splash's title and above its progress bar.
constexpr float kBoardY = -0.5f;
// The box is half a unit narrower than the board on each side: (8.6 - 7.6) / 2 = 0.5.
constexpr eng::Vec2 kDescriptionBox{7.6f, 2.8f};
constexpr eng::Vec2 kWideButton{6.4f, 1.2f};
constexpr eng::Color kBoardEdge{196, 150, 96, 255};

// Returns the edge, not the face, so the caller's children are placed from the centre of the full
// board and come after the face among the edge's children.
eng::Node& AddBoard(eng::Node& root) {
    eng::Image* edge = hud_widgets::AddImage(root, "Board", "", {0.0f, kBoardY}, kBoard);
    edge->color = kBoardEdge;
    edge->cornerRadius = 0.55f;
    edge->raycastTarget = true;
    // The face is 0.24 smaller in each direction and centred, which leaves a rim of 0.12 all
    // round.
    eng::Image* face = hud_widgets::AddImage(*edge->node(), "Face", "", {0.0f, 0.0f},
                                             {kBoard.x - 0.24f, kBoard.y - 0.24f});
    face->color = art::palette::kCream;
    face->cornerRadius = 0.45f;
    return *edge->node();
}

void AddDescription(eng::Node& board, float y) {
    eng::Text* text =
        reward_kit::AddInk(board, "TxtDescription", {0.0f, y}, 0.42f, kDescriptionBox);
    // Wrapping needs its own width; taking it from the box keeps the lines and the box in step if
    // the box is resized.
    text->wrapWidth = kDescriptionBox.x;
    text->node()->AddComponent<LabelLanguages>()->KEY = "TXT_ATT_DES";
}

}  // namespace

// The button lambdas keep a bare pointer to the component. It sits on the root above the buttons,
// so the prompt and its buttons belong to one tree.
ATTController* ATTController::Create(eng::Node& canvas) {
    eng::Node* root = reward_kit::AddRoot(canvas, "ATTPanel");
    auto* prompt = root->AddComponent<ATTController>();
    prompt->Panel = root;
    eng::Node& board = AddBoard(*root);
    reward_kit::AddTitle(board, "TXT_ATT_TITLE", kBoard.y * 0.5f - 0.2f, kBoard.x);
    hud_widgets::AddImage(board, "Icon", "sprout_logo", {0.0f, 2.9f}, {1.4f, 1.4f});
    // Centred at 0.75 and 2.8 high, the text box runs from 2.15 to -0.65. That fits between the
    // icon, which ends at 2.2, and the first button, which starts at -0.9.
    AddDescription(board, 0.75f);
    reward_kit::AddButton(board, "BtnAllowTracking", "TXT_ATT_ALLOW", {0.0f, -1.5f}, kWideButton,
                          reward_kit::kGreen, [prompt] { prompt->OnAllowTracking(); });
    reward_kit::AddButton(board, "BtnAskNotToTrack", "TXT_ATT_ASK_NOT", {0.0f, -2.85f}, kWideButton,
                          reward_kit::kBlue, [prompt] { prompt->OnAskNotToTrack(); });
    reward_kit::AddButton(board, "BtnPrivacyPolicy", "TXT_PRIVACY_POLICY", {0.0f, -3.95f},
                          {3.6f, 0.8f}, reward_kit::kPurple,
                          [prompt] { prompt->OnPrivacyPolicy(); });
    return prompt;
}

}  // namespace sproutwar
