#pragma once

#include <functional>

#include "engine/Routine.h"

namespace sproutwar {

class BehaviourCore;

// The fast-generation booster's count-down. It runs on its own one-second routine rather
// than on the record's game clocks, keeps the remaining seconds in the record so that a
// restart resumes them, and stacks a second activation onto a running count-down. What the
// booster changes on the grid and on screen belongs to the layers above, told through
// `Links`.
class FastGeneration {
  public:
    struct Links {
        // The booster has just started: the automatic drop picks up the faster cadence.
        std::function<void()> started;
        std::function<void(bool running)> showRunning;
        std::function<void(int remaining, float fill)> showTime;
    };

    // `owner` runs the count-down routine, so the routine ends with it.
    FastGeneration(BehaviourCore& owner, Links links);

    // `fromstart` resumes the saved remaining time at start-up; otherwise one activation's
    // seconds are added (stacked onto a running count-down).
    void Start(bool fromstart);
    void Done();
    void UpdateTimeFastGenPanel();
    bool Running() const { return running_; }
    int TimeFastGen() const;
    void SetTimeFastGen(int value);

  private:
    eng::Routine IFastGen();

    BehaviourCore& owner_;
    Links links_;
    // Not saved: a restart resumes from the record's remaining seconds.
    bool running_ = false;
    eng::RoutineHandle countDown_;
};

}  // namespace sproutwar
