#include "game/core/Vibration.h"

#include "game/tools/BehaviourCore.h"
#include "game/core/DataManager.h"

namespace sproutwar {

void Vibration::SetMotor(Motor motor) {
    motor_ = std::move(motor);
}

bool Vibration::Vibrate(int milliseconds) {
    if (!BehaviourCore::dm()->GD.VIBOn) return false;
    if (motor_) motor_(milliseconds);
    return true;
}

}  // namespace sproutwar
