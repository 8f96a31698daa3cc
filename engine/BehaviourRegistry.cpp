/*
 * Keeps one list of behaviours per frame hook, in tree order, plus a queue of those waiting for
 * Start. Each behaviour stores its own index in the lists, so Forget can blank its entry at once
 * without shifting others. BeginFrame does the deferred work: it closes gaps, drops dormant
 * entries and sorts only when an append or a move broke the order.
 */
#include "engine/BehaviourRegistry.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace eng {

namespace {
bool RootBefore(const Node& a, const Node& b) {
    // The scene that survives scene changes is walked first.
    const SceneManager& scenes = Engine::Current().Scenes();
    return scenes.IsPersistent(a.GetScene()) && !scenes.IsPersistent(b.GetScene());
}
}  // namespace

bool BehaviourRegistry::Listed(const Behaviour& behaviour) {
    return behaviour.hookSlots_[0] >= 0 || behaviour.hookSlots_[1] >= 0;
}

// Behaviours may outlive the registry, so their stored slots and flags are reset rather than left
// pointing into lists that are gone.
BehaviourRegistry::~BehaviourRegistry() {
    for (HookList& list : lists_)
        for (Behaviour* behaviour : list.items)
            if (behaviour)
                std::fill(std::begin(behaviour->hookSlots_), std::end(behaviour->hookSlots_), -1);
    for (Behaviour* behaviour : starts_)
        if (behaviour) behaviour->pendingStart_ = false;
    for (Behaviour* behaviour : moved_) behaviour->movedWhileListed_ = false;
}

// Behaviours on one node follow its component order; whichever is met first comes first. Equal
// arguments give false, as the sort requires.
bool BehaviourRegistry::InTreeOrder(const Behaviour* a, const Behaviour* b) {
    const Node& nodeA = *a->node();
    const Node& nodeB = *b->node();
    if (&nodeA != &nodeB) return Node::InTreeOrder(nodeA, nodeB, RootBefore);
    for (const auto& component : nodeA.Components()) {
        if (component.get() == a) return a != b;
        if (component.get() == b) return false;
    }
    return false;
}

void BehaviourRegistry::WentLive(Behaviour& behaviour) {
    if (!behaviour.started_ && !behaviour.pendingStart_) {
        behaviour.pendingStart_ = true;
        starts_.push_back(&behaviour);
    }
    if (behaviour.frameHooks_ & kUpdateHook) Append(0, behaviour);
    if (behaviour.frameHooks_ & kLateUpdateHook) Append(1, behaviour);
}

void BehaviourRegistry::Append(int hookIndex, Behaviour& behaviour) {
    // Still listed from before it went dormant: its place is kept (a move marked it).
    if (behaviour.hookSlots_[hookIndex] >= 0) return;
    // Comparing with the last non-null entry is enough to notice disorder: appending B to A, C
    // when B belongs before C marks the list for the next sort.
    HookList& list = lists_[hookIndex];
    auto last = std::find_if(list.items.rbegin(), list.items.rend(),
                             [](const Behaviour* listed) { return listed != nullptr; });
    if (last != list.items.rend() && !InTreeOrder(*last, &behaviour)) list.unsorted = true;
    behaviour.hookSlots_[hookIndex] = static_cast<int32_t>(list.items.size());
    list.items.push_back(&behaviour);
}

// Entries are set to null instead of erased, so the slots of other behaviours and the positions in
// a list being walked stay valid.
void BehaviourRegistry::Forget(Behaviour& behaviour) {
    for (int hook = 0; hook < kHookCount; ++hook) {
        int32_t& slot = behaviour.hookSlots_[hook];
        if (slot >= 0) lists_[hook].items[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
    }
    auto forget = [&behaviour](std::vector<Behaviour*>& list) {
        std::replace(list.begin(), list.end(), &behaviour, static_cast<Behaviour*>(nullptr));
    };
    if (behaviour.pendingStart_) forget(starts_);
    // Searched whenever it has entries, because BeginStarts has already cleared `pendingStart_`
    // for the behaviours in it.
    if (!starting_.empty()) forget(starting_);
    if (behaviour.movedWhileListed_) std::erase(moved_, &behaviour);
}

void BehaviourRegistry::SubtreeMoved(const Node& node) {
    if (lists_[0].items.empty() && lists_[1].items.empty()) return;
    for (const auto& component : node.Components()) {
        Behaviour& behaviour = *component;
        // Skips only this component; the children are still visited below. The flag keeps a
        // subtree moved twice in a frame from being recorded twice.
        if (behaviour.movedWhileListed_ || !Listed(behaviour)) continue;
        behaviour.movedWhileListed_ = true;
        moved_.push_back(&behaviour);
    }
    for (const auto& child : node.Children()) SubtreeMoved(*child);
}

void BehaviourRegistry::Compact(int hookIndex) {
    HookList& list = lists_[hookIndex];
    size_t kept = 0;
    // Compacts in place: `kept` never passes the read position. From A, null, C it leaves A in
    // slot 0 and C in slot 1. A dormant entry gets slot -1, so going live again appends it anew.
    for (Behaviour* behaviour : list.items) {
        if (!behaviour) continue;
        if (!behaviour->IsLive()) {
            behaviour->hookSlots_[hookIndex] = -1;
            continue;
        }
        behaviour->hookSlots_[hookIndex] = static_cast<int32_t>(kept);
        list.items[kept++] = behaviour;
    }
    list.items.resize(kept);
}

void BehaviourRegistry::Sort(int hookIndex) {
    HookList& list = lists_[hookIndex];
    std::stable_sort(list.items.begin(), list.items.end(), InTreeOrder);
    for (size_t i = 0; i < list.items.size(); ++i)
        list.items[i]->hookSlots_[hookIndex] = static_cast<int32_t>(i);
    list.unsorted = false;
}

bool BehaviourRegistry::MovedOutOfOrder(int hookIndex) const {
    // A move changes the order of the moved subtree against the rest and of nothing else, so
    // the list is still in order when each moved entry is in order with its neighbours.
    const std::vector<Behaviour*>& items = lists_[hookIndex].items;
    for (const Behaviour* behaviour : moved_) {
        const int32_t slot = behaviour->hookSlots_[hookIndex];
        if (slot < 0) continue;
        const auto at = static_cast<size_t>(slot);
        if (at > 0 && !InTreeOrder(items[at - 1], behaviour)) return true;
        if (at + 1 < items.size() && !InTreeOrder(behaviour, items[at + 1])) return true;
    }
    return false;
}

void BehaviourRegistry::BeginFrame() {
    for (int hook = 0; hook < kHookCount; ++hook) {
        // Must come first, since the order check and the sort dereference entries without testing
        // for null.
        Compact(hook);
        HookList& list = lists_[hook];
        if (list.unsorted || MovedOutOfOrder(hook)) Sort(hook);
        list.frameCount = list.items.size();
    }
    // Cleared only after both hooks were checked, as each check reads the same moved list.
    for (Behaviour* behaviour : moved_) behaviour->movedWhileListed_ = false;
    moved_.clear();
}

const std::vector<Behaviour*>& BehaviourRegistry::BeginStarts() {
    starting_.clear();
    // Swapping leaves `starts_` empty, so behaviours going live during the Start calls queue for
    // the next batch without growing the returned list. Forget may still blank entries in it, so
    // the caller has to skip nulls until EndStarts.
    starting_.swap(starts_);
    std::erase(starting_, nullptr);
    for (Behaviour* behaviour : starting_) behaviour->pendingStart_ = false;
    if (starting_.size() > 1) std::stable_sort(starting_.begin(), starting_.end(), InTreeOrder);
    return starting_;
}

void BehaviourRegistry::EndStarts() {
    starting_.clear();
}

}  // namespace eng
