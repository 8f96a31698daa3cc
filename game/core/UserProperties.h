#pragma once

#include <string>

// The analytics user properties the core services set themselves (the first-run defaults).
// Core owns the interface so that it need not reach up to the online services; the tracking
// controller implements it.
class UserProperties {
  public:
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  protected:
    ~UserProperties() = default;
};
