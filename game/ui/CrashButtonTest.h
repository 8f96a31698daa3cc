#pragma once

#include "game/tools/BehaviourCore.h"

namespace sproutwar {

// The test zone's button for trying the crash reporter: a tap raises an error that nothing
// in the game catches, as a fault in any behaviour would.
class CrashButtonTest : public BehaviourCore {
  public:
    static constexpr const char* kMessage = "test exception please ignore";

    [[noreturn]] void OnClick();
};

}  // namespace sproutwar
