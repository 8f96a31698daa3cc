/*
 * Animates a wheel towards a result that the caller has already picked. Spin fixes the start and
 * end angles, Update eases between them, and OnCompleteAnim sets the exact end angle before it
 * reports.
 */
#include "game/ui/events/BrainSpinEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/prizes/BrainWheel.h"

namespace sproutwar {

namespace {

constexpr float kSlotDegrees = 360.0f / kBrainWheelSlots;

float EaseOut(double t) {
    const double u = 1.0 - std::clamp(t, 0.0, 1.0);
    return static_cast<float>(1.0 - u * u * u);
}

}  // namespace

float BrainSpinEvent::RestAngle(int slot) {
    return -kSlotDegrees * static_cast<float>(slot);
}

void BrainSpinEvent::Spin(int slot) {
    // Folded to less than one turn so angles don't build up over spins. Resting at -180 with a
    // slot at -90, the target starts as -1530, lies above the limit of -1620 and drops to -1890:
    // 4.75 turns.
    from_ = std::fmod(node()->localRotation, 360.0f);
    // Clockwise, whole turns and then on to the slot.
    float to = RestAngle(slot) - 360.0f * kWholeTurns;
    while (to > from_ - 360.0f * kWholeTurns) to -= 360.0f;
    to_ = to;
    elapsed_ = 0.0;
    spinning_ = true;
    Turn(from_);
}

void BrainSpinEvent::Stop() {
    if (!spinning_) return;
    spinning_ = false;
    Turn(to_);
}

void BrainSpinEvent::Turn(float degrees) {
    node()->localRotation = degrees;
    for (eng::Node* item : upright) item->localRotation = -degrees;
}

void BrainSpinEvent::Update() {
    if (!spinning_) return;
    elapsed_ += eng::Engine::Current().Time().unscaledDeltaTime;
    const float t = EaseOut(elapsed_ / kSpinSeconds);
    Turn(from_ + (to_ - from_) * t);
    if (elapsed_ >= kSpinSeconds) OnCompleteAnim();
}

void BrainSpinEvent::OnCompleteAnim() {
    // Cleared before the callback, so a Stop called from there does nothing.
    spinning_ = false;
    Turn(to_);
    if (completeAnim) completeAnim();
}

}  // namespace sproutwar
