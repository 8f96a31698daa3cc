/*
 * Turns an error caught at a behaviour's hook into a log line and a call to the current engine's
 * fault handler. Logging comes first, so the error is recorded even when there is no engine or
 * handler to tell.
 */
#include "engine/Faults.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

namespace {

// Names the runtime class, not just Behaviour, since typeid looks through a reference to a
// polymorphic type. The demangled text is allocated with malloc, hence free as the deleter; if
// demangling fails, the raw name is used.
std::string ClassName(const Behaviour& behaviour) {
    const char* mangled = typeid(behaviour).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

void ReportFault(const Behaviour* behaviour, std::string_view hook, std::string_view message) {
    BehaviourFault fault;
    // Without a behaviour both names stay empty, and the log says "a behaviour" with no node.
    if (behaviour) {
        fault.behaviour = ClassName(*behaviour);
        if (const Node* node = behaviour->node()) fault.node = node->Path();
    }
    fault.hook = hook;
    fault.message = message;
    LogError("Error in " +
             (fault.behaviour.empty() ? std::string("a behaviour") : fault.behaviour) +
             (fault.node.empty() ? std::string() : " on " + fault.node) + " (" + fault.hook +
             "): " + fault.message);
    if (!Engine::HasCurrent()) return;
    const FaultHandler& handler = Engine::Current().Faults();
    if (!handler) return;
    // The watcher must not become a second fault of the same frame.
    try {
        handler(fault);
    } catch (const std::exception& error) {
        LogError(std::string("The fault watcher failed: ") + error.what());
    } catch (...) {
        LogError("The fault watcher failed");
    }
}

}  // namespace eng
