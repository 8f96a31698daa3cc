#pragma once

#include <map>
#include <memory>

namespace sproutwar {

// The services a lower subsystem needs from a higher one, found by the small interface the
// lower one owns (the wallet's listener, the battlefield's view of the HUD) rather than by
// the class above that implements it. An entry lives exactly as long as the object that
// provided it: once that object's node is gone, Find answers nothing, so a stale entry can
// never be reached. A later Provide of the same interface replaces the earlier one.
class ServiceRegistry {
  public:
    template <typename Port>
    void Provide(Port* port, std::weak_ptr<void> life) {
        entries_[Key<Port>()] = Entry{static_cast<void*>(port), std::move(life)};
    }

    // The live implementation of `Port`, or nullptr when none is provided.
    template <typename Port>
    Port* Find() const {
        auto entry = entries_.find(Key<Port>());
        if (entry == entries_.end() || entry->second.life.expired()) return nullptr;
        return static_cast<Port*>(entry->second.port);
    }

    // The registry of the running game.
    static ServiceRegistry& Current();

  private:
    struct Entry {
        void* port = nullptr;
        std::weak_ptr<void> life;
    };

    // One address per interface type; an incomplete type is enough.
    template <typename Port>
    static const void* Key() {
        static const char key = 0;
        return &key;
    }

    std::map<const void*, Entry> entries_;
};

}  // namespace sproutwar
