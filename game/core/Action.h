#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sproutwar {

// A multicast list of argument-less handlers, as the record's change notifications use it.
// Handlers may attach or detach others (or themselves) while it is being invoked: the
// invocation walks a snapshot and skips handlers detached in the meantime.
class Action {
  public:
    using Handler = std::function<void()>;

    uint64_t Add(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Remove(uint64_t id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    bool Empty() const { return handlers_.empty(); }
    void Invoke() const {
        std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot)
            if (Contains(entry.id)) entry.handler();
    }

  private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    bool Contains(uint64_t id) const {
        for (const Entry& entry : handlers_)
            if (entry.id == id) return true;
        return false;
    }
    std::vector<Entry> handlers_;
    uint64_t nextId_ = 1;
};

}  // namespace sproutwar
