#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "game/tutorial/TutorialShadow.h"

namespace eng {
class Button;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

// What the tutorial draws over the game: the whole overlay (`TutContent`), its dim layer
// with openings, the tap target over the control a step teaches, the pointing hand and the
// text bubble. It only shows what the controller tells it.
class TutorialOverlay {
  public:
    // Above the HUD and the popup panels (a step may stand on a panel's control), below the
    // loading overlay and the toasts.
    static constexpr int kSortLayer = 60;
    static constexpr const char* kTapTargetName = "BtnTut";

    // Builds the overlay, hidden, under `parent`; a press on the tap target runs `onTap`.
    static std::unique_ptr<TutorialOverlay> Build(eng::Node& parent, std::function<void()> onTap);

    eng::Node* TutContent = nullptr;
    eng::Node* TutHolder = nullptr;
    eng::Node* BtnClick = nullptr;
    eng::Node* RTHand = nullptr;
    eng::Node* RTText = nullptr;
    eng::Text* TxtTutText = nullptr;

    bool Shown() const;
    void Show(bool shown);
    // Opens the dim layer over `target` (and `extend`) and lays the tap target on `target`;
    // without a target the whole screen is dimmed and the hand and the bubble wait.
    void Open(const std::optional<eng::Rect>& target, const std::optional<eng::Rect>& extend);
    void SetShadowBlocks(bool blocks) { shadow_->SetBlocks(blocks); }
    bool ShadowBlocks() const { return shadow_->Blocks(); }
    bool ShadowCovers(eng::Vec2 world) const { return shadow_->Covers(world); }
    void SetTapTargetBlocks(bool blocks);
    void ShowHand(bool shown);
    void PlaceHand(eng::Vec2 world);
    // The bubble centred at `world`, kept on screen, showing `text`.
    void PlaceText(eng::Vec2 world, const std::string& text);

  private:
    void ShowPointers();

    std::unique_ptr<TutorialShadow> shadow_;
    bool handWanted_ = true;
    bool targetShown_ = false;
};

}  // namespace sproutwar
