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
// The view removes itself when closed.
class SimulatedAdView : public BehaviourCore {
  public:
    static constexpr int kSortLayer = 1000;
    // Scene path target of the close button for scripted runs.
    static constexpr const char* kCloseButtonName = "SimulatedAdClose";

    // Builds the view under `parent`, centred on the screen, and starts its countdown of
    // `seconds`; `onClose` runs once the close button has been pressed.
    static SimulatedAdView* Open(eng::Node& parent, const std::string& kindText, int seconds,
                                 std::function<void()> onClose);

    eng::Text* countDownText = nullptr;
    eng::Image* countDownCircle = nullptr;
    eng::Node* closeBtn = nullptr;

    bool CanClose() const;
    // What the close button does; nothing until the countdown has ended.
    void Close();

  private:
    void Build(const std::string& kindText);
    void BuildCountDown(eng::Node& root);
    void BuildCloseButton(eng::Node& root);
    eng::Routine ICountDown(int seconds);

    std::function<void()> onClose_;
    bool closed_ = false;
};

}  // namespace sproutwar
