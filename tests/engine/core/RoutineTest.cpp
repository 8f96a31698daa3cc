/*
 * Checks when coroutine routines resume, what ends them and what a failure inside one does. Tests
 * add a Waiter to a node, start one of its member coroutines and run a known number of frames. The
 * coroutines note frame numbers or step names in the Waiter, and the tests compare these with
 * exact values. A started routine runs at once up to its first wait, which is why counts include a
 * step on the starting frame. The expected numbers rest on 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace engine_test {
namespace {

// Asks the current engine, because the behaviours below have no access to the fixture's Frame().
uint64_t CurrentFrame() {
    return eng::Engine::Current().Time().frameCount;
}

// Routines written the way game code writes them: member coroutines taking values, noting
// the frame each step resumes in.
class Waiter : public eng::Behaviour {
  public:
    std::vector<uint64_t> resumedAt;
    std::vector<std::string> steps;
    int ticks = 0;
    bool ready = false;
    // Assigned by the test from what StartRoutine returns, so a body can't rely on it until it has
    // waited at least once.
    eng::RoutineHandle handle;

    eng::Routine WaitGameThenNote(double seconds) {
        co_await eng::WaitGame(seconds);
        resumedAt.push_back(CurrentFrame());
    }
    eng::Routine WaitRealThenNote(double seconds) {
        co_await eng::WaitReal(seconds);
        resumedAt.push_back(CurrentFrame());
    }
    eng::Routine NextFramesThenNote(int count) {
        for (int i = 0; i < count; ++i) {
            co_await eng::NextFrame();
            resumedAt.push_back(CurrentFrame());
        }
    }
    eng::Routine WaitUntilReady() {
        // Reads the field through this, so a test can meet the condition by setting ready between
        // frames.
        std::function<bool()> isReady = [this] { return ready; };
        co_await eng::WaitUntil(isReady);
        resumedAt.push_back(CurrentFrame());
    }
    eng::Routine TickForever() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
    eng::Routine StopSelfAfterAFrame() {
        // The first stretch runs inside StartRoutine, before the test has stored the handle.
        // Without this wait, StopRoutine below would get an empty handle.
        co_await eng::NextFrame();
        steps.push_back("stopping");
        StopRoutine(handle);
        co_await eng::NextFrame();
        steps.push_back("resumed after stop");
    }
    eng::Routine StopAllFromInside() {
        co_await eng::NextFrame();
        StopAllRoutines();
        // Stopping doesn't cut the body off on the spot: it runs on to its next wait, so this step
        // is still noted and the one after that wait is not.
        steps.push_back("stopped all");
        co_await eng::NextFrame();
        steps.push_back("resumed after stop");
    }
    eng::Routine Parent() {
        steps.push_back("parent begins " + std::to_string(CurrentFrame()));
        co_await Child(2);
        steps.push_back("parent resumes " + std::to_string(CurrentFrame()));
        co_await Child(0);
        steps.push_back("parent after second child " + std::to_string(CurrentFrame()));
    }
    eng::Routine Child(int frames) {
        // With frames at 0 nothing is awaited here, and the grandchild starts in the same frame as
        // its caller.
        for (int i = 0; i < frames; ++i) co_await eng::NextFrame();
        co_await GrandChild();
        steps.push_back("child ends " + std::to_string(CurrentFrame()));
    }
    eng::Routine GrandChild() {
        co_await eng::NextFrame();
        steps.push_back("grandchild ends " + std::to_string(CurrentFrame()));
    }
    eng::Routine ThrowAfterAFrame() {
        co_await eng::NextFrame();
        throw std::runtime_error("boom");
    }
    eng::Routine ThrowingChildParent() {
        co_await ThrowAfterAFrame();
        // Must not be reached: the child's exception ends the waiting parent too.
        steps.push_back("parent went on after a failed child");
    }
};

// Starts routines from its Update on a chosen frame, as game code does mid-frame.
class StartsInUpdate : public Waiter {
  public:
    uint64_t startFrame = 0;
    void Update() override {
        // Started during frame 3, the three waits must note 4, 5 and 6. A wait that resumed in its
        // own frame would note 3 first.
        if (CurrentFrame() == startFrame) StartRoutine(NextFramesThenNote(3));
    }
};

class RoutineTest : public EngineFixture {
  protected:
    Waiter& AddWaiter(const std::string& name = "Waiter") {
        return *Root().CreateChild(name)->AddComponent<Waiter>();
    }
};

TEST_F(RoutineTest, GameWaitsStopAtTimeScaleZeroWhileRealWaitsGoOn) {
    Waiter& game = AddWaiter("Game");
    Waiter& real = AddWaiter("Real");
    // Set before the routines start, so that no game time at all passes in the first 120 frames.
    engine.SetTimeScale(0.0);
    game.StartRoutine(game.WaitGameThenNote(1.0));
    real.StartRoutine(real.WaitRealThenNote(1.0));

    Frames(120);
    EXPECT_TRUE(game.resumedAt.empty());
    // One real second is 60 frames, whatever the time scale.
    EXPECT_EQ(real.resumedAt, std::vector<uint64_t>{60});

    engine.SetTimeScale(1.0);
    Frames(60);
    // Game time begins to run only after frame 120, so its one second ends on frame 120 + 60 =
    // 180.
    EXPECT_EQ(game.resumedAt, std::vector<uint64_t>{180});
}

TEST_F(RoutineTest, GameWaitResumesOnTheExactFrameWithoutDrift) {
    // After an hour of frames the summed clock must still land a 3 s wait on frame 180.
    for (int warmUpFrames : {0, 1, 7, 60 * 60 * 60}) {
        SCOPED_TRACE(warmUpFrames);
        Frames(warmUpFrames);
        Waiter& waiter = AddWaiter();
        uint64_t start = Frame();
        waiter.StartRoutine(waiter.WaitGameThenNote(3.0));
        // One frame short of 3 s * 60 = 180, so resuming early is caught as well as resuming late.
        Frames(179);
        EXPECT_TRUE(waiter.resumedAt.empty());
        Frames(1);
        EXPECT_EQ(waiter.resumedAt, std::vector<uint64_t>{start + 180});
        waiter.node()->Destroy();
    }
}

TEST_F(RoutineTest, NextFrameResumesOnTheFollowingFramesNeverTheSameOne) {
    auto& starter = *Root().CreateChild("Starter")->AddComponent<StartsInUpdate>();
    starter.startFrame = 3;
    Frames(6);
    EXPECT_EQ(starter.resumedAt, (std::vector<uint64_t>{4, 5, 6}));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
    Waiter& waiter = AddWaiter();
    waiter.StartRoutine(waiter.WaitUntilReady());
    Frames(10);
    EXPECT_TRUE(waiter.resumedAt.empty());
    waiter.ready = true;
    Frames(2);
    // The flag is set after frame 10, so frame 11 is the first to see it. The second frame run
    // shows that the routine resumes once.
    EXPECT_EQ(waiter.resumedAt, std::vector<uint64_t>{11});
}

TEST_F(RoutineTest, StoppingAndStartingAgainLeavesOneCopyRunning) {
    Waiter& waiter = AddWaiter();
    for (int restart = 0; restart < 3; ++restart) {
        // In the first round the handle is still empty, and stopping it must do no harm.
        waiter.StopRoutine(waiter.handle);
        waiter.handle = waiter.StartRoutine(waiter.TickForever());
        Frames(5);
    }
    EXPECT_EQ(engine.Routines().RunningCount(), 1u);
    int before = waiter.ticks;
    Frames(10);
    // A leftover copy would raise ticks by 20 instead of 10.
    EXPECT_EQ(waiter.ticks, before + 10);
}

// Slots of ended routines are reused: an old handle neither stops nor reports the routine
// that took its slot, and stopping all of one owner's routines leaves other owners' running.
TEST_F(RoutineTest, OldHandlesAndOtherOwnersAreLeftAlone) {
    Waiter& first = AddWaiter();
    Waiter& second = AddWaiter();
    const eng::RoutineHandle old = first.StartRoutine(first.TickForever());
    first.StopRoutine(old);
    Frames(1);
    // May take the slot that the stopped routine left, so that old and first.handle differ only in
    // which use of the slot they mean.
    first.handle = first.StartRoutine(first.TickForever());
    second.handle = second.StartRoutine(second.TickForever());
    // Stopping through the old handle a second time must not touch the routine now running for the
    // same owner.
    first.StopRoutine(old);
    EXPECT_FALSE(engine.Routines().IsRunning(old));
    EXPECT_TRUE(engine.Routines().IsRunning(first.handle));
    first.StopAllRoutines();
    Frames(1);
    EXPECT_FALSE(engine.Routines().IsRunning(first.handle));
    EXPECT_TRUE(engine.Routines().IsRunning(second.handle));
    EXPECT_EQ(engine.Routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, RoutineCanStopItselfSafely) {
    using Body = eng::Routine (Waiter::*)();
    for (Body body : {&Waiter::StopSelfAfterAFrame, &Waiter::StopAllFromInside}) {
        Waiter& waiter = AddWaiter();
        // Calling through the member pointer creates the coroutine, and StartRoutine then runs it
        // up to its first wait.
        waiter.handle = waiter.StartRoutine((waiter.*body)());
        Frames(5);
        // One step means that the body got as far as its stop and was not resumed after the wait
        // that follows.
        EXPECT_EQ(waiter.steps.size(), 1u);
        EXPECT_FALSE(engine.Routines().IsRunning(waiter.handle));
        waiter.node()->Destroy();
    }
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnerOrAnAncestorEndsItsRoutinesForGood) {
    for (bool deactivateParent : {false, true}) {
        SCOPED_TRACE(deactivateParent);
        eng::Node* parent = Root().CreateChild("Parent");
        auto& waiter = *parent->CreateChild("Owner")->AddComponent<Waiter>();
        waiter.handle = waiter.StartRoutine(waiter.TickForever());
        Frames(3);
        // In the second round the owner itself isn't switched, so its routines must end through
        // its parent.
        eng::Node* switched = deactivateParent ? parent : waiter.node();
        switched->SetActive(false);
        Frames(3);
        // Switching back on must not revive the routine: a paused one would go on here and push
        // ticks past 4.
        switched->SetActive(true);
        Frames(3);
        EXPECT_EQ(waiter.ticks, 4);  // once at the start, then frames 1..3
        EXPECT_FALSE(engine.Routines().IsRunning(waiter.handle));
        parent->Destroy();
        Frames(1);
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    Waiter& waiter = AddWaiter();
    waiter.StartRoutine(waiter.TickForever());
    // Would resume on frame 30, well after its owner is freed, so it has to be dropped along with
    // the routine that ticks.
    waiter.StartRoutine(waiter.WaitGameThenNote(0.5));
    Frames(2);
    waiter.node()->Destroy();
    Frames(60);  // the behaviour is freed at the end of the first frame
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(RoutineTest, AwaitingParentResumesInTheFrameItsChildEnds) {
    Waiter& waiter = AddWaiter();
    // Traced: Child(2) waits through frames 1 and 2, and its grandchild ends on 3. The parent goes
    // on in that same frame, so Child(0) starts on 3 and its grandchild ends on 4.
    waiter.StartRoutine(waiter.Parent());
    Frames(10);
    EXPECT_EQ(waiter.steps, (std::vector<std::string>{
                                "parent begins 0",
                                "grandchild ends 3",
                                "child ends 3",
                                "parent resumes 3",
                                "grandchild ends 4",
                                "child ends 4",
                                "parent after second child 4",
                            }));
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    test_support::LogCapture log;
    Waiter& failing = AddWaiter("Failing");
    Waiter& bystander = AddWaiter("Bystander");
    auto thrower = failing.StartRoutine(failing.ThrowAfterAFrame());
    auto parent = failing.StartRoutine(failing.ThrowingChildParent());
    bystander.StartRoutine(bystander.TickForever());
    Frames(5);

    // One error for each started routine: the parent that fails through its child is not logged
    // twice.
    EXPECT_EQ(log.Errors().size(), 2u);
    for (const std::string& line : log.Errors()) EXPECT_NE(line.find("boom"), std::string::npos);
    EXPECT_FALSE(engine.Routines().IsRunning(thrower));
    EXPECT_FALSE(engine.Routines().IsRunning(parent));
    EXPECT_TRUE(failing.steps.empty());
    // Once at the start and then on frames 1 to 5, undisturbed by the two failures.
    EXPECT_EQ(bystander.ticks, 6);
}

}  // namespace
}  // namespace engine_test
