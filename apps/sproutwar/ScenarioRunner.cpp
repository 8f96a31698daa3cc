/*
 * Reads a script line by line and turns each command into calls on the ScenarioHost. Run fetches a
 * line with ReadLine and hands it to RunLine, which splits it into words and picks the command;
 * pointer, key and ad commands have helpers of their own. Simulated time moves only through
 * RunFrame, so a command that should be noticed by the game runs at least one frame after its
 * input. A failure travels back as false plus a message, and Run adds the line number.
 */
#include "apps/sproutwar/ScenarioRunner.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& line) {
    // Without a '#' find gives npos, and substr then keeps the whole line.
    std::string text = line.substr(0, line.find('#'));
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Takes the whole word or nothing: stod reads "5s" as 5 with one character used, which the length
// check refuses. It also accepts "inf" and "nan", hence isfinite; text that is no number, or is
// out of range, throws and becomes false.
bool ParseNumber(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}

constexpr std::string_view kTypeCommand = "type ";

// Returns false in every case, so callers can report and leave in one statement.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

ScenarioRunner::ScenarioRunner(ScenarioHost& host, std::ostream& out, std::ostream& err)
    : host_(host), out_(out), err_(err) {}

// A failed command only marks the run as failed and the next line still runs, while an overlong or
// unreadable line ends it at once. Blank and comment lines count towards the number, so it matches
// the script as seen in an editor. After `quit` the rest is left unread.
bool ScenarioRunner::Run(std::istream& script) {
    bool ok = true;
    int number = 0;
    std::string line;
    while (!quit_) {
        const LineRead read = ReadLine(script, line);
        if (read == LineRead::End) break;
        ++number;
        if (read == LineRead::TooLong) {
            err_ << "script line " << number << ": longer than " << kMaxLineBytes
                 << " bytes; the script stops here\n";
            return false;
        }
        if (read == LineRead::Failed) {
            err_ << "script line " << number << ": the script could not be read\n";
            return false;
        }
        std::string error;
        if (!RunLine(line, &error)) {
            err_ << "script line " << number << ": " << error << "\n";
            ok = false;
        }
    }
    return ok;
}

ScenarioRunner::LineRead ScenarioRunner::ReadLine(std::istream& script, std::string& line) {
    line.clear();
    std::streambuf* buffer = script.rdbuf();
    // Tells a last line without a newline, which still counts, from the real end of the script.
    bool any = false;
    try {
        for (;;) {
            const int c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) break;
            any = true;
            // Tested before the length, so a line of exactly kMaxLineBytes followed by its newline
            // is accepted.
            if (c == '\n') return LineRead::Line;
            if (line.size() == kMaxLineBytes) return LineRead::TooLong;
            line.push_back(static_cast<char>(c));
        }
    } catch (const std::exception&) {
        return LineRead::Failed;
    }
    if (script.bad()) return LineRead::Failed;
    return any ? LineRead::Line : LineRead::End;
}

bool ScenarioRunner::RunLine(const std::string& line, std::string* error) {
    // Must come before Words, which would cut "type a#b" down to "type" and "a". The prefix
    // includes the space, so a bare "type" falls through to "not understood".
    if (line.rfind(kTypeCommand, 0) == 0) return Type(line.substr(kTypeCommand.size()), error);
    std::vector<std::string> w = Words(line);
    if (w.empty()) return true;
    const std::string& command = w[0];
    // Counts the words after the command; w is not empty here, so the subtraction cannot wrap. A
    // wrong count makes the branch's condition false, and the line ends in the last else.
    auto argCount = [&](size_t low, size_t high) {
        return w.size() - 1 >= low && w.size() - 1 <= high;
    };
    double number = 0.0;
    if (command == "wait" && argCount(1, 1)) {
        if (!ParseNumber(w[1], number) || number < 0 || number > kMaxSeconds)
            return Fail(error, "not understood: \"" + line + "\" (wait needs seconds from 0 to " +
                                   std::to_string(kMaxSeconds) + ")");
        WaitSeconds(number);
    } else if (command == "frames" && argCount(1, 1)) {
        // The range is checked before the cast to long below. "1e3" passes as 1000, "2.5" is
        // refused by the floor test.
        if (!ParseNumber(w[1], number) || number < 0 || number > kMaxFrames ||
            number != std::floor(number))
            return Fail(error, "not understood: \"" + line +
                                   "\" (frames needs a whole number from 0 to " +
                                   std::to_string(kMaxFrames) + ")");
        Frames(static_cast<long>(number));
    } else if (command == "tap" && argCount(1, 1)) {
        return Tap(w[1], error);
    } else if (command == "drag" && argCount(2, 3)) {
        double seconds = 0.5;
        if (w.size() == 4 && (!ParseNumber(w[3], seconds) || seconds < 0 || seconds > kMaxSeconds))
            return Fail(error, "drag duration is not a number of seconds from 0 to " +
                                   std::to_string(kMaxSeconds) + ": " + w[3]);
        return Drag(w[1], w[2], seconds, error);
    } else if (command == "key" && argCount(1, 1)) {
        return PressKey(w[1], error);
    } else if (command == "pause" && argCount(0, 0)) {
        host_.Pause(true);
    } else if (command == "resume" && argCount(0, 0)) {
        host_.Pause(false);
    } else if (command == "quit" && argCount(0, 0)) {
        host_.Quit();
        quit_ = true;
    } else if (command == "clock" && argCount(1, 2)) {
        // The sign after '+' is parsed with the number, so "+3600" moves an hour ahead and "+-60"
        // a minute back; fabs bounds both directions.
        if (w.size() == 2 && w[1].size() > 1 && w[1][0] == '+' &&
            ParseNumber(w[1].substr(1), number) && std::fabs(number) <= kMaxClockMove)
            host_.MoveClock(number);
        else if (w.size() == 3 && w[1] == "set") {
            if (!host_.SetClock(w[2])) return Fail(error, "not a date-time: " + w[2]);
        } else
            return Fail(error, "clock needs +SECONDS (at most " + std::to_string(kMaxClockMove) +
                                   ") or set YYYY-MM-DDTHH:MM:SS");
    } else if (command == "network" && argCount(1, 1) && (w[1] == "on" || w[1] == "off")) {
        host_.SetNetwork(w[1] == "on");
    } else if (command == "store" && argCount(1, 1) && (w[1] == "confirm" || w[1] == "cancel")) {
        if (!host_.AnswerStore(w[1] == "confirm"))
            return Fail(error, "no store sheet is open: \"" + line + "\"");
    } else if (command == "settle" && argCount(0, 0)) {
        if (!Settle()) return Fail(error, "web requests still in flight after 10 s");
    } else if (command == "ad" && argCount(1, 1) && (w[1] == "finish" || w[1] == "close")) {
        return AdCommand(w[1] == "finish", error);
    } else if (command == "dump" && argCount(0, 0)) {
        // One compact JSON object a line, flushed so that a reader of the output gets it before
        // the next command runs.
        out_ << host_.Dump().dump() << "\n" << std::flush;
    } else if (command == "screenshot" && argCount(1, 1)) {
        std::string reason;
        if (!host_.Screenshot(w[1], &reason)) return Fail(error, "screenshot failed: " + reason);
    } else if (command == "interstitial" && argCount(0, 0)) {
        if (!host_.RequestInterstitial()) return Fail(error, "no ad chain to ask");
    } else {
        return Fail(error, "not understood: \"" + line + "\"");
    }
    return true;
}

bool ScenarioRunner::AdCommand(bool finish, std::string* error) {
    if (host_.Ad() == ScenarioHost::AdState::None) return Fail(error, "no ad is showing");
    // `close` skips this loop and closes the ad as it stands. `finish` runs frames until the ad
    // stops playing; after kMaxAdFrames frames it gives up and leaves the ad open.
    for (long frame = 0; finish && host_.Ad() == ScenarioHost::AdState::Playing; ++frame) {
        if (frame == kMaxAdFrames) return Fail(error, "the ad did not end within a minute");
        host_.RunFrame();
    }
    host_.CloseAd();
    host_.RunFrame();
    return true;
}

void ScenarioRunner::Frames(long count) {
    for (long i = 0; i < count; ++i) host_.RunFrame();
}

void ScenarioRunner::WaitSeconds(double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.02 s gives 1 and 0.005 s none.
    Frames(std::lround(seconds / kFrameSeconds));
}

std::optional<eng::Vec2> ScenarioRunner::Resolve(const std::string& target, std::string* error) {
    std::optional<eng::Vec2> position = host_.Target(target);
    if (!position) Fail(error, "unknown target: " + target);
    return position;
}

// Press and release fall in separate frames, so a tap takes two. An unknown target fails before
// any input is sent.
bool ScenarioRunner::Tap(const std::string& target, std::string* error) {
    std::optional<eng::Vec2> at = Resolve(target, error);
    if (!at) return false;
    host_.Pointer(0, *at);
    host_.RunFrame();
    host_.Pointer(2, *at);
    host_.RunFrame();
    return true;
}

bool ScenarioRunner::PressKey(const std::string& name, std::string* error) {
    std::optional<eng::Key> key = eng::KeyFromName(name);
    if (!key) return Fail(error, "unknown key: " + name);
    host_.KeyDown(*key);
    host_.RunFrame();
    return true;
}

// The text is the rest of the line as it stands, '#' and spaces included: a password may
// hold either.
bool ScenarioRunner::Type(const std::string& text, std::string* error) {
    if (text.empty()) return Fail(error, "type needs the text after one space");
    if (!host_.TypeText(text)) return Fail(error, "no input field has the focus for: type " + text);
    host_.RunFrame();
    return true;
}

bool ScenarioRunner::Drag(const std::string& from, const std::string& to, double seconds,
                          std::string* error) {
    std::optional<eng::Vec2> start = Resolve(from, error);
    // Both ends are looked up before the press, so a bad target cannot leave the pointer held
    // down. The positions are not looked up again if the targets move during the drag.
    std::optional<eng::Vec2> end = Resolve(to, error);
    if (!start || !end) return false;
    host_.Pointer(0, *start);
    host_.RunFrame();
    // At least one step, so a drag of 0 seconds still moves to its end. The default 0.5 s gives 30
    // moves, the last at 30/30, exactly on the end point; with press and release that is 32
    // frames.
    long steps = std::max(1L, std::lround(seconds / kFrameSeconds));
    for (long i = 1; i <= steps; ++i) {
        host_.Pointer(1, eng::Vec2::Lerp(*start, *end, static_cast<float>(i) / steps));
        host_.RunFrame();
    }
    host_.Pointer(2, *end);
    host_.RunFrame();
    return true;
}

bool ScenarioRunner::Settle() {
    // Requests take real time while the simulation stands still: wait on the wall clock,
    // delivering completions as they come, then let one frame see them.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The count is read afresh on each pass, so requests started by a completion are waited for
    // too. On a timeout no frame is run.
    while (host_.RequestsInFlight() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host_.PumpRequests();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    host_.RunFrame();
    return true;
}
