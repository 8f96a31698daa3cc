/*
 * Changes values over time through a list of tweens that Tick advances once a frame. The factory
 * methods put a tween in the list through Create and give it callbacks; handles refer to it
 * weakly, so the list decides how long it lives. Stopping a tween only sets its `killed` flag, and
 * the end of Tick removes flagged ones, which lets callbacks create and kill tweens while the list
 * is being walked.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Node.h"

namespace eng {

// Each curve runs from 0 at t = 0 to 1 at t = 1, but OutBack overshoots on the way: t = 0.5 gives
// about 1.09. Update callbacks must therefore accept progress above 1.
float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1.0f - 2 * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

bool TweenHandle::Active() const {
    auto tween = tween_.lock();
    return tween && !tween->killed;
}

void TweenHandle::Kill(bool complete) {
    auto tween = tween_.lock();
    if (!tween || tween->killed) return;
    // Set before the callbacks run, so a callback that kills the same tween again returns early
    // and completion can't run twice.
    tween->killed = true;
    if (complete) {
        if (tween->onUpdate) tween->onUpdate(ApplyEase(tween->ease, 1.0f));
        if (tween->onComplete) tween->onComplete();
    }
}

void TweenHandle::SetTimeScale(float scale) {
    if (auto tween = tween_.lock()) tween->timeScale = scale;
}

float TweenHandle::TimeScale() const {
    auto tween = tween_.lock();
    return tween ? tween->timeScale : 0.0f;
}

// Includes time spent in the delay, and goes back to the delay when a loop restarts. A tween that
// is gone reads as 0.
double TweenHandle::Elapsed() const {
    auto tween = tween_.lock();
    return tween ? tween->elapsed : 0.0;
}

// A negative duration becomes 0, which finishes on the first Tick after any delay. Without a
// target the tween has no lifetime check, and KillAll passes it over.
std::shared_ptr<Tween> TweenManager::Create(double duration, Node* target) {
    auto tween = std::make_shared<Tween>();
    tween->id = nextId_++;
    tween->duration = std::max(0.0, duration);
    if (target) {
        tween->hasTarget = true;
        tween->target = target;
        tween->targetLife = target->Life();
    }
    tweens_.push_back(tween);
    return tween;
}

TweenHandle TweenManager::Move(Node* node, Vec2 to, double duration, Ease ease) {
    auto tween = Create(duration, node);
    // The start is taken now, not when the tween first updates, so a move made during a delay is
    // overwritten. The callback may keep the raw node pointer because Tick checks the node's life
    // before calling it.
    Vec2 from = node->localPosition;
    tween->ease = ease;
    tween->onUpdate = [node, from, to](float t) { node->localPosition = Vec2::Lerp(from, to, t); };
    return TweenHandle(tween);
}

TweenHandle TweenManager::MoveWorld(Node* node, Vec2 to, double duration, Ease ease) {
    auto tween = Create(duration, node);
    Vec2 from = node->WorldPosition();
    tween->ease = ease;
    tween->onUpdate = [node, from, to](float t) {
        node->SetWorldPosition(Vec2::Lerp(from, to, t));
    };
    return TweenHandle(tween);
}

TweenHandle TweenManager::Scale(Node* node, Vec2 to, double duration, Ease ease) {
    auto tween = Create(duration, node);
    Vec2 from = node->localScale;
    tween->ease = ease;
    tween->onUpdate = [node, from, to](float t) { node->localScale = Vec2::Lerp(from, to, t); };
    return TweenHandle(tween);
}

// Turns straight through the numbers, not the shorter way round: 350 to 10 goes back through 340
// degrees.
TweenHandle TweenManager::Rotate(Node* node, float toDegrees, double duration, Ease ease) {
    auto tween = Create(duration, node);
    float from = node->localRotation;
    tween->ease = ease;
    tween->onUpdate = [node, from, toDegrees](float t) {
        node->localRotation = from + (toDegrees - from) * t;
    };
    return TweenHandle(tween);
}

namespace {
// Walks a polyline at constant speed: reports the position at a fraction of the total length
// and how many waypoints lie behind it.
struct PathWalker {
    std::vector<Vec2> points;
    std::vector<float> cumulative;  // length from the start to each waypoint

    explicit PathWalker(std::vector<Vec2> waypoints) : points(std::move(waypoints)) {
        cumulative.resize(points.size(), 0.0f);
        for (size_t i = 1; i < points.size(); ++i)
            cumulative[i] = cumulative[i - 1] + Vec2::Distance(points[i - 1], points[i]);
    }
    float Total() const { return cumulative.empty() ? 0.0f : cumulative.back(); }
    // Index of the last waypoint reached at distance `d`.
    int Reached(float d) const {
        int reached = 0;
        // The small tolerance keeps float rounding from missing a waypoint, above all the last
        // one.
        for (size_t i = 1; i < cumulative.size(); ++i)
            if (d + 1e-5f >= cumulative[i]) reached = static_cast<int>(i);
        return reached;
    }
    Vec2 At(float d) const {
        if (points.size() < 2) return points.empty() ? Vec2{} : points.front();
        // The last waypoint starts no segment, so the end of the path is read from the segment
        // before it.
        int i = std::min<int>(Reached(d), static_cast<int>(points.size()) - 2);
        float segment = cumulative[i + 1] - cumulative[i];
        // Repeated waypoints make a segment without length; taking its end avoids dividing by
        // zero.
        float t = segment > 1e-6f ? (d - cumulative[i]) / segment : 1.0f;
        return Vec2::Lerp(points[i], points[i + 1], std::clamp(t, 0.0f, 1.0f));
    }
};
}  // namespace

TweenHandle TweenManager::Path(Node* node, std::vector<Vec2> waypoints, double duration,
                               std::function<void(int)> onWaypoint,
                               std::function<void()> onComplete) {
    auto tween = Create(duration, node);
    auto walker = std::make_shared<PathWalker>(std::move(waypoints));
    // Starts at -1 so the first update reports waypoint 0. It is shared because the callback can't
    // change its own captured copies.
    auto lastReached = std::make_shared<int>(-1);
    tween->onUpdate = [node, walker, lastReached, onWaypoint](float t) {
        float distance = walker->Total() * t;
        node->SetWorldPosition(walker->At(distance));
        int reached = walker->Reached(distance);
        // Report each waypoint once and in order, even when a long frame passes several.
        while (*lastReached < reached) {
            ++*lastReached;
            if (onWaypoint) onWaypoint(*lastReached);
            // The waypoint callback may destroy the node; the remaining waypoints then go
            // unreported.
            if (node->IsDestroyed()) return;
        }
    };
    tween->onComplete = std::move(onComplete);
    return TweenHandle(tween);
}

TweenHandle TweenManager::Value(float from, float to, double duration,
                                std::function<void(float)> apply, Ease ease) {
    // With no target, nothing ends this tween early except its handle, so whatever `apply` refers
    // to must outlive it. `apply` must not be empty, as it is called unchecked.
    auto tween = Create(duration, nullptr);
    tween->ease = ease;
    tween->onUpdate = [from, to, apply = std::move(apply)](float t) {
        apply(from + (to - from) * t);
    };
    return TweenHandle(tween);
}

// The wait is the tween's duration, with no update callback. Even zero seconds waits for a Tick;
// the action doesn't run inside this call.
TweenHandle TweenManager::DelayedCall(double seconds, std::function<void()> action, bool realTime) {
    auto tween = Create(seconds, nullptr);
    tween->realTime = realTime;
    tween->onComplete = std::move(action);
    return TweenHandle(tween);
}

// Only flags the tweens, since erasing here would shift the indexes of a Tick in progress. Their
// completions don't run.
void TweenManager::KillAll(Node* target) {
    auto life = target->Life().lock();
    for (auto& tween : tweens_)
        if (tween->hasTarget && tween->targetLife.lock() == life) tween->killed = true;
}

void TweenManager::Tick(double deltaTime, double unscaledDeltaTime) {
    // Tweens created by callbacks during this tick start next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate the list.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->killed) continue;
        // Expiry is tested first so that `target` is not read after the node has left memory.
        if (tween->hasTarget && (tween->targetLife.expired() || tween->target->IsDestroyed())) {
            tween->killed = true;
            continue;
        }
        double step = (tween->realTime ? unscaledDeltaTime : deltaTime) * tween->timeScale;
        tween->elapsed += step;
        double active = tween->elapsed - tween->delay;
        if (active < 0.0) continue;
        // The tolerance stops summed frame steps that fall just short of the duration from costing
        // another frame.
        bool finished = tween->duration <= 0.0 || active + 1e-9 >= tween->duration;
        float t = tween->duration <= 0.0
                      ? 1.0f
                      : static_cast<float>(std::min(1.0, active / tween->duration));
        if (tween->onUpdate) tween->onUpdate(ApplyEase(tween->ease, t));
        if (!finished || tween->killed) continue;
        // With loops = 3 the count drops to 2, 1 and then 0, giving three plays. Time beyond the
        // end of a play is dropped.
        if (tween->loops < 0 || --tween->loops > 0) {
            tween->elapsed = tween->delay;
            continue;
        }
        tween->killed = true;
        if (tween->onComplete) tween->onComplete();
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return tween->killed; });
}

// Killed tweens can stay in the list until the next Tick, so its size would count too many.
size_t TweenManager::ActiveCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [](const auto& tween) { return !tween->killed; });
}

}  // namespace eng
