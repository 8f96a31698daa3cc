#include "game/battle/DamageNumber.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"

namespace sproutwar {

namespace {

// A line of the bold label font is this much taller than its size.
constexpr float kLineShare = 1.17f;

}  // namespace

void DamageNumber::Begin(eng::Vec2 world) {
    label_ = node()->GetComponent<eng::Text>();
    start_ = world;
    lift_ = 0.0f;
    age_ = 0.0f;
    ++serial_;
    Place();
}

// The step is taken at once: a number easing up would cover the newer one for a moment.
void DamageNumber::StepUp(float units) {
    lift_ += units;
    Place();
}

float DamageNumber::LineHeight() const {
    return label_ ? label_->height * kLineShare : 0.0f;
}

void DamageNumber::Update() {
    const float dt = static_cast<float>(eng::Engine::Current().Time().deltaTime);
    if (dt <= 0.0f) return;
    age_ += dt;
    Place();
}

// The drift grows with age, so an older number is never caught by a newer one.
void DamageNumber::Place() {
    const float life = std::min(1.0f, age_ / kLifeSeconds);
    const float drift = kDriftUnits * life;
    node()->SetWorldPosition(start_ + eng::Vec2{0.0f, lift_ + drift});
    if (!label_) return;
    const float fadeStart = 1.0f - kFadeShare;
    const float opacity = life <= fadeStart ? 1.0f : std::max(0.0f, (1.0f - life) / kFadeShare);
    const auto alpha = static_cast<uint8_t>(255.0f * opacity);
    label_->color.a = alpha;
    label_->outline.a = alpha;
}

void DamageNumberStack::Push(DamageNumber& number) {
    DropGone();
    // Every number on screen steps up by the same amount, so the gaps above stay as they were
    // and the newest gets a line of its own.
    if (!numbers_.empty()) {
        const float step = (number.LineHeight() + numbers_.front().number->LineHeight()) * 0.5f *
                           DamageNumber::kLineGap;
        for (Entry& entry : numbers_) entry.number->StepUp(step);
    }
    numbers_.insert(numbers_.begin(), Entry{&number, number.node()->Life(), number.Serial()});
}

void DamageNumberStack::DropGone() {
    std::erase_if(numbers_, [](const Entry& entry) {
        return entry.life.expired() || entry.number->Serial() != entry.serial ||
               !entry.number->node()->ActiveInHierarchy();
    });
}

}  // namespace sproutwar
