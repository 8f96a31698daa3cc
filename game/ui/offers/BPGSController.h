#pragma once

#include "engine/Routine.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// The HUD button of today's booster party or gem storm, with the offer's name and the time
// it has left. It shows only while the offer is made available (off in the game, see
// DataManager::CanShowBPGS) and hides when the offer ends.
class BPGSController : public BehaviourCore {
  public:
    static constexpr const char* kBoosterPartyKey = "TXT_BOOSTER_PARTY";
    static constexpr const char* kBoosterParty = "BOOSTER PARTY";
    static constexpr const char* kGemStormKey = "TXT_GEM_STORM";
    static constexpr const char* kGemStorm = "GEM STORM";

    ScaleButton* btn = nullptr;
    eng::Text* txtName = nullptr;
    eng::Text* txtTime = nullptr;
    eng::Node* spnBP = nullptr;
    eng::Node* spnGS = nullptr;

    // When the HUD starts, and again whenever the offer may have changed.
    void Check();
    void OnClick();

  protected:
    void Start() override;

  private:
    eng::Routine ICountDown();
    // Shows the time left; false once the offer has ended.
    bool ShowTimeLeft();

    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
