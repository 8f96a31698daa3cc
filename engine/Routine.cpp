#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-9;

WaitAwaiter TimedWait(RoutineWait::Kind kind, double seconds) {
    const FrameTime& time = Engine::Current().Time();
    double now = kind == RoutineWait::Kind::GameSeconds ? time.time : time.realTime;
    return WaitAwaiter{RoutineWait{kind, now + seconds, time.frameCount, {}}};
}
}  // namespace

WaitAwaiter NextFrame() {
    return WaitAwaiter{
        RoutineWait{RoutineWait::Kind::Frame, 0.0, Engine::Current().Time().frameCount, {}}};
}
WaitAwaiter WaitGame(double seconds) { return TimedWait(RoutineWait::Kind::GameSeconds, seconds); }
WaitAwaiter WaitReal(double seconds) { return TimedWait(RoutineWait::Kind::RealSeconds, seconds); }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return WaitAwaiter{RoutineWait{RoutineWait::Kind::Until, 0.0,
                                   Engine::Current().Time().frameCount, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

RoutineScheduler::~RoutineScheduler() { entries_.clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    Advance(started);
    return RoutineHandle{started.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& entry : entries_)
        if (entry->id == handle.id) entry->stopped = true;
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    for (auto& entry : entries_)
        if (entry->owner == owner) entry->stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->id == handle.id && !entry->stopped && !entry->routine.Done();
    });
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) {
        return !entry->stopped && !entry->routine.Done();
    });
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, uint64_t frame, double gameTime,
                             double realTime) const {
    if (frame <= wait.frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return gameTime + kTimeEpsilon >= wait.target;
        case RoutineWait::Kind::RealSeconds:
            return realTime + kTimeEpsilon >= wait.target;
        case RoutineWait::Kind::Until:
            return !wait.until || wait.until();
    }
    return true;
}

Routine::Handle RoutineScheduler::Innermost(Routine::Handle top) {
    Routine::Handle leaf = top;
    while (leaf.promise().child && !leaf.promise().child.done()) leaf = leaf.promise().child;
    return leaf;
}

void RoutineScheduler::Advance(Entry& entry) {
    Routine::Handle top = entry.routine.Get();
    Routine::Handle leaf = Innermost(top);
    entry.running = true;
    while (!entry.stopped) {
        leaf.resume();
        auto& promise = leaf.promise();
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                LogError(std::string("Routine ended by an error: ") + e.what());
            } catch (...) {
                LogError("Routine ended by an unknown error");
            }
            entry.stopped = true;
            break;
        }
        if (promise.child && !promise.child.done()) {
            leaf = promise.child;  // a child routine starts at once
            continue;
        }
        if (!leaf.done() || leaf == top) break;  // waiting, or the whole routine is over
        // A child ended: its parent goes on in the same frame.
        Routine::Handle parent = top;
        while (parent.promise().child != leaf) parent = parent.promise().child;
        parent.promise().child = {};
        leaf = parent;
    }
    entry.running = false;
}

void RoutineScheduler::Tick(uint64_t frame, double gameTime, double realTime) {
    ++tickDepth_;
    const size_t count = entries_.size();  // routines started during the tick wait a frame
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped || entry.running || entry.routine.Done()) continue;
        Routine::Handle leaf = Innermost(entry.routine.Get());
        if (IsDue(leaf.promise().wait, frame, gameTime, realTime)) Advance(entry);
    }
    --tickDepth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (tickDepth_ > 0) return;
    auto finished = [](const std::unique_ptr<Entry>& entry) {
        return !entry->running && (entry->stopped || entry->routine.Done());
    };
    // Frames are destroyed after the list is settled: a destructor in a routine's frame may
    // itself start or stop routines.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& entry : entries_)
        if (finished(entry)) dead.push_back(std::move(entry));
    std::erase(entries_, nullptr);
    dead.clear();
}

}  // namespace eng
