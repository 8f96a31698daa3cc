#pragma once

#include <atomic>

namespace plat {

// The device's network reachability as the game and its services see it. One instance is
// shared by the web client (which fails requests at once while it is off) and the device
// information; the scenario's `network on/off` flips it.
class Reachability {
  public:
    void SetNetworkAvailable(bool available) { available_.store(available); }
    bool NetworkAvailable() const { return available_.load(); }

  private:
    std::atomic<bool> available_{true};
};

}  // namespace plat
