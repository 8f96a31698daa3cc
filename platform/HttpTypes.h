#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

enum class HttpMethod { Get, Post, Put };

// "GET", "POST" or "PUT", for requests and logs.
const char* HttpMethodName(HttpMethod method);

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Per-request limits; the defaults suit small API calls on a phone-grade connection.
struct HttpLimits {
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    // The transfer is dropped when it stays below this many bytes per second...
    long lowSpeedBytesPerSecond = 1;
    // ...for this many seconds.
    long lowSpeedSeconds = 15;
    // Headers and body together; larger replies fail instead of filling memory.
    size_t maxResponseBytes = 8 * 1024 * 1024;
    // Off for downloads named by outside data, which must come from the address given and
    // not wherever a redirect leads; the redirect's answer then arrives as it is.
    bool followRedirects = true;
};

// What to send; build one with the Make… helpers below and adjust limits or headers.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    HttpLimits limits;
};

// `ok` means the transfer finished and the status is 2xx. `status` is 0 when no answer
// arrived; `error` says what went wrong whenever `ok` is false.
struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    HttpFields headers;  // names in lower case, from the final answer after redirects
    std::string error;

    // The first header of that name (any case), or nullptr.
    const std::string* Header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

HttpRequest MakeGetRequest(std::string url);
// A GET of `url` with `query` appended, url-encoded.
HttpRequest MakeGetRequest(std::string url, const HttpFields& query);
HttpRequest MakeJsonPostRequest(std::string url, std::string json);
// Replaces the resource at `url` with the JSON text.
HttpRequest MakeJsonPutRequest(std::string url, std::string json);
// The fields url-encoded as application/x-www-form-urlencoded.
HttpRequest MakeFormPostRequest(std::string url, const HttpFields& fields);

}  // namespace plat
