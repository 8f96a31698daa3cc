#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Text;
}

namespace sproutwar {

// A floating damage number over a zombie. It drifts up a little as it ages and fades in its
// last moments; when a newer number of the same zombie appears below it, it steps up by a
// line, so one zombie's numbers stand in a readable column instead of a pile.
class DamageNumber : public BehaviourCore {
  public:
    static constexpr float kLifeSeconds = 2.0f;
    static constexpr float kDriftUnits = 0.3f;
    static constexpr float kFadeShare = 0.35f;  // of the life, at its end
    static constexpr float kLineGap = 1.05f;    // line heights between two numbers' centres

    // Starts showing at `world`, one line above nothing.
    void Begin(eng::Vec2 world);
    // Makes room below for a newer number of the same zombie.
    void StepUp(float units);
    // The height of one line of this number's text, in world units.
    float LineHeight() const;
    // Changes with every Begin, so a stack can tell its own showing from a later reuse.
    int Serial() const { return serial_; }

    void Update() override;

  private:
    void Place();

    eng::Text* label_ = nullptr;
    eng::Vec2 start_;
    float lift_ = 0.0f;  // the steps taken so far, in world units
    float age_ = 0.0f;
    int serial_ = 0;
};

// One zombie's numbers still on screen, newest first.
class DamageNumberStack {
  public:
    void Push(DamageNumber& number);
    void Clear() { numbers_.clear(); }

  private:
    struct Entry {
        DamageNumber* number = nullptr;
        std::weak_ptr<void> life;  // the number's node
        int serial = 0;            // which showing of that pooled node belongs to us
    };
    void DropGone();

    std::vector<Entry> numbers_;
};

}  // namespace sproutwar
