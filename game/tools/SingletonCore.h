#pragma once

#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/tools/BehaviourCore.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

// One live instance per service type, kept in the session's service registry under its
// lifetime rule. The most recent registration wins (services of a reloaded scene replace
// the old ones); an absent service is looked up in the loaded scenes and, failing that,
// created on an empty node of its own, so an accessor never yields nothing.
template <typename T>
class SingletonCore : public StopAndRestartRoutine {
  public:
    static T* Instance() {
        if (T* live = Live()) return live;
        Store(eng::Engine::Current().FindObjectOfType<T>());
        if (T* live = Live()) return live;
        return Store(CreateOnEmptyNode());
    }
    static bool HasInstance() { return Live() != nullptr; }

    // Registration happens as the object wakes, before any first-frame step; services put
    // their own wake-up work in AwakeService.
    void Awake() final {
        Store(static_cast<T*>(this));
        AwakeService();
    }

  protected:
    virtual void AwakeService() {}

  private:
    // The registered instance unless its node is already on its way out.
    static T* Live() {
        T* stored = ServiceRegistry::Current().Find<T>();
        return stored && !stored->node()->IsDestroyed() ? stored : nullptr;
    }
    static T* Store(T* instance) {
        ServiceRegistry::Current().Provide<T>(
            instance, instance ? instance->node()->Life() : std::weak_ptr<void>{});
        return instance;
    }
    static T* CreateOnEmptyNode() {
        eng::SceneManager& scenes = eng::Engine::Current().Scenes();
        eng::Node& root = scenes.Active() ? scenes.Active()->Root() : scenes.Persistent().Root();
        eng::Node* node = root.CreateChild(typeid(T).name());
        return node->AddComponent<T>();  // stored by the caller, and by its Awake when active
    }
};

}  // namespace sproutwar
