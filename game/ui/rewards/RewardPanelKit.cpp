/*
 * Supplies the shared parts of the reward panels: the dimmed root, the bordered board, titles,
 * labels, buttons and amount rows, plus delayed follow-ups and video checks. A panel is built from
 * the outside in: AddRoot gives a hidden root, the panel component goes on it, AddBoard gives the
 * board, and the other helpers place children relative to the board's centre. Callers keep the
 * returned pointers to fill in text or switch buttons later.
 */
#include "game/ui/rewards/RewardPanelKit.h"

#include <memory>
#include <utility>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/core/DataManager.h"
#include "game/monetisation/AdsController.h"
#include "game/tools/GameContext.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace reward_kit {

namespace {

constexpr int kPanelSortLayer = 50;  // above the HUD, below the loading overlay and toasts
constexpr eng::Color kDim{0, 0, 0, 160};
constexpr eng::Color kBoardEdge{196, 150, 96, 255};
constexpr eng::Vec2 kScreen{10.8f, 19.2f};

}  // namespace

// An empty action is ignored. With no delay, or no HUD to tie it to, the action runs at once
// inside this call, so callers must be ready for that.
void AfterRealSeconds(float seconds, std::function<void()> action) {
    if (!action) return;
    if (seconds <= 0.0f || !UIController::HasInstance()) {
        action();
        return;
    }
    // Tied to the HUD's life: a panel's follow-up never runs once its scene is gone.
    std::weak_ptr<void> hud = UIController::Instance()->node()->Life();
    eng::Engine::Current().Tweens().DelayedCall(
        seconds,
        [hud, action = std::move(action)] {
            if (!hud.expired()) action();
        },
        true);
}

// Requires a network, an ads controller and no double-rich time left; a missing reachability
// service counts as no network.
bool VideoOffered() {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    return reachability && reachability->NetworkAvailable() && AdsController::Instance() &&
           BehaviourCore::dm()->GD.TimeDoubleRich <= 0;
}

void WatchVideo(std::function<void()> onWatched, std::function<void()> onNotWatched) {
    rewarded_video::Show(std::move(onWatched), std::move(onNotWatched));
}

eng::Node* AddRoot(eng::Node& parent, const std::string& name) {
    eng::Node* root = parent.CreateChild(name);
    root->overrideSorting = true;
    root->sortLayer = kPanelSortLayer;
    // Hidden from the start, so a panel can be built ahead and shown only when opened.
    root->SetActive(false);
    eng::Image* dim = hud_widgets::AddImage(*root, "Dim", "", {0.0f, 0.0f}, kScreen);
    dim->color = kDim;
    // The dim covers the whole screen and catches taps that miss the board, keeping them from the
    // controls behind the panel.
    dim->raycastTarget = true;
    return root;
}

// The board is the edge image's node, with a smaller face on top. The 0.24 taken off each
// dimension leaves a border 0.12 wide on every side.
eng::Node& AddBoard(eng::Node& root, PanelUIController& panel, eng::Vec2 size, float y) {
    eng::Image* edge = hud_widgets::AddImage(root, "Board", "", {0.0f, y}, size);
    edge->color = kBoardEdge;
    edge->cornerRadius = 0.55f;
    edge->raycastTarget = true;
    eng::Node& board = *edge->node();
    eng::Image* face =
        hud_widgets::AddImage(board, "Face", "", {0.0f, 0.0f}, {size.x - 0.24f, size.y - 0.24f});
    face->color = art::palette::kCream;
    face->cornerRadius = 0.45f;
    board.AddComponent<eng::OpacityGroup>();
    // Written into the panel here, so the panel component must exist before its board is built.
    panel.Anim = board.AddComponent<eng::StateAnimator>("panel");
    return board;
}

// The ribbon takes 80% of the given width and the text box 72%: a width of 10 gives 8 and 7.2. An
// empty key yields a plain label whose text the caller sets.
eng::Text* AddTitle(eng::Node& board, const std::string& key, float y, float width) {
    eng::Image* ribbon = hud_widgets::AddImage(board, "TitleRibbon", "hud_wide_button", {0.0f, y},
                                               {width * 0.8f, 1.1f}, kOrange);
    const eng::Vec2 box{width * 0.72f, 0.8f};
    if (key.empty())
        return hud_widgets::AddLabel(*ribbon->node(), "TxtTitle", {0.0f, 0.04f}, 0.6f, box);
    return hud_widgets::AddKeyLabel(*ribbon->node(), "TxtTitle", key, {0.0f, 0.04f}, 0.6f, box);
}

eng::Text* AddInk(eng::Node& board, const std::string& name, eng::Vec2 position, float height,
                  eng::Vec2 box) {
    eng::Text* label = hud_widgets::AddLabel(board, name, position, height, box);
    label->color = art::palette::kInk;
    // A fully transparent outline leaves the dark text plain on the cream board.
    label->outline = {0, 0, 0, 0};
    return label;
}

// The caption child is named "Text" with or without a key, and callers find it by that name, so
// renaming it would break them. Its height follows the button's: 1.2 high gives about 0.5. The
// optional caption pointer receives the same label.
ScaleButton* AddButton(eng::Node& board, const std::string& name, const std::string& key,
                       eng::Vec2 position, eng::Vec2 size, int color, std::function<void()> onClick,
                       eng::Text** caption) {
    ScaleButton* button = hud_widgets::AddButton(board, name, "hud_wide_button", color, "",
                                                 position, size, std::move(onClick));
    const eng::Vec2 box{size.x * 0.86f, size.y * 0.6f};
    eng::Text* text = key.empty() ? hud_widgets::AddLabel(*button->node(), "Text", {0.0f, 0.03f},
                                                          size.y * 0.42f, box)
                                  : hud_widgets::AddKeyLabel(*button->node(), "Text", key,
                                                             {0.0f, 0.03f}, size.y * 0.42f, box);
    if (caption) *caption = text;
    return button;
}

ScaleButton* AddCloseButton(eng::Node& board, std::function<void()> onClick) {
    // Measured from the board's centre: a board of 10 by 12.4 puts the button at (4.55, 5.75),
    // with its outer edges level with the board's.
    const eng::Vec2 corner{board.size.x * 0.5f - 0.45f, board.size.y * 0.5f - 0.45f};
    ScaleButton* button = hud_widgets::AddButton(board, "BtnClose", "hud_button", kRed, "", corner,
                                                 {0.9f, 0.9f}, std::move(onClick));
    hud_widgets::AddLabel(*button->node(), "Cross", {0.0f, 0.02f}, 0.5f, {0.7f, 0.7f})->text = "X";
    return button;
}

// The first two characters of the name are dropped to name the label, so "GOGem" gives "TxtGem"; a
// name shorter than two characters makes substr throw. The label is returned, not the row, so a
// caller that needs the row must go up from the label's node.
eng::Text* AddAmountRow(eng::Node& board, const std::string& name, const std::string& icon,
                        eng::Vec2 position, float height) {
    eng::Node* row = hud_widgets::AddNode(board, name, position);
    hud_widgets::AddImage(*row, "Icon", icon, {-0.8f, 0.0f}, {height * 1.6f, height * 1.6f});
    eng::Text* amount = hud_widgets::AddLabel(*row, "Txt" + name.substr(2), {0.7f, 0.0f}, height,
                                              {2.4f, height * 1.3f}, eng::TextAlign::Left);
    return amount;
}

}  // namespace reward_kit

}  // namespace sproutwar
