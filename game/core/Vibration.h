#pragma once

#include "game/tools/GameContext.h"

namespace sproutwar {

// Short buzzes for arriving coins and hits, only while the player's vibration switch is on.
// The device's motor is handed in by the application where the device has one; on a desktop
// there is none and a buzz does nothing.
class Vibration {
  public:
    using Motor = GameContext::Motor;

    // The motor is kept in the session's device context.
    static void SetMotor(Motor motor);
    // True when the buzz was allowed by the switch (whether or not a motor is there).
    static bool Vibrate(int milliseconds);
};

}  // namespace sproutwar
