/*
 * Steps a real engine frame by frame and checks on which frame clip events, completions and state
 * changes are reported. The clips come from a JSON string loaded in the fixture's constructor;
 * AddZombie hooks the callbacks up to a shared list of notes that the tests compare as text.
 * Expected frame numbers are clip seconds times 60, since each step lasts 1/60 s.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace engine_test {
namespace {

constexpr const char* kClips = R"({
    "zombie": {
        "attack": {"duration": 1.0, "events": [{"name": "onatk", "time": 0.5}]},
        "walk": {"duration": 0.5, "loop": true, "events": [{"name": "step", "time": 0.0}]},
        "die": {"duration": 0.25}
    },
    "panel": {
        "open": {"duration": 0.25, "next": "idle", "motion": "pop_in"},
        "idle": {"duration": 1.0, "loop": true}
    }
})";

class AnimationTest : public EngineFixture {
  protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    AnimationTest() { EXPECT_TRUE(engine.Clips().LoadJson(kClips)); }

    // Callbacks are noted with the frame counted from the zombie's creation.
    eng::SkeletonAnimation& AddZombie() {
        // The engine's frame count runs on between zombies. In the second timeScale case the
        // zombie is created at frame 120, and subtracting that start gives "@15" instead of
        // "@135".
        startFrame_ = Frame();
        auto& skeleton = *Root().CreateChild("Zombie")->AddComponent<eng::SkeletonAnimation>(
            "zombie", "zombie_recipe", eng::Vec2{1, 2});
        skeleton.onEvent = [this](const std::string& clip, const std::string& event) {
            notes.push_back(clip + ":" + event + "@" + std::to_string(Frame() - startFrame_));
        };
        skeleton.onComplete = [this](const std::string& clip) {
            notes.push_back(clip + ":complete@" + std::to_string(Frame() - startFrame_));
        };
        return skeleton;
    }

    std::vector<std::string> notes;

  private:
    uint64_t startFrame_ = 0;
};

TEST_F(AnimationTest, EventAndCompletionFireAtTheirClipTimesScaledByTimeScale) {
    struct Case {
        float timeScale;
        std::vector<std::string> expected;
    };
    // The event at 0.5 s falls on frame 30; at timeScale 2 it takes half as long and falls on
    // frame 15. The end moves from 60 to 30 in the same way.
    for (const Case& c : {Case{1.0f, {"attack:onatk@30", "attack:complete@60"}},
                          Case{2.0f, {"attack:onatk@15", "attack:complete@30"}}}) {
        SCOPED_TRACE(c.timeScale);
        notes.clear();
        eng::SkeletonAnimation& zombie = AddZombie();
        zombie.timeScale = c.timeScale;
        zombie.SetAnimation("attack", false);
        // Runs well past both ends, so a clip that wrongly repeated would leave extra notes.
        Frames(120);
        EXPECT_EQ(notes, c.expected);
        EXPECT_FALSE(zombie.IsPlaying());
        zombie.node()->Destroy();
    }
}

TEST_F(AnimationTest, LoopingClipCompletesAndReplaysItsEventsEveryPass) {
    eng::SkeletonAnimation& zombie = AddZombie();
    zombie.SetAnimation("walk", true);
    Frames(90);
    // An event at time 0 fires on the first frame stepped. When the clip wraps, the completion is
    // noted before the next pass's event, both on the same frame.
    EXPECT_EQ(notes, (std::vector<std::string>{"walk:step@1", "walk:complete@30", "walk:step@30",
                                               "walk:complete@60", "walk:step@60",
                                               "walk:complete@90", "walk:step@90"}));
    EXPECT_TRUE(zombie.IsPlaying());
}

TEST_F(AnimationTest, QueuedClipStartsWhenTheCurrentOneCompletes) {
    eng::SkeletonAnimation& zombie = AddZombie();
    zombie.SetAnimation("attack", false);
    zombie.AddAnimation("die", false);
    // One frame short of the end of "attack", so the queued clip must not have taken over yet.
    Frames(59);
    EXPECT_EQ(zombie.CurrentClip(), "attack");
    Frames(30);
    // "die" lasts 0.25 s, or 15 frames, and starts where "attack" ended: 60 + 15 = 75.
    EXPECT_EQ(notes, (std::vector<std::string>{"attack:onatk@30", "attack:complete@60",
                                               "die:complete@75"}));
    EXPECT_EQ(zombie.CurrentClip(), "die");
}

TEST_F(AnimationTest, StateAnimatorMovesToTheNextStateAndReportsTheEnd) {
    eng::Node* panel = Root().CreateChild("Panel");
    auto& animator = *panel->AddComponent<eng::StateAnimator>("panel");
    std::vector<std::string> ended;
    animator.onStateEnd = [&](const std::string& state) {
        ended.push_back(state + "@" + std::to_string(Frame()));
    };
    animator.Play("open");
    // "open" lasts 15 frames, so it is still the state after 14 and gives way to its "next" on the
    // following one.
    Frames(14);
    EXPECT_EQ(animator.State(), "open");
    Frames(1);
    EXPECT_EQ(ended, std::vector<std::string>{"open@15"});
    EXPECT_EQ(animator.State(), "idle");
    EXPECT_NEAR(panel->localScale.x, 1.0f, 1e-4f);
    Frames(120);
    EXPECT_EQ(ended.size(), 1u);  // a looping state never ends
}

TEST_F(AnimationTest, UnusableClipDataIsRefusedAndKeepsWhatWasLoaded) {
    test_support::LogCapture log;
    // The first text is not JSON at all; the second is valid JSON with an array where kClips has
    // an object. Each must log exactly one error.
    for (const char* bad : {"{not json", "[1, 2]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine.Clips().LoadJson(bad));
    }
    EXPECT_EQ(log.Errors().size(), 2u);
    const eng::AnimationClip* attack = engine.Clips().Find("zombie", "attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 1.0f);
}

}  // namespace
}  // namespace engine_test
