#pragma once

#include <httplib.h>

#include <atomic>
#include <ostream>
#include <string>

#include "server/RequestLog.h"
#include "server/ServerContext.h"

namespace swserver {

// The companion server: the game's web paths over one store, every request logged. Bind
// first (port 0 picks a free one): connections are queued from then on. Run serves on the
// calling thread; Stop may be called from any other thread, also before Run has started.
class CompanionServer {
  public:
    CompanionServer(ServerStore& store, ServerClock clock, const ServerSettings& settings,
                    std::ostream& log);

    // The port now listened on; throws when the address cannot be bound.
    int Bind(const std::string& host, int port);
    void Run();
    void Stop();

  private:
    void AddRoutes();

    ServerContext context_;
    RequestLog log_;
    httplib::Server http_;
    int listenSocket_ = -1;
    std::atomic<bool> runEntered_ = false;
    std::atomic<bool> runFinished_ = false;
    std::atomic<bool> stopRequested_ = false;
};

}  // namespace swserver
