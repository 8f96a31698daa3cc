#pragma once

#include <httplib.h>

#include <mutex>
#include <ostream>

#include "server/ServerContext.h"

namespace swserver {

// One line per request: time, peer, method, path, status, body sizes and, for a refusal,
// its reason. Bodies, query values and headers are never written, so neither a password
// nor a session token can reach the log.
class RequestLog {
  public:
    RequestLog(std::ostream& out, ServerClock clock) : out_(out), clock_(std::move(clock)) {}

    void Write(const httplib::Request& req, const httplib::Response& res);
    // A line of the server's own (start, stop, failures).
    void Note(const std::string& text);

  private:
    std::string Timestamp() const;

    std::ostream& out_;
    ServerClock clock_;
    std::mutex mutex_;
};

}  // namespace swserver
