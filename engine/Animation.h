#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Drawable.h"
#include "engine/Sprite.h"

namespace eng {

// A named clip of an animated picture, as the asset data gives it.
struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    struct Event {
        std::string name;
        float time = 0.0f;
    };
    std::vector<Event> events;
    std::string next;    // state animators: the state that follows when the clip ends
    std::string motion;  // state animators: a built-in move of the node ("pop_in", "pulse", …)
};

// Clip sets by owner name ("zombie", "plant", "panel", …), loaded from the asset folder's
// animation data: {"owner": {"clip": {"duration": 1, "loop": true, "events": [...]}}}.
class ClipLibrary {
  public:
    // Returns false (keeping what was loaded before) when the text is not usable.
    bool LoadJson(const std::string& jsonText);
    const AnimationClip* Find(const std::string& owner, const std::string& clip) const;
    bool HasOwner(const std::string& owner) const { return sets_.count(owner) > 0; }

  private:
    std::map<std::string, std::map<std::string, AnimationClip>> sets_;
};

// Stand-in for a skeletal animation player: plays named clips on a track, fires named
// events and completions at their clip times, honours a time scale, flip, tint and a named
// look, and draws its recipe with the playing clip and time. Clip times run on game time.
class SkeletonAnimation : public Drawable {
  public:
    SkeletonAnimation(std::string skeleton, std::string recipe, Vec2 size);

    // Starts `clip` at once, replacing what was playing. Unknown clips are logged and play
    // as a one-second clip so completions still arrive.
    void SetAnimation(const std::string& clip, bool loop);
    // Queues `clip` to start when the current one completes (or at once if nothing plays).
    void AddAnimation(const std::string& clip, bool loop, float delay = 0.0f);
    void ClearTracks();
    const std::string& CurrentClip() const { return clip_.name; }
    float ClipTime() const { return time_; }
    bool IsPlaying() const { return playing_; }

    float timeScale = 1.0f;
    bool flipX = false;
    Color tint = Color::White();
    std::string look;  // "" for the normal look
    int variant = 0;
    // Runs for every completed pass of a clip (each loop of a looping one).
    std::function<void(const std::string& clip)> onComplete;
    std::function<void(const std::string& clip, const std::string& event)> onEvent;

    void Update() override;
    void Draw(Painter& painter) override;

    // Advances by `seconds` of clip time; exposed for tests and for callers that step by hand.
    void Advance(float seconds);

  private:
    struct Queued {
        std::string clip;
        bool loop = false;
        float delay = 0.0f;
    };
    AnimationClip Resolve(const std::string& clip, bool loop) const;
    void Begin(const AnimationClip& clip);
    // Whether the step just taken from `before` stays inside the clip and passes no event.
    bool StepIsQuiet(float before) const;

    std::string skeleton_;
    std::string recipe_;
    Vec2 size_;
    AnimationClip clip_;
    float time_ = 0.0f;
    bool playing_ = false;
    std::vector<Queued> queue_;
};

// Stand-in for a state animator: a node has named states whose clips last a set time; the
// animator fires a callback as each ends, moves on to the clip's `next` state, and applies
// the clip's built-in motion (scale pop, pulse) to the node; pops also fade an opacity group
// on the node. Runs on game time unless `unscaledTime` is set.
class StateAnimator : public Behaviour {
  public:
    explicit StateAnimator(std::string controller);

    void Play(const std::string& state);
    const std::string& State() const { return state_.name; }
    float StateTime() const { return time_; }
    bool unscaledTime = false;
    float speed = 1.0f;
    std::function<void(const std::string& state)> onStateEnd;

    void Update() override;
    void Advance(float seconds);

  private:
    void ApplyMotion();

    std::string controller_;
    AnimationClip state_;
    float time_ = 0.0f;
    bool ended_ = false;
    Vec2 baseScale_{1.0f, 1.0f};
    Vec2 lastScale_{1.0f, 1.0f};  // what the motion last wrote, to notice others' changes
    bool hasBaseScale_ = false;
};

}  // namespace eng
