#pragma once

#include <optional>
#include <string>

#include "game/tools/SingletonCore.h"

namespace eng {
class Text;
}

namespace sproutwar {

// The short message ("Not enough gold!") that shows over everything for a moment and goes
// by itself. A new message replaces the one on screen and gets its own full time. Without a
// layout of its own it builds a plain toast: a dark rounded box with a white line of text.
class NoticeUI : public SingletonCore<NoticeUI> {
  public:
    static constexpr double kShowSeconds = 1.5;  // real time: toasts also show over paused play

    eng::Text* TxtContent = nullptr;
    eng::Node* GOContent = nullptr;
    eng::RoutineHandle THide;

    // `seconds` of real time on screen; a long message may ask for more time and for a box
    // tall enough for `lines` wrapped lines (the plain box holds two).
    void ShowNotice(const std::string& text, double seconds = kShowSeconds, int lines = 2);
    // The text on screen, if a toast shows.
    std::optional<std::string> ShownText() const;

  private:
    void BuildToast();
    eng::Routine IHide(double seconds);
};

inline NoticeUI* BehaviourCore::nu() {
    return NoticeUI::Instance();
}

}  // namespace sproutwar
