/*
 * Shows one toast at a time on a single reused node. ShowNotice builds the node if no layout
 * supplied it, sizes and fills it, then restarts the hide routine kept in THide, so an earlier
 * message's timer cannot cut a newer one short.
 */
#include "game/ui/NoticeUI.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sproutwar {

namespace {

constexpr int kToastSortLayer = 200;  // above panels and the loading overlay
constexpr eng::Vec2 kToastPosition{0.0f, 2.0f};
constexpr eng::Vec2 kToastSize{8.4f, 1.1f};
constexpr float kToastTextHeight = 0.45f;
constexpr float kLineSpacing = 1.25f;
constexpr eng::Color kToastBack{20, 28, 18, 215};

}  // namespace

void NoticeUI::BuildToast() {
    GOContent = node()->CreateChild("Content");
    GOContent->overrideSorting = true;
    GOContent->sortLayer = kToastSortLayer;
    GOContent->localPosition = kToastPosition;
    GOContent->size = kToastSize;
    auto* back = GOContent->AddComponent<eng::Image>();
    back->color = kToastBack;
    back->cornerRadius = 0.3f;
    eng::Node* line = GOContent->CreateChild("Text");
    line->size = kToastSize - eng::Vec2{0.4f, 0.2f};
    TxtContent = line->AddComponent<eng::Text>("", kToastTextHeight);
    TxtContent->wrapWidth = kToastSize.x - 0.4f;
}

void NoticeUI::ShowNotice(const std::string& text, double seconds, int lines) {
    if (!GOContent) BuildToast();
    // The box grows with the line count but never falls below its plain height: one line needs
    // 0.45 * 1.25 + 0.35 = 0.91 and keeps 1.1, while three lines need 2.04.
    GOContent->size.y = std::max(kToastSize.y, kToastTextHeight * kLineSpacing * lines + 0.35f);
    if (TxtContent) TxtContent->text = text;
    // Switching off and on again makes a toast that is already showing activate afresh for the new
    // message.
    GOContent->SetActive(false);
    GOContent->SetActive(true);
    RestartRoutine(THide, IHide(seconds));
}

std::optional<std::string> NoticeUI::ShownText() const {
    if (!GOContent || !GOContent->ActiveInHierarchy()) return std::nullopt;
    // A showing layout without a label gives an empty string, which callers can tell apart from no
    // toast at all.
    return TxtContent ? TxtContent->text : std::string();
}

eng::Routine NoticeUI::IHide(double seconds) {
    co_await eng::WaitReal(seconds);
    if (GOContent) GOContent->SetActive(false);
    THide = {};
}

}  // namespace sproutwar
