#pragma once

#include <string>

#include "game/tools/BehaviourCore.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

// The analytics user properties the core services set themselves (the first-run defaults).
// Core owns the interface so that it need not reach up to the online services; the tracking
// controller implements it, and the gameplay scene's wiring provides it in the service
// registry.
class UserProperties {
  public:
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  protected:
    ~UserProperties() = default;
};

inline UserProperties* BehaviourCore::analytics() {
    return ServiceRegistry::Current().Find<UserProperties>();
}

}  // namespace sproutwar
