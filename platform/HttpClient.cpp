/*
 * Carries requests from the calling thread to a curl worker and their results back. Send checks a
 * request and puts it in pending_; the worker moves it to active_, drives it and queues its
 * callback in completed_, which Pump empties on the thread that calls it. mutex_ guards the two
 * queues and the stop state, while active_ belongs to the worker alone. Shutdown ends the worker
 * but runs no callbacks, so Pump must be called afterwards to deliver those still queued.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "platform/HttpTransfer.h"
#include "platform/UrlPolicy.h"

namespace plat {

namespace {

constexpr int kIdlePollMilliseconds = 1000;

// curl's global setup must come before other curl calls and is done once per process, however many
// clients are made.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse ErrorResponse(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

void LogFailure(const char* method, const std::string& forLog, const std::string& error) {
    eng::LogWarning(std::string("HTTP ") + method + " " + forLog + " failed: " + error);
}

}  // namespace

HttpClient::HttpClient(const Reachability& reachability) : reachability_(reachability) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
    // The worker must be joined before the multi handle goes, since it uses that handle until its
    // last step.
    Shutdown(0.0);
    curl_multi_cleanup(multi_);
}

void HttpClient::Send(HttpRequest request, HttpCallback done) {
    const char* method = HttpMethodName(request.method);
    UrlCheck check = CheckUrl(request.url);
    if (!reachability_.NetworkAvailable()) {
        return Refuse(method, check.forLog, "network unreachable", std::move(done));
    }
    if (!check.allowed) {
        return Refuse(method, check.forLog, check.reason, std::move(done));
    }
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), check.scheme, check.forLog,
                                                   std::move(done));
    std::string error;
    if (!transfer->Prepare(&error)) {
        return Refuse(method, check.forLog, error, transfer->TakeCallback());
    }
    if (!Submit(transfer)) {
        return Refuse(method, check.forLog, "the web client is shut down",
                      transfer->TakeCallback());
    }
    // The worker may be asleep in curl_multi_poll for up to a second; this makes it take the
    // transfer at once.
    curl_multi_wakeup(multi_);
}

bool HttpClient::Submit(std::unique_ptr<HttpTransfer>& transfer) {
    std::lock_guard lock(mutex_);
    if (stopping_) {
        return false;
    }
    // Counted here and uncounted in Pump after the callback, so InFlight includes results that
    // still wait for delivery.
    ++inFlight_;
    pending_.push_back(std::move(transfer));
    return true;
}

// Refusals still complete through Pump, so callers see one consistent asynchronous path.
void HttpClient::Refuse(const char* method, const std::string& forLog, std::string error,
                        HttpCallback done) {
    LogFailure(method, forLog, error);
    ++inFlight_;
    Enqueue([done = std::move(done), response = ErrorResponse(std::move(error))] {
        if (done) {
            done(response);
        }
    });
}

void HttpClient::Defer(std::function<void()> task) {
    ++inFlight_;
    Enqueue(std::move(task));
}

void HttpClient::Enqueue(std::function<void()> completion) {
    std::lock_guard lock(mutex_);
    completed_.push_back(std::move(completion));
}

void HttpClient::Pump() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the callbacks run without the mutex, so they may call Send or Defer; what
        // they queue waits for the next Pump.
        ready.swap(completed_);
    }
    for (auto& completion : ready) {
        if (completion) {
            completion();
        }
        --inFlight_;
    }
}

void HttpClient::Shutdown(double maxWaitSeconds) {
    {
        std::lock_guard lock(mutex_);
        // Only the first call sets the deadline; a later one, such as the destructor's with 0,
        // cannot shorten it.
        if (!stopping_) {
            stopping_ = true;
            const auto wait = std::chrono::duration<double>(std::max(0.0, maxWaitSeconds));
            stopDeadline_ = std::chrono::steady_clock::now() +
                            std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait);
        }
    }
    curl_multi_wakeup(multi_);
    if (worker_.joinable()) {
        worker_.join();
    }
}

void HttpClient::Run() {
    while (true) {
        const bool adopted = AdoptPending();
        int running = 0;
        curl_multi_perform(multi_, &running);
        CollectFinished();
        const auto now = std::chrono::steady_clock::now();
        // A pass that took in transfers goes round again, so a stop request does not end the loop
        // before they have had a second turn.
        if (!adopted && ShouldStop(now)) {
            break;
        }
        curl_multi_poll(multi_, nullptr, 0, PollTimeoutMilliseconds(now), nullptr);
    }
    AbortActive();
}

bool HttpClient::AdoptPending() {
    std::vector<std::unique_ptr<HttpTransfer>> adopted;
    {
        std::lock_guard lock(mutex_);
        adopted.swap(pending_);
    }
    for (auto& transfer : adopted) {
        CURL* handle = transfer->Handle();
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK) {
            Complete(std::move(transfer), ErrorResponse("could not start the transfer"));
            continue;
        }
        active_.emplace(handle, std::move(transfer));
    }
    // The pointers have been moved out but the vector keeps its size, so this still tells whether
    // anything was taken.
    return !adopted.empty();
}

void HttpClient::CollectFinished() {
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* handle = message->easy_handle;
        // Copied before the handle is removed, since the message is no longer valid after that.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_, handle);
        auto found = active_.find(handle);
        std::unique_ptr<HttpTransfer> transfer = std::move(found->second);
        active_.erase(found);
        HttpResponse response = transfer->Finish(result);
        Complete(std::move(transfer), std::move(response));
    }
}

// Takes the transfer by value, so it is destroyed on return: its easy handle must have left the
// multi handle by then.
void HttpClient::Complete(std::unique_ptr<HttpTransfer> transfer, HttpResponse response) {
    if (!response.ok) {
        LogFailure(transfer->MethodName(), transfer->ForLog(), response.error);
    }
    Enqueue([done = transfer->TakeCallback(), response = std::move(response)] {
        if (done) {
            done(response);
        }
    });
}

void HttpClient::AbortActive() {
    for (auto& [handle, transfer] : active_) {
        curl_multi_remove_handle(multi_, handle);
        Complete(std::move(transfer), ErrorResponse("aborted: the game is closing"));
    }
    active_.clear();
}

bool HttpClient::ShouldStop(Deadline now) {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
        return false;
    }
    return (active_.empty() && pending_.empty()) || now >= stopDeadline_;
}

int HttpClient::PollTimeoutMilliseconds(Deadline now) {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
        return kIdlePollMilliseconds;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(stopDeadline_ - now);
    // With 2.5 s left the poll lasts at most 1000 ms, with 0.3 s left 300 ms, and past the
    // deadline 0.
    return static_cast<int>(std::clamp<int64_t>(left.count(), 0, kIdlePollMilliseconds));
}

}  // namespace plat
