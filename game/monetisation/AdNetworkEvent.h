#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace sproutwar {

// One event of the ad network that any number of handlers listen to. A handler keeps the
// token it was given and unsubscribes with it; handlers may subscribe or unsubscribe, their
// own or others', while the event is being delivered: a handler removed during a delivery is
// not called any more, one added during it hears the next delivery.
template <typename... Args>
class AdNetworkEvent {
  public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    void Unsubscribe(int token) {
        std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }

    void Raise(const Args&... args) {
        std::vector<int> tokens;
        for (const Entry& entry : handlers_) tokens.push_back(entry.token);
        for (int token : tokens) {
            auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                      [token](const Entry& entry) { return entry.token == token; });
            if (found == handlers_.end()) continue;
            Handler handler = found->handler;  // the handler may unsubscribe itself
            handler(args...);
        }
    }

  private:
    struct Entry {
        int token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastToken_ = 0;
};

// The subscriptions one listener holds on the network's events, dropped together when the
// listener goes.
class AdNetworkSubscriptions {
  public:
    template <typename... Args, typename Handler>
    void Add(AdNetworkEvent<Args...>& event, Handler handler) {
        const int token = event.Subscribe(std::move(handler));
        unsubscribe_.push_back([&event, token] { event.Unsubscribe(token); });
    }
    // `networkAlive` false: the events went with the network, so there is nothing to undo.
    void Clear(bool networkAlive) {
        if (networkAlive)
            for (const std::function<void()>& unsubscribe : unsubscribe_) unsubscribe();
        unsubscribe_.clear();
    }

  private:
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace sproutwar
