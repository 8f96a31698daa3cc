/*
 * Checks the tween manager's timing and endings: paths, moves, delayed calls, kills and destroyed
 * targets. Tests start tweens, run a known number of frames and compare the callbacks' notes with
 * what they expect. Many notes carry the frame they were made in, so a callback that is a frame
 * early or late fails. At 60 frames a second, a tween of 1 s ends on the 60th frame after its
 * start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine_test {
namespace {

class TweenTest : public EngineFixture {
  protected:
    eng::TweenManager& Tweens() { return engine.Tweens(); }
    std::string Note(const std::string& what) { return what + "@" + std::to_string(Frame()); }

    std::vector<std::string> notes;
};

TEST_F(TweenTest, PathReachesEachWaypointAtConstantSpeedThenCompletes) {
    // Segments of 3, 4 and 3 units walked in 10 s: waypoints at 3 s, 7 s and 10 s.
    eng::Node* walker = Root().CreateChild("Walker");
    // Ten units in 10 s is 1 unit a second, so the waypoints at 3, 7 and 10 units fall on frames
    // 180, 420 and 600.
    std::vector<eng::Vec2> waypoints{{0, 0}, {3, 0}, {3, 4}, {0, 4}};
    std::vector<eng::Vec2> positionsAtWaypoints;
    Tweens().Path(
        walker, waypoints, 10.0,
        [&](int index) {
            notes.push_back(Note("waypoint " + std::to_string(index)));
            positionsAtWaypoints.push_back(walker->WorldPosition());
        },
        [&] { notes.push_back(Note("complete")); });

    // Stops one frame short of waypoint 1, which shows that it isn't reported early.
    Frames(179);
    EXPECT_EQ(notes, std::vector<std::string>{"waypoint 0@1"});
    // Runs to frame 879, well past the end, so a callback that fired twice would show up. The last
    // waypoint must be noted before the completion of the same frame.
    Frames(700);
    EXPECT_EQ(notes, (std::vector<std::string>{"waypoint 0@1", "waypoint 1@180", "waypoint 2@420",
                                               "waypoint 3@600", "complete@600"}));
    // Stops the test on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(positionsAtWaypoints.size(), waypoints.size());
    // Waypoint 0 is left out: it is reported on frame 1, when the walker may already be 1/60 of a
    // unit along, far more than the tolerance.
    for (size_t i = 1; i < waypoints.size(); ++i) {
        EXPECT_NEAR(positionsAtWaypoints[i].x, waypoints[i].x, 1e-4f) << i;
        EXPECT_NEAR(positionsAtWaypoints[i].y, waypoints[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenTimeScaleStretchesItsDuration) {
    struct Case {
        float timeScale;
        int completeFrame;
    };
    for (Case c : {Case{1.0f, 60}, Case{0.5f, 120}, Case{2.0f, 30}}) {
        SCOPED_TRACE(c.timeScale);
        eng::Node* mover = Root().CreateChild("Mover");
        uint64_t start = Frame();
        auto handle = Tweens().Move(mover, {2, 0}, 1.0);
        // Set before the first frame, so the scale covers the whole tween: 60 frames / 0.5 = 120,
        // and 60 / 2 = 30.
        handle.SetTimeScale(c.timeScale);
        Frames(c.completeFrame - 1);
        EXPECT_TRUE(handle.Active());
        Frames(1);
        EXPECT_FALSE(handle.Active());
        EXPECT_FLOAT_EQ(mover->localPosition.x, 2.0f);
        EXPECT_EQ(Frame() - start, static_cast<uint64_t>(c.completeFrame));
    }
}

TEST_F(TweenTest, DelayedCallsKeepTheirTimeDomainAtEngineTimeScaleZero) {
    engine.SetTimeScale(0.0);
    // The last argument picks the clock: true counts real time, false counts game time, which
    // stands still at time scale 0.
    Tweens().DelayedCall(
        0.5, [&] { notes.push_back(Note("real")); }, true);
    Tweens().DelayedCall(
        0.5, [&] { notes.push_back(Note("game")); }, false);
    Frames(120);
    EXPECT_EQ(notes, std::vector<std::string>{"real@30"});
    engine.SetTimeScale(1.0);
    Frames(30);
    // The game call has waited for none of its 0.5 s by frame 120, so it runs 30 frames later, on
    // 150.
    EXPECT_EQ(notes, (std::vector<std::string>{"real@30", "game@150"}));
}

TEST_F(TweenTest, KillRunsTheCompletionOnlyWhenAsked) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        notes.clear();
        eng::Node* mover = Root().CreateChild("Mover");
        auto handle = Tweens().Move(mover, {4, 0}, 1.0);
        // Not killed, so it must run in both rounds, and after the completion that a kill runs at
        // once.
        Tweens().DelayedCall(1.0, [&] { notes.push_back("late"); });
        auto call = Tweens().DelayedCall(0.5, [&] { notes.push_back("completed"); });
        Frames(10);
        handle.Kill(complete);
        call.Kill(complete);
        // Read straight after the kill: without completion the mover must still be exactly here
        // 120 frames later.
        float killedAt = mover->localPosition.x;
        // Outlasts the 1 s call, so nothing is left to write into the notes of the next round.
        Frames(120);
        EXPECT_EQ(mover->localPosition.x, complete ? 4.0f : killedAt);
        std::vector<std::string> expected{"late"};
        if (complete) expected.insert(expected.begin(), "completed");
        EXPECT_EQ(notes, expected);
        EXPECT_FALSE(handle.Active());
    }
}

TEST_F(TweenTest, TweenDiesQuietlyWithItsDestroyedTarget) {
    // Destroyed between frames 30 and 31, and just before the frame the tween would end on.
    for (int destroyAfterFrames : {30, 59}) {
        SCOPED_TRACE(destroyAfterFrames);
        notes.clear();
        eng::Node* target = Root().CreateChild("Target");
        auto move = Tweens().Move(target, {1, 0}, 1.0);
        Tweens().Path(
            target, {{0, 0}, {1, 1}}, 1.0, [&](int i) { notes.push_back(Note(std::to_string(i))); },
            [&] { notes.push_back("path complete"); });
        Frames(destroyAfterFrames);
        // Drops waypoint 0, which is reported on the first frame. Anything noted from here on
        // comes after the target was destroyed.
        notes.clear();
        // After 59 frames both tweens are due on the very next one, so their end must not be
        // reported for a node that is already destroyed.
        target->Destroy();
        Frames(120);
        EXPECT_TRUE(notes.empty());
        EXPECT_FALSE(move.Active());
        EXPECT_EQ(Tweens().ActiveCount(), 0u);
    }
}

}  // namespace
}  // namespace engine_test
