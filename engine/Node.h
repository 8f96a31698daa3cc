#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {

class Scene;

// A node of a scene tree: a name, a tag, an active flag, a local transform, ordered children
// (sibling order is drawing order) and owned behaviours. Nodes are destroyed deferred: Destroy()
// marks the node and the engine sweeps it after the frame's update, so lists being walked stay
// valid while handlers run.
class Node {
  public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag;

    // Local transform relative to the parent.
    Vec2 localPosition;
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees, counter-clockwise
    // Size of the node's rectangle in world units, centred on its position (scaled with it).
    // Pointer hits and layout use it; zero means the node has no area of its own.
    Vec2 size;
    // Drawing order: items are drawn by (sortLayer, sortOrder), ties in tree order. A node
    // inherits its parent's pair unless it overrides the sorting for its subtree.
    bool overrideSorting = false;
    int sortLayer = 0;
    int sortOrder = 0;

    Affine LocalMatrix() const { return Affine::Make(localPosition, localRotation, localScale); }
    // Kept from the last call and computed again only when this node's local transform, an
    // ancestor's, or the chain of parents changed since.
    Affine WorldMatrix() const { return CachedWorldMatrix(); }
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    Vec2 WorldScale() const;
    // The node's rectangle in world space (axis aligned, rotation ignored).
    Rect WorldRect() const;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Node* Parent() const { return parent_; }
    Scene* GetScene() const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node* CreateChild(std::string name);
    Node* AddChild(std::unique_ptr<Node> child);
    // Moves this node under `newParent` (at the end of its children), keeping the world
    // position when `keepWorldPosition` is set.
    void SetParent(Node* newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Finds a descendant by a "a/b/c" path of names.
    Node* Find(std::string_view path) const;
    Node* FindInChildren(std::string_view name) const;
    // Path from the scene root, e.g. "Canvas/Hud/Gold".
    std::string Path() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component), FrameHooksOf<T>());
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren() const {
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Components() const { return components_; }

    // Marks the node (and its subtree) for removal at the end of the frame. Behaviours get
    // OnDisable/OnDestroy at once; the memory goes at the sweep.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    // A token that expires when the node is freed, for tweens and callbacks that outlive it.
    std::weak_ptr<void> Life() const { return life_; }

    // Walks the subtree depth first, parents before children.
    void Visit(const std::function<void(Node&)>& visitor);
    // Whether `a` comes before `b` in that walk; for nodes of different trees, whether the
    // root of `a` ranks before the root of `b` by `rootBefore`.
    static bool InTreeOrder(const Node& a, const Node& b,
                            bool (*rootBefore)(const Node&, const Node&));

    // Whether a node was destroyed since the last sweep.
    static bool TakeSweepPending() { return std::exchange(sweepPending_, false); }

  private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;

    void AttachComponent(std::unique_ptr<Behaviour> component, uint8_t frameHooks);
    const Affine& CachedWorldMatrix() const;
    // Tells the frame loop that this subtree changed its place in the tree.
    void NoteMoved();
    void PropagateActive(bool wasActive);
    void PropagateActiveForDestroy();
    void MarkDestroyed();
    std::unique_ptr<Node> DetachFromParent();
    // Frees destroyed descendants.
    void SweepDestroyedChildren();

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on scene roots only
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);

    // The world matrix cache. The local transform is public and set directly, so a change is
    // found by comparing it with the values the cache was made from, bit for bit; a change
    // above is found by the parent's stamp, which every recomputation renews.
    struct WorldCache {
        Vec2 position;
        Vec2 scale;
        float rotation = 0.0f;
        Affine local;
        Affine world;
        const Node* parent = nullptr;
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;  // 0: never computed
    };
    mutable WorldCache worldCache_;
    static inline uint64_t lastWorldStamp_ = 0;

    static inline bool sweepPending_ = false;
};

}  // namespace eng
