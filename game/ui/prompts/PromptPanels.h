#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class FeedbackPanel;
class RatePanel;
class UIController;

// The small prompts of the HUD: the rating request and the feedback mail.
struct PromptPanels {
    RatePanel* Rate = nullptr;
    FeedbackPanel* Feedback = nullptr;
};

// Builds every prompt, closed, under the HUD root `hud`, and hands them to `ui`.
void BuildPromptPanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar
