/*
 * Gates each buzz on the player's vibration switch, then hands its length to the motor kept in
 * GameContext, if one is set.
 */
#include "game/core/Vibration.h"

#include "game/core/DataManager.h"
#include "game/tools/BehaviourCore.h"

namespace sproutwar {

void Vibration::SetMotor(Motor motor) {
    GameContext::Get().vibrationMotor = std::move(motor);
}

bool Vibration::Vibrate(int milliseconds) {
    if (!BehaviourCore::dm()->GD.VIBOn) return false;
    if (const Motor& motor = GameContext::Get().vibrationMotor) motor(milliseconds);
    return true;
}

}  // namespace sproutwar
