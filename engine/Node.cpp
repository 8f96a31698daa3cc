/*
 * Keeps a tree of nodes in which parents own their children and behaviours, and carries placement,
 * activity and destruction through it. Methods that can change whether a node is active take its
 * state before the change and hand it to PropagateActive, which notifies behaviours only if the
 * result differs. World matrices are cached per node and checked against the parent's stamp on
 * each request. Destruction has two stages: Destroy notifies and marks the subtree at once, and
 * SweepDestroyedChildren later frees the memory.
 */
#include "engine/Node.h"

#include <algorithm>
#include <bit>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children go first so that a child's behaviours never outlive their parent's.
    children_.clear();
    components_.clear();
}

namespace {
// Unlike ==, comparing bits makes a NaN equal to itself, so it does not force a recomputation on
// each call.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
}  // namespace

// The recursion refreshes the ancestors first, so the parent's stamp is current when it is
// compared. Say a moved parent goes from stamp 3 to 9: a child that remembers 3 recomputes and
// takes 10, which in turn makes its own children recompute when they are next asked.
const Affine& Node::CachedWorldMatrix() const {
    WorldCache& cache = worldCache_;
    const Affine* parentWorld = parent_ ? &parent_->CachedWorldMatrix() : nullptr;
    const uint64_t parentStamp = parent_ ? parent_->worldCache_.stamp : 0;
    const bool localChanged =
        cache.stamp == 0 || !SameBits(cache.position, localPosition) ||
        !SameBits(cache.scale, localScale) ||
        std::bit_cast<uint32_t>(cache.rotation) != std::bit_cast<uint32_t>(localRotation);
    if (localChanged) {
        cache.position = localPosition;
        cache.scale = localScale;
        cache.rotation = localRotation;
        cache.local = LocalMatrix();
    }
    // The pointer is compared as well as the stamp, because moving to the root of a tree or under
    // another node changes the result even if the local values stay the same.
    if (localChanged || cache.parent != parent_ || cache.parentStamp != parentStamp) {
        cache.world = parentWorld ? *parentWorld * cache.local : cache.local;
        cache.parent = parent_;
        cache.parentStamp = parentStamp;
        cache.stamp = ++lastWorldStamp_;
    }
    return cache.world;
}

// The node's own rotation and scale don't move its origin, so the parent's matrix is enough.
Vec2 Node::WorldPosition() const {
    return parent_ ? parent_->WorldMatrix().Apply(localPosition) : localPosition;
}

void Node::SetWorldPosition(Vec2 world) {
    // Inverse() returns the identity for a parent scaled to almost nothing; the world position is
    // then stored unchanged as the local one.
    localPosition = parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world;
}

Vec2 Node::WorldScale() const {
    return WorldMatrix().Scale();
}

Rect Node::WorldRect() const {
    Vec2 centre = WorldPosition();
    Vec2 scale = WorldScale();
    float w = size.x * scale.x, h = size.y * scale.y;
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

bool Node::ActiveInHierarchy() const {
    // A node counts as active only inside an active scene; nodes built off-scene wake up
    // when they are attached.
    const Node* node = this;
    for (; node->parent_; node = node->parent_)
        if (!node->active_ || node->destroyed_) return false;
    return node->active_ && !node->destroyed_ && node->scene_ && node->scene_->IsActive();
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    // Must be read before the flag flips, or PropagateActive would see no difference and notify
    // nobody.
    bool wasActive = ActiveInHierarchy();
    active_ = active;
    PropagateActive(wasActive);
}

void Node::PropagateActive(bool wasActive) {
    bool isActive = ActiveInHierarchy();
    if (wasActive == isActive) return;
    // The switched node always hears of its change (its own flag is what changed); below
    // it, only nodes whose own flag is on follow their ancestors' change.
    std::function<void(Node&)> notify = [&](Node& node) {
        // Indexing and rereading the size keep the loop valid when a hook adds a component and the
        // vector reallocates.
        for (size_t i = 0; i < node.components_.size(); ++i) {
            Behaviour* behaviour = node.components_[i].get();
            if (isActive)
                behaviour->NotifyActivated();
            else
                behaviour->NotifyDeactivated();
        }
        // A snapshot: a behaviour that moves its own node elsewhere while waking (to the
        // persistent scene, say) must not make its next sibling miss the change. Children
        // that left this parent meanwhile are told by their new place.
        std::vector<Node*> children;
        children.reserve(node.children_.size());
        for (const auto& child : node.children_) children.push_back(child.get());
        for (Node* child : children)
            if (child->parent_ == &node && child->active_) notify(*child);
    };
    notify(*this);
}

Scene* Node::GetScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return node->scene_;
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

// A new child without a parent or scene counts as inactive, so its behaviours wake here if this
// node is active. The link is made first, so they already see their place in the tree.
Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    bool wasActive = raw->ActiveInHierarchy();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->PropagateActive(wasActive);
    return raw;
}

std::unique_ptr<Node> Node::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<Node>& node) { return node.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// Does nothing for a root, which has no parent list to be taken from. World position and activity
// are read first because after detaching they would be those of a lone node. Only the position can
// be kept; rotation and scale then follow the new parent.
void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    if (!newParent || newParent == parent_ || !parent_) return;
    Vec2 world = WorldPosition();
    bool wasActive = ActiveInHierarchy();
    NoteMoved();
    std::unique_ptr<Node> self = DetachFromParent();
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    if (keepWorldPosition) SetWorldPosition(world);
    PropagateActive(wasActive);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int current = SiblingIndex();
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) return;
    NoteMoved();
    std::unique_ptr<Node> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The target is the final index, so it needs no correction after the erase: moving A to 2 in A
    // B C D leaves B C D, then gives B C A D.
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Node* Node::FindInChildren(std::string_view name) const {
    // Destroyed nodes stay in the list until the sweep, so they are skipped to let a replacement
    // of the same name be found at once.
    for (const auto& child : children_)
        if (!child->destroyed_ && child->name_ == name) return child.get();
    return nullptr;
}

// Takes one name per step, so "Hud/Gold" looks for Hud among the children, then Gold among Hud's.
// An empty path gives this node, and a missing name gives null.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        node = node->FindInChildren(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    // The root's own name is left out, so that the path can be passed to Find on the root.
    if (!parent_) return "";
    std::string above = parent_->Path();
    return above.empty() ? name_ : above + "/" + name_;
}

void Node::AttachComponent(std::unique_ptr<Behaviour> component, uint8_t frameHooks) {
    Behaviour* raw = component.get();
    // The owner is set before the activation below, so that hooks can reach their node.
    raw->node_ = this;
    raw->frameHooks_ = frameHooks;
    components_.push_back(std::move(component));
    if (ActiveInHierarchy()) raw->NotifyActivated();
}

// The deactivation must precede the mark, since a destroyed node already counts as inactive. A
// node that was inactive gets only the destroy notification.
void Node::Destroy() {
    if (destroyed_) return;
    sweepPending_ = true;
    if (ActiveInHierarchy()) PropagateActiveForDestroy();
    MarkDestroyed();
}

void Node::PropagateActiveForDestroy() {
    // Behaviours see OnDisable before OnDestroy, as on any deactivation.
    bool wasActive = true;
    // Switched off only for the notification, then restored so that ActiveSelf() keeps the node's
    // own setting.
    active_ = false;
    PropagateActive(wasActive);
    active_ = true;
}

void Node::MarkDestroyed() {
    destroyed_ = true;
    for (auto& component : components_) component->NotifyDestroyed();
    for (auto& child : children_) child->MarkDestroyed();
}

void Node::SweepDestroyedChildren() {
    // Dead nodes are gathered here and freed last, so their destructors run when the child list no
    // longer has null gaps. Their subtrees go with them, so only live children are searched
    // further.
    std::vector<std::unique_ptr<Node>> dead;
    for (auto& child : children_) {
        if (child->destroyed_)
            dead.push_back(std::move(child));
        else
            child->SweepDestroyedChildren();
    }
    std::erase(children_, nullptr);
    dead.clear();
}

void Node::NoteMoved() {
    if (Engine::HasCurrent()) Engine::Current().Registry().SubtreeMoved(*this);
}

bool Node::InTreeOrder(const Node& a, const Node& b, bool (*rootBefore)(const Node&, const Node&)) {
    auto depth = [](const Node* node) {
        int levels = 0;
        for (; node->parent_; node = node->parent_) ++levels;
        return levels;
    };
    const int depthA = depth(&a), depthB = depth(&b);
    const Node* x = &a;
    const Node* y = &b;
    for (int d = depthA; d > depthB; --d) x = x->parent_;
    for (int d = depthB; d > depthA; --d) y = y->parent_;
    if (x == y) return depthA < depthB;  // one is the other's ancestor, which comes first
    // Both nodes are now at equal depth and climb together until they are siblings, or roots of
    // different trees, whose parents are both null.
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    if (!x->parent_) return rootBefore(*x, *y);
    for (const auto& child : x->parent_->children_) {
        if (child.get() == x) return true;
        if (child.get() == y) return false;
    }
    return false;
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
}

}  // namespace eng
