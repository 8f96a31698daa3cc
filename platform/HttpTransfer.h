#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/HttpTypes.h"

namespace plat {

// One request as a configured curl easy handle, with the buffers its callbacks fill and the
// size cap they enforce. Owned by the web client's worker thread while it runs.
class HttpTransfer {
  public:
    HttpTransfer(HttpRequest request, std::string scheme, std::string forLog, HttpCallback done);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sets every curl option; false (with the reason) when the request cannot be sent.
    bool Prepare(std::string* error);
    CURL* Handle() const { return handle_; }
    const std::string& ForLog() const { return forLog_; }
    const char* MethodName() const;

    HttpResponse Finish(CURLcode result);
    HttpCallback TakeCallback() { return std::move(done_); }

  private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    bool FitsCap(size_t bytes);
    bool AddHeaders(std::string* error);
    void SetLimits();
    std::string FailureText(CURLcode result) const;

    HttpRequest request_;
    std::string scheme_;
    std::string forLog_;
    HttpCallback done_;
    CURL* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    HttpResponse response_;
    size_t receivedBytes_ = 0;
    bool overCap_ = false;
};

}  // namespace plat
