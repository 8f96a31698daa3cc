#pragma once

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Keys.h"
#include "engine/Math.h"

// What a scenario drives: the running game, frame by frame on simulated time.
class ScenarioHost {
  public:
    virtual ~ScenarioHost() = default;
    // Runs one 1/60 s frame: the wall clock moves with it.
    virtual void RunFrame() = 0;
    virtual void Pointer(int phase, eng::Vec2 world) = 0;  // 0 down, 1 move, 2 up
    virtual void KeyDown(eng::Key key) = 0;
    // Sends text to the input field in focus; false when no field has the focus.
    virtual bool TypeText(const std::string& text) = 0;
    virtual void Pause(bool paused) = 0;
    virtual void Quit() = 0;
    virtual void MoveClock(double seconds) = 0;
    virtual bool SetClock(const std::string& iso) = 0;
    virtual void SetNetwork(bool available) = 0;
    virtual int RequestsInFlight() = 0;
    virtual void PumpRequests() = 0;
    virtual nlohmann::ordered_json Dump() = 0;
    // Answers the simulated store's open sheet; false when none is open.
    virtual bool AnswerStore(bool confirm) = 0;
    virtual bool Screenshot(const std::filesystem::path& file, std::string* error) = 0;
    // Asks the ad chain for an interstitial as the ad policy does; false without a chain.
    virtual bool RequestInterstitial() = 0;
    // World position of a target ("slot:3", "button:BtnShop", "node:Canvas/Hud"), or nullopt.
    virtual std::optional<eng::Vec2> Target(const std::string& target) = 0;
    // The full-screen ad on screen: none, still playing, or played to its end.
    enum class AdState { None, Playing, Ended };
    virtual AdState Ad() = 0;
    // Closes the ad on screen: early (nothing earned) while it plays, else as watched.
    virtual void CloseAd() = 0;
};

// Runs a headless scenario script, one command a line ('#' starts a comment): wait, frames,
// tap, drag, key, type, pause, resume, quit, clock, network, settle, ad, dump, screenshot. A
// line that is not understood is reported on standard error with its number and skipped; the run
// then ends with a failure status. A line longer than kMaxLineBytes or a read error ends the run
// at once with a failure.
class ScenarioRunner {
  public:
    ScenarioRunner(ScenarioHost& host, std::ostream& out, std::ostream& err);

    // Runs every line; returns false when any line failed.
    bool Run(std::istream& script);
    // Runs one line; false (with a message) when it is not understood.
    bool RunLine(const std::string& line, std::string* error);
    bool QuitRequested() const { return quit_; }

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Limits that keep every count representable: a longer run is several commands.
    static constexpr long kMaxFrames = 2'000'000'000;
    static constexpr long kMaxSeconds = kMaxFrames / 60;
    static constexpr long kMaxClockMove = 100L * 366 * 86400;  // a century
    // A script line is a command of a few words; anything this long is not a script.
    static constexpr size_t kMaxLineBytes = 64 * 1024;
    // The longest an ad may play before `ad finish` gives up on it, in frames.
    static constexpr long kMaxAdFrames = 60L * 60;

  private:
    enum class LineRead { Line, End, TooLong, Failed };
    static LineRead ReadLine(std::istream& script, std::string& line);

    void Frames(long count);
    bool AdCommand(bool finish, std::string* error);
    void WaitSeconds(double seconds);
    bool Tap(const std::string& target, std::string* error);
    bool PressKey(const std::string& name, std::string* error);
    bool Type(const std::string& line, std::string* error);
    bool Drag(const std::string& from, const std::string& to, double seconds, std::string* error);
    bool Settle();
    std::optional<eng::Vec2> Resolve(const std::string& target, std::string* error);

    ScenarioHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};
