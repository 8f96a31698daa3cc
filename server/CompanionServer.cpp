/*
 * Sets up the web server: its limits, its log and refusal hooks, and the routes, which share one
 * context. Bind opens the socket and widens its queue, and Run then serves until Stop is called.
 * Three atomic flags let Run and Stop meet in either order across threads.
 */
#include "server/CompanionServer.h"

#include <sys/socket.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "server/HttpReplies.h"
#include "server/routes/Routes.h"

namespace swserver {

namespace {

// An open connection holds a worker, so an idle one is given up after this long.
constexpr time_t kKeepAliveSeconds = 5;
// httplib listens with a queue of 5 waiting connections, so a burst of devices connecting
// at once would be turned away; the queue is widened once the socket listens.
constexpr int kListenBacklog = 1024;
constexpr size_t kRequestsPerConnection = 100000;

std::string ExceptionText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Why httplib itself turned a request away before any route saw it.
std::string StatusReason(int status) {
    if (status == 404) return "no such path";
    if (status == 413) return "the body is larger than any request takes";
    if (status == 405) return "that method is not served here";
    return "refused by the web layer (" + std::to_string(status) + ")";
}

}  // namespace

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

CompanionServer::CompanionServer(ServerStore& store, ServerClock clock,
                                 const ServerSettings& settings, std::ostream& log)
    : context_(store, clock, settings), log_(log, clock) {
    // The floor of 1 is applied before the cast, as a negative count would turn into a huge
    // size_t.
    const size_t threads = static_cast<size_t>(std::max(1, settings.threads));
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_.set_tcp_nodelay(true);
    // A callback set here replaces httplib's own, so its defaults are applied by hand. The
    // descriptor is kept because Bind needs it for its second listen call.
    http_.set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listenSocket_ = socket;
    });
    http_.set_keep_alive_max_count(kRequestsPerConnection);
    http_.set_keep_alive_timeout(kKeepAliveSeconds);
    // Bodies past the largest any route accepts are cut off while reading.
    http_.set_payload_max_length(kCloudBodyLimit + 1);
    http_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        log_.Write(req, res);
    });
    http_.set_exception_handler(
        [this](const httplib::Request&, httplib::Response& res, std::exception_ptr failure) {
            // The details go to the log only; the client gets a fixed text.
            log_.Note("internal failure: " + ExceptionText(failure));
            Refuse(res, 500, "internal failure");
        });
    http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib also calls this for refusals made by a route. Those already have a body, which
        // must stay as it is.
        if (res.body.empty()) Refuse(res, res.status, StatusReason(res.status));
    });
    AddRoutes();
}

void CompanionServer::AddRoutes() {
    AddTelemetryRoutes(http_, context_);
    AddGiftCodeRoutes(http_, context_);
    AddCampaignRoutes(http_, context_);
    AddConfigRoutes(http_, context_);
    AddAccountRoutes(http_, context_);
    AddCloudRoutes(http_, context_);
    AddPushRoutes(http_, context_);
}

int CompanionServer::Bind(const std::string& host, int port) {
    int bound = -1;
    if (port == 0) {
        bound = http_.bind_to_any_port(host);
    } else if (http_.bind_to_port(host, port)) {
        bound = port;
    }
    // A failed bind leaves -1 here on either branch.
    if (bound <= 0) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    // Listening again on a socket that already listens just changes its queue length.
    if (::listen(listenSocket_, kListenBacklog) != 0) {
        throw std::runtime_error("cannot widen the connection queue of " + host);
    }
    log_.Note("listening on " + host + ":" + std::to_string(bound));
    return bound;
}

void CompanionServer::Run() {
    // Run raises runEntered_ before it reads stopRequested_, and Stop raises stopRequested_ before
    // it reads runEntered_. So at least one of them sees the other; swapping either pair could
    // lose a stop.
    runEntered_ = true;
    if (!stopRequested_) http_.listen_after_bind();
    // Set even when the loop was skipped, or a waiting Stop would spin forever.
    runFinished_ = true;
}

void CompanionServer::Stop() {
    stopRequested_ = true;
    // A Run that has begun but not yet opened its loop would miss the stop.
    while (runEntered_ && !runFinished_ && !http_.is_running()) std::this_thread::yield();
    http_.stop();
}

}  // namespace swserver
