#pragma once

#include <functional>

#include "platform/HttpTypes.h"

namespace plat {

// Web requests as the game and its services use them. Every completion, including an
// immediate refusal, is delivered by Pump on the main loop, never inside Send.
class IHttpClient {
  public:
    virtual ~IHttpClient() = default;

    virtual void Send(HttpRequest request, HttpCallback done) = 0;
    // Runs `task` at the next Pump, in order with completions; for services whose answer
    // is known without a request but must still arrive asynchronously.
    virtual void Defer(std::function<void()> task) = 0;
    // Delivers finished completions and deferred tasks; call once per frame.
    virtual void Pump() = 0;
    // Requests and deferred tasks whose callback has not run yet.
    virtual int InFlight() const = 0;
    // Gives requests in flight up to `maxWaitSeconds` to finish, then aborts the rest (their
    // completions say so and are delivered by a later Pump). Later Sends fail at once.
    virtual void Shutdown(double maxWaitSeconds) = 0;
};

}  // namespace plat
