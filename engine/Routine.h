#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Behaviour;

// What a suspended routine waits for. Every wait names its time domain: game time follows
// the time scale (and stops at 0), real time does not.
struct RoutineWait {
    enum class Kind { None, Frame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double target = 0.0;  // absolute game or real time to resume at
    uint64_t frame = 0;   // frame the wait began in; a wait never ends in that frame
    std::function<bool()> until;
};

// A timed routine written as a C++20 coroutine: `co_await NextFrame()`, `co_await
// WaitGame(1.5)`, `co_await WaitReal(2)`, `co_await WaitUntil(cond)`, or `co_await` another
// Routine to run it to its end first. Routines take their parameters by value: a reference
// parameter dangles after the first suspension.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        // The routine this one is awaiting, run before this one resumes.
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Get() const { return handle_; }

    // Awaiting a routine runs it as a child: the scheduler resumes it until it ends, then
    // resumes the awaiting routine in the same frame.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    void await_suspend(Handle parent) noexcept { parent.promise().child = child.Get(); }
    void await_resume() noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// Identifies a started routine; an empty handle refers to none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The awaitables. They read the engine's clocks when the wait begins.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() noexcept {}
};
WaitAwaiter NextFrame();
WaitAwaiter WaitGame(double seconds);
WaitAwaiter WaitReal(double seconds);
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

// The one flat scheduler loop that resumes every routine whose wait is over, once a frame, in
// the order they were started. Stopped routines are only marked; their frames are destroyed
// by the scheduler between resumptions, never from inside themselves. Routines live in
// reused slots: a handle names its slot, and each owner chains its own routines, so stopping
// one or all of an owner's never searches, and starting one allocates nothing but its frame.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Resumes due routines. `frame`, `gameTime` and `realTime` are the current frame's values.
    void Tick(uint64_t frame, double gameTime, double realTime);
    // Destroys the frames of stopped and finished routines.
    void Sweep();

  private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // A handle's id is a serial number above the slot's index, so a handle outliving its
    // routine never names the slot's next occupant.
    static constexpr int kSlotBits = 24;
    static constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;

    struct Entry {
        uint64_t id = 0;  // 0: a free slot
        Behaviour* owner = nullptr;
        uint32_t previousOfOwner = kNone;
        uint32_t nextOfOwner = kNone;
        Routine routine;
        uint32_t previous = kNone;  // the chain of all routines in starting order
        uint32_t next = kNone;
        bool stopped = false;
        bool running = false;
        bool ended = false;     // ran to its end: known without looking into its frame
        bool finished = false;  // stopped or ended, and listed for the sweep
    };

    const Entry* Find(RoutineHandle handle) const;
    void Unlink(uint32_t slot);
    void UnlinkFromOrder(uint32_t slot);
    void MarkFinished(Entry& entry);
    bool IsDue(const RoutineWait& wait, uint64_t frame, double gameTime, double realTime) const;
    // Resumes the innermost awaited routine and keeps going while children start or end.
    void Advance(uint32_t slot);
    static Routine::Handle Innermost(Routine::Handle top);

    std::vector<Entry> slots_;
    std::vector<uint32_t> freeSlots_;
    uint32_t first_ = kNone;  // the oldest routine, where each tick begins
    uint32_t last_ = kNone;
    std::vector<uint32_t> finishedSlots_;  // what the next sweep frees
    std::vector<Routine> finished_;        // frames the sweep is destroying
    uint64_t nextSerial_ = 1;
    bool sweeping_ = false;
    int tickDepth_ = 0;
};

}  // namespace eng
