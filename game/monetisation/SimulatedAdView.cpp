/*
 * Builds the advert's screen and runs it from opening to its closing report. The nodes are
 * assembled first, then a routine counts the seconds down and swaps the countdown and skip button
 * for the close button. Which of the two buttons is active is the state that decides what a press
 * may do. Both ways out meet in one final step, which destroys the node and tells the opener
 * whether the ad played to its end.
 */
#include "game/monetisation/SimulatedAdView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Hit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/SimulatedAdPicture.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kScreenSize{10.8f, 19.2f};
constexpr eng::Vec2 kCornerPosition{4.3f, 8.6f};
constexpr eng::Vec2 kCornerSize{1.0f, 1.0f};

// A label fitted to `box`, its node's rectangle.
eng::Text* AddText(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                   eng::Vec2 box, const std::string& text) {
    auto* label = eng::build::AddText(parent, name, position, height, text);
    label->node()->size = box;
    label->outline = eng::Color{20, 30, 50, 255};
    return label;
}

// Rounds by half the shorter side, so a 1 by 1 plate becomes a circle and a 2.2 by 0.8 plate a
// pill with a corner radius of 0.4.
eng::Image* AddPlate(eng::Node& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                     eng::Color color) {
    auto* image = eng::build::AddImage(parent, name, position, size);
    image->color = color;
    image->cornerRadius = std::min(size.x, size.y) * 0.5f;
    return image;
}

}  // namespace

SimulatedAdView* SimulatedAdView::Open(eng::Node& parent, const std::string& kindText, int seconds,
                                       std::function<void(bool playedToEnd)> onClose) {
    eng::Node* root = parent.CreateChild("SimulatedAd");
    // Set in world space after parenting, so the advert is centred on the world's origin wherever
    // the parent stands.
    root->SetWorldPosition({0, 0});
    root->size = kScreenSize;
    root->overrideSorting = true;
    root->sortLayer = kSortLayer;
    auto* view = root->AddComponent<SimulatedAdView>();
    view->onClose_ = std::move(onClose);
    view->kind = kindText;
    view->Build(kindText);
    // Must follow Build: the routine uses the label, circle and buttons that Build stores.
    view->StartRoutine(view->ICountDown(seconds));
    return view;
}

void SimulatedAdView::Build(const std::string& kindText) {
    eng::Node& root = *node();
    eng::Image* backdrop = AddPlate(root, "Backdrop", {0, 0}, kScreenSize, {18, 22, 36, 255});
    // AddPlate would give the full screen a corner radius of 5.4 and leave its corners uncovered.
    backdrop->cornerRadius = 0.0f;
    backdrop->raycastTarget = true;  // nothing below the advert takes presses while it plays

    eng::Node* picture = root.CreateChild("Picture");
    picture->localPosition = {0, 0.6f};
    picture->size = {9.6f, 11.5f};
    picture->AddComponent<SimulatedAdPicture>();
    // onClicked is looked up at the press, so it can be set after Open has returned.
    picture->AddComponent<eng::Hit>()->onClick = [this](const eng::PointerEvent&) {
        if (onClicked && !closed_) onClicked();
    };

    constexpr eng::Vec2 kLine{9.6f, 0.9f};
    AddText(root, "Title", {0, 7.6f}, 0.75f, kLine, "SIMULATED AD")->bold = true;
    AddText(root, "Kind", {0, 6.8f}, 0.42f, kLine, kindText);
    AddText(root, "Tagline", {0, -6.0f}, 0.55f, kLine, "Grow a greener garden today!");
    AddText(root, "Notice", {0, -7.0f}, 0.34f, kLine, "A stand-in for an advertising network");
    BuildCountDown(root);
    BuildCloseButton(root);
    BuildSkipButton(root);
}

void SimulatedAdView::BuildCountDown(eng::Node& root) {
    countDownCircle =
        AddPlate(root, "CountDown", kCornerPosition, kCornerSize, {255, 255, 255, 200});
    countDownCircle->fillMethod = eng::FillMethod::Radial360;
    countDownText =
        AddText(*countDownCircle->node(), "Seconds", {0, -0.18f}, 0.5f, {0.8f, 0.6f}, "");
    countDownText->color = {20, 30, 50, 255};
    countDownText->outline = eng::Color::Clear();
}

void SimulatedAdView::BuildCloseButton(eng::Node& root) {
    eng::Image* plate =
        AddPlate(root, kCloseButtonName, kCornerPosition, kCornerSize, {240, 240, 240, 255});
    closeBtn = plate->node();
    closeBtn->AddComponent<eng::Button>()->onClick.push_back([this] { Close(); });
    eng::Text* cross = AddText(*closeBtn, "Label", {0, -0.18f}, 0.55f, {0.8f, 0.6f}, "X");
    cross->color = {20, 30, 50, 255};
    cross->outline = eng::Color::Clear();
    // Shares its corner with the countdown, so it stays hidden until ICountDown puts it in the
    // countdown's place.
    closeBtn->SetActive(false);
}

void SimulatedAdView::BuildSkipButton(eng::Node& root) {
    constexpr eng::Vec2 kSkipSize{2.2f, 0.8f};
    eng::Image* plate =
        AddPlate(root, kSkipButtonName, {-3.9f, 8.6f}, kSkipSize, {240, 240, 240, 200});
    skipBtn = plate->node();
    skipBtn->AddComponent<eng::Button>()->onClick.push_back([this] { Skip(); });
    eng::Text* label = AddText(*skipBtn, "Label", {0, -0.14f}, 0.4f, {2.0f, 0.5f}, "Skip");
    label->color = {20, 30, 50, 255};
    label->outline = eng::Color::Clear();
}

// With 5 seconds the label reads 5, 4, 3, 2, 1 while the circle's fill goes 1.0, 0.8, 0.6, 0.4,
// 0.2, each step held for one real second. With zero or fewer seconds the loop is passed over and
// the close button comes straight away.
eng::Routine SimulatedAdView::ICountDown(int seconds) {
    for (int elapsed = 0; elapsed < seconds; ++elapsed) {
        countDownText->text = std::to_string(seconds - elapsed);
        countDownCircle->SetFillAmount(1.0f - static_cast<float>(elapsed) / seconds);
        co_await eng::WaitReal(1.0);
    }
    countDownCircle->node()->SetActive(false);
    skipBtn->SetActive(false);
    closeBtn->SetActive(true);
}

// The close button's active state marks the end of the countdown, so toggling that node elsewhere
// changes this answer. The flag is tested first, which keeps the button from being touched after
// closing.
bool SimulatedAdView::CanClose() const {
    return !closed_ && closeBtn->ActiveSelf();
}

void SimulatedAdView::Close() {
    if (CanClose()) Finish(true);
}

bool SimulatedAdView::IsPlaying() const {
    return !closed_ && skipBtn->ActiveSelf();
}

void SimulatedAdView::Skip() {
    if (IsPlaying()) Finish(false);
}

// The flag goes first, so a further press finds both CanClose and IsPlaying false. The callback is
// moved to a local before the node is destroyed, because nothing of this object may be used after
// that.
void SimulatedAdView::Finish(bool playedToEnd) {
    closed_ = true;
    std::function<void(bool)> onClose = std::move(onClose_);
    node()->Destroy();
    if (onClose) onClose(playedToEnd);
}

}  // namespace sproutwar
