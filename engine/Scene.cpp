/*
 * Builds, swaps and tears down node trees. A scene is built while inactive and activated only once
 * it has taken the active place. The scene it replaces has its nodes destroyed at once, but its
 * memory is held until a sweep. A direct load does all this in one call, while an asynchronous one
 * leaves the steps to the tick.
 */
#include "engine/Scene.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
    root_->scene_ = this;
}

Scene::~Scene() {
    root_->Destroy();
    // Stopped routines lose their frames while the nodes still exist, so destructors of locals in
    // those frames can still reach them.
    if (Engine::HasCurrent()) Engine::Current().Routines().Sweep();
    root_.reset();
}

void Scene::Activate() {
    if (active_) return;
    // Read before the flag changes, because PropagateActive is given the earlier state.
    bool wasActive = root_->ActiveInHierarchy();
    active_ = true;
    root_->PropagateActive(wasActive);
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent_->Activate();
}

SceneManager::~SceneManager() {
    Clear();
}

void SceneManager::Clear() {
    pending_.reset();
    active_.reset();
    unloading_.clear();
    // The surviving scene goes last, so it is still there while the others are torn down. Loaded
    // tests it for null because nothing recreates it.
    persistent_.reset();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) const {
    return builders_.count(name) > 0;
}

Scene* SceneManager::Load(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        LogError("Scene not found: " + name);
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    // The old scene stays active while the builder runs: Active still returns it, and Building
    // returns the new one.
    Build(name, *scene);
    Replace(std::move(scene));
    return active_.get();
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    if (!Has(name)) {
        LogError("Scene not found: " + name);
        // An unknown name gives a load that is done with progress still 0, so a caller polling
        // isDone does not wait forever.
        load->isDone = true;
        return load;
    }
    pendingLoad_ = load;
    pendingStep_ = 0;
    return load;
}

void SceneManager::Tick() {
    if (!pendingLoad_) return;
    // Three steps, one a frame: create, build (inactive), then swap in and activate.
    switch (pendingStep_++) {
        case 0:
            pending_ = std::make_unique<Scene>(pendingLoad_->name);
            pendingLoad_->progress = 0.3f;
            break;
        case 1:
            Build(pendingLoad_->name, *pending_);
            pendingLoad_->progress = 0.9f;
            break;
        default:
            Replace(std::move(pending_));
            pendingLoad_->progress = 1.0f;
            pendingLoad_->isDone = true;
            pendingLoad_.reset();
            break;
    }
}

void SceneManager::Build(const std::string& name, Scene& scene) {
    building_ = &scene;
    builders_[name](scene);
    building_ = nullptr;
}

void SceneManager::Replace(std::unique_ptr<Scene> next) {
    if (active_) {
        active_->root_->Destroy();
        // The old scene is only parked, so code running in one of its nodes can call Load and
        // return into an object that still exists.
        unloading_.push_back(std::move(active_));
    }
    active_ = std::move(next);
    active_->Activate();
}

void SceneManager::KeepAcrossScenes(Node* node) {
    // Only direct children of the active scene's root move; a deeper node is left where it is.
    if (!node || !active_ || node->Parent() != &active_->Root()) return;
    node->SetParent(&persistent_->Root(), true);
}

std::vector<Scene*> SceneManager::Loaded() const {
    std::vector<Scene*> scenes;
    if (persistent_) scenes.push_back(persistent_.get());
    if (active_) scenes.push_back(active_.get());
    return scenes;
}

void SceneManager::Sweep() {
    if (!Node::TakeSweepPending()) return;
    unloading_.clear();
    for (Scene* scene : Loaded()) scene->root_->SweepDestroyedChildren();
}

}  // namespace eng
