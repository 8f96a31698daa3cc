/*
 * Runs short scripts through ScenarioRunner against a fake host, so no game is needed. The host
 * counts frames and logs most calls as text, and the tests compare that log, the frame count and
 * the two output streams with what the script should cause. Most tests use ScenarioRun, which
 * plays the whole script while it is being constructed. Where the host must be changed before or
 * between commands, a test builds its own host and calls RunLine one line at a time. Time is
 * measured in frames, sixty to a second.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "apps/sproutwar/ScenarioRunner.h"

namespace {

// Records what the runner asks of the game.
class RecordingHost : public ScenarioHost {
  public:
    // Doubles as the host's clock: Ad() measures an ad against it and Dump() reports it.
    int frames = 0;
    std::vector<std::string> calls;
    double clockMoved = 0.0;
    int inFlight = 0;

    void RunFrame() override { ++frames; }
    void Pointer(int phase, eng::Vec2 world) override {
        // Only x is logged, and std::to_string writes six decimals, hence expected texts such as
        // "pointer 0 1.000000".
        calls.push_back("pointer " + std::to_string(phase) + " " + std::to_string(world.x));
    }
    void KeyDown(eng::Key key) override {
        calls.push_back("key " + std::string(eng::KeyName(key)));
    }
    // The answer TypeText gives. The call is logged even when the answer is false.
    bool focused = true;
    bool TypeText(const std::string& text) override {
        calls.push_back("type [" + text + "]");
        return focused;
    }
    void Pause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void Quit() override { calls.push_back("quit"); }
    void MoveClock(double seconds) override { clockMoved += seconds; }
    // Accepts any text of 19 characters, the length of "2026-12-31T23:59:00". Neither clock call
    // goes into `calls`.
    bool SetClock(const std::string& iso) override { return iso.size() == 19; }
    void SetNetwork(bool available) override { calls.push_back(available ? "net on" : "net off"); }
    int RequestsInFlight() override { return inFlight; }
    void PumpRequests() override { inFlight = 0; }
    nlohmann::ordered_json Dump() override { return {{"frames", frames}}; }
    bool AnswerStore(bool confirm) override {
        calls.push_back(confirm ? "store confirm" : "store cancel");
        return true;
    }
    bool Screenshot(const std::filesystem::path&, std::string*) override { return true; }
    bool RequestInterstitial() override { return true; }
    // The two known targets differ in x, the one coordinate the log keeps. Any other name gives
    // nullopt, which the runner has to report as an unknown target.
    std::optional<eng::Vec2> Target(const std::string& target) override {
        if (target == "slot:0") return eng::Vec2{1, 0};
        if (target == "trash") return eng::Vec2{3, 0};
        return std::nullopt;
    }
    // An ad that plays for `adFrames` more frames once shown.
    bool adShown = false;
    // Compared with the running total in `frames`, so a test that shows an ad later adds the
    // current count first, as in host.frames + 300.
    int adFrames = 0;
    AdState Ad() override {
        if (!adShown) return AdState::None;
        return frames < adFrames ? AdState::Playing : AdState::Ended;
    }
    void CloseAd() override {
        // The state is read before adShown is cleared, because Ad() would answer None afterwards.
        calls.push_back(Ad() == AdState::Playing ? "ad skipped" : "ad closed");
        adShown = false;
    }
};

// Holds everything a script leaves behind. The runner itself is gone once the constructor returns,
// so tests read the host, the streams and `ok`.
struct ScenarioRun {
    RecordingHost host;
    std::ostringstream out, err;
    bool ok = false;
    explicit ScenarioRun(const std::string& script) {
        ScenarioRunner runner(host, out, err);
        std::istringstream in(script);
        ok = runner.Run(in);
    }
};

TEST(ScenarioRunnerTest, WaitRunsSixtyFramesASecond) {
    ScenarioRun run("wait 2\nframes 5\n# a comment\n\nwait 0.5 # trailing comment\n");
    EXPECT_TRUE(run.ok) << run.err.str();
    // Two seconds are 120 frames and half a second is 30. The comment line and the blank line add
    // none.
    EXPECT_EQ(run.host.frames, 120 + 5 + 30);
}

TEST(ScenarioRunnerTest, BadLinesAreReportedWithTheirNumberAndTheRunGoesOn) {
    ScenarioRun run("wait 1\njump\ntap slot:99\nwait x\nframes 1\n");
    EXPECT_FALSE(run.ok);
    const std::string err = run.err.str();
    EXPECT_NE(err.find("script line 2: not understood"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 3: unknown target: slot:99"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 4: not understood"), std::string::npos) << err;
    EXPECT_EQ(run.host.frames, 61);
}

TEST(ScenarioRunnerTest, TapAndDragPressMoveAndRelease) {
    ScenarioRun run("tap slot:0\ndrag slot:0 trash 0.1\n");
    ASSERT_TRUE(run.ok) << run.err.str();
    const auto& calls = run.host.calls;
    // Stops the test here if the log is too short, since the checks below index into it.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], "pointer 0 1.000000");
    EXPECT_EQ(calls[1], "pointer 2 1.000000");
    EXPECT_EQ(calls[2], "pointer 0 1.000000");
    EXPECT_EQ(calls.back(), "pointer 2 3.000000");
    EXPECT_EQ(calls.size(), 2u + 1u + 6u + 1u);  // tap, press, six moves over 0.1 s, release
}

TEST(ScenarioRunnerTest, KeyPressesAreDeliveredWithAFrameAndUnknownKeysReported) {
    ScenarioRun run("key escape\nkey m\nkey f13\nkey\n");
    EXPECT_FALSE(run.ok);
    // The unknown key never reaches the host, so there are two calls and two frames for four
    // lines.
    EXPECT_EQ(run.host.calls, (std::vector<std::string>{"key escape", "key m"}));
    EXPECT_EQ(run.host.frames, 2);
    EXPECT_NE(run.err.str().find("script line 3: unknown key: f13"), std::string::npos)
        << run.err.str();
    EXPECT_NE(run.err.str().find("script line 4: not understood"), std::string::npos);
}

TEST(ScenarioRunnerTest, TypeSendsTheRestOfTheLineAsItStands) {
    ScenarioRun run("type sprout # pw  \ntype\ntype \nkey backspace\n");
    EXPECT_FALSE(run.ok);
    // Neither the # nor the trailing spaces are cut off, unlike in a wait line, where # starts a
    // comment.
    EXPECT_EQ(run.host.calls, (std::vector<std::string>{"type [sprout # pw  ]", "key backspace"}));
    EXPECT_EQ(run.host.frames, 2);
    // A bare "type" is not understood as a command, while "type" followed by a space and nothing
    // else is told that the text is lacking. The two mistakes get different messages.
    EXPECT_NE(run.err.str().find("script line 2: not understood"), std::string::npos);
    EXPECT_NE(run.err.str().find("script line 3: type needs the text"), std::string::npos);

    // ScenarioRun would play its script before the focus could be taken away, so this part drives
    // the runner directly.
    RecordingHost unfocused;
    unfocused.focused = false;
    std::ostringstream out, err;
    ScenarioRunner runner(unfocused, out, err);
    std::string error;
    EXPECT_FALSE(runner.RunLine("type abc", &error));
    EXPECT_NE(error.find("no input field has the focus"), std::string::npos);
    // Text that nobody took costs no frame.
    EXPECT_EQ(unfocused.frames, 0);
}

TEST(ScenarioRunnerTest, LifecycleClockNetworkAndDump) {
    ScenarioRun run(
        "pause\nresume\nclock +7200\nclock set 2026-12-31T23:59:00\nnetwork "
        "off\nstore confirm\nstore cancel\nsettle\ndump\nquit\nwait 10\n");
    ASSERT_TRUE(run.ok) << run.err.str();
    // Only "clock +7200" moves the clock by an amount. "clock set" goes through SetClock and
    // leaves this sum alone.
    EXPECT_DOUBLE_EQ(run.host.clockMoved, 7200.0);
    EXPECT_EQ(run.host.calls, (std::vector<std::string>{"pause", "resume", "net off",
                                                        "store confirm", "store cancel", "quit"}));
    EXPECT_EQ(run.out.str(), "{\"frames\":1}\n");  // settle ran one frame; nothing after quit
}

TEST(ScenarioRunnerTest, AdFinishPlaysTheAdToItsEndAndAdCloseLeavesItEarly) {
    RecordingHost host;
    std::ostringstream out, err;
    ScenarioRunner runner(host, out, err);
    std::string error;

    EXPECT_FALSE(runner.RunLine("ad finish", &error));
    EXPECT_EQ(error, "no ad is showing");

    host.adShown = true;
    host.adFrames = 300;
    ASSERT_TRUE(runner.RunLine("ad finish", &error)) << error;
    // The ad counts as playing while frames is 0 to 299 and as ended at 300. The frame after the
    // close makes 301.
    EXPECT_EQ(host.frames, 301) << "played to its end, then one frame after the close";

    host.adShown = true;
    // The count stands at 301 by now, so this ad would end at frame 601. Closing it at once finds
    // it still playing, which the host logs as "ad skipped".
    host.adFrames = host.frames + 300;
    ASSERT_TRUE(runner.RunLine("ad close", &error)) << error;
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ad closed", "ad skipped"}));

    host.adShown = true;
    // Ten frames beyond the runner's limit, so "ad finish" must give up before the ad ends by
    // itself.
    host.adFrames = host.frames + ScenarioRunner::kMaxAdFrames + 10;
    EXPECT_FALSE(runner.RunLine("ad finish", &error)) << "an ad that never ends is reported";
    EXPECT_FALSE(runner.RunLine("ad skip", &error));
}

}  // namespace
