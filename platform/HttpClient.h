#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/IHttpClient.h"
#include "platform/Reachability.h"

namespace plat {

class HttpTransfer;

// The web client on libcurl: one worker thread runs every transfer concurrently (curl
// multi), finished transfers are queued, and Pump delivers them on the main loop. Only
// https goes out (http to loopback hosts only), redirects are limited, and each request
// has timeouts and a size cap. Failures are logged with the address without its query;
// headers and bodies are never logged, as they may carry keys.
class HttpClient : public IHttpClient {
  public:
    explicit HttpClient(const Reachability& reachability);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, HttpCallback done) override;
    void Defer(std::function<void()> task) override;
    void Pump() override;
    int InFlight() const override { return inFlight_.load(); }
    void Shutdown(double maxWaitSeconds) override;

  private:
    using Deadline = std::chrono::steady_clock::time_point;

    void Refuse(const char* method, const std::string& forLog, std::string error,
                HttpCallback done);
    // Hands the transfer to the worker unless shutting down (then it stays with the caller).
    bool Submit(std::unique_ptr<HttpTransfer>& transfer);
    void Enqueue(std::function<void()> completion);
    void Run();
    bool AdoptPending();
    void CollectFinished();
    void Complete(std::unique_ptr<HttpTransfer> transfer, HttpResponse response);
    void AbortActive();
    bool ShouldStop(Deadline now);
    int PollTimeoutMilliseconds(Deadline now);

    const Reachability& reachability_;
    void* multi_;  // the CURLM handle; curl stays out of this header
    std::atomic<int> inFlight_{0};

    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> pending_;
    std::deque<std::function<void()>> completed_;
    bool stopping_ = false;
    Deadline stopDeadline_{};

    // Worker thread only.
    std::map<void*, std::unique_ptr<HttpTransfer>> active_;  // by easy handle
    std::thread worker_;
};

}  // namespace plat
