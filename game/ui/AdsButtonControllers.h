#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// A wait as the video buttons show it: "{0}d {1}h", "{0}h {1}m {2}s", "{0}m {1}s" or "{0}s",
// the largest unit first.
std::string AdWaitText(int seconds);

// The video button of the booster and offline panels, whose videos count towards the daily
// limit: shown only while a video is ready (the gem button beside it moves to the middle
// otherwise), usable only below the limit, and at the limit telling how long until midnight
// brings new videos.
class AdsButtonController : public BehaviourCore {
  public:
    static constexpr const char* kAvailableInKey = "AVAILABLE_IN";

    ScaleButton* BtnVideo = nullptr;
    eng::Node* BtnGem = nullptr;  // optional
    float PosBtnGemX = 0.0f;      // where the gem button stands beside a shown video button
    eng::Text* TxtTime = nullptr;

    // Run when the button is shown.
    void Check();
    static bool Usable();
    // Seconds until the next local midnight.
    static int GetSecondsLeft();

  private:
    eng::Routine ICountDown();
    eng::RoutineHandle countDown_;
};

// A free-gem video button (the HUD's, or the money tree's with `InMoneyTree`): usable for a
// few videos, then counting down the cool-down until it is usable again.
class AdsFreeGemButtonController : public BehaviourCore {
  public:
    bool InMoneyTree = false;
    ScaleButton* BtnWatch = nullptr;
    eng::Text* TxtTime = nullptr;
    eng::Node* GOTextName = nullptr;  // optional name label, giving way to the countdown

    void Check();

  private:
    int& Count() const;
    int& CoolDown() const;
    eng::Routine ICountDown();
    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
