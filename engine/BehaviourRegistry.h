#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Behaviour;
class Node;

// The behaviours the frame loop calls, kept up to date as they go live (enabled on an
// active node of a loaded scene) instead of being collected from the trees each frame: one
// list per update hook, holding only the classes that override it, and the behaviours
// waiting for their Start. Lists are in tree order (depth first, components in order), the
// order a walk of the scenes would give; a behaviour going live at the end of that order,
// as pooled objects do, costs one comparison, anything else a sort before the next frame.
// Behaviours that go dormant stay listed (and are skipped) until the next frame begins, so a
// list walked by the frame is never shuffled under it.
class BehaviourRegistry {
  public:
    BehaviourRegistry() = default;
    ~BehaviourRegistry();
    BehaviourRegistry(const BehaviourRegistry&) = delete;
    BehaviourRegistry& operator=(const BehaviourRegistry&) = delete;

    void WentLive(Behaviour& behaviour);
    // The behaviour is being freed.
    void Forget(Behaviour& behaviour);
    // The subtree of `node` is at another place in the tree than before.
    void SubtreeMoved(const Node& node);

    // Settles the lists for a new frame: drops dormant behaviours, restores tree order and
    // fixes how many entries the frame walks; behaviours going live later wait a frame.
    void BeginFrame();
    // The behaviours that went live before their first frame, in tree order, for the frame's
    // Start calls; entries of behaviours freed meanwhile turn null. EndStarts lets them go.
    const std::vector<Behaviour*>& BeginStarts();
    void EndStarts();
    // Calls `hook` (Update or LateUpdate) on the frame's live, started behaviours that have it.
    template <typename Call>
    void ForEachOfFrame(int hookIndex, Call call) {
        HookList& list = lists_[hookIndex];
        for (size_t i = 0; i < list.frameCount; ++i)
            if (Behaviour* behaviour = list.items[i]) call(*behaviour);
    }

    // Whether `a` comes before `b` in a walk of the loaded scenes.
    static bool InTreeOrder(const Behaviour* a, const Behaviour* b);

  private:
    struct HookList {
        std::vector<Behaviour*> items;
        size_t frameCount = 0;
        bool unsorted = false;
    };
    static constexpr int kHookCount = 2;

    static bool Listed(const Behaviour& behaviour);
    void Append(int hookIndex, Behaviour& behaviour);
    void Compact(int hookIndex);
    void Sort(int hookIndex);
    bool MovedOutOfOrder(int hookIndex) const;

    HookList lists_[kHookCount];
    std::vector<Behaviour*> starts_;
    std::vector<Behaviour*> starting_;
    std::vector<Behaviour*> moved_;
};

}  // namespace eng
