/*
 * Reads animation clips from JSON into a library keyed by owner and clip name, and plays them in
 * two ways. The skeleton player keeps one current clip and a queue, reports events and completions
 * through callbacks, and passes the clip's name, time and progress to a drawing recipe. The state
 * player scales and fades its node and moves on to the state named as next. Both find clips
 * through the current Engine and copy them, so the library has to be filled before they play; a
 * name not found is logged and replaced by a clip holding little more than that name. Each frame,
 * Update scales the engine's delta time and Advance does the work.
 */
#include "engine/Animation.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/OpacityGroup.h"

namespace eng {

namespace {
// Seconds that fit a float; anything else keeps the default.
bool ReadSeconds(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    double seconds = value.get<double>();
    // Tested before the cast, because converting a double outside float's range, such as 1e39, is
    // undefined.
    if (!std::isfinite(seconds) || std::fabs(seconds) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(seconds);
    return true;
}

// Lenient field by field: a missing or wrongly typed entry keeps the clip's default and the others
// are still read. A negative duration becomes 0.
AnimationClip ParseClip(const std::string& name, const nlohmann::json& data) {
    AnimationClip clip;
    clip.name = name;
    if (!data.is_object()) return clip;
    if (auto it = data.find("duration"); it != data.end() && ReadSeconds(*it, clip.duration))
        clip.duration = std::max(0.0f, clip.duration);
    if (auto it = data.find("loop"); it != data.end() && it->is_boolean())
        clip.loop = it->get<bool>();
    if (auto it = data.find("next"); it != data.end() && it->is_string())
        clip.next = it->get<std::string>();
    if (auto it = data.find("motion"); it != data.end() && it->is_string())
        clip.motion = it->get<std::string>();
    if (auto it = data.find("events"); it != data.end() && it->is_array()) {
        for (const auto& event : *it) {
            // An event without a text name is dropped, as handlers are told nothing else about it;
            // one without a usable time is placed at 0.
            if (!event.is_object() || !event.contains("name") || !event["name"].is_string())
                continue;
            float time = 0.0f;
            if (event.contains("time")) ReadSeconds(event["time"], time);
            clip.events.push_back({event["name"].get<std::string>(), time});
        }
    }
    return clip;
}
}  // namespace

// Adds to what is already loaded: a clip with the same owner and name is replaced, others stay.
// Text that does not parse, or is not an object, changes nothing and returns false, while an owner
// whose value is not an object is skipped and the result is still true.
bool ClipLibrary::LoadJson(const std::string& jsonText) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        LogError(std::string("Animation data is not valid JSON: ") + e.what());
        return false;
    }
    if (!document.is_object()) {
        LogError("Animation data must be one JSON object of owner to clips");
        return false;
    }
    for (auto& [owner, clips] : document.items()) {
        if (!clips.is_object()) continue;
        for (auto& [name, data] : clips.items()) sets_[owner][name] = ParseClip(name, data);
    }
    return true;
}

// The pointer leads into the library's own storage, so a later LoadJson may change what it shows.
// The callers in this file copy the clip at once.
const AnimationClip* ClipLibrary::Find(const std::string& owner, const std::string& clip) const {
    auto set = sets_.find(owner);
    if (set == sets_.end()) return nullptr;
    auto it = set->second.find(clip);
    return it == set->second.end() ? nullptr : &it->second;
}

SkeletonAnimation::SkeletonAnimation(std::string skeleton, std::string recipe, Vec2 size)
    : skeleton_(std::move(skeleton)), recipe_(std::move(recipe)), size_(size) {}

AnimationClip SkeletonAnimation::Resolve(const std::string& clip, bool loop) const {
    AnimationClip resolved;
    if (const AnimationClip* found = Engine::Current().Clips().Find(skeleton_, clip)) {
        resolved = *found;
    } else {
        LogWarning("Animation clip not found: " + skeleton_ + "/" + clip);
        resolved.name = clip;
    }
    // The caller's choice replaces the loop flag read from the JSON.
    resolved.loop = loop;
    return resolved;
}

// Leaves the queue alone, so Advance can start a queued clip without losing those behind it.
void SkeletonAnimation::Begin(const AnimationClip& clip) {
    clip_ = clip;
    time_ = 0.0f;
    playing_ = true;
}

void SkeletonAnimation::SetAnimation(const std::string& clip, bool loop) {
    queue_.clear();
    Begin(Resolve(clip, loop));
}

void SkeletonAnimation::AddAnimation(const std::string& clip, bool loop, float delay) {
    // With nothing playing there is no completion to wait for, so the clip starts at once and the
    // delay is not used.
    if (!playing_) {
        Begin(Resolve(clip, loop));
        return;
    }
    queue_.push_back({clip, loop, delay});
}

void SkeletonAnimation::ClearTracks() {
    queue_.clear();
    playing_ = false;
    clip_ = {};
    time_ = 0.0f;
}

void SkeletonAnimation::Update() {
    Advance(static_cast<float>(Engine::Current().Time().deltaTime) * timeScale);
}

bool SkeletonAnimation::StepIsQuiet(float before) const {
    // Most steps stay inside the clip and pass no event; they need none of the work below.
    if (time_ + 1e-6f >= clip_.duration) return false;
    const bool fromStart = before <= 0.0f;
    for (const auto& event : clip_.events) {
        const bool passed = event.time > before || (fromStart && event.time <= 0.0f);
        if (passed && event.time <= time_ + 1e-6f) return false;
    }
    return true;
}

void SkeletonAnimation::Advance(float seconds) {
    if (!playing_ || seconds <= 0.0f) return;
    float before = time_;
    time_ += seconds;
    if (StepIsQuiet(before)) return;
    // Events of this step, then the completion; a looping clip may wrap more than once.
    while (playing_) {
        // A copy, because Begin and ClearTracks overwrite clip_; comparing with it after the
        // callbacks shows whether one of them switched clips, in which case the leftover time must
        // not be applied to the new one.
        std::string clipName = clip_.name;
        float end = std::min(time_, clip_.duration);
        bool fromStart = before <= 0.0f;
        for (const auto& event : clip_.events) {
            bool passed = event.time > before || (fromStart && event.time <= 0.0f);
            if (passed && event.time <= end + 1e-6f && onEvent) onEvent(clipName, event.name);
        }
        if (!playing_ || clip_.name != clipName || time_ + 1e-6f < clip_.duration) return;
        float over = time_ - clip_.duration;
        if (onComplete) onComplete(clipName);
        if (!playing_ || clip_.name != clipName || time_ < before)
            return;  // handler changed the clip
        // Checked before the loop flag, so a looping clip gives way to a queued one at the end of
        // its current round.
        if (!queue_.empty()) {
            Queued next = queue_.front();
            queue_.erase(queue_.begin());
            Begin(Resolve(next.clip, next.loop));
            time_ = std::max(0.0f, over - next.delay);
            before = 0.0f;
            continue;
        }
        // A looping clip of zero length has to stop here too, since its time would never drop and
        // the loop would not end. The finished clip stays in clip_, so Draw goes on showing its
        // last moment.
        if (!clip_.loop || clip_.duration <= 0.0f) {
            time_ = clip_.duration;
            playing_ = false;
            return;
        }
        time_ = over;
        before = 0.0f;
    }
}

void SkeletonAnimation::Draw(Painter& painter) {
    SpriteParams params;
    params.size = size_;
    params.tint = tint;
    params.flipX = flipX;
    params.variant = variant;
    params.clip = clip_.name;
    params.clipTime = time_;
    params.clipProgress = clip_.duration > 0.0f ? std::min(1.0f, time_ / clip_.duration) : 1.0f;
    params.look = look;
    params.time = Engine::Current().Time().realTime;
    RecipeBook::Instance().Draw(recipe_, painter, params);
}

StateAnimator::StateAnimator(std::string controller) : controller_(std::move(controller)) {}

void StateAnimator::Play(const std::string& state) {
    if (const AnimationClip* clip = Engine::Current().Clips().Find(controller_, state)) {
        state_ = *clip;
    } else {
        LogWarning("Animator state not found: " + controller_ + "/" + state);
        state_ = AnimationClip{};
        state_.name = state;
    }
    time_ = 0.0f;
    ended_ = false;
    // Taken only once, since after the first motion the node's scale already contains the motion's
    // factor.
    if (!hasBaseScale_ && node()) {
        baseScale_ = node()->localScale;
        lastScale_ = baseScale_;
        hasBaseScale_ = true;
    }
    ApplyMotion();
}

void StateAnimator::Update() {
    const FrameTime& time = Engine::Current().Time();
    Advance(static_cast<float>(unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * speed);
}

void StateAnimator::Advance(float seconds) {
    if (state_.name.empty() || seconds <= 0.0f) return;
    time_ += seconds;
    // Applied before the end test, so the step that reaches the end also shows the motion's final
    // value.
    ApplyMotion();
    // ended_ lets onStateEnd run once per Play, although time_ keeps growing afterwards.
    if (ended_ || time_ + 1e-6f < state_.duration) return;
    if (state_.loop) {
        // Keeps the overshoot: 1.2 in a state of 1 s goes on at 0.2. The lower bound avoids a
        // division by zero, whose NaN would spread into the scale.
        time_ = std::fmod(time_, std::max(state_.duration, 1e-3f));
        return;
    }
    ended_ = true;
    std::string finished = state_.name;
    if (onStateEnd) onStateEnd(finished);
    // The next state follows only if the handler has not already moved to a differently named one.
    if (state_.name == finished && !state_.next.empty()) Play(state_.next);
}

// The motion scales the node around the scale others gave it (a pressed button's), and fades
// an opacity group on the node with a pop.
void StateAnimator::ApplyMotion() {
    if (!node() || state_.motion.empty()) return;
    Node& self = *node();
    // A scale that differs from the last one written here was set by other code and becomes the
    // new base. Without this the motion would overwrite it.
    if (hasBaseScale_ && (self.localScale.x != lastScale_.x || self.localScale.y != lastScale_.y))
        baseScale_ = self.localScale;
    float t = state_.duration > 0.0f ? std::min(1.0f, time_ / state_.duration) : 1.0f;
    float factor = 1.0f;
    // Negative means the motion does not fade, so a pulse leaves the group's alpha alone.
    float opacity = -1.0f;
    if (state_.motion == "pop_in") {
        factor = ApplyEase(Ease::OutBack, t);
        opacity = ApplyEase(Ease::OutQuad, t);
    } else if (state_.motion == "pop_out") {
        factor = 1.0f - ApplyEase(Ease::InQuad, t);
        opacity = 1.0f - ApplyEase(Ease::InQuad, t);
    } else if (state_.motion == "pulse") {
        // One full wave per run, peaking at 1.08 a quarter of the way through and back at 1 at the
        // end, so a looping pulse has no jump.
        factor = 1.0f + 0.08f * std::sin(t * 6.2831853f);
    }
    self.localScale = baseScale_ * factor;
    lastScale_ = self.localScale;
    if (opacity >= 0.0f)
        if (auto* group = self.GetComponent<OpacityGroup>()) group->alpha = opacity;
}

}  // namespace eng
