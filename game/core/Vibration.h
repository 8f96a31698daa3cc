#pragma once

#include <functional>

namespace sproutwar {

// Short buzzes for arriving coins and hits, only while the player's vibration switch is on.
// The device's motor is handed in by the application where the device has one; on a desktop
// there is none and a buzz does nothing.
class Vibration {
  public:
    using Motor = std::function<void(int milliseconds)>;

    static void SetMotor(Motor motor);
    // True when the buzz was allowed by the switch (whether or not a motor is there).
    static bool Vibrate(int milliseconds);

  private:
    static inline Motor motor_;
};

}  // namespace sproutwar
