#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

// A named node tree. A scene is active once it is loaded; its nodes wake up then.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return name_; }
    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }
    bool IsActive() const { return active_; }

  private:
    friend class SceneManager;
    void Activate();

    std::string name_;
    std::unique_ptr<Node> root_;
    bool active_ = false;
};

// Progress of an asynchronous scene load, as the loading screens show it.
struct SceneLoad {
    std::string name;
    float progress = 0.0f;
    bool isDone = false;
};

// Builds scenes from registered builders, replaces the active scene, loads asynchronously
// over a few frames, and keeps the nodes that survive scene changes in a scene of their own.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;

    // Replaces the active scene at once.
    Scene* Load(const std::string& name);
    // Starts replacing the active scene over the next frames; the returned progress reaches
    // 1 and isDone on the frame the new scene becomes active.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    Scene* Active() const { return active_.get(); }
    // The scene whose builder is running, if any.
    Scene* Building() const { return building_; }
    Scene& Persistent() { return *persistent_; }
    bool IsPersistent(const Scene* scene) const { return scene && scene == persistent_.get(); }
    // Moves a root-level node of the active scene into the scene that survives changes.
    void KeepAcrossScenes(Node* node);

    // Loaded scenes: the one that survives changes first, then the active one.
    std::vector<Scene*> Loaded() const;

    // Advances a pending asynchronous load; called once a frame.
    void Tick();
    // Frees destroyed nodes of every loaded scene.
    void Sweep();
    // Destroys every scene, for the engine's shutdown.
    void Clear();

  private:
    void Replace(std::unique_ptr<Scene> next);
    void Build(const std::string& name, Scene& scene);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> pending_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    int pendingStep_ = 0;
    std::vector<std::unique_ptr<Scene>> unloading_;
    Scene* building_ = nullptr;
};

}  // namespace eng
