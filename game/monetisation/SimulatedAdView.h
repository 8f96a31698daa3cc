#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

// The full-screen advert the simulated ad network plays: a picture over the whole screen,
// above every other layer and catching every press, with a countdown in real time (so it
// runs while the game clock is stopped for the ad) after which a close button appears.
// While it plays, a skip button leaves it early, as a viewer may; the view tells which way
// it was closed. The view removes itself when closed.
class SimulatedAdView : public BehaviourCore {
  public:
    static constexpr int kSortLayer = 1000;
    // Scene path target of the close button for scripted runs.
    static constexpr const char* kCloseButtonName = "SimulatedAdClose";
    // Scene path target of the skip button, there only while the ad plays.
    static constexpr const char* kSkipButtonName = "SimulatedAdSkip";

    // Builds the view under `parent`, centred on the screen, and starts its countdown of
    // `seconds`; `onClose` runs once the ad is closed, told whether it played to its end.
    static SimulatedAdView* Open(eng::Node& parent, const std::string& kindText, int seconds,
                                 std::function<void(bool playedToEnd)> onClose);

    // "Rewarded video" or "Interstitial".
    std::string kind;
    eng::Text* countDownText = nullptr;
    eng::Image* countDownCircle = nullptr;
    eng::Node* closeBtn = nullptr;
    eng::Node* skipBtn = nullptr;
    // Run when the viewer presses the advert's picture.
    std::function<void()> onClicked;

    bool CanClose() const;
    // What the close button does; nothing until the countdown has ended.
    void Close();
    bool IsPlaying() const;
    // What the skip button does: leaves the ad before its end; nothing once it has ended.
    void Skip();

  private:
    void Build(const std::string& kindText);
    void BuildCountDown(eng::Node& root);
    void BuildCloseButton(eng::Node& root);
    void BuildSkipButton(eng::Node& root);
    void Finish(bool playedToEnd);
    eng::Routine ICountDown(int seconds);

    std::function<void(bool)> onClose_;
    bool closed_ = false;
};

}  // namespace sproutwar
