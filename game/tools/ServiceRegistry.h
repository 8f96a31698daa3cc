#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/tools/GameContext.h"

namespace sproutwar {

class GameSession;

// The one registry through which game code finds its services: the device context the game
// runs on, the scene singletons (SingletonCore), the small interfaces a lower subsystem
// owns and a higher one implements (the wallet's listener, the battlefield's view of the
// HUD), and the state a piece keeps for the whole session (the language texts). The game
// session owns it; while no session runs (a unit test of one piece), a stand-in answers.
//
// The lifetime rule, the same for every entry: an entry is reachable exactly as long as the
// object that provided it lives; once that object's node is gone, Find answers nothing, so
// a stale entry is never reached (the scene singletons also pass over one whose node is
// already marked for removal). A later Provide of the same type
// replaces the earlier one (services of a reloaded scene replace the old ones). Three
// services that outlive scene changes keep the first instead and remove a later copy of
// themselves as it wakes, which hands the entry back to the first: the message bus (see
// MessageManager), the ad manager (AdsController) and the configuration owner
// (GamePlayResource).
class ServiceRegistry {
  public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    template <typename Service>
    void Provide(Service* service, std::weak_ptr<void> life) {
        const size_t slot = Slot<Service>();
        if (entries_.size() <= slot) entries_.resize(slot + 1);
        entries_[slot] = Entry{static_cast<void*>(service), std::move(life)};
    }

    // The live provider of `Service`, or nullptr when none is provided.
    template <typename Service>
    Service* Find() const {
        const size_t slot = Slot<Service>();
        if (slot >= entries_.size() || entries_[slot].life.expired()) return nullptr;
        return static_cast<Service*>(entries_[slot].service);
    }

    // State the session keeps for one piece of the game (the language texts, say), made on
    // first use and kept until the session ends.
    template <typename State>
    State& Owned() {
        const size_t slot = Slot<State>();
        if (owned_.size() <= slot) owned_.resize(slot + 1);
        if (!owned_[slot]) owned_[slot] = std::make_shared<State>();
        return *static_cast<State*>(owned_[slot].get());
    }

    GameContext& Context() { return context_; }

    // The running session's registry, or the stand-in when no session runs.
    static ServiceRegistry& Current();

  private:
    friend class GameSession;

    struct Entry {
        void* service = nullptr;
        std::weak_ptr<void> life;
    };

    // A small number per service type, given on first use; an incomplete type is enough.
    template <typename Service>
    static size_t Slot() {
        static const size_t slot = nextSlot_++;
        return slot;
    }

    // The session makes its registry current for its lifetime; nullptr brings back the
    // stand-in.
    static void MakeCurrent(ServiceRegistry* registry);

    static inline size_t nextSlot_ = 0;
    GameContext context_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace sproutwar
