#pragma once

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/tools/BehaviourCore.h"

#include <memory>
#include <typeinfo>

namespace sproutwar {

// One live instance per service type. The most recent registration wins (services of a
// reloaded scene replace the old ones); an absent service is looked up in the loaded scenes
// and, failing that, created on an empty node of its own, so an accessor never yields nothing.
template <typename T>
class SingletonCore : public StopAndRestartRoutine {
public:
    static T* Instance() {
        if (!IsAlive()) {
            Store(eng::Engine::Current().FindObjectOfType<T>());
            if (!IsAlive()) Store(CreateOnEmptyNode());
        }
        return instance_;
    }
    static bool HasInstance() { return IsAlive(); }

    // Registration happens as the object wakes, before any first-frame step; services put
    // their own wake-up work in AwakeService.
    void Awake() final {
        Store(static_cast<T*>(this));
        AwakeService();
    }

protected:
    virtual void AwakeService() {}

private:
    static bool IsAlive() {
        return instance_ && !life_.expired() && !instance_->node()->IsDestroyed();
    }
    static void Store(T* instance) {
        instance_ = instance;
        life_ = instance ? instance->node()->Life() : std::weak_ptr<void>{};
    }
    static T* CreateOnEmptyNode() {
        eng::SceneManager& scenes = eng::Engine::Current().Scenes();
        eng::Node& root = scenes.Active() ? scenes.Active()->Root() : scenes.Persistent().Root();
        eng::Node* node = root.CreateChild(typeid(T).name());
        T* created = node->AddComponent<T>();
        Store(created);  // also stored by its Awake when the node is active
        return created;
    }

    static inline T* instance_ = nullptr;
    static inline std::weak_ptr<void> life_;
};

}  // namespace sproutwar
