/*
 * Runs coroutines as timed routines, one slot each. Starting one links it at the tail of the
 * starting order and into its owner's chain, then runs it to its first wait. Awaiting a helper
 * stores the wait in the coroutine's promise, where the tick reads it and hands due routines on to
 * be resumed. Stopping, failing and ending only mark the slot and list it; the sweep later unlinks
 * it, destroys the frame and recycles the slot.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
// Absorbs rounding in clock values, so a wait for 1.5 also ends when the clock reads 1.4999999999.
constexpr double kTimeEpsilon = 1e-9;

// The deadline is absolute: at game time 10.0 a wait of 1.5 seconds targets 11.5. Zero or negative
// seconds give a deadline already reached, yet the wait still lasts into a later frame because
// IsDue checks the frame first.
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
    // An empty routine takes no slot and gets the empty handle.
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
    // Serial 5 in slot 3 gives 5 * 2^24 + 3 = 83886083. Serials start at 1, so the id of a used
    // slot differs from the 0 that marks a free one.
    entry.id = (nextSerial_++ << kSlotBits) | slot;
    entry.routine = std::move(routine);
    entry.stopped = false;
    entry.running = false;
    entry.ended = false;
    entry.finished = false;
    entry.previous = last_;
    entry.next = kNone;
    if (last_ != kNone)
        slots_[last_].next = slot;
    else
        first_ = slot;
    last_ = slot;
    // The new routine becomes the head of its owner's chain, which therefore runs newest first,
    // unlike the starting order.
    if (owner) {
        entry.owner = owner;
        entry.nextOfOwner = owner->firstRoutine_;
        if (entry.nextOfOwner != kNone) slots_[entry.nextOfOwner].previousOfOwner = slot;
        owner->firstRoutine_ = slot;
    }
    // The handle is copied before Advance, because the routine may start others there and grow
    // slots_, which leaves `entry` dangling.
    const RoutineHandle handle{entry.id};
    Advance(slot);
    return handle;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle) return nullptr;
    const uint64_t slot = handle.id & kSlotMask;
    // The full id is compared, so a handle to a freed slot (id 0) or a reused one (newer serial)
    // finds nothing.
    if (slot >= slots_.size() || slots_[slot].id != handle.id) return nullptr;
    return &slots_[slot];
}

void RoutineScheduler::Unlink(uint32_t slot) {
    Entry& entry = slots_[slot];
    // Stop unlinks a routine and Sweep does so again; the cleared owner turns the second call into
    // a no-op.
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

void RoutineScheduler::UnlinkFromOrder(uint32_t slot) {
    Entry& entry = slots_[slot];
    if (entry.previous != kNone)
        slots_[entry.previous].next = entry.next;
    else
        first_ = entry.next;
    if (entry.next != kNone)
        slots_[entry.next].previous = entry.previous;
    else
        last_ = entry.previous;
    entry.previous = entry.next = kNone;
}

void RoutineScheduler::MarkFinished(Entry& entry) {
    // A routine can stop itself and then run to its end, which marks it twice. Listed twice, its
    // slot would be freed twice and handed to two routines.
    if (entry.finished) return;
    entry.finished = true;
    finishedSlots_.push_back(static_cast<uint32_t>(entry.id & kSlotMask));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!Find(handle)) return;
    const auto slot = static_cast<uint32_t>(handle.id & kSlotMask);
    // A routine may stop itself: the flag ends the loop in Advance once the coroutine next
    // suspends, and the sweep leaves the slot alone while it is running.
    slots_[slot].stopped = true;
    Unlink(slot);
    MarkFinished(slots_[slot]);
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    if (!owner) return;
    for (uint32_t slot = owner->firstRoutine_; slot != kNone;) {
        Entry& entry = slots_[slot];
        // The link is read before it is cleared below. The whole chain is dropped, so neighbours
        // need no relinking.
        const uint32_t next = entry.nextOfOwner;
        entry.stopped = true;
        entry.owner = nullptr;
        entry.previousOfOwner = entry.nextOfOwner = kNone;
        MarkFinished(entry);
        slot = next;
    }
    owner->firstRoutine_ = kNone;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry && !entry->stopped && !entry->ended;
}

size_t RoutineScheduler::RunningCount() const {
    size_t running = 0;
    for (uint32_t slot = first_; slot != kNone; slot = slots_[slot].next)
        if (!slots_[slot].stopped && !slots_[slot].ended) ++running;
    return running;
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, uint64_t frame, double gameTime,
                             double realTime) const {
    // A wait begun in frame 8 can end in frame 9 at the earliest, so a condition that already
    // holds still costs one frame.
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
            // An empty condition counts as met.
            return !wait.until || wait.until();
    }
    return true;
}

// Follows the child links down to the deepest routine that has not ended. Its wait is the one that
// counts, and it is the one to resume; the routines above it are suspended until it ends.
Routine::Handle RoutineScheduler::Innermost(Routine::Handle top) {
    Routine::Handle leaf = top;
    while (leaf.promise().child && !leaf.promise().child.done()) leaf = leaf.promise().child;
    return leaf;
}

// Runs one routine until it waits, ends, fails or is stopped. If A awaits B, A is resumed and
// suspends with B as its child, B is resumed next, and when B ends its link is cleared and A is
// resumed again, all in this one call unless B waits.
void RoutineScheduler::Advance(uint32_t slot) {
    // The entry is looked up again after each resumption: a routine starting others may
    // move the slots.
    auto entry = [this, slot]() -> Entry& { return slots_[slot]; };
    Routine::Handle top = entry().routine.Get();
    Routine::Handle leaf = Innermost(top);
    // While this is set, a nested Tick does not resume the coroutine again and a Sweep does not
    // destroy the frame that is executing.
    entry().running = true;
    while (!entry().stopped) {
        leaf.resume();
        auto& promise = leaf.promise();
        // An error in a child ends the whole routine: it is reported here and not rethrown into
        // the awaiting parent, so a parent cannot catch it around its co_await.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                ReportFault(entry().owner, "routine", e.what());
            } catch (...) {
                ReportFault(entry().owner, "routine", "an error that is not an exception");
            }
            entry().stopped = true;
            MarkFinished(entry());
            break;
        }
        if (promise.child && !promise.child.done()) {
            leaf = promise.child;  // a child routine starts at once
            continue;
        }
        if (leaf == top && leaf.done()) {
            entry().ended = true;
            MarkFinished(entry());
        }
        if (!leaf.done() || leaf == top) break;  // waiting, or the whole routine is over
        // A child ended: its parent goes on in the same frame.
        Routine::Handle parent = top;
        while (parent.promise().child != leaf) parent = parent.promise().child;
        // Must be cleared before the parent resumes: the awaiter inside the parent's frame owns
        // the child and destroys it as the co_await expression finishes, after which Innermost
        // would follow a dangling handle.
        parent.promise().child = {};
        leaf = parent;
    }
    entry().running = false;
}

void RoutineScheduler::Tick(uint64_t frame, double gameTime, double realTime) {
    // A Sweep called from a routine during the tick returns at once, so the chain being walked
    // stays whole.
    ++tickDepth_;
    // Routines started during the tick join the chain after its last one and wait a frame;
    // nothing leaves the chain before the sweep.
    const uint32_t lastOfTick = last_;
    for (uint32_t slot = first_; slot != kNone; slot = slots_[slot].next) {
        Entry& entry = slots_[slot];
        if (!entry.stopped && !entry.running && !entry.ended) {
            Routine::Handle leaf = Innermost(entry.routine.Get());
            // `entry` must not be used after this call, which may move the slots; the loop goes on
            // through slots_[slot].
            if (IsDue(leaf.promise().wait, frame, gameTime, realTime)) Advance(slot);
        }
        if (slot == lastOfTick) break;
    }
    --tickDepth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (tickDepth_ > 0 || sweeping_ || finishedSlots_.empty()) return;
    sweeping_ = true;
    // Frames are destroyed after the chain is settled, oldest first: a destructor in a
    // routine's frame may itself start or stop routines, which waits for the next sweep.
    std::sort(finishedSlots_.begin(), finishedSlots_.end(), [this](uint32_t a, uint32_t b) {
        // Compares serials, as reused slots make the index say nothing about age.
        return slots_[a].id >> kSlotBits < slots_[b].id >> kSlotBits;
    });
    size_t kept = 0;
    for (uint32_t slot : finishedSlots_) {
        Entry& entry = slots_[slot];
        // Reached when a routine that Start is running triggers a sweep outside a tick. Its slot
        // moves to the front of the list and waits for a later sweep.
        if (entry.running) {
            finishedSlots_[kept++] = slot;
            continue;
        }
        Unlink(slot);
        UnlinkFromOrder(slot);
        // Only the coroutine handle moves, so the slot is free for reuse before any destructor in
        // the frame runs.
        finished_.push_back(std::move(entry.routine));
        entry.id = 0;
        entry.finished = false;
        freeSlots_.push_back(slot);
    }
    finishedSlots_.resize(kept);
    // Assigning an empty routine destroys the frame. Slots that destructors stop meanwhile are
    // appended to finishedSlots_, which is already cut to the kept ones.
    for (size_t i = 0; i < finished_.size(); ++i) finished_[i] = Routine();
    finished_.clear();
    sweeping_ = false;
}

}  // namespace eng
