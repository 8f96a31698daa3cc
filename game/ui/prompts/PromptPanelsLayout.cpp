// The layouts of the rating and feedback prompts.
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/prompts/PromptPanels.h"
#include "game/ui/prompts/RatePanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

// The rating board is taller than the feedback board because it also holds the stars and a second
// button.
constexpr eng::Vec2 kRateBoard{8.6f, 7.6f};
constexpr eng::Vec2 kFeedbackBoard{8.6f, 6.4f};
constexpr int kStars = 5;
// Measured between the centres of neighbouring stars, so images 1.05 wide leave a gap of 0.2.
constexpr float kStarStep = 1.25f;

constexpr eng::Vec2 kDescriptionBox{7.6f, 1.6f};

// Both prompts share this, so a change to the box or the text size shows in the rating and the
// feedback alike. The text itself comes from `key` through the label component.
void AddDescription(eng::Node& board, const char* key, float y) {
    eng::Text* text =
        reward_kit::AddInk(board, "TxtDescription", {0.0f, y}, 0.42f, kDescriptionBox);
    text->wrapWidth = kDescriptionBox.x;
    text->node()->AddComponent<LabelLanguages>()->KEY = key;
}

// The stars are plain images with no handler; rating goes through the button below them.
void AddStars(eng::Node& board, float y) {
    eng::Node* row = board.CreateChild("Stars");
    row->localPosition = {0.0f, y};
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on its parent. With 5 stars the middle index is 2, so x runs -2.5,
        // -1.25, 0, 1.25, 2.5. Changing the number of stars keeps the row centred.
        const float x = (static_cast<float>(i) - (kStars - 1) * 0.5f) * kStarStep;
        hud_widgets::AddImage(*row, "Star" + std::to_string(i + 1), "icon_star", {x, 0.0f},
                              {1.05f, 1.05f});
    }
}

}  // namespace

// The root takes its name from a constant of the base class, so the name must be changed there and
// not here. The lowest button ends at y -3.5, which is 0.3 above the board's lower edge at -3.8.
RatePanel* RatePanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, PanelUIController::kRatingName);
    auto* panel = root->AddComponent<RatePanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kRateBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_RATE_TITLE", kRateBoard.y * 0.5f - 0.2f, kRateBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    AddStars(board, 1.5f);
    AddDescription(board, "TXT_RATE_DES", 0.0f);
    reward_kit::AddButton(board, "BtnRate", "TXT_RATE_NOW", {0.0f, -1.6f}, {4.6f, 1.2f},
                          reward_kit::kGreen, [panel] { panel->OnRate(); });
    reward_kit::AddButton(board, "BtnFeedback", "TXT_FEEDBACK", {0.0f, -3.0f}, {4.6f, 1.0f},
                          reward_kit::kBlue, [panel] { panel->OnFeedback(); });
    return panel;
}

FeedbackPanel* FeedbackPanel::Create(eng::Node& parent) {
    eng::Node* root = reward_kit::AddRoot(parent, "FeedbackPanel");
    auto* panel = root->AddComponent<FeedbackPanel>();
    eng::Node& board = reward_kit::AddBoard(*root, *panel, kFeedbackBoard, 0.4f);
    reward_kit::AddTitle(board, "TXT_FEEDBACK_TITLE", kFeedbackBoard.y * 0.5f - 0.2f,
                         kFeedbackBoard.x);
    reward_kit::AddCloseButton(board, [panel] { panel->OnClose(); });
    AddDescription(board, "TXT_FEEDBACK_DES", 0.6f);
    reward_kit::AddButton(board, "BtnSend", "TXT_SEND_MAIL", {0.0f, -1.6f}, {4.6f, 1.2f},
                          reward_kit::kGreen, [panel] { panel->OnSendFeedBack(); });
    return panel;
}

// RatePanel::OnFeedback reaches the feedback prompt through `ui.Prompts`, so both pointers have to
// be stored before the prompts are used.
void BuildPromptPanels(eng::Node& hud, UIController& ui) {
    ui.Prompts.Rate = RatePanel::Create(hud);
    ui.Prompts.Feedback = FeedbackPanel::Create(hud);
}

}  // namespace sproutwar
