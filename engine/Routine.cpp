#include "engine/Routine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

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
WaitAwaiter WaitGame(double seconds) {
    return TimedWait(RoutineWait::Kind::GameSeconds, seconds);
}
WaitAwaiter WaitReal(double seconds) {
    return TimedWait(RoutineWait::Kind::RealSeconds, seconds);
}
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return WaitAwaiter{RoutineWait{RoutineWait::Kind::Until, 0.0,
                                   Engine::Current().Time().frameCount, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

RoutineScheduler::~RoutineScheduler() {
    slots_.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Entry& entry = slots_[slot];
    entry.id = (nextSerial_++ << kSlotBits) | slot;
    entry.routine = std::move(routine);
    entry.stopped = false;
    entry.running = false;
    entry.ended = false;
    if (owner) {
        entry.owner = owner;
        entry.nextOfOwner = owner->firstRoutine_;
        if (entry.nextOfOwner != kNone) slots_[entry.nextOfOwner].previousOfOwner = slot;
        owner->firstRoutine_ = slot;
    }
    order_.push_back(slot);
    const RoutineHandle handle{entry.id};
    Advance(entry);
    return handle;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle) return nullptr;
    const uint64_t slot = handle.id & kSlotMask;
    if (slot >= slots_.size() || slots_[slot].id != handle.id) return nullptr;
    return &slots_[slot];
}

void RoutineScheduler::Unlink(uint32_t slot) {
    Entry& entry = slots_[slot];
    if (!entry.owner) return;
    if (entry.previousOfOwner != kNone)
        slots_[entry.previousOfOwner].nextOfOwner = entry.nextOfOwner;
    else
        entry.owner->firstRoutine_ = entry.nextOfOwner;
    if (entry.nextOfOwner != kNone)
        slots_[entry.nextOfOwner].previousOfOwner = entry.previousOfOwner;
    entry.owner = nullptr;
    entry.previousOfOwner = entry.nextOfOwner = kNone;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!Find(handle)) return;
    const auto slot = static_cast<uint32_t>(handle.id & kSlotMask);
    slots_[slot].stopped = true;
    Unlink(slot);
    sweepDue_ = true;
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    if (!owner) return;
    for (uint32_t slot = owner->firstRoutine_; slot != kNone;) {
        Entry& entry = slots_[slot];
        const uint32_t next = entry.nextOfOwner;
        entry.stopped = true;
        entry.owner = nullptr;
        entry.previousOfOwner = entry.nextOfOwner = kNone;
        slot = next;
        sweepDue_ = true;
    }
    owner->firstRoutine_ = kNone;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry && !entry->stopped && !entry->ended;
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(order_.begin(), order_.end(), [this](uint32_t slot) {
        return !slots_[slot].stopped && !slots_[slot].ended;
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
            sweepDue_ = true;
            break;
        }
        if (promise.child && !promise.child.done()) {
            leaf = promise.child;  // a child routine starts at once
            continue;
        }
        if (leaf == top && leaf.done()) entry.ended = sweepDue_ = true;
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
    const size_t count = order_.size();  // routines started during the tick wait a frame
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = slots_[order_[i]];
        if (entry.stopped || entry.running || entry.ended) continue;
        Routine::Handle leaf = Innermost(entry.routine.Get());
        if (IsDue(leaf.promise().wait, frame, gameTime, realTime)) Advance(entry);
    }
    --tickDepth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (tickDepth_ > 0 || !sweepDue_) return;
    sweepDue_ = false;
    // Frames are destroyed after the list is settled: a destructor in a routine's frame may
    // itself start or stop routines.
    size_t kept = 0;
    for (uint32_t slot : order_) {
        Entry& entry = slots_[slot];
        if (entry.running || !(entry.stopped || entry.ended)) {
            order_[kept++] = slot;
            continue;
        }
        Unlink(slot);
        finished_.push_back(std::move(entry.routine));
        entry.id = 0;
        freeSlots_.push_back(slot);
    }
    order_.resize(kept);
    while (!finished_.empty()) {
        Routine frame = std::move(finished_.back());
        finished_.pop_back();
    }
}

}  // namespace eng
