#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Behaviour;

// An error that escaped one of a behaviour's hooks. The frame loop catches it at the hook,
// logs it and goes on with the frame, so one faulty behaviour costs its own call and not the
// whole game; whoever watches for faults (a crash reporter) hears of each.
struct BehaviourFault {
    std::string node;       // the scene path of the behaviour's node
    std::string behaviour;  // the behaviour's class
    std::string hook;       // the call it escaped: "Update", "OnPointerClick", "routine", …
    std::string message;    // what the error said
};

using FaultHandler = std::function<void(const BehaviourFault&)>;

// Logs a fault of `behaviour` (may be null when no behaviour is known) in `hook` and hands it
// to the current engine's fault handler.
void ReportFault(const Behaviour* behaviour, std::string_view hook, std::string_view message);

// Runs one hook of `behaviour`; an error escaping it is reported instead of ending the frame.
template <typename Call>
void GuardHook(const Behaviour& behaviour, std::string_view hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportFault(&behaviour, hook, error.what());
    } catch (...) {
        ReportFault(&behaviour, hook, "an error that is not an exception");
    }
}

}  // namespace eng
