/*
 * Builds and drives what a tutorial step shows: a dim layer with openings, a tap target, a hand
 * and a text bubble, all under one content node that Show turns on and off. Open cuts the openings
 * and fits the tap target to the first one; PlaceHand and PlaceText then position the pointers.
 * Whether the step wants a hand and whether its target is present are kept apart, so ShowHand and
 * Open may come in either order.
 */
#include "game/tutorial/TutorialOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kHandSize{1.0f, 1.0f};
constexpr eng::Vec2 kBubbleSize{8.4f, 1.7f};
constexpr float kTextHeight = 0.42f;
constexpr float kTextMinHeight = 0.3f;
constexpr float kTextPad = 0.35f;
constexpr eng::Color kBubble{255, 250, 232, 245};
constexpr eng::Color kBubbleEdge{120, 90, 50, 255};
constexpr eng::Color kInk{70, 52, 30, 255};
constexpr float kBubbleEdgeWidth = 0.06f;
// Half the canvas in world units. PlaceText takes the world origin as the middle of the screen, so
// visible x runs from minus this value to plus it.
constexpr float kScreenHalfWidth = eng::kCanvasWidth * 0.5f / eng::kPixelsPerUnit;
constexpr float kScreenHalfHeight = eng::kCanvasHeight * 0.5f / eng::kPixelsPerUnit;

eng::Node* BuildBubble(eng::Node& content, TutorialOverlay& overlay) {
    eng::Image* edge = eng::build::AddImage(content, "RTText", {}, kBubbleSize);
    edge->color = kBubbleEdge;
    edge->cornerRadius = 0.3f;
    // The face is smaller than the image behind it, which leaves the edge visible as a rim: 8.4 by
    // 1.7 becomes 8.28 by 1.58.
    const eng::Vec2 inner{kBubbleSize.x - 2.0f * kBubbleEdgeWidth,
                          kBubbleSize.y - 2.0f * kBubbleEdgeWidth};
    eng::Image* face = eng::build::AddImage(*edge->node(), "Face", {}, inner);
    face->color = kBubble;
    face->cornerRadius = 0.26f;
    eng::Text* text = eng::build::AddText(*edge->node(), "TxtTutText", {}, kTextHeight);
    // The padding is taken off twice in width but once in height, which leaves 7.7 by 1.35 for the
    // text.
    text->node()->size = {kBubbleSize.x - 2.0f * kTextPad, kBubbleSize.y - kTextPad};
    text->wrapWidth = text->node()->size.x;
    text->minHeight = kTextMinHeight;
    text->color = kInk;
    text->bold = true;
    // PlaceText writes each step's words through this pointer.
    overlay.TxtTutText = text;
    return edge->node();
}

}  // namespace

std::unique_ptr<TutorialOverlay> TutorialOverlay::Build(eng::Node& parent,
                                                        std::function<void()> onTap) {
    auto overlay = std::make_unique<TutorialOverlay>();
    eng::Node* content = parent.CreateChild("TutContent");
    content->overrideSorting = true;
    content->sortLayer = kSortLayer;
    overlay->TutContent = content;
    overlay->shadow_ = std::make_unique<TutorialShadow>(*content->CreateChild("ImgShadow"));
    overlay->TutHolder = content->CreateChild("TutHolder");
    overlay->BtnClick = overlay->TutHolder->CreateChild(kTapTargetName);
    overlay->BtnClick->AddComponent<eng::Button>()->onClick.push_back(std::move(onTap));
    overlay->RTText = BuildBubble(*content, *overlay);
    overlay->RTHand = eng::build::AddImage(*content, "RTHand", {}, kHandSize, "hud_hand")->node();
    // Stays hidden until a step calls Show.
    content->SetActive(false);
    return overlay;
}

bool TutorialOverlay::Shown() const {
    return TutContent->ActiveSelf();
}

void TutorialOverlay::Show(bool shown) {
    TutContent->SetActive(shown);
}

void TutorialOverlay::Open(const std::optional<eng::Rect>& target,
                           const std::optional<eng::Rect>& extend) {
    std::vector<eng::Rect> holes;
    if (target) holes.push_back(*target);
    // A second opening counts only beside a target; without one the list is empty and no opening
    // is cut.
    if (target && extend) holes.push_back(*extend);
    shadow_->Cut(holes);
    targetShown_ = target.has_value();
    // A missing target falls back to a default rectangle, so the last step's tap area does not
    // stay behind.
    const eng::Rect at = target.value_or(eng::Rect{});
    // The rectangle is given by its corner but the node by its centre: x 1 and width 3 put the
    // node at 2.5.
    BtnClick->SetWorldPosition({at.x + at.w * 0.5f, at.y + at.h * 0.5f});
    BtnClick->size = {at.w, at.h};
    ShowPointers();
}

void TutorialOverlay::ShowPointers() {
    RTHand->SetActive(handWanted_ && targetShown_);
    RTText->SetActive(targetShown_);
}

// While the target is off it takes no taps, so such a step has to be ended by the game instead.
void TutorialOverlay::SetTapTargetBlocks(bool blocks) {
    BtnClick->SetActive(blocks);
}

void TutorialOverlay::ShowHand(bool shown) {
    // The wish is kept even while the target is missing, so the hand returns together with it.
    handWanted_ = shown;
    ShowPointers();
}

void TutorialOverlay::PlaceHand(eng::Vec2 world) {
    RTHand->SetWorldPosition(world);
}

void TutorialOverlay::PlaceText(eng::Vec2 world, const std::string& text) {
    const float halfW = kBubbleSize.x * 0.5f;
    const float halfH = kBubbleSize.y * 0.5f;
    // Keeps the whole bubble on screen by limiting its centre: on a screen reaching 5 units to
    // each side, the half width of 4.2 leaves x between -0.8 and 0.8. The screen must be at least
    // as large as the bubble, since std::clamp needs its lower bound not to exceed the upper.
    world.x = std::clamp(world.x, -kScreenHalfWidth + halfW, kScreenHalfWidth - halfW);
    world.y = std::clamp(world.y, -kScreenHalfHeight + halfH, kScreenHalfHeight - halfH);
    RTText->SetWorldPosition(world);
    TxtTutText->text = text;
}

}  // namespace sproutwar
